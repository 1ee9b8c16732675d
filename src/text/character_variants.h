#pragma once

#include "common/edition.h"

#include <vector>

namespace treasure::text {

// The variants of a character by OpenCC's character dictionaries: its simplified,
// traditional and Japanese forms and the variants among them (剑, 劍 and 剣; 发, 發,
// 髮, 発 and 髪), from the table the build wrote (tools/gen_opencc).

// The one character that `c` and every variant of it fold to; `c` itself when it has
// none.
char32_t FoldedVariant(char32_t c);

// Every variant of `c` but `c` itself: the forms the reader of `edition` writes first
// (the Japanese forms, or Taiwan's), each group in the order of its code points.
std::vector<char32_t> VariantsOf(Edition edition, char32_t c);

} // namespace treasure::text
