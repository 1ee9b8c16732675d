#include "location/case_fold.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace treasure {

// Upper case as the registry and the file system compare names; the length never
// changes.
std::u16string FoldCase(std::u16string_view text) {
    std::u16string folded(text);
    if (!folded.empty()) {
        CharUpperBuffW(reinterpret_cast<LPWSTR>(folded.data()), static_cast<DWORD>(folded.size()));
    }
    return folded;
}

} // namespace treasure
