#include "generated_tables.h"
#include "text/stored_text_edit.h"

#include <gtest/gtest.h>
#include <string>

namespace treasure::text {
namespace {

using testing::GeneratedTables;

struct EditCase {
    const char *what;
    Edition edition;
    std::string before; // stored
    // The whole text after the edit, not just the part typed: what was kept is found by comparing
    // it with the text read from `before`.
    std::string edited; // UTF-8
    std::string stored; // what the edit stores
};

std::string StoredAfter(const EditCase &c) {
    const CodeTables &tables = GeneratedTables(c.edition);
    const StoredTextEdit edit =
        EditStoredText(tables, c.edition, StoredText::Read(tables, c.edition, c.before), c.edited);
    // EXPECT, since gtest's ASSERT macros return without a value and cannot stand in a function
    // that returns a string.
    EXPECT_TRUE(edit.unencodable.empty()) << c.what;
    return ToStored(tables, c.edition, edit.text);
}

TEST(EditStoredText, KeepsTheBytesOfEveryCharacterTheUserLeftAlone) {
    const Edition j = Edition::Japanese, c = Edition::Chinese;
    const EditCase cases[] = {
        {"no change", j, "\x81\xF4\x82\xCC", "♪の", "\x81\xF4\x82\xCC"},
        {"replace beside ♪", j, "\x81\xF4\x82\xCC", "♪に", "\x81\xF4\x82\xC9"},
        {"insert before ♪", j, "\x81\xF4", "に♪", "\x82\xC9\x81\xF4"},
        {"delete around ♪", j, "\x82\xCC\x81\xF4\x82\xCC", "♪", "\x81\xF4"},
        {"change at both ends of ⑪", j, "\x82\xCC\x87\x4A\x82\xCC", "に⑪に",
         "\x82\xC9\x87\x4A\x82\xC9"},
        {"a kept ASCII letter, which typing could not give", j, "A\x82\xCC", "Aに", "A\x82\xC9"},
        {"a kept half-width katakana", j, "\xB1\x82\xCC", "ｱに", "\xB1\x82\xC9"},
        {"replace at the start", c, "\xC4\x5F\xAA\xAB", "物物", "\xAA\xAB\xAA\xAB"},
        {"insert in the middle beside ‧", c, "\xA1\x45\xAA\xAB", "‧寶物",
         "\xA1\x45\xC4\x5F\xAA\xAB"},
        {"delete at the end", c, "\xA1\x45\xAA\xAB", "‧", "\xA1\x45"},
        {"a stored text the tables would not give back", c, "\xA1\x45\xA3\xE1", "€‧",
         "\xA3\xE1\xA1\x45"},
        {"everything new", c, "\xA1\x45", "寶", "\xC4\x5F"},
    };
    for (const EditCase &c : cases)
        EXPECT_EQ(StoredAfter(c), c.stored) << c.what;
}

TEST(EditStoredText, TypedTextIsStoredAsTheEditionsReaderWritesIt) {
    const Edition j = Edition::Japanese, c = Edition::Chinese;
    const EditCase cases[] = {
        {"头发 by the word", c, "", "头发", "\xC0\x59\xBE\x76"},    // 頭髮
        {"头发, Japanese", j, "", "头发", "\x93\xAA\x94\xAF"},      // 頭髪
        {"后面", c, "", "后面", "\xAB\xE1\xAD\xB1"},                // 後面
        {"里面, Taiwan's form", c, "", "里面", "\xB8\xCC\xAD\xB1"}, // 裡面
        {"出发, Japanese", j, "", "出发", "\x8F\x6F\x94\xAD"},      // 出発
        {"发 typed after a kept 頭", c, "\xC0\x59", "頭发", "\xC0\x59\xBE\x76"},
        {"发 typed after a kept 頭, Japanese", j, "\x93\xAA", "頭发", "\x93\xAA\x94\xAF"},
        {"traditional typed as such", c, "", "頭髮", "\xC0\x59\xBE\x76"},
        {"Japanese typed as such", j, "", "発", "\x94\xAD"},
        {"着, which Big5 writes 著", c, "", "着", "\xB5\xDB"},
        // 钟表 is 鐘錶, and code page 932 lacks 錶: 表 as typed is stored.
        {"钟表, Japanese", j, "", "钟表", "\x8F\xE0\x95\x5C"}, // 鐘表
        {"钟 alone, Japanese", j, "", "钟", "\x8F\xE0"},       // 鐘, not 鍾
        {"钟表", c, "", "钟表", "\xC4\xC1\xBF\xF6"},           // 鐘錶
        // Simplified and traditional agree; Japanese writes otherwise.
        {"黑, Japanese", j, "", "黑", "\x8D\x95"}, // 黒
        {"— as code page 932 has it", j, "", "—", "\x81\x5C"},
        {"〜", j, "", "〜", "\x81\x60"},
        {"‖", j, "", "‖", "\x81\x61"},
        {"−", j, "", "−", "\x81\x7C"},
        {"¢ £ ¬", j, "", "¢£¬", "\x81\x91\x81\x92\x81\xCA"},
        {"the look-alikes' own codes", j, "", "―～∥－", "\x81\x5C\x81\x60\x81\x61\x81\x7C"},
        {"♪ typed", j, "", "♪", "\x81\xF4"},
    };
    for (const EditCase &c : cases)
        EXPECT_EQ(StoredAfter(c), c.stored) << c.what;
}

// Only simplified forms are converted: what the player typed in another form and the
// edition's code page holds is stored as typed.
TEST(EditStoredText, KeepsThePlayersOwnSpelling) {
    const Edition j = Edition::Japanese, c = Edition::Chinese;
    const EditCase cases[] = {
        // Traditional forms in Japanese names, which JIS X 0208 holds.
        {"龍野", j, "", "龍野", "\x97\xB4\x96\xEC"},
        {"齋木", j, "", "齋木", "\xE2\x56\x96\xD8"},
        {"邊見", j, "", "邊見", "\xE7\xB2\x8C\xA9"},
        {"澤田", j, "", "澤田", "\xE0\x56\x93\x63"},
        {"國廣", j, "", "國廣", "\x9A\xA0\x9C\x41"},
        {"櫻木", j, "", "櫻木", "\x9F\x4E\x96\xD8"},
        {"峯岸", j, "", "峯岸", "\x95\xF5\x8A\xDD"},
        {"髮", j, "", "髮", "\xE9\x9B"},
        {"typed beside a kept character", j, "\x96\xEC", "龍野", "\x97\xB4\x96\xEC"},
        // Simplified forms are still converted, by the word where there is one.
        {"龙 is simplified", j, "", "龙", "\x97\xB3"},       // 竜
        {"后藤, a word", j, "", "后藤", "\x8C\xE3\x93\xA1"}, // 後藤
        {"冲田, a word", j, "", "冲田", "\x89\xAB\x93\x63"}, // 沖田
        // Characters that are their own traditional form too are Japanese ones, read
        // alone: 征 is not 徵 (徴), 芸 not 蕓, 斗 not 鬥 (闘).
        {"征夷大将軍", j, "", "征夷大将軍", "\x90\xAA\x88\xCE\x91\xE5\x8F\xAB\x8C\x52"},
        {"芸術", j, "", "芸術", "\x8C\x7C\x8F\x70"},
        {"斗", j, "", "斗", "\x93\x6C"},
        // Outside JIS X 0208, in the rows Windows adds, a character with a Japanese
        // form takes it; one without keeps its own code there.
        {"德川: 德 is in NEC's rows, 徳 in JIS", j, "", "德川", "\x93\xBF\x90\xEC"},
        {"髙橋: 髙 has no other form", j, "", "髙橋", "\xFB\xFC\x8B\xB4"},
        // Not storable as typed: the edition's form.
        {"擊, which code page 932 lacks", j, "", "擊", "\x8C\x82"}, // 撃
        {"后 alone, Chinese: OpenCC's 後", c, "", "后", "\xAB\xE1"},
        {"面 alone, Chinese: kept, not the tables' 麵", c, "", "面", "\xAD\xB1"},
    };
    for (const EditCase &c : cases)
        EXPECT_EQ(StoredAfter(c), c.stored) << c.what;
}

// Neither edition stores half-width katakana: they become full-width, a voiced mark
// joined to its kana where the edition stores the two as one.
TEST(EditStoredText, StoresHalfWidthKatakanaFullWidth) {
    const Edition j = Edition::Japanese;
    const EditCase cases[] = {
        {"ｱｲｳ", j, "", "ｱｲｳ", "\x83\x41\x83\x43\x83\x45"},
        {"ﾀﾞ", j, "", "ﾀﾞ", "\x83\x5F"},
        {"ﾊﾟﾝ", j, "", "ﾊﾟﾝ", "\x83\x70\x83\x93"},
        {"ｳﾞ", j, "", "ｳﾞ", "\x83\x94"},
        {"ﾜﾞ: ヷ has no code, ワ and ゛ have", j, "", "ﾜﾞ", "\x83\x8F\x81\x4A"},
        {"a voiced mark alone", j, "", "ﾞﾟ", "\x81\x4A\x81\x4B"},
        {"punctuation and the long mark", j, "", "｢ｰ｣･｡",
         "\x81\x75\x81\x5B\x81\x76\x81\x45\x81\x42"},
        // A kept half-width kana stays as the file holds it; a mark typed after it
        // does not join it.
        {"a kept ｱ", j, "\xB1", "ｱｶ", "\xB1\x83\x4A"},
        {"a mark typed after a kept ﾀ", j, "\xC0", "ﾀﾞ", "\xC0\x81\x4A"},
    };
    for (const EditCase &c : cases)
        EXPECT_EQ(StoredAfter(c), c.stored) << c.what;

    const CodeTables &tables = GeneratedTables(j);
    const StoredTextEdit edit = EditStoredText(tables, j, {}, "ﾀﾞｱ");
    EXPECT_EQ(edit.conversions, (std::vector<TypedConversion>{{"ﾀﾞ", "ダ"}, {"ｱ", "ア"}}));

    // Big5 holds no kana at all: the full-width form is what the edit rules refuse,
    // named with what was typed.
    const CodeTables &chinese = GeneratedTables(Edition::Chinese);
    const StoredTextEdit big5 = EditStoredText(chinese, Edition::Chinese, {}, "ｱ");
    EXPECT_TRUE(big5.unencodable.empty());
    EXPECT_EQ(UnstorableTypedCharacters(chinese, Edition::Chinese, big5.text),
              std::vector<ByteString>{"\xA5\xA2"});
    EXPECT_EQ(TypedOrigin(big5.conversions, "ア"), "ｱ");
}

// A typed character the edition cannot store goes to the edit rules with what the
// edition can store in its place, its own forms first.
TEST(EditStoredText, NotesTheStorableVariantsOfWhatTheEditionCannotStore) {
    struct Case {
        const char *what;
        Edition edition;
        std::string typed;
        std::string gbk;                   // the refused character
        std::vector<std::string> variants; // stored, best first
    };
    const Case cases[] = {
        {"麵, Japanese: 麺 first",
         Edition::Japanese,
         "麵条",
         "\xFC\x49",
         {"\x96\xCB", "\x96\xCA", "\xEA\x70"}},                              // 麺 面 麪
        {"剣, Chinese", Edition::Chinese, "刀剣", "\x84\x87", {"\xBC\x43"}}, // 劍
        {"髪, Chinese", Edition::Chinese, "髪", "\xF3\x8A", {"\xB5\x6F", "\xBE\x76"}}, // 發 髮
        {"ー, Chinese: no variant", Edition::Chinese, "ー", "\xA9\x60", {}},
    };
    for (const Case &c : cases) {
        const CodeTables &tables = GeneratedTables(c.edition);
        const StoredTextEdit edit = EditStoredText(tables, c.edition, {}, c.typed);
        EXPECT_EQ(UnstorableTypedCharacters(tables, c.edition, edit.text),
                  std::vector<ByteString>{c.gbk})
            << c.what;
        EXPECT_EQ(edit.text.variantsOf(c.gbk), c.variants) << c.what;
    }
}

TEST(EditStoredText, TellsWhatEachTypedCharacterBecame) {
    const CodeTables &tables = GeneratedTables(Edition::Japanese);
    const StoredTextEdit edit = EditStoredText(tables, Edition::Japanese, {}, "钟表头发");
    // In typed order, and without 表, which is stored as typed: four characters give three entries.
    EXPECT_EQ(edit.conversions,
              (std::vector<TypedConversion>{{"钟", "鐘"}, {"头", "頭"}, {"发", "髪"}}));
    EXPECT_EQ(TypedOrigin(edit.conversions, "髪"), "发");
    // With no conversion that led to it, a character is its own origin.
    EXPECT_EQ(TypedOrigin(edit.conversions, "表"), "表");
}

TEST(EditStoredText, NamesWhatNoCodeOfTheEditionHolds) {
    const CodeTables &tables = GeneratedTables(Edition::Chinese);
    const StoredText before = StoredText::Read(tables, Edition::Chinese, "\xA1\x45");
    const StoredTextEdit edit = EditStoredText(tables, Edition::Chinese, before, "‧한😀한");
    // 한 is typed twice and named once; the order is that of first appearance.
    EXPECT_EQ(edit.unencodable, (std::vector<std::string>{"한", "😀"}));
    // What has no code is left out of the text, so only the kept ‧ remains.
    EXPECT_EQ(ToStored(tables, Edition::Chinese, edit.text), "\xA1\x45");
    EXPECT_FALSE(edit.invalidUtf8);
    // 0xFF occurs nowhere in UTF-8, so this input fails as a whole, unlike the valid text above
    // that merely lacks codes.
    EXPECT_TRUE(EditStoredText(tables, Edition::Chinese, before, "\xFF").invalidUtf8);
}

TEST(StoredPreview, ShowsTheTextAsTheFieldWillHoldIt) {
    struct Case {
        const char *what;
        Edition edition;
        std::string typed;
        // Counted in stored bytes: 15 hold seven two-byte characters (14 bytes), and the next is
        // left out whole rather than split.
        std::size_t width;
        std::string shown;
    };
    const Case cases[] = {
        {"converted words", Edition::Chinese, "头发", 15, "頭髮"},
        {"trimmed", Edition::Japanese, "  头发 ", 15, "頭髪"},
        {"cut on a character", Edition::Japanese, "にににににににに", 15, "ににににににに"},
        {"ASCII the Japanese edition drops", Edition::Japanese, "A头", 15, "頭"},
    };
    for (const Case &c : cases) {
        const CodeTables &tables = GeneratedTables(c.edition);
        const StoredTextEdit edit = EditStoredText(tables, c.edition, {}, c.typed);
        EXPECT_EQ(StoredPreview(tables, c.edition, edit.text, c.width).utf8(), c.shown) << c.what;
    }
}

} // namespace
} // namespace treasure::text
