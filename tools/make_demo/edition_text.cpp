#include "edition_text.h"

#include "text/icu_code_page.h"

#include <unicode/unistr.h>

namespace treasure::demo {

Result<std::string> EncodeForEdition(Edition edition, std::string_view utf8) {
    const char *codePage = edition == Edition::Japanese ? "windows-31j" : "windows-950-2000";
    const text::IcuCodePage encoding(codePage);
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));

    std::string out;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const auto ch = static_cast<char32_t>(text.char32At(i));
        const auto code = encoding.encode(ch);
        if (!code)
            return Error{"\"" + std::string(utf8) + "\": " + codePage + " has no " +
                         text::ToUtf8(ch)};
        if (*code > 0xFF)
            out.push_back(static_cast<char>(*code >> 8));
        out.push_back(static_cast<char>(*code & 0xFF));
    }
    return out;
}

} // namespace treasure::demo
