#include "location/case_fold.h"

#include "location/utf16.h"

namespace treasure {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a == b) {
        return true;
    }
    // Names that are not UTF-8 (possible on a Linux file system) would all decode to
    // the same replacement characters: such names only match exactly.
    if (!IsValidUtf8(a) || !IsValidUtf8(b)) {
        return false;
    }
    return FoldCase(Utf8ToUtf16(a)) == FoldCase(Utf8ToUtf16(b));
}

} // namespace treasure
