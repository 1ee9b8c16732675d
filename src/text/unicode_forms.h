#pragma once

#include <algorithm>
#include <optional>
#include <span>

namespace treasure::text {

// Forms of characters from Unicode's data, as the build wrote them from ICU
// (tools/gen_opencc/gen_unicode_forms): generated source, no ICU at run time.

struct CharacterForm {
    char32_t character;
    char32_t form;
};

struct VoicedKana {
    char32_t base; // a half-width kana
    char32_t mark; // a half-width voiced mark
    char32_t joined;
};

// Each half-width katakana, its punctuation and its voiced marks (U+FF61..U+FF9F) with
// its full-width form (ｱ: ア, ﾞ: ゛), in the order of the half-width character.
std::span<const CharacterForm> HalfWidthKatakana();
// Each half-width kana and voiced mark that make one character (ﾀﾞ: ダ), in the order
// of the kana, then the mark.
std::span<const VoicedKana> VoicedKatakana();
// Each character the filter compares as another: half- and full-width forms as their
// compatibility forms (Ａ: a, ｱ: ア), letters case-folded (A: a); in character order.
std::span<const CharacterForm> SearchForms();

// The form of `c` in a table above (in character order); nothing when it has none.
inline std::optional<char32_t> FormIn(std::span<const CharacterForm> forms, char32_t c) {
    const auto found = std::lower_bound(
        forms.begin(), forms.end(), c,
        [](const CharacterForm &form, char32_t wanted) { return form.character < wanted; });
    if (found == forms.end() || found->character != c)
        return std::nullopt;
    return found->form;
}

} // namespace treasure::text
