#pragma once

#include "common/result.h"

#include <iosfwd>
#include <optional>
#include <string_view>

namespace treasure::cli {

// What the tool tells the user to do about an error of this kind: the core's
// sentences say what went wrong, never what to type or press. Empty where the
// message says all there is.
std::string_view AdviceFor(ErrorKind kind);

// Prints `error` as one of the tool's lines (its message as it is: a message of
// several lines keeps them), then the advice for its kind (or `advice`, where the
// command knows better; none when it is empty), and gives the exit code of its kind
// (ExitCodeFor).
int ReportError(const Error &error, std::ostream &err,
                std::optional<std::string_view> advice = std::nullopt);

} // namespace treasure::cli
