#include "data/file_lock.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace treasure {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds RetryEvery{20};

Error LockFailure(const fs::path &path, const std::string &reason) {
    return Error{"cannot lock \"" + PathText(path) + "\": " + reason};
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

Result<FileLock> FileLock::Acquire(const fs::path &target, std::chrono::milliseconds patience) {
    const fs::path path = LockPathFor(target);
    // Shared for reading, writing and deleting: the lock excludes savers only.
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return LockFailure(path, std::system_category().message(static_cast<int>(GetLastError())));
    FileLock lock;
    lock.m_handle = handle;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        OVERLAPPED whole{};
        if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                       &whole))
            return lock;
        const DWORD err = GetLastError();
        if (err != ERROR_LOCK_VIOLATION && err != ERROR_IO_PENDING)
            return LockFailure(path, std::system_category().message(static_cast<int>(err)));
        if (std::chrono::steady_clock::now() >= deadline)
            return LockFailure(path, "another program is saving this file");
        std::this_thread::sleep_for(RetryEvery);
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

int OpenLockFile(const fs::path &path) {
    // Read and write where allowed, since some network file systems lock only
    // files open for writing; read only otherwise.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0 && errno == EACCES)
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    return fd;
}

} // namespace

Result<FileLock> FileLock::Acquire(const fs::path &target, std::chrono::milliseconds patience) {
    const fs::path path = LockPathFor(target);
    errno = 0;
    const int fd = OpenLockFile(path);
    if (fd < 0)
        return LockFailure(path, std::strerror(errno));
    FileLock lock;
    lock.m_fd = fd;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        int err = 0;
        if (TryLock(fd, err))
            return lock;
        if (err == EINTR)
            continue;
        if (err != EWOULDBLOCK)
            return LockFailure(path, std::strerror(err));
        if (std::chrono::steady_clock::now() >= deadline)
            return LockFailure(path, "another program is saving this file");
        std::this_thread::sleep_for(RetryEvery);
    }
}

#endif

} // namespace treasure
