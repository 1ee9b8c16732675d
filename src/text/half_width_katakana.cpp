/*
 * Looks up full-width katakana in the generated Unicode tables, either for one half-width
 * character or for a kana and the voiced mark after it.
 */
#include "text/half_width_katakana.h"

#include "text/unicode_forms.h"

#include <algorithm>

namespace treasure::text {

std::optional<char32_t> FullWidthKatakana(char32_t c) {
    return FormIn(HalfWidthKatakana(), c);
}

std::optional<char32_t> JoinedKatakana(char32_t base, char32_t mark) {
    const std::span<const VoicedKana> voiced = VoicedKatakana();
    // Most characters are no half-width kana: the filter asks for every one.
    if (voiced.empty() || base < voiced.front().base || base > voiced.back().base)
        return std::nullopt;
    const auto before = [](const VoicedKana &kana, std::pair<char32_t, char32_t> wanted) {
        return std::pair(kana.base, kana.mark) < wanted;
    };
    // The binary search needs the table sorted by base, then mark. It stops at the first entry not
    // below the wanted pair, which may be a different pair or the end.
    const auto found =
        std::lower_bound(voiced.begin(), voiced.end(), std::pair(base, mark), before);
    if (found == voiced.end() || found->base != base || found->mark != mark)
        return std::nullopt;
    return found->joined;
}

} // namespace treasure::text
