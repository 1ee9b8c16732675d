/*
 * Size and write time come through the overloads that set an error code instead of throwing, and a
 * failure of either gives no stamp rather than a half-filled one.
 */
#include "pictures/file_stamp.h"

#include <system_error>

namespace treasure {

std::optional<FileStamp> StampOf(const std::filesystem::path &path) {
    std::error_code ec;
    FileStamp stamp;
    stamp.size = std::filesystem::file_size(path, ec);
    if (ec)
        return std::nullopt;
    stamp.written = std::filesystem::last_write_time(path, ec);
    if (ec)
        return std::nullopt;
    return stamp;
}

} // namespace treasure
