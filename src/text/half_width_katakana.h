#pragma once

#include <optional>

namespace treasure::text {

// Half-width katakana (JIS X 0201's, U+FF61..U+FF9F), which neither edition stores:
// the Japanese edition drops one-byte characters and Big5 has none. Their full-width
// forms are stored instead, from Unicode's data (gen_unicode_forms).

// The full-width form of a half-width katakana, its punctuation or a voiced mark
// (ｱ is ア, ｰ is ー, ﾞ is ゛); nothing for any other character.
std::optional<char32_t> FullWidthKatakana(char32_t c);

// The one character that a half-width kana and a half-width voiced mark after it
// make (ﾀﾞ is ダ, ﾊﾟ is パ); nothing when the two make none (ｱﾞ).
std::optional<char32_t> JoinedKatakana(char32_t base, char32_t mark);

} // namespace treasure::text
