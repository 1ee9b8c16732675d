#pragma once

#include <string>
#include <string_view>

namespace treasure::text {

// The filter's rule, the same in both editions: a text holds what is looked for when
// it holds it in any of its characters' forms. Each character is folded to one form
// of all of them:
// - its simplified, traditional and Japanese forms alike (刀剑, 刀劍 and 刀剣; 发, 髮
//   and 髪), by OpenCC's character dictionaries (FoldedVariant);
// - its half- and full-width forms alike (ｱ and ア, Ａ and A), a half-width kana and
//   the voiced mark after it as one (ﾀﾞ and ダ);
// - upper and lower case alike.
// Folding keeps the order of the characters, so a folded text holds a folded part of
// it wherever the text held that part.
std::u32string FoldedForSearch(std::u32string_view text);

// Whether `text` holds `wanted` by that rule; an empty `wanted` is held by every text.
bool HoldsForSearch(std::u32string_view text, std::u32string_view wanted);

} // namespace treasure::text
