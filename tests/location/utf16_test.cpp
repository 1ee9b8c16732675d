#include "location/case_fold.h"
#include "location/utf16.h"

#include <gtest/gtest.h>

namespace treasure {
namespace {

TEST(Utf16, ConvertsBothWaysIncludingCharactersBeyondTheBasicPlane) {
    const std::string text = "D:\\遊戲\\寶物 測試 😀 é";
    const std::u16string wide = Utf8ToUtf16(text);
    EXPECT_EQ(wide, u"D:\\遊戲\\寶物 測試 😀 é");
    EXPECT_EQ(Utf16ToUtf8(wide), text);
}

TEST(Utf16, ReplacesWhatIsNotText) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"a\xFF"
         "b",
         u"a\uFFFDb"},                           // a byte that starts nothing
        {"a\xE9", u"a\uFFFD"},                   // a sequence cut at the end
        {"\xC0\xAF", u"\uFFFD\uFFFD"},           // overlong form of '/'
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"}, // an encoded surrogate
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
        EXPECT_FALSE(IsValidUtf8(c.utf8));
    }
    // A lone surrogate, as Windows names may hold, becomes U+FFFD.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t{0xD800}) + u"x"), "\uFFFDx");
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t{0xDC00})), "\uFFFD");
}

TEST(CaseFold, ComparesNamesAsWindowsDoes) {
    struct Case {
        std::string_view a;
        std::string_view b;
        bool equal;
    };
    const Case cases[] = {
        {"Software\\KOEI\\Nobunaga12PK", "SOFTWARE\\koei\\nobunaga12pk", true},
        {"Grp", "GRP", true},
        {"kahou.n12", "KAhou.N12", true},
        {"café", "CAFÉ", true},
        {"ÿ", "Ÿ", true},
        {"Łódź", "ŁÓDŹ", true},
        {"документы", "ДОКУМЕНТЫ", true},
        {"ΈΓΓΡΑΦΑ", "έγγραφα", true},
        {"ｇａｍｅ", "ＧＡＭＥ", true},
        {"寶物 測試", "寶物 測試", true},
        {"寶物", "宝物", false},      // different characters, not different case
        {"straße", "STRASSE", false}, // no fold that changes a name's length
        {"Grp", "Grp2", false},
        {"a\xFF", "A\xFF", false}, // not UTF-8: only the exact name matches
        {"a\xFF", "a\xFF", true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(EqualIgnoringCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
    }
}

} // namespace
} // namespace treasure
