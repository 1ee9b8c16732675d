#include "data/save_steps.h"
#include "common/system_error_text.h"

#include "common/error_kinds.h"
#include "common/path_text.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdio>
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
        what = "cannot remove " + QuotedPath(step.from);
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
            const BOOL done = step.kind == SaveStep::Kind::RemoveDropped
                                  ? DeleteFileW(step.from.c_str())
                                  : MoveFileExW(step.from.c_str(), step.to.c_str(),
                                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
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
class SystemSteps final : public SaveSteps {
public:
    Status take(const SaveStep &step) const override {
        const int result = step.kind == SaveStep::Kind::RemoveDropped
                               ? ::unlink(step.from.c_str())
                               : std::rename(step.from.c_str(), step.to.c_str());
        if (result == 0)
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
