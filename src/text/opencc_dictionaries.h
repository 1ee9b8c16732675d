#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace treasure::text {

// One of OpenCC's dictionaries as the build exported it (tools/gen_opencc): lines of
// "key<TAB>value value...", UTF-8, the first value being the one OpenCC writes, each
// ended by a line break, in parts that each hold whole lines.
struct ExportedDictionary {
    const char *name; // OpenCC's file name without .ocd2, as STPhrases
    std::span<const std::string_view> parts;
    std::size_t count; // of the lines
};

// Every exported dictionary: STPhrases, STCharacters, TSPhrases, TSCharacters,
// TWVariants, JPVariants, and STCharactersByUse (see gen_opencc). Generated source.
std::span<const ExportedDictionary> ExportedDictionaries();

// A character that OpenCC's character dictionaries tie to others, directly or through
// others (剑, 劍 and 剣): its variants are the characters that fold to the same one.
struct CharacterVariant {
    enum Form : unsigned char {
        JapaneseForm = 1, // the form a Japanese reader writes (剣, 髪)
        TaiwanForm = 2,   // the form Taiwan writes (劍, 髮)
    };
    char32_t character;
    char32_t folded;     // the same for every variant of the character
    unsigned char forms; // Form flags
};

// Every character with variants, in the order of its code point (see gen_opencc).
// Generated source.
std::span<const CharacterVariant> CharacterVariants();

} // namespace treasure::text
