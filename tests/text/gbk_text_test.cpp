#include "text/gbk_text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace treasure::text {
namespace {

struct RoundTripCase {
    const char *utf8;
    std::string gbk;
};

TEST(GbkText, ConvertsBothWaysWithoutLoss) {
    const std::vector<RoundTripCase> cases = {
        {"", ""},
        {"Abc 1", "Abc 1"},
        {"中", "\xD6\xD0"},
        {"村正", "\xB4\xE5\xD5\xFD"},
        {"　", "\xA1\xA1"},           // ideographic space
        {"茶碗", "\xB2\xE8\xCD\xEB"}, // GB2312 area
        {"劍", "\x84\xA6"},           // traditional form, outside GB2312
        {"にじ", "\xA4\xCB\xA4\xB8"},
        {"€", "\x80"}, // code page 936 puts the euro at 0x80
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.utf8);
        const GbkEncoding encoded = Utf8ToGbk(c.utf8);
        EXPECT_TRUE(encoded.ok());
        EXPECT_EQ(encoded.gbk, c.gbk);
        EXPECT_EQ(GbkToUtf8(c.gbk), c.utf8);
    }
}

TEST(GbkText, NamesEveryUnencodableCharacterOnceAndKeepsTheRest) {
    // Korean and an emoji are not GBK; they must not turn into '?'. Nor may "ä"
    // turn into the plain "a" that a best-fit mapping would offer.
    const GbkEncoding encoded = Utf8ToGbk("中한😀ä한A");
    EXPECT_FALSE(encoded.ok());
    EXPECT_FALSE(encoded.invalidUtf8);
    EXPECT_EQ(encoded.unencodable, (std::vector<std::string>{"한", "😀", "ä"}));
    EXPECT_EQ(encoded.gbk, "\xD6\xD0"
                           "A");
}

TEST(GbkText, DetectsInvalidUtf8) {
    const std::vector<std::string> inputs = {
        "\xFF",         // never valid
        "A\xE4\xB8",    // cut-off sequence
        "\xC0\xAF",     // overlong
        "\xED\xA0\x80", // encoded surrogate
        "\xD6\xD0",     // GBK bytes given where UTF-8 belongs
    };
    for (const auto &input : inputs) {
        SCOPED_TRACE(testing::PrintToString(input));
        const GbkEncoding encoded = Utf8ToGbk(input);
        EXPECT_TRUE(encoded.invalidUtf8);
        EXPECT_FALSE(encoded.ok());
    }
}

TEST(GbkText, BytesThatAreNotGbkBecomeReplacementCharacters) {
    // A lead byte followed by a byte that cannot trail it: the lead is bad, the
    // blank after it is kept.
    EXPECT_EQ(GbkToUtf8("A\x81 B"), "A\xEF\xBF\xBD B");
    EXPECT_EQ(GbkToUtf8("\xD6"), "\xEF\xBF\xBD"); // lead byte without its trail
    // Zero bytes pass through: cutting a field at them is the caller's business.
    EXPECT_EQ(GbkToUtf8(std::string("\xD6\xD0\0", 3)), std::string("中\0", 4));
}

} // namespace
} // namespace treasure::text
