#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace treasure {

// A file's size and last write time: what tells, without reading it again, that
// another program wrote the file since it was read. A write within the file system's
// clock tick that keeps the size goes unseen, so it only ever decides what to report
// and what to back up, never whether a byte of another program's is kept.
struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;

    bool operator==(const FileStamp &) const = default;
};

// Nothing when the file cannot be asked (it is gone, or the system refuses).
std::optional<FileStamp> StampOf(const std::filesystem::path &path);

} // namespace treasure
