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

} // namespace treasure::text
