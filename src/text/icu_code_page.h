#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct UConverter;

namespace treasure::text {

// One Windows code page through ICU (Linux only; the generators, the tests of the
// generated tables and the text module share it), strict in both directions: a code that the
// code page does not assign decodes to nothing, and a character it does not hold
// encodes to nothing (no best-fit fallbacks, which would turn, say, a Japanese
// middle dot into a Chinese one and hide that GBK lacks it).
class IcuCodePage {
public:
    // ICU converter names: "windows-31j", "windows-936-2000", "windows-950-2000".
    explicit IcuCodePage(const char *icuName);
    ~IcuCodePage();
    IcuCodePage(const IcuCodePage &) = delete;
    IcuCodePage &operator=(const IcuCodePage &) = delete;

    // The character of the double-byte code (lead << 8 | trail), or nothing when
    // the code is unassigned, does not decode to exactly one character, or is a
    // user-defined (private use) position.
    std::optional<char32_t> decode(std::uint16_t code) const;
    // The same for the bytes of one character, one or two of them.
    std::optional<char32_t> decode(std::string_view bytes) const;

    // The code of a character: lead byte high, a one-byte code below 0x100. Nothing
    // when the code page lacks the character.
    std::optional<std::uint16_t> encode(char32_t ch) const;
    // The same as the bytes of the code, lead byte first.
    std::optional<std::string> encodeBytes(char32_t ch) const;

private:
    UConverter *m_converter = nullptr;
};

// ICU's reading of a code page into UTF-16 as the editor read its GBK texts before
// the generated tables: a U+FFFD for every sequence that is no character, one each
// time ICU stops at one. The generator of the tables and the test that holds them
// against ICU share it.
class IcuLenientReader {
public:
    explicit IcuLenientReader(const char *icuName);
    ~IcuLenientReader();
    IcuLenientReader(const IcuLenientReader &) = delete;
    IcuLenientReader &operator=(const IcuLenientReader &) = delete;

    std::u16string read(std::string_view bytes) const;

private:
    UConverter *m_converter = nullptr;
};

// UTF-8 of one character, and the only character of a UTF-8 text (nothing when
// the text holds none or several).
std::string ToUtf8(char32_t ch);
std::optional<char32_t> SingleCharacter(const std::string &utf8);

// The canonical form of a character (CJK compatibility ideographs decompose to a
// unified ideograph); the character itself when it has none.
char32_t CanonicalForm(char32_t ch);

} // namespace treasure::text
