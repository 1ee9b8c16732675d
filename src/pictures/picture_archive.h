#pragma once

#include "common/result.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace treasure {

class ArchiveSource;

// The 22-byte header in front of each picture's pixels.
struct PictureHeader {
    std::int32_t DisplayWidth = 0;
    std::int32_t DisplayHeight = 0;
    std::int32_t RowLength = 0; // pixels per stored row
    std::int32_t StoredRows = 0;
};

// A picture ready to show: width x height pixels, top row first, each 0xFFRRGGBB
// (the layout of QImage::Format_RGB32).
struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// The game's picture archive "Grp\KAhou.N12": a 12-byte header, an index of 20-byte
// entries, then the pictures. Opened strictly for reading and kept open; every
// picture is read when it is decoded. Damaged data gives an error, never a crash.
class PictureArchive {
public:
    static constexpr std::int32_t MaxSide = 4096; // larger sizes are taken as damage

    PictureArchive();
    ~PictureArchive();
    PictureArchive(PictureArchive &&) noexcept;
    PictureArchive &operator=(PictureArchive &&) noexcept;

    // Opens the archive and reads its header and whole index. An error names the
    // path and what is wrong with the archive as a whole.
    Status Open(const std::filesystem::path &path);
    // The same over bytes in memory (tests, fuzzing).
    Status LoadFromBytes(std::vector<std::uint8_t> bytes);

    bool isOpen() const;
    std::int32_t PictureCount() const;                     // 0 before a successful load
    std::int32_t PictureOffset(std::int32_t number) const; // -1 unless 0 <= number < PictureCount()

    // Reads and checks one picture's header.
    Result<PictureHeader> ReadHeader(std::int32_t number) const;

    // Decodes picture `number` upright at its display size: pixel (x, y) is stored
    // row y, column x; columns at or past RowLength show `background`. An error for a
    // number out of range or a damaged picture; the other pictures stay usable.
    Result<DecodedPicture> DecodePicture(std::int32_t number,
                                         std::uint32_t background = 0xFFFFFFFF) const;

private:
    Status load(std::unique_ptr<ArchiveSource> bytes);

    struct Source;
    std::unique_ptr<Source> m_source;
    std::vector<std::int32_t> m_offsets;
};

} // namespace treasure
