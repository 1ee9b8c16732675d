/*
 * Converts UTF-8 text to an edition's code page one character at a time, and gives up at the first
 * character the page lacks, with an error quoting both the whole text and that character.
 */
#include "edition_text.h"

#include "codec/conversions.h"
#include "location/utf16.h"
#include "text/edition_code_page.h"

namespace treasure::demo {

Result<std::string> EncodeForEdition(Edition edition, std::string_view utf8) {
    // The game's own code pages, as the editor reads them, on Linux and on Windows.
    const char *codePage = edition == Edition::Japanese ? "code page 932" : "code page 950";
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t length = 0;
        const char32_t ch = DecodeUtf8(utf8.substr(i), length);
        const auto code = text::EncodeCharacter(EncodingOf(edition), ch);
        if (!code) {
            std::u16string character;
            AppendUtf16(character, ch);
            return Error{"\"" + std::string(utf8) + "\": " + codePage + " has no " +
                             Utf16ToUtf8(character),
                         ErrorKind::BadData};
        }
        out += *code;
        // The step comes from DecodeUtf8 and counts UTF-8 bytes, 3 for a kana; a step of 0 would
        // loop forever.
        i += length;
    }
    return out;
}

} // namespace treasure::demo
