#pragma once

#include "common/result.h"
#include "pictures/file_stamp.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace treasure {

class ArchiveSource;
class RegularFile;

// The 22-byte header in front of each picture's pixels.
struct PictureHeader {
    std::int32_t DisplayWidth = 0;
    std::int32_t DisplayHeight = 0;
    std::int32_t RowLength = 0; // pixels per stored row
    std::int32_t StoredRows = 0;

    bool operator==(const PictureHeader &) const = default;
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
    // Lets go of the file: Windows replaces no file that a program holds open, this
    // one included. The archive is then as before a load.
    void close();

    bool isOpen() const;
    // The name errors give the archive: its path, or a label for bytes in memory.
    std::string name() const;
    // The file's size and write time when Open read it; nothing for bytes in memory.
    const std::optional<FileStamp> &openedStamp() const { return m_openedStamp; }
    // The file it reads, open; none for bytes in memory or before a load.
    const RegularFile *openFile() const;
    std::int32_t PictureCount() const;                     // 0 before a successful load
    std::int32_t PictureOffset(std::int32_t number) const; // -1 unless 0 <= number < PictureCount()

    // Reads and checks one picture's header.
    Result<PictureHeader> ReadHeader(std::int32_t number) const;

    // Decodes picture `number` upright at its display size: pixel (x, y) is stored
    // row y, column x; columns at or past RowLength show `background`. An error for a
    // number out of range or a damaged picture; the other pictures stay usable.
    Result<DecodedPicture> DecodePicture(std::int32_t number,
                                         std::uint32_t background = 0xFFFFFFFF) const;

    // The bytes of picture `number`'s shown rows as stored: DisplayHeight rows of
    // RowLength pixels of 4 bytes, from the start of its pixel block. All that a
    // replacement of its pixels may change lies in them.
    Result<std::vector<std::uint8_t>> readShownRows(std::int32_t number) const;

private:
    Status load(std::unique_ptr<ArchiveSource> bytes);

    struct Source;
    std::unique_ptr<Source> m_source;
    std::vector<std::int32_t> m_offsets;
    std::optional<FileStamp> m_openedStamp;
};

// Stored bytes per pixel: blue, green, red, and a fourth the game does not read.
inline constexpr std::size_t StoredPixelBytes = 4;
// Where a picture's pixel block starts, after its header.
inline constexpr std::int64_t PictureHeaderBytes = 22;

// The picture that shown rows (readShownRows' bytes, or a replacement's) show, as
// DecodePicture shows it.
DecodedPicture DecodeShownRows(const PictureHeader &header, std::span<const std::uint8_t> rows,
                               std::uint32_t background = 0xFFFFFFFF);

} // namespace treasure
