#include "data/save_steps.h"

#include "common/error_kinds.h"
#include "common/path_text.h"
#include "common/system_error_text.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace treasure {

namespace fs = std::filesystem;

namespace {

Error StepFailure(const SaveStep &step, const std::string &reason, ErrorKind kind) {
    std::string what;
    switch (step.kind) {
    case SaveStep::Kind::Replace:
        what = "cannot put the new file in place of " + QuotedPath(step.to);
        break;
    case SaveStep::Kind::RemoveDropped:
    case SaveStep::Kind::RemoveHeld:
        what = "cannot remove " + QuotedPath(step.from);
        break;
    case SaveStep::Kind::HoldReplaced:
        what = "cannot keep " + QuotedPath(step.from) + " as " + QuotedPath(step.to);
        break;
    default:
        what = "cannot rename " + QuotedPath(step.from) + " to " + QuotedPath(step.to);
        break;
    }
    return Error{what + ": " + reason, kind,
                 step.kind == SaveStep::Kind::Replace ? step.to : step.from, reason};
}

#ifdef _WIN32
constexpr int HeldAttempts = 20;
constexpr DWORD HeldPauseMs = 50;

// What Windows answers when a file to be replaced, renamed or removed is open in
// another program. The file's own read-only mark gives access denied too, but a save
// checks that first.
bool HeldByAnotherProgram(DWORD err) {
    return err == ERROR_ACCESS_DENIED || err == ERROR_SHARING_VIOLATION ||
           err == ERROR_LOCK_VIOLATION;
}

BOOL Take(const SaveStep &step) {
    switch (step.kind) {
    case SaveStep::Kind::RemoveDropped:
    case SaveStep::Kind::RemoveHeld:
        return DeleteFileW(step.from.c_str());
    case SaveStep::Kind::HoldReplaced:
        return CreateHardLinkW(step.to.c_str(), step.from.c_str(), nullptr) ||
               CopyFileW(step.from.c_str(), step.to.c_str(), TRUE);
    default:
        return MoveFileExW(step.from.c_str(), step.to.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    }
}

class SystemSteps final : public SaveSteps {
public:
    Status take(const SaveStep &step) const override {
        // The game, a virus scanner or cloud sync that looks at each new file lets go
        // within moments, so the step is tried for about a second before the save
        // gives up; a program that keeps the file open is then reported as holding it.
        DWORD err = 0;
        for (int attempt = 0; attempt < HeldAttempts; ++attempt) {
            if (attempt > 0)
                Sleep(HeldPauseMs);
            const BOOL done = Take(step);
            if (done)
                return {};
            err = GetLastError();
            if (!HeldByAnotherProgram(err))
                break;
        }
        const std::string reason = SystemErrorText(static_cast<int>(err));
        if (HeldByAnotherProgram(err))
            return StepFailure(step, reason + " (another program has the file open)",
                               ErrorKind::Locked);
        return StepFailure(step, reason,
                           err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND
                               ? ErrorKind::NotFound
                               : ErrorKind::Io);
    }
};
#else
// A copy of `from` at the new name `to`, flushed: for a file system without hard
// links (FAT, some network shares).
int CopyToNewName(const fs::path &from, const fs::path &to) {
    std::error_code ec;
    if (!fs::copy_file(from, to, fs::copy_options::none, ec)) {
        errno = ec ? ec.value() : EEXIST;
        return -1;
    }
    const int fd = ::open(to.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return 0;
}

int Take(const SaveStep &step) {
    switch (step.kind) {
    case SaveStep::Kind::RemoveDropped:
    case SaveStep::Kind::RemoveHeld:
        return ::unlink(step.from.c_str());
    case SaveStep::Kind::HoldReplaced:
        if (::link(step.from.c_str(), step.to.c_str()) == 0)
            return 0;
        return errno == EEXIST ? -1 : CopyToNewName(step.from, step.to);
    default:
        return std::rename(step.from.c_str(), step.to.c_str());
    }
}

class SystemSteps final : public SaveSteps {
public:
    Status take(const SaveStep &step) const override {
        if (Take(step) == 0)
            return {};
        const int err = errno;
        return StepFailure(step, std::strerror(err), KindOfErrno(err));
    }
};
#endif

} // namespace

const SaveSteps &SaveSteps::System() {
    static const SystemSteps steps;
    return steps;
}

} // namespace treasure
