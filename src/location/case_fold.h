#pragma once

#include <string>
#include <string_view>

namespace treasure {

// Windows compares registry key and value names and file names without regard to
// case, by upper-casing each UTF-16 unit. This covers ASCII and the cased letters of
// the Latin, Greek, Cyrillic and Armenian blocks and the full-width forms — what game
// folders and registry names hold in practice; other characters compare as they are.
char16_t UpcaseUnit(char16_t unit);
std::u16string Upcase(std::u16string_view text);

// Whether two UTF-8 texts are equal apart from case, as Windows would compare them.
bool EqualIgnoringCase(std::string_view a, std::string_view b);

} // namespace treasure
