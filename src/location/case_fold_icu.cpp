/*
 * Decodes a name one code point at a time, maps each through ICU and encodes the result again as
 * UTF-16.
 */
#include "location/case_fold.h"

#include <cstdint>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace treasure {

std::u16string FoldCase(std::u16string_view text) {
    std::u16string folded;
    folded.reserve(text.size());
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U16_NEXT(text.data(), i, length, c); // a lone surrogate comes back as itself
        c = u_foldCase(c, U_FOLD_CASE_DEFAULT);
        if (U16_LENGTH(c) == 1) {
            folded += static_cast<char16_t>(c);
        } else {
            // Above U+FFFF a code point takes two units: U+10400 folds to U+10428, written as D801
            // DC28.
            folded += static_cast<char16_t>(U16_LEAD(c));
            folded += static_cast<char16_t>(U16_TRAIL(c));
        }
    }
    return folded;
}

} // namespace treasure
