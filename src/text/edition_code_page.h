#pragma once

#include "common/edition.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace treasure::text {

// The code pages the game itself reads its texts with: Windows' code page 932 for the
// Japanese edition and 950 for the Chinese one; and GBK (936), the editor's own.
// Strict in both directions: a code the code page does not assign (or a user-defined
// one) reads as nothing, and a character it does not hold has no code (no best-fit
// look-alikes). Linux asks ICU, Windows the system.
enum class CodePage { Gbk, Japanese, Chinese };
CodePage CodePageOf(Edition edition);

// The character of the bytes of one code, one or two of them.
std::optional<char32_t> DecodeCharacter(CodePage page, std::string_view bytes);
// The bytes of a character's code, lead byte first.
std::optional<std::string> EncodeCharacter(CodePage page, char32_t character);

// The number of bytes of the character `text` starts with, read as the edition
// reads it: two for a lead byte with a valid second byte, else one.
std::size_t CharacterLength(Edition edition, std::string_view text);

} // namespace treasure::text
