#pragma once

#include "codec/conversions.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace treasure::text {

// One of the Windows code pages the editor reads (932, 936, 950: at most two bytes a
// character, every character in the Basic Multilingual Plane) as ICU has it, in
// tables that tools/gen_tables/gen_unicode_tables writes from ICU at build time, so
// that the programs read the code pages without ICU. The generated source defines
// one table per code page; a test holds them against ICU byte for byte.
struct CodePageTable {
    // What a byte or pair that is no character of the code page reads as.
    static constexpr char16_t NoCharacter = 0xFFFD;
    static constexpr std::uint8_t NoRow = 0xFF;
    static constexpr std::uint8_t NoColumn = 0xFF;

    // Reading. Each byte on its own: its character, or NoCharacter (lead bytes too).
    std::array<char16_t, 256> single;
    // The row of a lead byte in `pairs`, NoRow for every other byte.
    std::array<std::uint8_t, 256> row;
    // The column of a byte that may follow a lead byte, NoColumn for every other byte.
    std::array<std::uint8_t, 256> column;
    std::size_t columns;
    // The character of every lead and trail byte, rows * columns, NoCharacter where
    // the code page assigns none.
    const char16_t *pairs;

    // Writing. The page of each block of 256 characters (the character's high byte),
    // 0 for a block without any code; page 0 holds no code at all.
    std::array<std::uint16_t, 256> page;
    // Pages of 256 codes: lead byte high, a one-byte code below 0x100, 0 where the
    // code page lacks the character (U+0000 alone is the one-byte code 0).
    const std::uint16_t *codes;
};

// Generated: the code pages as ICU's windows-31j, windows-936-2000 and
// windows-950-2000 converters have them, without best-fit fallbacks.
extern const CodePageTable CodePage932;
extern const CodePageTable CodePage936;
extern const CodePageTable CodePage950;

// The table of an encoding's code page: 932 for Shift-JIS, 950 for Big5, 936 for GBK.
const CodePageTable &CodePageOf(TextEncoding encoding);

// The character `text` starts with, read as ICU's conversion reads it, and the bytes
// it takes (`length`, 1 or 2). A byte that is no character, a lead byte at the end or
// before a byte that cannot follow it, reads as NoCharacter of one byte (the byte
// after it is read again); a lead and trail byte the code page leaves unassigned
// read as NoCharacter of two bytes. `text` must not be empty.
char16_t ReadCharacter(const CodePageTable &table, std::string_view text, std::size_t &length);

// The code of a character (lead byte high, a one-byte code below 0x100), or nothing
// when the code page lacks it.
std::optional<std::uint16_t> CodeOf(const CodePageTable &table, char32_t character);

} // namespace treasure::text
