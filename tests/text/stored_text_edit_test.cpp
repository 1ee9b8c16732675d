/*
 * Checks which bytes an edit of stored text ends up as, in the Japanese and the Chinese edition. A
 * table row's stored bytes are read into a StoredText, EditStoredText lays the user's UTF-8 over
 * it, and ToStored turns the result back into bytes, so kept and typed characters are both judged
 * by their final codes. Two tests look at what the edit reports beside its text, and the last
 * passes its result on to StoredPreview.
 */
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
    const Edition J = Edition::Japanese, C = Edition::Chinese;
    // Kept characters must come back byte for byte. In the row with the ASCII letter, A 82 CC
    // edited to Aに gives A 82 C9: the A stays, though an A typed anew is dropped in this edition,
    // as the preview test shows.
    const EditCase cases[] = {
        {"no change", J, "\x81\xF4\x82\xCC", "♪の", "\x81\xF4\x82\xCC"},
        {"replace beside ♪", J, "\x81\xF4\x82\xCC", "♪に", "\x81\xF4\x82\xC9"},
        {"insert before ♪", J, "\x81\xF4", "に♪", "\x82\xC9\x81\xF4"},
        {"delete around ♪", J, "\x82\xCC\x81\xF4\x82\xCC", "♪", "\x81\xF4"},
        {"change at both ends of ⑪", J, "\x82\xCC\x87\x4A\x82\xCC", "に⑪に",
         "\x82\xC9\x87\x4A\x82\xC9"},
        {"a kept ASCII letter, which typing could not give", J, "A\x82\xCC", "Aに", "A\x82\xC9"},
        {"a kept half-width katakana", J, "\xB1\x82\xCC", "ｱに", "\xB1\x82\xC9"},
        {"replace at the start", C, "\xC4\x5F\xAA\xAB", "物物", "\xAA\xAB\xAA\xAB"},
        {"insert in the middle beside ‧", C, "\xA1\x45\xAA\xAB", "‧寶物",
         "\xA1\x45\xC4\x5F\xAA\xAB"},
        {"delete at the end", C, "\xA1\x45\xAA\xAB", "‧", "\xA1\x45"},
        {"a stored text the tables would not give back", C, "\xA1\x45\xA3\xE1", "€‧",
         "\xA3\xE1\xA1\x45"},
        {"everything new", C, "\xA1\x45", "寶", "\xC4\x5F"},
    };
    for (const EditCase &c : cases)
        EXPECT_EQ(StoredAfter(c), c.stored) << c.what;
}

TEST(EditStoredText, TypedTextIsStoredAsTheEditionsReaderWritesIt) {
    const Edition J = Edition::Japanese, C = Edition::Chinese;
    // An empty `before` makes every character a typed one. 发 has more than one traditional form,
    // so its neighbours decide: after 头 it is stored as 髮 (BE 76), and a 頭 kept from before counts
    // as such a neighbour too.
    const EditCase cases[] = {
        {"头发 by the word", C, "", "头发", "\xC0\x59\xBE\x76"},    // 頭髮
        {"头发, Japanese", J, "", "头发", "\x93\xAA\x94\xAF"},      // 頭髪
        {"后面", C, "", "后面", "\xAB\xE1\xAD\xB1"},                // 後面
        {"里面, Taiwan's form", C, "", "里面", "\xB8\xCC\xAD\xB1"}, // 裡面
        {"出发, Japanese", J, "", "出发", "\x8F\x6F\x94\xAD"},      // 出発
        {"发 typed after a kept 頭", C, "\xC0\x59", "頭发", "\xC0\x59\xBE\x76"},
        {"发 typed after a kept 頭, Japanese", J, "\x93\xAA", "頭发", "\x93\xAA\x94\xAF"},
        {"traditional typed as such", C, "", "頭髮", "\xC0\x59\xBE\x76"},
        {"traditional typed for the Japanese edition: its Japanese form", J, "", "髮", "\x94\xAF"},
        {"Japanese typed as such", J, "", "発", "\x94\xAD"},
        {"着, which Big5 writes 著", C, "", "着", "\xB5\xDB"},
        // 钟表 is 鐘錶, and code page 932 lacks 錶: 表 as typed is stored.
        {"钟表, Japanese", J, "", "钟表", "\x8F\xE0\x95\x5C"}, // 鐘表
        {"钟 alone, Japanese", J, "", "钟", "\x8F\xE0"},       // 鐘, not 鍾
        {"钟表", C, "", "钟表", "\xC4\xC1\xBF\xF6"},           // 鐘錶
        // Simplified and traditional agree; Japanese writes otherwise.
        {"黑, Japanese", J, "", "黑", "\x8D\x95"}, // 黒
        {"— as code page 932 has it", J, "", "—", "\x81\x5C"},
        {"〜", J, "", "〜", "\x81\x60"},
        {"‖", J, "", "‖", "\x81\x61"},
        {"−", J, "", "−", "\x81\x7C"},
        {"¢ £ ¬", J, "", "¢£¬", "\x81\x91\x81\x92\x81\xCA"},
        {"the look-alikes' own codes", J, "", "―～∥－", "\x81\x5C\x81\x60\x81\x61\x81\x7C"},
        {"♪ typed", J, "", "♪", "\x81\xF4"},
    };
    for (const EditCase &c : cases)
        EXPECT_EQ(StoredAfter(c), c.stored) << c.what;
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
