#include "location/bounded_file.h"

#include "common/error_kinds.h"
#include "location/utf16.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#ifdef _WIN32
#include <fstream>
#else
#include "common/file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace treasure {

namespace {

constexpr std::size_t PieceSize = 1024 * 1024;

Error TooLarge(const std::filesystem::path &file, std::uintmax_t maxSize) {
    return Error{PathToUtf8(file) + " is larger than " +
                     (maxSize >= 1024 * 1024 ? std::to_string(maxSize / (1024 * 1024)) + " MiB"
                                             : std::to_string(maxSize / 1024) + " KiB"),
                 ErrorKind::BadData, file};
}

Error NotAFile(const std::filesystem::path &file) {
    return Error{PathToUtf8(file) + " is not a file", ErrorKind::BadData, file};
}

Error SystemError(std::string_view what, const std::filesystem::path &file, int error) {
    const std::string reason = std::strerror(error);
    return Error{std::string(what) + " " + PathToUtf8(file) + ": " + reason, KindOfErrno(error),
                 file, reason};
}

} // namespace

#ifdef _WIN32

Status ReadBoundedPieces(const std::filesystem::path &file, std::uintmax_t maxSize,
                         const std::function<bool(std::string_view)> &take,
                         std::uintmax_t *fileSize) {
    std::error_code ec;
    const auto type = std::filesystem::status(file, ec).type();
    if (!ec && type != std::filesystem::file_type::regular) {
        return NotAFile(file);
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec && fileSize != nullptr) {
        *fileSize = size;
    }
    if (!ec && size > maxSize) {
        return TooLarge(file, maxSize);
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return SystemError("cannot open", file, errno);
    }
    std::vector<char> piece(PieceSize);
    std::uintmax_t total = 0;
    while (in) {
        in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        total += got;
        if (total > maxSize) {
            return TooLarge(file, maxSize);
        }
        if (!take(std::string_view(piece.data(), got))) {
            return {};
        }
    }
    if (in.bad()) {
        return SystemError("cannot read", file, errno);
    }
    return {};
}

#else

Status ReadBoundedPieces(const std::filesystem::path &file, std::uintmax_t maxSize,
                         const std::function<bool(std::string_view)> &take,
                         std::uintmax_t *fileSize) {
    // Opened without waiting, then looked at: a pipe put in the file's place would
    // otherwise hold the open until some program writes to it.
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        return SystemError("cannot open", file, errno);
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) {
        return SystemError("cannot read", file, errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return NotAFile(file);
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (fileSize != nullptr) {
        *fileSize = size;
    }
    // A file that says it is larger than the limit is refused unread.
    if (size > maxSize) {
        return TooLarge(file, maxSize);
    }
    // Most such files are small: a buffer the size of the file serves them, and a large
    // file is read a piece at a time.
    std::vector<char> piece(
        static_cast<std::size_t>(std::clamp<std::uintmax_t>(size, 1, PieceSize)));
    std::uintmax_t total = 0;
    while (total < size) {
        const ssize_t got = ::read(fd.get(), piece.data(), piece.size());
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return SystemError("cannot read", file, errno);
        }
        if (got == 0) {
            break; // it became shorter
        }
        // Only what it held when it was opened: a file still being written is read as
        // it was, and never beyond the limit.
        const auto length = static_cast<std::size_t>(
            std::min<std::uintmax_t>(static_cast<std::uintmax_t>(got), size - total));
        total += length;
        if (!take(std::string_view(piece.data(), length))) {
            break;
        }
    }
    return {};
}

#endif

Result<std::string> ReadBoundedFile(const std::filesystem::path &file, std::uintmax_t maxSize) {
    std::string text;
    const Status read = ReadBoundedPieces(file, maxSize, [&text](std::string_view piece) {
        text.append(piece);
        return true;
    });
    if (!read.ok()) {
        return read.error();
    }
    return text;
}

} // namespace treasure
