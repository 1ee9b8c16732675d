/*
 * Finds the written forms of one character in a single table, where each entry names the character
 * its group folds to. Two characters are variants of each other when their folded characters are
 * equal, so both public functions start from the character's own entry.
 */
#include "text/character_variants.h"

#include "text/opencc_dictionaries.h"

#include <algorithm>

namespace treasure::text {

namespace {

const CharacterVariant *Find(char32_t c) {
    const std::span<const CharacterVariant> variants = CharacterVariants();
    // The binary search needs the table sorted by character. For an absent character it stops at
    // the next larger one or the end, hence both tests below.
    const auto found = std::lower_bound(variants.begin(), variants.end(), c,
                                        [](const CharacterVariant &variant, char32_t wanted) {
                                            return variant.character < wanted;
                                        });
    return found != variants.end() && found->character == c ? &*found : nullptr;
}

} // namespace

char32_t FoldedVariant(char32_t c) {
    const CharacterVariant *variant = Find(c);
    return variant ? variant->folded : c;
}

std::vector<char32_t> VariantsOf(Edition edition, char32_t c) {
    const CharacterVariant *of = Find(c);
    if (!of)
        return {};
    const unsigned char editionForm = edition == Edition::Japanese ? CharacterVariant::JapaneseForm
                                                                   : CharacterVariant::TaiwanForm;
    // A refusal asks for these: a pass over the table costs less than an index of it.
    std::vector<char32_t> editions, others;
    // Walking the sorted table keeps each list in code point order.
    for (const CharacterVariant &variant : CharacterVariants())
        if (variant.folded == of->folded && variant.character != c)
            ((variant.forms & editionForm) ? editions : others).push_back(variant.character);
    editions.insert(editions.end(), others.begin(), others.end());
    return editions;
}

} // namespace treasure::text
