#include "location/case_fold_table.h"

#include "location/case_fold.h"
#include "location/utf16.h"

namespace treasure {

std::u16string FoldCase(std::u16string_view text) {
    std::u16string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = text[i++];
        // A surrogate pair is one code point; a lone surrogate stays as it is.
        if (c >= 0xD800 && c <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i++] - 0xDC00);
        const std::uint8_t page = SimpleCaseFolding.page[c >> 8];
        AppendUtf16(folded,
                    static_cast<char32_t>(static_cast<std::int32_t>(c) +
                                          SimpleCaseFolding.deltas[page * 256u + (c & 0xFF)]));
    }
    return folded;
}

} // namespace treasure
