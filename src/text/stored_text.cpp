/*
 * Reads a field's stored bytes into characters that each keep their own bytes, and converts text
 * between UTF-8 and UTF-32. Read() trims the field and cuts it by the edition's encoding, and
 * ShownCharacter() picks what each piece displays, trying the edition's code page before the
 * tables. shown() and utf8() are built from those results alone.
 */
#include "text/stored_text.h"

#include "location/utf16.h"
#include "text/edition_code_page.h"

namespace treasure::text {

namespace {

constexpr char32_t ReplacementCharacter = U'\uFFFD';

char32_t ShownCharacter(const CodeTables &tables, Edition edition, std::string_view stored) {
    if (const auto own = DecodeCharacter(EncodingOf(edition), stored))
        return *own;
    // A code the game's code page leaves unassigned: what the editor has always shown.
    const ByteString gbk = StoredToGbk(tables, edition, stored);
    // An empty result or one with a zero byte counts as no reading and falls through to U+FFFD.
    if (!gbk.empty() && gbk.find('\0') == ByteString::npos)
        if (const auto read = DecodeCharacter(TextEncoding::Gbk, gbk))
            return *read;
    return ReplacementCharacter;
}

} // namespace

StoredText StoredText::Read(const CodeTables &tables, Edition edition, std::string_view field) {
    StoredText text;
    // The cut at the zero byte comes first, so blanks just before it are trimmed too. Without a
    // zero byte, find() gives npos and the whole field is taken.
    std::string_view rest = field.substr(0, field.find('\0'));
    while (!rest.empty() && rest.back() == ' ')
        rest.remove_suffix(1);
    while (!rest.empty()) {
        const std::string_view character =
            rest.substr(0, CharacterLength(EncodingOf(edition), rest));
        text.m_characters.push_back(
            {ByteString(character), ShownCharacter(tables, edition, character)});
        // The loop ends only because each character takes at least one byte off the rest.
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
