#include "text/gbk_text.h"

#include "location/utf16.h"

namespace treasure::text {

std::size_t FirstInvalidUtf8(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 0;
        DecodeUtf8(utf8.substr(i), length);
        // A broken sequence reads as one byte; every well-formed one but ASCII is longer.
        if (length == 1 && static_cast<unsigned char>(utf8[i]) >= 0x80)
            return i;
        i += length;
    }
    return std::string_view::npos;
}

} // namespace treasure::text
