#pragma once

#include "support/archive_writer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace treasure::test {

// A pixel that names its own place, so a flip, a shift or a crop shows as a wrong
// value. The top byte is junk on purpose: decoding must replace it with 0xFF.
inline std::uint32_t PatternPixel(int picture, int x, int y) {
    return 0x5A000000u | std::uint32_t(picture & 0xFF) << 16 | std::uint32_t(y & 0xFF) << 8 |
           std::uint32_t(x & 0xFF);
}

inline ArchivePicture PatternPicture(int picture, std::int32_t displayWidth,
                                     std::int32_t displayHeight, std::int32_t rowLength,
                                     std::int32_t storedRows) {
    ArchivePicture result;
    result.displayWidth = displayWidth;
    result.displayHeight = displayHeight;
    result.rowLength = rowLength;
    result.storedRows = storedRows;
    for (int y = 0; y < storedRows; ++y)
        for (int x = 0; x < rowLength; ++x)
            result.pixels.push_back(PatternPixel(picture, x, y));
    return result;
}

inline ArchivePicture PatternPicture(int picture, std::int32_t width, std::int32_t height) {
    return PatternPicture(picture, width, height, width, height);
}

inline void PutInt32(std::vector<std::uint8_t> &bytes, std::size_t offset, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i)
        bytes.at(offset + i) = static_cast<std::uint8_t>(bits >> (8 * i));
}

inline std::int32_t GetInt32(const std::vector<std::uint8_t> &bytes, std::size_t offset) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i)
        bits |= std::uint32_t(bytes.at(offset + i)) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

// Where the archive layout keeps its numbers.
constexpr std::size_t CountAt = 4;
inline std::size_t IndexOffsetAt(std::size_t picture) {
    return 28 + 20 * picture;
}
enum PictureField : std::size_t {
    DisplayWidthAt = 4,
    DisplayHeightAt = 8,
    RowLengthAt = 12,
    StoredRowsAt = 16,
};

} // namespace treasure::test
