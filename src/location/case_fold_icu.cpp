#include "location/case_fold.h"

#include <cstdint>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace treasure {

std::u16string FoldCase(std::u16string_view text) {
    // A simple fold keeps every code point in its plane, so the text keeps its length;
    // it is written in place of a copy, unit by unit.
    std::u16string folded(text);
    const auto length = static_cast<std::int32_t>(text.size());
    for (std::int32_t i = 0; i < length;) {
        const std::int32_t at = i;
        // ASCII, most of any name, folds to lower case: no need to ask ICU.
        if (const char16_t unit = text[static_cast<std::size_t>(i)]; unit < 0x80) {
            if (unit >= u'A' && unit <= u'Z') {
                folded[static_cast<std::size_t>(at)] = static_cast<char16_t>(unit - u'A' + u'a');
            }
            ++i;
            continue;
        }
        UChar32 c = 0;
        U16_NEXT(text.data(), i, length, c); // a lone surrogate comes back as itself
        c = u_foldCase(c, U_FOLD_CASE_DEFAULT);
        if (U16_LENGTH(c) == 1) {
            folded[static_cast<std::size_t>(at)] = static_cast<char16_t>(c);
        } else if (i - at == 2) {
            folded[static_cast<std::size_t>(at)] = static_cast<char16_t>(U16_LEAD(c));
            folded[static_cast<std::size_t>(at) + 1] = static_cast<char16_t>(U16_TRAIL(c));
        }
    }
    return folded;
}

} // namespace treasure
