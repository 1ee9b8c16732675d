#include "generated_tables.h"
#include "text/stored_text_edit.h"
#include "text/typed_text_converter.h"

#include <gtest/gtest.h>
#include <string>

namespace treasure::text {
namespace {

using testing::GeneratedTables;

// Whether typed simplified Chinese is read by the word (OpenCC). The Windows build has
// no OpenCC and stores typed text through the code tables alone; elsewhere OpenCC
// must load, or the cases that need it would pass unseen.
bool ConvertsWords(Edition edition) {
#ifdef _WIN32
    return TypedTextConverter::For(edition).available();
#else
    const TypedTextConverter &converter = TypedTextConverter::For(edition);
    EXPECT_TRUE(converter.available()) << converter.problem();
    return true;
#endif
}

struct EditCase {
    const char *what;
    Edition edition;
    std::string before; // stored
    std::string edited; // UTF-8
    std::string stored; // what the edit stores
};

std::string StoredAfter(const EditCase &c) {
    const CodeTables &tables = GeneratedTables(c.edition);
    const StoredTextEdit edit =
        EditStoredText(tables, c.edition, StoredText::Read(tables, c.edition, c.before), c.edited);
    EXPECT_TRUE(edit.unencodable.empty()) << c.what;
    return ToStored(tables, c.edition, edit.text);
}

TEST(EditStoredText, KeepsTheBytesOfEveryCharacterTheUserLeftAlone) {
    const Edition J = Edition::Japanese, C = Edition::Chinese;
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
    struct TypedCase {
        EditCase edit;
        bool byWord; // needs OpenCC
    };
    const TypedCase cases[] = {
        {{"头发 by the word", C, "", "头发", "\xC0\x59\xBE\x76"}, true},    // 頭髮
        {{"头发, Japanese", J, "", "头发", "\x93\xAA\x94\xAF"}, true},      // 頭髪
        {{"后面", C, "", "后面", "\xAB\xE1\xAD\xB1"}, true},                // 後面
        {{"里面, Taiwan's form", C, "", "里面", "\xB8\xCC\xAD\xB1"}, true}, // 裡面
        {{"出发, Japanese", J, "", "出发", "\x8F\x6F\x94\xAD"}, true},      // 出発
        {{"发 typed after a kept 頭", C, "\xC0\x59", "頭发", "\xC0\x59\xBE\x76"}, true},
        {{"发 typed after a kept 頭, Japanese", J, "\x93\xAA", "頭发", "\x93\xAA\x94\xAF"}, true},
        {{"traditional typed as such", C, "", "頭髮", "\xC0\x59\xBE\x76"}, false},
        {{"traditional typed as such, Japanese", J, "", "髮", "\xE9\x9B"}, false},
        {{"Japanese typed as such", J, "", "発", "\x94\xAD"}, false},
        {{"着, which Big5 writes 著", C, "", "着", "\xB5\xDB"}, true},
        {{"— as code page 932 has it", J, "", "—", "\x81\x5C"}, false},
        {{"〜", J, "", "〜", "\x81\x60"}, false},
        {{"‖", J, "", "‖", "\x81\x61"}, false},
        {{"−", J, "", "−", "\x81\x7C"}, false},
        {{"¢ £ ¬", J, "", "¢£¬", "\x81\x91\x81\x92\x81\xCA"}, false},
        {{"the look-alikes' own codes", J, "", "―～∥－", "\x81\x5C\x81\x60\x81\x61\x81\x7C"},
         false},
        {{"♪ typed", J, "", "♪", "\x81\xF4"}, false},
    };
    for (const TypedCase &c : cases) {
        if (c.byWord && !ConvertsWords(c.edit.edition))
            continue;
        EXPECT_EQ(StoredAfter(c.edit), c.edit.stored) << c.edit.what;
    }
}

TEST(EditStoredText, NamesWhatNoCodeOfTheEditionHolds) {
    const CodeTables &tables = GeneratedTables(Edition::Chinese);
    const StoredText before = StoredText::Read(tables, Edition::Chinese, "\xA1\x45");
    const StoredTextEdit edit = EditStoredText(tables, Edition::Chinese, before, "‧한😀한");
    EXPECT_EQ(edit.unencodable, (std::vector<std::string>{"한", "😀"}));
    EXPECT_EQ(ToStored(tables, Edition::Chinese, edit.text), "\xA1\x45");
    EXPECT_FALSE(edit.invalidUtf8);
    EXPECT_TRUE(EditStoredText(tables, Edition::Chinese, before, "\xFF").invalidUtf8);
}

TEST(StoredPreview, ShowsTheTextAsTheFieldWillHoldIt) {
    struct Case {
        const char *what;
        Edition edition;
        std::string typed;
        std::size_t width;
        std::string shown;
        bool byWord; // needs OpenCC
    };
    const Case cases[] = {
        {"converted words", Edition::Chinese, "头发", 15, "頭髮", true},
        {"trimmed", Edition::Japanese, "  头发 ", 15, "頭髪", true},
        {"cut on a character", Edition::Japanese, "にににににににに", 15, "ににににににに", false},
        {"ASCII the Japanese edition drops", Edition::Japanese, "A头", 15, "頭", false},
    };
    for (const Case &c : cases) {
        if (c.byWord && !ConvertsWords(c.edition))
            continue;
        const CodeTables &tables = GeneratedTables(c.edition);
        const StoredTextEdit edit = EditStoredText(tables, c.edition, {}, c.typed);
        EXPECT_EQ(StoredPreview(tables, c.edition, edit.text, c.width).utf8(), c.shown) << c.what;
    }
}

} // namespace
} // namespace treasure::text
