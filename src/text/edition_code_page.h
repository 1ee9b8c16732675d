#pragma once

#include "codec/conversions.h"

#include <optional>
#include <string>
#include <string_view>

namespace treasure::text {

// The code pages the game itself reads its texts with, one per TextEncoding (the
// codec's EncodingOf tells an edition's): Windows' code page 932 for Shift-JIS, 950
// for Big5 and 936 for GBK, the editor's own. Strict in both directions: a code the
// code page does not assign (or a user-defined one) reads as nothing, and a character
// it does not hold has no code (no best-fit look-alikes). Linux reads ICU's code
// pages from tables generated at build time (text/code_page_table.h), Windows asks
// the system.

// Unicode's private-use characters, which the code pages give their user-defined
// codes: such a code reads as no character.
inline bool IsPrivateUse(char32_t c) {
    return (c >= 0xE000 && c <= 0xF8FF) || c >= 0xF0000;
}

// The character of the bytes of one code, one or two of them.
std::optional<char32_t> DecodeCharacter(TextEncoding encoding, std::string_view bytes);
// The bytes of a character's code, lead byte first.
std::optional<std::string> EncodeCharacter(TextEncoding encoding, char32_t character);

} // namespace treasure::text
