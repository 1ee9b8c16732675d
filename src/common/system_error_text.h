#pragma once

#include <string>
#include <system_error>

namespace treasure {

// The system's own words for an error, in UTF-8 and without the full stop and line
// end that close them, so that they fit into one of our sentences ("... cannot be
// written: Access is denied"). On Windows the words for a code of the system's
// category come from FormatMessageW in the user's language: the standard library
// takes FormatMessageA's, which are in the ANSI code page (GBK on a Chinese Windows)
// and keep a line end of their own.
std::string SystemErrorText(const std::error_code &error);

// A code of std::system_category(): GetLastError()'s on Windows, errno's elsewhere.
std::string SystemErrorText(int code);

} // namespace treasure
