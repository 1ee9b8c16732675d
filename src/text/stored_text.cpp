#include "text/stored_text.h"

#include "location/utf16.h"
#include "text/edition_code_page.h"

namespace treasure::text {

namespace {

constexpr char32_t ReplacementCharacter = U'\uFFFD';

// What the game's code page reads; a code it does not assign (a user-defined one, a
// row Windows leaves empty, a lone lead byte) is no character.
char32_t ShownCharacter(TextEncoding encoding, std::string_view stored) {
    return DecodeCharacter(encoding, stored).value_or(ReplacementCharacter);
}

// The text of a field: up to its first zero byte, without trailing blanks.
std::string_view FieldText(std::string_view field) {
    std::string_view text = field.substr(0, field.find('\0'));
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

StoredText StoredText::Read(const CodeTables &, Edition edition, std::string_view field) {
    StoredText text;
    std::string_view rest = FieldText(field);
    while (!rest.empty()) {
        const std::string_view character =
            rest.substr(0, CharacterLength(EncodingOf(edition), rest));
        text.m_characters.push_back(
            {ByteString(character), ShownCharacter(EncodingOf(edition), character)});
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
    std::string text(m_characters.size() * 4, '\0');
    char *end = text.data();
    for (const StoredCharacter &character : m_characters)
        end = WriteUtf8(end, character.shown);
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}

std::string ShownUtf8(Edition edition, std::string_view field) {
    std::string_view rest = FieldText(field);
    const TextEncoding encoding = EncodingOf(edition);
    // Every character, one byte or two, is in the Basic Multilingual Plane: at most
    // three bytes of UTF-8.
    std::string text(rest.size() * 3, '\0');
    char *end = text.data();
    while (!rest.empty()) {
        const std::size_t length = CharacterLength(encoding, rest);
        end = WriteUtf8(end, ShownCharacter(encoding, rest.substr(0, length)));
        rest.remove_prefix(length);
    }
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}

std::u32string Utf8ToUtf32(std::string_view utf8, bool *invalid) {
    std::u32string text;
    text.reserve(utf8.size());
    while (!utf8.empty()) {
        std::size_t length = 0;
        const char32_t c = DecodeUtf8(utf8, length);
        utf8.remove_prefix(length);
        // A broken sequence reads as U+FFFD of one byte; U+FFFD itself takes three.
        if (c == ReplacementCharacter && length == 1) {
            // The flag is set but never cleared here, so the caller must start it at false.
            if (invalid)
                *invalid = true;
            continue;
        }
        text.push_back(c);
    }
    return text;
}

std::string Utf32ToUtf8(std::u32string_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (const char32_t c : text)
        AppendUtf16(units, c);
    return Utf16ToUtf8(units);
}

} // namespace treasure::text
