#pragma once

#include "common/result.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace treasure {

// A file opened for reading that is known to be a plain file on a disk. Another
// program may put a pipe, a device or a folder at the name at any moment, even
// between a look at the name and its open; an open that waited for a pipe's writer
// would hang the program, and a save holding the lock would keep every other save
// out. So the name is opened without waiting, the open file itself is looked at,
// and only then is anything read.
class RegularFile {
public:
    RegularFile() = default;
    ~RegularFile();
    RegularFile(RegularFile &&other) noexcept;
    RegularFile &operator=(RegularFile &&other) noexcept;
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    // Opens `path` for reading. What is not a plain file is refused as BadData (the
    // reason says a folder, or a pipe or a device) before a byte is read; a missing
    // file is NotFound; the system's other refusals carry its reason and their kind.
    // The message is "\"<path>\" cannot be read: <reason>".
    static Result<RegularFile> Open(const std::filesystem::path &path);

    // The size when it was opened.
    std::uint64_t size() const { return m_size; }

    // Reads up to `count` bytes at `offset` into `out`; fewer only at the end of the
    // file. The error names the file and the system's reason.
    Result<std::size_t> readAt(std::uint64_t offset, std::uint8_t *out, std::size_t count) const;

#ifndef _WIN32
    // For the system's own copies (copy_file_range, lseek for holes).
    int descriptor() const {
        return m_fd;
    }
#endif
    const std::filesystem::path &path() const {
        return m_path;
    }

private:
    void close();

    std::filesystem::path m_path;
    std::uint64_t m_size = 0;
#ifdef _WIN32
    void *m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};

// Up to `limit` bytes from the start of the regular file `path` (RegularFile::Open).
Result<std::vector<std::uint8_t>> ReadFilePrefix(const std::filesystem::path &path,
                                                 std::size_t limit);

} // namespace treasure
