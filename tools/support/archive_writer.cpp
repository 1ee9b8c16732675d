#include "support/archive_writer.h"

#include <utility>

namespace treasure {

namespace {

// The archive's integers are little-endian whatever the host.
void AppendInt32LE(std::vector<std::uint8_t> &out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void AppendInt16LE(std::vector<std::uint8_t> &out, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    out.push_back(static_cast<std::uint8_t>(bits));
    out.push_back(static_cast<std::uint8_t>(bits >> 8));
}

// Fixed filler for the parts of the layout the editor reads but never interprets.
constexpr std::uint8_t HeaderText[4] = {'T', 'E', 'S', 'T'};
constexpr std::int32_t HeaderValue = 0;
constexpr std::uint8_t IndexFiller = 0xA5;
constexpr std::uint8_t PictureText[4] = {'P', 'I', 'C', ' '};
constexpr std::int16_t PictureValue = 0;

constexpr std::size_t ArchiveHeaderSize = 12;
constexpr std::size_t IndexEntrySize = 20;
constexpr std::size_t PictureHeaderSize = 22;

} // namespace

std::vector<std::uint8_t> WritePictureArchive(const std::vector<ArchivePicture> &pictures) {
    std::vector<std::uint8_t> out(HeaderText, HeaderText + 4);
    AppendInt32LE(out, static_cast<std::int32_t>(pictures.size()));
    AppendInt32LE(out, HeaderValue);

    // Pictures follow the index in order; offsets are counted from the file's start.
    std::size_t offset = ArchiveHeaderSize + IndexEntrySize * pictures.size();
    for (const ArchivePicture &picture : pictures) {
        out.insert(out.end(), IndexEntrySize - 4, IndexFiller);
        AppendInt32LE(out, static_cast<std::int32_t>(offset));
        offset += PictureHeaderSize + 4 * picture.pixels.size();
    }

    for (const ArchivePicture &picture : pictures) {
        out.insert(out.end(), PictureText, PictureText + 4);
        AppendInt32LE(out, picture.displayWidth);
        AppendInt32LE(out, picture.displayHeight);
        AppendInt32LE(out, picture.rowLength);
        AppendInt32LE(out, picture.storedRows);
        AppendInt16LE(out, PictureValue);
        for (std::uint32_t pixel : picture.pixels)
            AppendInt32LE(out, static_cast<std::int32_t>(pixel));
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
