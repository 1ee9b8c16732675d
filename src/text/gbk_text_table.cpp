#include "location/utf16.h"
#include "text/code_page_table.h"
#include "text/gbk_text.h"

#include <algorithm>

namespace treasure::text {

std::string GbkToUtf8(std::string_view gbk) {
    std::u16string units;
    units.reserve(gbk.size());
    while (!gbk.empty()) {
        std::size_t length = 0;
        units += ReadCharacter(CodePage936, gbk, length);
        gbk.remove_prefix(length);
    }
    return Utf16ToUtf8(units);
}

GbkEncoding Utf8ToGbk(std::string_view utf8) {
    GbkEncoding result;
    result.gbk.reserve(utf8.size());
    std::vector<char32_t> unencodable;
    while (!utf8.empty()) {
        std::size_t length = 0;
        const char32_t c = DecodeUtf8(utf8, length);
        // A bad sequence (read as one byte, as ASCII alone is) is noticed and left
        // out, not replaced.
        const bool broken = length == 1 && static_cast<unsigned char>(utf8.front()) >= 0x80;
        utf8.remove_prefix(length);
        if (broken) {
            result.invalidUtf8 = true;
            continue;
        }
        const std::optional<std::uint16_t> code = CodeOf(CodePage936, c);
        if (!code) {
            // Named once each, and left out, so that the caller can name every one of
            // them at once instead of the first only.
            if (std::find(unencodable.begin(), unencodable.end(), c) == unencodable.end())
                unencodable.push_back(c);
            continue;
        }
        if (*code >= 0x100)
            result.gbk += static_cast<char>(*code >> 8);
        result.gbk += static_cast<char>(*code & 0xFF);
    }
    for (const char32_t c : unencodable) {
        std::u16string character;
        AppendUtf16(character, c);
        result.unencodable.push_back(Utf16ToUtf8(character));
    }
    return result;
}

} // namespace treasure::text
