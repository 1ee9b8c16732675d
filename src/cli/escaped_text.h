#pragma once

#include <string>
#include <string_view>

namespace treasure::cli {

// Text from an input file, a stored record or a file name as a terminal may show it.
// A control character (a NUL, an ESC that starts a terminal command, a line break that
// would pass for a message of its own) and a byte that is not UTF-8 become escapes:
// \n, \r, \t, \xNN, and \u0080 to \u009F for the C1 controls. Everything else stays.
std::string EscapedText(std::string_view text);

// Input quoted in a message is cut after this many characters: a cell of megabytes
// must not fill the terminal.
inline constexpr std::size_t MaxQuotedCharacters = 60;

// An input value inside double quotes, as messages name it. Backslashes and quotes
// are escaped too, so that the quoted text can be read back unambiguously. A longer
// value than MaxQuotedCharacters is cut there and followed by its size in bytes.
std::string QuotedInput(std::string_view text);

} // namespace treasure::cli
