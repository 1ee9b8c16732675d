#include "data/file_lock.h"

#include "common/error_kinds.h"
#include "common/system_error_text.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace treasure {

namespace fs = std::filesystem;

namespace {

Error LockFailure(const fs::path &path, const std::string &reason, ErrorKind kind = ErrorKind::Io) {
    return Error{"cannot lock " + QuotedPath(path) + ": " + reason, kind, path, reason};
}

Error HeldByAnother(const fs::path &path) {
    return LockFailure(path, "another program is saving this file, or stopped while saving it",
                       ErrorKind::Locked);
}

Error ReadOnlyFolder(const fs::path &path) {
    return LockFailure(path, "the folder is read-only, so nothing can be saved in it",
                       ErrorKind::ReadOnly);
}

Error Cancelled(const fs::path &path) {
    return LockFailure(path, "the wait for another program's save was stopped; nothing was saved",
                       ErrorKind::Cancelled);
}

// Waits one step for the lock, or says why the wait ends.
std::optional<Error> WaitStep(const fs::path &path, std::chrono::steady_clock::time_point start,
                              std::chrono::milliseconds patience,
                              const FileLock::KeepWaiting &keepWaiting) {
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    if (waited >= patience)
        return HeldByAnother(path);
    if (keepWaiting && !keepWaiting(waited))
        return Cancelled(path);
    std::this_thread::sleep_for(FileLock::RetryEvery);
    return std::nullopt;
}

} // namespace

fs::path FileLock::LockPathFor(const fs::path &target) {
    fs::path lock = target;
    lock += ".lock";
    return lock;
}

FileLock::~FileLock() {
    release();
}

FileLock::FileLock(FileLock &&other) noexcept {
    *this = std::move(other);
}

#ifdef _WIN32

FileLock &FileLock::operator=(FileLock &&other) noexcept {
    if (this != &other) {
        release();
        m_handle = other.m_handle;
        other.m_handle = nullptr;
    }
    return *this;
}

bool FileLock::held() const {
    return m_handle != nullptr;
}

void FileLock::release() {
    if (m_handle == nullptr)
        return;
    // Closing the handle releases the lock as well; unlocking first lets a waiting
    // process in without waiting for the system to notice the close.
    OVERLAPPED whole{};
    UnlockFileEx(m_handle, 0, 1, 0, &whole);
    CloseHandle(m_handle);
    m_handle = nullptr;
}

Result<FileLock> FileLock::Acquire(const fs::path &target, std::chrono::milliseconds patience,
                                   const KeepWaiting &keepWaiting) {
    const fs::path path = LockPathFor(target);
    // Shared for reading, writing and deleting: the lock excludes savers only.
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD err = GetLastError();
        if (err == ERROR_ACCESS_DENIED || err == ERROR_WRITE_PROTECT)
            return ReadOnlyFolder(path);
        return LockFailure(path, SystemErrorText(static_cast<int>(err)));
    }
    FileLock lock;
    lock.m_handle = handle;
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        OVERLAPPED whole{};
        if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                       &whole))
            return lock;
        const DWORD err = GetLastError();
        if (err != ERROR_LOCK_VIOLATION && err != ERROR_IO_PENDING)
            return LockFailure(path, SystemErrorText(static_cast<int>(err)));
        if (std::optional<Error> stop = WaitStep(path, start, patience, keepWaiting))
            return *stop;
    }
}

#else

FileLock &FileLock::operator=(FileLock &&other) noexcept {
    if (this != &other) {
        release();
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

bool FileLock::held() const {
    return m_fd >= 0;
}

void FileLock::release() {
    if (m_fd >= 0)
        ::close(m_fd); // closing the last descriptor of the open file releases the lock
    m_fd = -1;
}

namespace {

// flock belongs to the open file, not to the process, so that two saves in one
// process (two windows, or a test) exclude each other as two processes do. It needs
// no write access: a lock file an administrator's save created stays usable.
bool TryLock(int fd, int &err) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return true;
    err = errno;
    return false;
}

// A lock file that was opened, if it is a plain file; else why not.
Result<int> OnlyIfRegular(const fs::path &path, int fd) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        return fd;
    ::close(fd);
    // Something a save cannot use stands at the name; the file's data is not at fault.
    return LockFailure(path, "it is not a file (a pipe, a device or a folder)");
}

// The lock file open, or why it cannot be opened in the user's terms. Opened without
// waiting, so that a pipe put at its name is refused rather than waited on.
Result<int> OpenLockFile(const fs::path &path) {
    constexpr int Flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW;
    // Read and write where allowed, since some network file systems lock only
    // files open for writing; read only otherwise.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | Flags, 0666);
    if (fd >= 0)
        return OnlyIfRegular(path, fd);
    const int first = errno;
    if (first == EACCES || first == EPERM || first == EROFS) {
        fd = ::open(path.c_str(), O_RDONLY | Flags);
        if (fd >= 0)
            return OnlyIfRegular(path, fd);
        // No lock file, and none can be made: the folder may not be written.
        if (errno == ENOENT || errno == EACCES || errno == EROFS)
            return ReadOnlyFolder(path);
    }
    if (first == ELOOP || first == EMLINK)
        return LockFailure(path, "it is a symbolic link, which a lock file must not be");
    if (first == EISDIR || first == ENXIO)
        return LockFailure(path, "it is not a file (a pipe, a device or a folder)");
    return LockFailure(path, std::strerror(first), KindOfErrno(first));
}

} // namespace

Result<FileLock> FileLock::Acquire(const fs::path &target, std::chrono::milliseconds patience,
                                   const KeepWaiting &keepWaiting) {
    const fs::path path = LockPathFor(target);
    const Result<int> fd = OpenLockFile(path);
    if (!fd.ok())
        return fd.error();
    FileLock lock;
    lock.m_fd = *fd;
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        int err = 0;
        if (TryLock(*fd, err))
            return lock;
        if (err == EINTR)
            continue;
        if (err != EWOULDBLOCK)
            return LockFailure(path, std::strerror(err), KindOfErrno(err));
        if (std::optional<Error> stop = WaitStep(path, start, patience, keepWaiting))
            return *stop;
    }
}

#endif

} // namespace treasure
