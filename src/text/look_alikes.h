#pragma once

#include "common/edition.h"

namespace treasure::text {

// The character the edition's code page writes for `typed` where it holds a
// look-alike instead: Windows' code page 932 has ― (U+2015) where Japanese writes
// — (U+2014), and likewise ～ for 〜, ∥ for ‖, － for −, and the full-width ￠ ￡ ￢
// for ¢ £ ¬. Such a character is stored as that code rather than refused. Every
// other character, and every character of the Chinese edition, is returned as it is.
char32_t StoredLookAlike(Edition edition, char32_t typed);

} // namespace treasure::text
