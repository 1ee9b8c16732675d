#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace treasure {

// The registry and the Windows API speak UTF-16; the rest of the editor speaks UTF-8.
// Both directions replace what cannot be converted (a broken UTF-8 sequence, a lone
// surrogate) with U+FFFD, so no input makes them fail.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// Appends one code point as UTF-16 (two units above U+FFFF).
void AppendUtf16(std::u16string &out, char32_t codePoint);

// Writes one code point as UTF-8 at `out`, which has room for four bytes, and
// returns the end of what it wrote; a surrogate or a value beyond Unicode, which are
// no characters, is written as U+FFFD.
char *WriteUtf8(char *out, char32_t codePoint);

// Decodes one UTF-8 sequence at the start of `text`. Returns the code point and sets
// `length` to the bytes it took; a broken sequence gives U+FFFD with length 1.
char32_t DecodeUtf8(std::string_view text, std::size_t &length);

// Whether every byte of `text` belongs to a well-formed UTF-8 sequence.
bool IsValidUtf8(std::string_view text);

// Paths hold UTF-8 text on every platform (a plain std::string would be read in the
// ANSI code page on Windows).
std::filesystem::path PathFromUtf8(std::string_view text);
std::string PathToUtf8(const std::filesystem::path &path);

} // namespace treasure
