// The code pages and the case folding that the build generates for the programs,
// which read them instead of asking ICU, held against ICU itself: every byte and
// pair, every code point, and mixed texts.

#include "byte_strings.h"
#include "location/case_fold.h"
#include "location/utf16.h"
#include "text/edition_code_page.h"
#include "text/gbk_text.h"
#include "text/icu_code_page.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>
#include <vector>

namespace treasure {
namespace {

using testing::Bytes;
using text::IcuCodePage;

struct ConverterCloser {
    void operator()(UConverter *converter) const { ucnv_close(converter); }
};

// GBK <-> UTF-8 as the programs did it through ICU before the tables: a U+FFFD for
// every sequence ICU stops at; UTF-8 read by ICU's macros, and the characters GBK
// lacks left out and named once each.
class IcuGbk {
public:
    IcuGbk() {
        UErrorCode status = U_ZERO_ERROR;
        m_converter.reset(ucnv_open("windows-936-2000", &status));
        ucnv_setFallback(m_converter.get(), false);
        ucnv_setFromUCallBack(m_converter.get(), Collect, &m_unencodable, nullptr, nullptr,
                              &status);
        EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    }

    std::string toUtf8(std::string_view gbk) const { return Utf16ToUtf8(m_reader.read(gbk)); }

    text::GbkEncoding toGbk(std::string_view utf8) {
        text::GbkEncoding result;
        std::u16string units;
        const auto *bytes = reinterpret_cast<const uint8_t *>(utf8.data());
        const auto length = static_cast<std::int32_t>(utf8.size());
        for (std::int32_t i = 0; i < length;) {
            UChar32 c = 0;
            U8_NEXT(bytes, i, length, c);
            if (c < 0)
                result.invalidUtf8 = true;
            else
                AppendUtf16(units, static_cast<char32_t>(c));
        }
        m_unencodable.clear();
        ucnv_resetFromUnicode(m_converter.get());
        std::string gbk(units.size() * 2 + 8, '\0');
        char *target = gbk.data();
        const UChar *source = reinterpret_cast<const UChar *>(units.data());
        UErrorCode status = U_ZERO_ERROR;
        ucnv_fromUnicode(m_converter.get(), &target, gbk.data() + gbk.size(), &source,
                         source + units.size(), nullptr, true, &status);
        EXPECT_TRUE(U_SUCCESS(status));
        gbk.resize(static_cast<std::size_t>(target - gbk.data()));
        result.gbk = gbk;
        for (const char32_t c : m_unencodable) {
            std::u16string character;
            AppendUtf16(character, c);
            result.unencodable.push_back(Utf16ToUtf8(character));
        }
        return result;
    }

private:
    static void Collect(const void *context, UConverterFromUnicodeArgs *, const UChar *, int32_t,
                        UChar32 c, UConverterCallbackReason reason, UErrorCode *status) {
        if (reason != UCNV_UNASSIGNED && reason != UCNV_ILLEGAL && reason != UCNV_IRREGULAR)
            return;
        auto &found = *static_cast<std::vector<char32_t> *>(const_cast<void *>(context));
        if (std::find(found.begin(), found.end(), static_cast<char32_t>(c)) == found.end())
            found.push_back(static_cast<char32_t>(c));
        *status = U_ZERO_ERROR;
    }

    text::IcuLenientReader m_reader{"windows-936-2000"};
    std::unique_ptr<UConverter, ConverterCloser> m_converter;
    std::vector<char32_t> m_unencodable;
};

std::string Utf8Of(char32_t c) {
    std::u16string units;
    AppendUtf16(units, c);
    return Utf16ToUtf8(units);
}

std::string Printable(std::string_view bytes) {
    std::string out;
    char hex[4];
    for (const char b : bytes) {
        std::snprintf(hex, sizeof hex, "%02X ", static_cast<unsigned char>(b));
        out += hex;
    }
    return out;
}

struct CodePageCase {
    TextEncoding encoding;
    const char *icuName;
};

class CodePageTables : public ::testing::TestWithParam<CodePageCase> {};

// Every byte alone and every pair, each read as one character as strictly as ICU
// reads it: user-defined and unassigned codes and two characters are none.
TEST_P(CodePageTables, ReadEveryByteAndPairAsIcu) {
    const IcuCodePage icu(GetParam().icuName);
    int characters = 0;
    for (int a = 0; a < 256; ++a) {
        const std::string one = Bytes({a});
        ASSERT_EQ(text::DecodeCharacter(GetParam().encoding, one), icu.decode(one)) << a;
        for (int b = 0; b < 256; ++b) {
            const std::string two = Bytes({a, b});
            const std::optional<char32_t> expected = icu.decode(two);
            ASSERT_EQ(text::DecodeCharacter(GetParam().encoding, two), expected) << Printable(two);
            characters += expected.has_value();
        }
    }
    EXPECT_GT(characters, 7000); // the tables are not empty
    for (const std::string &other : {std::string(), Bytes({0x41, 0x42, 0x43}),
                                     Bytes({0xA4, 0xA4, 0x41}), Bytes({0x82, 0xA0, 0x82})})
        EXPECT_EQ(text::DecodeCharacter(GetParam().encoding, other), icu.decode(other))
            << Printable(other);
}

// Every code point, surrogates and the planes beyond the BMP included, written as
// ICU writes it without best-fit fallbacks.
TEST_P(CodePageTables, WriteEveryCodePointAsIcu) {
    const IcuCodePage icu(GetParam().icuName);
    for (char32_t c = 0; c <= 0x10FFFF; ++c)
        ASSERT_EQ(text::EncodeCharacter(GetParam().encoding, c), icu.encodeBytes(c))
            << std::hex << static_cast<std::uint32_t>(c);
    EXPECT_FALSE(text::EncodeCharacter(GetParam().encoding, 0x110000));
}

INSTANTIATE_TEST_SUITE_P(GameCodePages, CodePageTables,
                         ::testing::Values(CodePageCase{TextEncoding::ShiftJis, "windows-31j"},
                                           CodePageCase{TextEncoding::Gbk, "windows-936-2000"},
                                           CodePageCase{TextEncoding::Big5, "windows-950-2000"}),
                         [](const auto &info) { return std::to_string(info.index); });

// Random texts, mostly of bytes from the high half, with every kind of byte among them.
std::vector<std::string> RandomBytes(unsigned seed, int count) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> length(0, 40), any(0, 255), high(0x80, 0xFF);
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += static_cast<char>(n % 4 == 0 ? any(random) : high(random));
        texts.push_back(text);
    }
    return texts;
}

// How a GBK text reads depends on a byte and the one after it, and the byte after a
// bad pair is read again: every text of one and two bytes, three-byte texts after a
// byte of each kind (ASCII, the euro, a lead byte, 0xFF), and random texts.
TEST(GbkTable, ReadsGbkTextsAsIcu) {
    const IcuGbk icu;
    std::vector<std::string> texts;
    for (int a = 0; a < 256; ++a) {
        texts.push_back(Bytes({a}));
        for (int b = 0; b < 256; ++b)
            texts.push_back(Bytes({a, b}));
    }
    for (const int first : {0x00, 0x41, 0x7F, 0x80, 0x81, 0xA1, 0xAA, 0xFE, 0xFF})
        for (int b = 0; b < 256; ++b)
            for (int c = 0; c < 256; ++c)
                texts.push_back(Bytes({first, b, c}));
    for (std::string &text : RandomBytes(5, 20000))
        texts.push_back(std::move(text));
    for (const std::string &text : texts)
        ASSERT_EQ(text::GbkToUtf8(text), icu.toUtf8(text)) << Printable(text);
}

// Every code point on its own and between others, and random texts of characters
// GBK has and lacks, with broken UTF-8 among them.
TEST(GbkTable, WritesUtf8AsIcu) {
    IcuGbk icu;
    const auto same = [&icu](const std::string &utf8) {
        const text::GbkEncoding table = text::Utf8ToGbk(utf8);
        const text::GbkEncoding expected = icu.toGbk(utf8);
        EXPECT_EQ(table.gbk, expected.gbk) << Printable(utf8);
        EXPECT_EQ(table.unencodable, expected.unencodable) << Printable(utf8);
        EXPECT_EQ(table.invalidUtf8, expected.invalidUtf8) << Printable(utf8);
        return table.gbk == expected.gbk && table.unencodable == expected.unencodable &&
               table.invalidUtf8 == expected.invalidUtf8;
    };
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c < 0xD800 || c > 0xDFFF) {
            ASSERT_TRUE(same("A" + Utf8Of(c) + "\xE4\xB8\xAD"))
                << std::hex << static_cast<std::uint32_t>(c);
        }
    }

    std::mt19937 random(9);
    const char32_t pool[] = {U'中', U'한', U'€', U'ä', U'😀', U'A', U'　', U'劍', U'・', 0};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pool) - 1);
    std::uniform_int_distribution<int> kind(0, 9), byte(0x80, 0xFF);
    for (int i = 0; i < 5000; ++i) {
        std::string text;
        for (int n = i % 30; n > 0; --n)
            text += kind(random) == 0 ? std::string(1, static_cast<char>(byte(random)))
                                      : Utf8Of(pool[pick(random)]);
        ASSERT_TRUE(same(text));
    }
}

// Which bytes begin a well-formed UTF-8 sequence, as ICU's macros read them.
TEST(GbkTable, FindsInvalidUtf8AsIcu) {
    const auto icuFirstInvalid = [](const std::string &text) {
        const auto *bytes = reinterpret_cast<const uint8_t *>(text.data());
        const auto length = static_cast<std::int32_t>(text.size());
        for (std::int32_t i = 0; i < length;) {
            const std::int32_t start = i;
            UChar32 c = 0;
            U8_NEXT(bytes, i, length, c);
            if (c < 0)
                return static_cast<std::size_t>(start);
        }
        return std::string::npos;
    };
    std::vector<std::string> texts = RandomBytes(13, 20000);
    for (int a = 0x80; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            texts.push_back(Bytes({a, b}));
            texts.push_back(Bytes({a, b, 0x80, 0x80}));
        }
    for (const std::string &text : texts)
        ASSERT_EQ(text::FirstInvalidUtf8(text), icuFirstInvalid(text)) << Printable(text);
}

// Every code point, as ICU folds it, alone and in the middle of a name; a lone
// surrogate stays as it is.
TEST(CaseFoldTable, FoldsEveryCodePointAsIcu) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        std::u16string name = u"a", expected = u"a";
        AppendUtf16(name, c);
        AppendUtf16(expected, static_cast<char32_t>(
                                  u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT)));
        name += u'Z';
        expected += u'z';
        ASSERT_EQ(FoldCase(name), expected) << std::hex << static_cast<std::uint32_t>(c);
    }
    EXPECT_EQ(FoldCase(std::u16string(u"\xD801X\xDC00")), std::u16string(u"\xD801x\xDC00"));
    EXPECT_EQ(FoldCase(u"ΣΑΣ ẞ Ǆ 𐐀"), u"σασ ß ǆ 𐐨");
}

} // namespace
} // namespace treasure
