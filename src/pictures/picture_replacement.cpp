/*
 * Builds the stored bytes of a picture with new colours, and decides whether such bytes may be
 * written back in place. WithPixels works on a copy of the rows and touches only the colour bytes
 * of displayed pixels. CheckPicturesWritable turns every picture into a byte range of the file and
 * refuses the whole request as soon as one range to be written meets the index or another picture.
 */
#include "pictures/picture_replacement.h"

#include <algorithm>
#include <string>

namespace treasure {

namespace {

constexpr std::int64_t ArchiveHeaderBytes = 12;
constexpr std::int64_t IndexEntryBytes = 20;

// Where bytes lie in the file: [begin, end).
struct Extent {
    std::int64_t begin = 0;
    std::int64_t end = 0;

    // The ends are exclusive, so [0, 72) and [72, 100) touch without overlapping.
    bool overlaps(const Extent &other) const { return begin < other.end && other.begin < end; }
};

std::int64_t ShownRowsBytes(const PictureHeader &header) {
    // The first factor is widened so that the whole product is computed in 64 bits.
    return std::int64_t{header.RowLength} * header.DisplayHeight *
           static_cast<std::int64_t>(StoredPixelBytes);
}

} // namespace

std::vector<std::uint8_t> WithPixels(const PictureHeader &header,
                                     std::span<const std::uint8_t> rows,
                                     const DecodedPicture &pixels) {
    std::vector<std::uint8_t> result(rows.begin(), rows.end());
    // Negative lengths become 0 before the conversion, which would otherwise turn them into huge
    // unsigned values.
    const std::size_t rowBytes = std::size_t(std::max(header.RowLength, 0)) * StoredPixelBytes;
    // With RowLength 6 and DisplayWidth 5, five columns are written and the sixth keeps its bytes.
    const std::size_t columns =
        std::size_t(std::max(0, std::min({header.RowLength, header.DisplayWidth, pixels.width})));
    const std::size_t height =
        std::size_t(std::max(0, std::min(header.DisplayHeight, pixels.height)));
    // Stops at the last whole row the buffer holds: with 24-byte rows and 60 bytes, rows 0 and 1
    // are written, while row 2 would need 72.
    for (std::size_t y = 0; y < height && (y + 1) * rowBytes <= result.size(); ++y)
        for (std::size_t x = 0; x < columns; ++x) {
            const std::uint32_t pixel = pixels.pixels[y * std::size_t(pixels.width) + x];
            std::uint8_t *stored = result.data() + y * rowBytes + x * StoredPixelBytes;
            // 0xFF112233 is stored as 33 22 11; the fourth byte is left as it was.
            stored[0] = static_cast<std::uint8_t>(pixel);
            stored[1] = static_cast<std::uint8_t>(pixel >> 8);
            stored[2] = static_cast<std::uint8_t>(pixel >> 16);
        }
    return result;
}

Status CheckPicturesWritable(const PictureArchive &archive, std::span<const std::int32_t> numbers) {
    // A number out of range is named as the reader names it.
    for (const std::int32_t number : numbers)
        if (number < 0 || number >= archive.PictureCount())
            return archive.ReadHeader(number).error();

    const std::int32_t count = archive.PictureCount();
    std::vector<Extent> pictures(static_cast<std::size_t>(count));
    std::vector<PictureHeader> headers(static_cast<std::size_t>(count));
    for (std::int32_t k = 0; k < count; ++k) {
        Result<PictureHeader> header = archive.ReadHeader(k);
        if (!header.ok())
            return Error{header.error().message + "; a damaged archive is not written",
                         ErrorKind::BadData};
        const std::int64_t offset = archive.PictureOffset(k);
        // A picture is guarded with its header and all its stored rows, not just the shown ones:
        // at offset 1000 with RowLength 10 and StoredRows 8 it ends at 1000 + 22 + 320 = 1342.
        pictures[std::size_t(k)] = {offset, offset + PictureHeaderBytes +
                                                std::int64_t{header->RowLength} *
                                                    header->StoredRows *
                                                    static_cast<std::int64_t>(StoredPixelBytes)};
        headers[std::size_t(k)] = *header;
    }

    const Extent index{0, ArchiveHeaderBytes + IndexEntryBytes * count};
    for (const std::int32_t number : numbers) {
        const std::int64_t start = archive.PictureOffset(number) + PictureHeaderBytes;
        const Extent written{start, start + ShownRowsBytes(headers[std::size_t(number)])};
        const std::string why =
            archive.name() + ": picture " + std::to_string(number) + " cannot be replaced: ";
        if (written.overlaps(index))
            return Error{why + "its pixels lie in the archive's index", ErrorKind::BadData};
        // A picture's own range naturally holds its shown rows, so it is skipped; two pictures
        // that are both in `numbers` are still compared with each other.
        for (std::int32_t k = 0; k < count; ++k)
            if (k != number && written.overlaps(pictures[std::size_t(k)]))
                return Error{why + "its pixels share bytes with picture " + std::to_string(k) +
                                 ", which would change too",
                             ErrorKind::BadData};
    }
    return {};
}

} // namespace treasure
