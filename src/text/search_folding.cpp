#include "text/search_folding.h"

#include "text/character_variants.h"
#include "text/half_width_katakana.h"
#include "text/opencc_dictionaries.h"
#include "text/unicode_forms.h"

#include <vector>

namespace treasure::text {

namespace {

constexpr char32_t BmpSize = 0x10000;

char32_t Folded(char32_t c) {
    return FoldedVariant(FormIn(SearchForms(), c).value_or(c));
}

// The folded form of every character of the Basic Multilingual Plane, made at the
// first search (256 KiB): the filter folds every text of the list at each keystroke,
// and a lookup here costs a fraction of the two searches of the tables.
const std::vector<char32_t> &BmpFolded() {
    static const std::vector<char32_t> folded = [] {
        std::vector<char32_t> variant(BmpSize);
        for (char32_t c = 0; c < BmpSize; ++c)
            variant[c] = c;
        for (const CharacterVariant &entry : CharacterVariants())
            if (entry.character < BmpSize)
                variant[entry.character] = entry.folded;
        std::vector<char32_t> table = variant;
        for (const CharacterForm &form : SearchForms())
            table[form.character] = form.form < BmpSize ? variant[form.form] : Folded(form.form);
        return table;
    }();
    return folded;
}

} // namespace

std::u32string FoldedForSearch(std::u32string_view text) {
    const std::vector<char32_t> &bmp = BmpFolded();
    std::u32string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (i + 1 < text.size())
            if (const auto joined = JoinedKatakana(c, text[i + 1])) {
                c = *joined;
                ++i;
            }
        folded.push_back(c < BmpSize ? bmp[c] : Folded(c));
    }
    return folded;
}

bool HoldsForSearch(std::u32string_view text, std::u32string_view wanted) {
    return FoldedForSearch(text).find(FoldedForSearch(wanted)) != std::u32string::npos;
}

} // namespace treasure::text
