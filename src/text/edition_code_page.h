#pragma once

#include "common/edition.h"

#include <string_view>

namespace treasure::tables {
class CodePage;
}

namespace treasure::text {

// The code pages the game itself reads its texts with, through ICU: Windows' code
// page 932 for the Japanese edition and 950 for the Chinese one; and GBK, the
// editor's own. Strict in both directions (no best-fit look-alikes). One converter
// each per thread, opened on first use: ICU converters are not shared between threads.
const tables::CodePage &EditionCodePage(Edition edition);
const tables::CodePage &GbkCodePage();

// The number of bytes of the character `text` starts with, read as the edition
// reads it: two for a lead byte with a valid second byte, else one.
std::size_t CharacterLength(Edition edition, std::string_view text);

} // namespace treasure::text
