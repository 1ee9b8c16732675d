/*
 * Looks characters up in generated code page tables, in both directions: bytes to character
 * through a row and column, character to code through a page and offset.
 */
#include "text/code_page_table.h"

namespace treasure::text {

const CodePageTable &CodePageOf(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::ShiftJis:
        return CodePage932;
    case TextEncoding::Big5:
        return CodePage950;
    case TextEncoding::Gbk:
        break;
    }
    return CodePage936;
}

char16_t ReadCharacter(const CodePageTable &table, std::string_view text, std::size_t &length) {
    const auto lead = static_cast<std::uint8_t>(text[0]);
    length = 1;
    const std::uint8_t row = table.row[lead];
    if (row == CodePageTable::NoRow)
        return table.single[lead];
    if (text.size() < 2)
        return CodePageTable::NoCharacter;
    const std::uint8_t column = table.column[static_cast<std::uint8_t>(text[1])];
    if (column == CodePageTable::NoColumn)
        return CodePageTable::NoCharacter;
    length = 2;
    // With 100 columns, row 2 and column 5 give index 205.
    return table.pairs[row * table.columns + column];
}

std::optional<std::uint16_t> CodeOf(const CodePageTable &table, char32_t character) {
    // Answered before the lookup, where a stored 0 means that there is no code.
    if (character == 0)
        return 0;
    if (character > 0xFFFF)
        return std::nullopt;
    // A block without codes has page 0, whose entries are all 0, so it needs no test of its own.
    const std::uint16_t code = table.codes[table.page[character >> 8] * 256u + (character & 0xFF)];
    if (code == 0)
        return std::nullopt;
    return code;
}

} // namespace treasure::text
