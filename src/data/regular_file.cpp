/*
 * Opens a path for reading, refuses what is not a regular file, and reads from it by position.
 * Open() inspects the handle it has opened, not the path, so the file that was checked is the one
 * read even if another takes its name meanwhile. The object owns that handle: a move hands it over
 * and the destructor closes it. readAt() goes on until it has the count asked for or meets the end
 * of the file, and ReadFilePrefix() joins both for the start of a file.
 */
#include "data/regular_file.h"

#include "common/error_kinds.h"
#include "common/path_text.h"
#include "common/system_error_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace treasure {

namespace fs = std::filesystem;

namespace {

constexpr const char *FolderReason = "it is a folder, not a file";
constexpr const char *SpecialReason = "it is a pipe or a device, not a file";

// The reason is passed a second time by itself, so that a caller can use it without taking the
// sentence apart.
Error Unreadable(const fs::path &path, const std::string &reason, ErrorKind kind) {
    return Error{QuotedPath(path) + " cannot be read: " + reason, kind, path, reason};
}

#ifdef _WIN32
// A name the system calls invalid counts as not found, as no file can bear it. A denied access
// gives ReadOnly even though the file was only to be read.
ErrorKind KindOfWindowsError(DWORD err) {
    switch (err) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return ErrorKind::NotFound;
    case ERROR_ACCESS_DENIED:
        return ErrorKind::ReadOnly;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return ErrorKind::Locked; // another program holds the file; later it may not
    default:
        return ErrorKind::Io;
    }
}

Error WindowsFailure(const fs::path &path, DWORD err) {
    const std::string reason = SystemErrorText(static_cast<int>(err));
    const ErrorKind kind = KindOfWindowsError(err);
    // The game keeps its file open without sharing it while it runs: said so, since
    // trying again once it is closed succeeds.
    if (kind == ErrorKind::Locked)
        return Error{QuotedPath(path) + " cannot be read: another program holds it (" + reason +
                         ")",
                     kind, path, reason};
    return Unreadable(path, reason, kind);
}
#endif

} // namespace

RegularFile::~RegularFile() {
    close();
}

// The assignment closes what this object holds first, so the handle member must already have its
// closed value (nullptr or -1) when the body runs.
RegularFile::RegularFile(RegularFile &&other) noexcept {
    *this = std::move(other);
}

RegularFile &RegularFile::operator=(RegularFile &&other) noexcept {
    if (this == &other)
        return *this;
    // Closed before the other's handle is taken over, or this object's own would leak. The
    // self-check has to come first: without it, an object assigned to itself would close the
    // handle it is to keep.
    close();
    m_path = std::move(other.m_path);
    m_size = other.m_size;
#ifdef _WIN32
    m_handle = other.m_handle;
    // The source gives its handle up, so that its destructor does not close the one now owned
    // here.
    other.m_handle = nullptr;
#else
    m_fd = other.m_fd;
    other.m_fd = -1;
#endif
    return *this;
}

#ifdef _WIN32

void RegularFile::close() {
    if (m_handle != nullptr)
        CloseHandle(m_handle);
    m_handle = nullptr;
}

Result<RegularFile> RegularFile::Open(const fs::path &path) {
    // Shared for writing and deleting: the game, or a save, may replace the file
    // meanwhile. Backup semantics let a folder open, so that it is named as a folder
    // rather than refused as "access denied".
    const HANDLE handle = CreateFileW(
        path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // CreateFileW reports failure as INVALID_HANDLE_VALUE, not as null. It is turned away here
    // because close() takes any value but nullptr for an open handle.
    if (handle == INVALID_HANDLE_VALUE)
        return WindowsFailure(path, GetLastError());
    RegularFile file;
    file.m_path = path;
    // From here on `file` owns the handle, so each early return below closes it.
    file.m_handle = handle;
    BY_HANDLE_FILE_INFORMATION info{};
    // GetLastError() is evaluated before `file` is destroyed on return, so closing the handle
    // cannot replace the code.
    if (!GetFileInformationByHandle(handle, &info))
        return WindowsFailure(path, GetLastError());
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return Unreadable(path, FolderReason, ErrorKind::BadData);
    if (GetFileType(handle) != FILE_TYPE_DISK)
        return Unreadable(path, SpecialReason, ErrorKind::BadData);
    // The size comes in two 32-bit halves: high 1 and low 5 make 4294967301.
    file.m_size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return file;
}

Result<std::size_t> RegularFile::readAt(std::uint64_t offset, std::uint8_t *out,
                                        std::size_t count) const {
    std::size_t done = 0;
    while (done < count) {
        // Each read names its own position, split into two halves: 0x100000010 becomes Offset 0x10
        // and OffsetHigh 1.
        const std::uint64_t at = offset + done;
        OVERLAPPED where{};
        where.Offset = static_cast<DWORD>(at & 0xFFFFFFFFu);
        where.OffsetHigh = static_cast<DWORD>(at >> 32);
        // ReadFile takes a 32-bit count, so one call asks for 1 GiB at most; 3 GiB take at least
        // three rounds.
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(count - done, 1u << 30));
        DWORD got = 0;
        if (!ReadFile(m_handle, out + done, want, &got, &where)) {
            const DWORD err = GetLastError();
            // With a position given, a read that starts at or past the end fails with this code
            // instead of giving zero bytes. It ends the loop as a normal end of file.
            if (err == ERROR_HANDLE_EOF)
                break;
            return WindowsFailure(m_path, err);
        }
        if (got == 0)
            break;
        done += got;
    }
    return done;
}

#else

void RegularFile::close() {
    if (m_fd >= 0)
        ::close(m_fd);
    // Reset so that a second close() does nothing; the system may by then have given the same
    // number to another file.
    m_fd = -1;
}

Result<RegularFile> RegularFile::Open(const fs::path &path) {
    // Without O_NONBLOCK, opening a pipe waits until a writer opens it, which may be
    // never; on a regular file the flag changes nothing.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // errno is copied at once, since the calls that build the error may change it.
        const int err = errno;
        return Unreadable(path, std::strerror(err), KindOfErrno(err));
    }
    RegularFile file;
    file.m_path = path;
    file.m_fd = fd;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        return Unreadable(path, std::strerror(err), KindOfErrno(err));
    }
    // A folder opens for reading without an error on POSIX systems, so it has to be refused by its
    // type.
    if (S_ISDIR(st.st_mode))
        return Unreadable(path, FolderReason, ErrorKind::BadData);
    if (!S_ISREG(st.st_mode))
        return Unreadable(path, SpecialReason, ErrorKind::BadData);
    file.m_size = static_cast<std::uint64_t>(st.st_size);
    return file;
}

Result<std::size_t> RegularFile::readAt(std::uint64_t offset, std::uint8_t *out,
                                        std::size_t count) const {
    std::size_t done = 0;
    while (done < count) {
        // pread leaves the descriptor's own position alone, so reads do not depend on the order of
        // earlier ones.
        const ssize_t n =
            ::pread(m_fd, out + done, count - done, static_cast<off_t>(offset + done));
        // A signal came before any byte was read; `done` is unchanged, so the same range is asked
        // for again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            return Unreadable(m_path, std::strerror(err), KindOfErrno(err));
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    // Fewer than `count` means that the file ended: 100 bytes asked for at offset 80 of a 120-byte
    // file give 40.
    return done;
}

#endif

Result<std::vector<std::uint8_t>> ReadFilePrefix(const fs::path &path, std::size_t limit) {
    Result<RegularFile> file = RegularFile::Open(path);
    if (!file.ok())
        return file.error();
    // The size only bounds the buffer: a file that grew since gives `limit` bytes at
    // most, one that shrank what it holds.
    std::vector<std::uint8_t> bytes(
        static_cast<std::size_t>(std::min<std::uint64_t>(limit, file->size())));
    Result<std::size_t> read = file->readAt(0, bytes.data(), bytes.size());
    if (!read.ok())
        return read.error();
    // Cuts off the zeros the buffer was filled with where the read gave less: a file of 100 bytes
    // at opening that holds 60 when read gives 60.
    bytes.resize(*read);
    return bytes;
}

} // namespace treasure
