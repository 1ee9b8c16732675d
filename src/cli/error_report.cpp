/*
 * Turns an error into the tool's output: its message, a line of advice in brackets if there is
 * any, and an exit code for the caller to return.
 */
#include "cli/error_report.h"

#include "cli/command_line.h"

#include <ostream>

namespace treasure::cli {

// The views point at string literals, so they stay valid after the call.
std::string_view AdviceFor(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::ReadOnly:
        return "give yourself write permission for the file and its folder, or copy the "
               "game's EDIT folder somewhere writable and name the copy";
    case ErrorKind::Locked:
        return "nothing was written; run the command again once the other program is done "
               "(or closed)";
    case ErrorKind::ChangedOnDisk:
        return "nothing was written; run the command again to apply it to the file as it "
               "now is";
    case ErrorKind::NotFound:
        return "check the path";
    case ErrorKind::Io:
        return "nothing was written";
    // For these kinds the result is an empty view, which ReportError takes as no advice.
    case ErrorKind::BadData:
    case ErrorKind::Cancelled:
    case ErrorKind::Usage:
    case ErrorKind::NeedsChoice:
        break;
    }
    return {};
}

int ReportError(const Error &error, std::ostream &err, std::optional<std::string_view> advice) {
    err << "treasure-cli: " << error.message << '\n';
    // An absent `advice` falls back to the kind's sentence, whereas a present but empty one
    // silences it.
    const std::string_view said = advice.value_or(AdviceFor(error.kind));
    if (!said.empty())
        err << "(" << said << ")\n";
    return ExitCodeFor(error.kind);
}

} // namespace treasure::cli
