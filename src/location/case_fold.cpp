#include "location/case_fold.h"

#include "location/utf16.h"

#include <algorithm>

namespace treasure {

namespace {

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a == b) {
        return true;
    }
    // Two ASCII names, most names there are, compare letter by letter.
    const auto ascii = [](std::string_view text) {
        return std::all_of(text.begin(), text.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    if (ascii(a) && ascii(b)) {
        return EqualIgnoringAsciiCase(a, b);
    }
    // Names that are not UTF-8 (possible on a Linux file system) would all decode to
    // the same replacement characters: such names only match exactly.
    if (!IsValidUtf8(a) || !IsValidUtf8(b)) {
        return false;
    }
    return FoldCase(Utf8ToUtf16(a)) == FoldCase(Utf8ToUtf16(b));
}

} // namespace treasure
