#pragma once

#include "common/path_text.h"
#include "common/result.h"

#include <chrono>
#include <filesystem>
#include <functional>

namespace treasure {

// An advisory lock that every save of the edit-data file takes, in this program and
// in any other copy of it, so that two saves never run at the same time. It does
// not keep the game from reading the file: the lock lies on a file of its own.
//
// Why a separate "<file>.lock" and not the edit-data file itself: a save replaces
// the file by a rename, so a lock on the old file would guard nothing once the new
// one is in place, and a second process that opened the new file would lock another
// inode and run at once. The lock file is never replaced and never deleted (deleting
// it would let one process lock the old inode while another created a new one), so
// every save locks the same file.
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(FileLock &&other) noexcept;
    FileLock &operator=(FileLock &&other) noexcept;
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // "<target>.lock" beside the target.
    static std::filesystem::path LockPathFor(const std::filesystem::path &target);

    // Asked between the short steps of a wait for the lock (every RetryEvery), with
    // the time waited so far: false stops the wait (ErrorKind::Cancelled). Lets a
    // window show the wait and offer to stop it without blocking its events for the
    // whole patience.
    using KeepWaiting = std::function<bool(std::chrono::milliseconds waited)>;
    static constexpr std::chrono::milliseconds RetryEvery{20};

    // Locks `target`'s lock file, creating it when missing, and waits up to `patience`
    // while another process holds it (ErrorKind::Locked after that); a zero patience
    // only tries once. The error names the file and says why: a folder that may not
    // be written is ErrorKind::ReadOnly; anything but a file at the lock's name (a
    // link, a pipe, a folder) is refused without waiting on it, as ErrorKind::Io.
    static Result<FileLock> Acquire(const std::filesystem::path &target,
                                    std::chrono::milliseconds patience,
                                    const KeepWaiting &keepWaiting = {});
    // One try that never waits.
    static Result<FileLock> TryAcquire(const std::filesystem::path &target) {
        return Acquire(target, std::chrono::milliseconds{0});
    }

    bool held() const;

private:
#ifdef _WIN32
    void *m_handle = nullptr;
#else
    int m_fd = -1;
#endif
    void release();
};

} // namespace treasure
