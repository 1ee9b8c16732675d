#include "text/code_page_table.h"
#include "text/edition_code_page.h"

namespace treasure::text {

std::optional<char32_t> DecodeCharacter(TextEncoding encoding, std::string_view bytes) {
    if (bytes.empty() || bytes.size() > 2)
        return std::nullopt;
    std::size_t length = 0;
    const char16_t c = ReadCharacter(CodePageOf(encoding), bytes, length);
    // Two bytes that are two characters, or a lead byte that the second cannot follow,
    // are not one character either.
    if (length != bytes.size() || c == CodePageTable::NoCharacter || IsPrivateUse(c))
        return std::nullopt;
    return c;
}

std::optional<std::string> EncodeCharacter(TextEncoding encoding, char32_t character) {
    const std::optional<std::uint16_t> code = CodeOf(CodePageOf(encoding), character);
    if (!code)
        return std::nullopt;
    if (*code < 0x100)
        return std::string(1, static_cast<char>(*code));
    return std::string{static_cast<char>(*code >> 8), static_cast<char>(*code & 0xFF)};
}

} // namespace treasure::text
