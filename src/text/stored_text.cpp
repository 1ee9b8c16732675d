#include "text/stored_text.h"

#include "code_page.h"
#include "text/edition_code_page.h"

#include <unicode/utf8.h>

namespace treasure::text {

namespace {

constexpr char32_t ReplacementCharacter = U'\uFFFD';

char32_t ShownCharacter(CodeTables &tables, Edition edition, std::string_view stored) {
    if (const auto own = EditionCodePage(edition).decode(stored))
        return *own;
    // A code the game's code page leaves unassigned: what the editor has always shown.
    const ByteString gbk = StoredToGbk(tables, edition, stored);
    if (!gbk.empty() && gbk.find('\0') == ByteString::npos)
        if (const auto read = GbkCodePage().decode(gbk))
            return *read;
    return ReplacementCharacter;
}

} // namespace

StoredText StoredText::Read(CodeTables &tables, Edition edition, std::string_view field) {
    StoredText text;
    std::string_view rest = field.substr(0, field.find('\0'));
    while (!rest.empty() && rest.back() == ' ')
        rest.remove_suffix(1);
    while (!rest.empty()) {
        const std::string_view character = rest.substr(0, CharacterLength(edition, rest));
        text.m_characters.push_back(
            {ByteString(character), ShownCharacter(tables, edition, character)});
        rest.remove_prefix(character.size());
    }
    return text;
}

std::u32string StoredText::shown() const {
    std::u32string text;
    text.reserve(m_characters.size());
    for (const StoredCharacter &character : m_characters)
        text.push_back(character.shown);
    return text;
}

std::string StoredText::utf8() const {
    return Utf32ToUtf8(shown());
}

std::u32string Utf8ToUtf32(std::string_view utf8, bool *invalid) {
    std::u32string text;
    text.reserve(utf8.size());
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            if (invalid)
                *invalid = true;
            continue;
        }
        text.push_back(static_cast<char32_t>(c));
    }
    return text;
}

std::string Utf32ToUtf8(std::u32string_view text) {
    std::string utf8;
    utf8.reserve(text.size() * 3);
    for (const char32_t c : text) {
        char buffer[U8_MAX_LENGTH];
        std::int32_t length = 0;
        UBool error = false;
        U8_APPEND(buffer, length, U8_MAX_LENGTH, static_cast<UChar32>(c), error);
        utf8.append(error ? "\xEF\xBF\xBD" : std::string_view(buffer, std::size_t(length)));
    }
    return utf8;
}

} // namespace treasure::text
