/*
 * Lays out a picture archive in memory as one growing byte vector: a header, then an index of
 * offsets, then the picture blocks. It works in two passes over the same list, the first computing
 * where each block will start and the second appending the blocks, so both must agree on sizes and
 * order.
 */
#include "support/archive_writer.h"

#include "common/little_endian.h"

#include <utility>

namespace treasure {

namespace {

// Fixed filler for the parts of the layout the editor reads but never interprets.
constexpr std::uint8_t HeaderText[4] = {'T', 'E', 'S', 'T'};
constexpr std::int32_t HeaderValue = 0;
constexpr std::uint8_t IndexFiller = 0xA5;
constexpr std::uint8_t PictureText[4] = {'P', 'I', 'C', ' '};
constexpr std::int16_t PictureValue = 0;

// These sizes must match the bytes appended below: 12 is text, count and value at 4 each; 20 is 16
// filler bytes and a 4-byte offset; 22 is text, four 4-byte sizes and a 2-byte value.
constexpr std::size_t ArchiveHeaderSize = 12;
constexpr std::size_t IndexEntrySize = 20;
constexpr std::size_t PictureHeaderSize = 22;

} // namespace

std::vector<std::uint8_t> WritePictureArchive(const std::vector<ArchivePicture> &pictures) {
    std::vector<std::uint8_t> out(HeaderText, HeaderText + 4);
    AppendLittleEndian<std::int32_t>(out, static_cast<std::int32_t>(pictures.size()));
    AppendLittleEndian<std::int32_t>(out, HeaderValue);

    // Pictures follow the index in order; offsets are counted from the file's start.
    std::size_t offset = ArchiveHeaderSize + IndexEntrySize * pictures.size();
    // With two pictures the first offset is 12 + 2 * 20 = 52; if that picture has 2 pixels, the
    // second starts at 52 + 22 + 8 = 82.
    for (const ArchivePicture &picture : pictures) {
        out.insert(out.end(), IndexEntrySize - 4, IndexFiller);
        AppendLittleEndian<std::int32_t>(out, static_cast<std::int32_t>(offset));
        offset += PictureHeaderSize + 4 * picture.pixels.size();
    }

    for (const ArchivePicture &picture : pictures) {
        out.insert(out.end(), PictureText, PictureText + 4);
        AppendLittleEndian<std::int32_t>(out, picture.displayWidth);
        AppendLittleEndian<std::int32_t>(out, picture.displayHeight);
        AppendLittleEndian<std::int32_t>(out, picture.rowLength);
        AppendLittleEndian<std::int32_t>(out, picture.storedRows);
        AppendLittleEndian<std::int16_t>(out, PictureValue);
        for (std::uint32_t pixel : picture.pixels)
            AppendLittleEndian<std::int32_t>(out, static_cast<std::int32_t>(pixel));
    }
    return out;
}

ArchivePicture MakeArchivePicture(std::int32_t width, std::int32_t height,
                                  std::vector<std::uint32_t> pixels) {
    ArchivePicture picture;
    picture.displayWidth = width;
    picture.displayHeight = height;
    picture.rowLength = width;
    picture.storedRows = height;
    picture.pixels = std::move(pixels);
    return picture;
}

} // namespace treasure
