#pragma once

#include <cstddef>
#include <span>

namespace treasure::text {

// One of OpenCC's dictionaries as the build exported it (tools/gen_opencc): lines of
// "key<TAB>value value...", UTF-8, the first value being the one OpenCC writes.
struct ExportedDictionary {
    const char *name; // OpenCC's file name without .ocd2, as STPhrases
    const char *const *entries;
    std::size_t count;
};

// Every exported dictionary: STPhrases, STCharacters, TSPhrases, TSCharacters,
// TWVariants, JPVariants, and STCharactersByUse (see gen_opencc). Generated source.
std::span<const ExportedDictionary> ExportedDictionaries();

} // namespace treasure::text
