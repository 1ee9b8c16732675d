// The conversions over tables filled in code, so that every entry a case reads
// tells where it came from.

#include "byte_strings.h"
#include "codec/conversions.h"
#include "codec/gbk_big5_supplement.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace treasure {
namespace {

using testing::Bytes;
using testing::CodeBytes;

// Entry k of a fixture table: a two-byte code that names the table and the index.
constexpr std::uint16_t Marked(int table, int k) {
    // The shift binds tighter than the or, so the tag takes bits 13 and 14, and k must stay below
    // 8192 to leave them alone. Marked(1, 5029) is 0x8000 | 0x2000 | 0x13A5 = 0xB3A5. The set top
    // bit makes each mark a two-byte code.
    return static_cast<std::uint16_t>(0x8000 | table << 13 | k);
}

// Gives each caller its own set with the tables filled over their whole length. No table file is
// involved, so a mismatch points at how a conversion computes its index and not at the data.
std::unique_ptr<CodeTables> MarkedTables() {
    auto t = std::make_unique<CodeTables>();
    // Takes any table type, so that tables of different lengths can share it.
    const auto fill = [](auto &table, int tag) {
        for (std::size_t k = 0; k < table.size(); ++k)
            table[k] = Marked(tag, static_cast<int>(k));
    };
    fill(t->SjisTable81, 0);
    fill(t->SjisTable87, 1);
    fill(t->SjisTable88, 2);
    // With one value throughout, the block 4 cases show that this table was read but not which
    // entry. The same holds for SjisTableFA and block 6.
    t->SjisTableE0.fill(0x9999); // too long for the marking; one value suffices
    fill(t->SjisTableED, 3);
    t->SjisTableFA.fill(0xAAAA);
    // GBK -> Shift-JIS and Big5 -> GBK have more entries than 13 bits hold; mark them
    // by index alone, which keeps them two-byte codes.
    for (std::size_t k = 0; k < t->GbkToSjisTable.size(); ++k)
        t->GbkToSjisTable[k] = static_cast<std::uint16_t>(0x8000 + k);
    // Marks here repeat those of GbkToSjisTable, which is harmless because each conversion reads
    // only one of the two. The largest index of either, 23939, gives 0xDD83 and still fits 16
    // bits.
    for (std::size_t k = 0; k < t->Big5ToGbTable.size(); ++k)
        t->Big5ToGbTable[k] = static_cast<std::uint16_t>(0x8000 + k);
    // Tag 1 also marks SjisTable87. That table is read by SjisToGbk and this one by GbkToBig5, so
    // a result cannot be mistaken for the other.
    fill(t->GbToBig5Table, 1);
    return t;
}

// The texts are std::string because they may hold zero bytes. A plain literal would end at the
// first of these, so such rows are built with Bytes.
struct Case {
    // Contains spaces, which GoogleTest does not allow in a test name. The suites therefore name
    // their cases by index, and this label shows up through PrintTo.
    const char *what;
    std::string input;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing parameter would be printed as the raw bytes of the struct.
void PrintTo(const Case &c, std::ostream *os) {
    *os << c.what;
}

// Each converter has a fixture class of its own, because an instantiation runs its rows through
// every TEST_P of the class it names.
class SjisToGbkCase : public ::testing::TestWithParam<Case> {};

TEST_P(SjisToGbkCase, Converts) {
    const auto tables = MarkedTables();
    EXPECT_EQ(SjisToGbk(*tables, GetParam().input), GetParam().expected);
}

// The GBK full-width space. SjisToGbk gives it for a pair whose lead byte belongs to a block but
// whose cell lies outside that block's table.
const std::string Blank = Bytes({0xA1, 0xA1});

// A row has 188 cells: the trail less 0x40, or less 0x41 above the gap at 0x7F. So 0x82A0 is 1 *
// 188 + 95 = 283. Block 3 counts from 0x889F, cell 94 of its row, which makes 0x9FFC entry 23 *
// 188 + 187 - 94 = 4417. A pair whose lead is in no block gives nothing at all, unlike one past a
// table, which gives Blank.
INSTANTIATE_TEST_SUITE_P(
    Blocks, SjisToGbkCase,
    ::testing::Values(
        Case{"empty", "", ""}, Case{"blanks only", "   ", ""},
        Case{"ideographic space is entry 0", Bytes({0x81, 0x40}), CodeBytes(Marked(0, 0))},
        Case{"hiragana a is entry 283", Bytes({0x82, 0xA0}), CodeBytes(Marked(0, 283))},
        Case{"trail 0x7E is cell 62", Bytes({0x81, 0x7E}), CodeBytes(Marked(0, 62))},
        Case{"trail 0x80 is cell 63", Bytes({0x81, 0x80}), CodeBytes(Marked(0, 63))},
        Case{"trail 0xFC is cell 187", Bytes({0x81, 0xFC}), CodeBytes(Marked(0, 187))},
        Case{"last entry of block 1", Bytes({0x84, 0xBE}), CodeBytes(Marked(0, 689))},
        Case{"past block 1", Bytes({0x84, 0xBF}), Blank},
        Case{"block 2 first and last", Bytes({0x87, 0x40, 0x87, 0x9C}),
             CodeBytes(Marked(1, 0)) + CodeBytes(Marked(1, 91))},
        Case{"past block 2", Bytes({0x87, 0x9D, 0x87, 0xFC}), Blank + Blank},
        Case{"block 3 starts at 0x889F", Bytes({0x88, 0x9F}), CodeBytes(Marked(2, 0))},
        Case{"block 3 before its table", Bytes({0x88, 0x40, 0x88, 0x9E}), Blank + Blank},
        Case{"block 3 last", Bytes({0x9F, 0xFC}), CodeBytes(Marked(2, 4417))},
        Case{"block 4", Bytes({0xE0, 0x40, 0xEA, 0xA4}), Bytes({0x99, 0x99, 0x99, 0x99})},
        Case{"past block 4", Bytes({0xEA, 0xA5}), Blank},
        Case{"block 5 first and last", Bytes({0xED, 0x40, 0xEE, 0xFC}),
             CodeBytes(Marked(3, 0)) + CodeBytes(Marked(3, 375))},
        Case{"block 6", Bytes({0xFA, 0x40, 0xFC, 0x4B}), Bytes({0xAA, 0xAA, 0xAA, 0xAA})},
        Case{"past block 6", Bytes({0xFC, 0x4C}), Blank},
        Case{"trail 0xFD or 0xFE in a block", Bytes({0x81, 0xFD, 0xFA, 0xFE}), Blank + Blank},
        Case{"lead in no block", Bytes({0x85, 0x40, 0x86, 0x80, 0xEB, 0x40, 0xF0, 0x40}), ""},
        Case{"one-byte characters vanish", "Ab 1" + Bytes({0x81, 0x40}) + "z",
             CodeBytes(Marked(0, 0))},
        Case{"name followed by zero bytes", Bytes({0x82, 0xA0, 0, 0, 0}),
             CodeBytes(Marked(0, 283))},
        // A half-width katakana byte pairs with the next byte by the GBK rule, even
        // with the lead byte of a kanji, and the walk goes on after the pair.
        Case{"half-width katakana pairs", Bytes({0xB1, 0x82, 0xA0}), ""},
        Case{"half-width katakana before ASCII", Bytes({0xB1, 0x41, 0x81, 0x40}),
             CodeBytes(Marked(0, 0))},
        Case{"lone lead at the end", Bytes({0x81, 0x40, 0x81}), CodeBytes(Marked(0, 0))}),
    [](const auto &info) { return std::to_string(info.index); });

class GbkToSjisCase : public ::testing::TestWithParam<Case> {};

TEST_P(GbkToSjisCase, Converts) {
    const auto tables = MarkedTables();
    EXPECT_EQ(GbkToSjis(*tables, GetParam().input), GetParam().expected);
}

// The expected bytes for index k, valid for both tables that are marked by index alone. The
// Big5ToGbk cases use it too.
std::string GbkEntry(int k) {
    return CodeBytes(static_cast<std::uint16_t>(0x8000 + k));
}

// Rows have 190 cells here, from lead 0x81 on, so 0xD6D0 is 85 * 190 + 143 = 16293 and the last
// cell is 125 * 190 + 189 = 23939. A lead byte followed by 0x7F or 0xFF forms no pair, and both
// bytes are then dropped like ASCII.
INSTANTIATE_TEST_SUITE_P(
    Columns, GbkToSjisCase,
    ::testing::Values(
        Case{"empty", "", ""}, Case{"blanks only", "    ", ""}, Case{"ASCII only", "abc 123", ""},
        Case{"letters and digits dropped", "A" + Bytes({0xD6, 0xD0}) + "1", GbkEntry(16293)},
        Case{"full-width space", Bytes({0xA1, 0xA1}), GbkEntry(6176)},
        Case{"first", Bytes({0x81, 0x40}), GbkEntry(0)},
        Case{"trail 0x7E and 0x80", Bytes({0x81, 0x7E, 0x81, 0x80}), GbkEntry(62) + GbkEntry(63)},
        Case{"last of a row", Bytes({0x81, 0xFE}), GbkEntry(189)},
        Case{"last", Bytes({0xFE, 0xFE}), GbkEntry(23939)},
        Case{"0x7F and 0xFF do not trail", Bytes({0x81, 0x7F, 0xFE, 0xFF}), ""}),
    [](const auto &info) { return std::to_string(info.index); });

TEST(GbkToSjis, WritesEntriesByTheirSize) {
    // Starts with zero entries, which the third input pair relies on: nothing sets entry 2, and it
    // comes out as a single zero byte.
    CodeTables tables;
    tables.GbkToSjisTable[0] = 0x8140;
    // An entry below 0x100 is written as one byte, without a leading zero byte.
    tables.GbkToSjisTable[1] = 0x0041;
    EXPECT_EQ(GbkToSjis(tables, Bytes({0x81, 0x40, 0x81, 0x41, 0x81, 0x42})),
              Bytes({0x81, 0x40, 0x41, 0x00}));
}

TEST(GbkToSjis, UnloadedTablesGiveOneZeroBytePerCharacter) {
    CodeTables tables;
    EXPECT_EQ(GbkToSjis(tables, Bytes({0xA4, 0xCB, 0xA4, 0xB8, 'x'})), Bytes({0, 0}));
    // 0x82C9 lies inside its table and yields the zero entry as one byte. 0x84BF lies past block
    // 1, so its full-width space appears even when no table is loaded.
    EXPECT_EQ(SjisToGbk(tables, Bytes({0x82, 0xC9, 0x84, 0xBF})), Bytes({0, 0xA1, 0xA1}));
}

std::size_t GbkIndex(int lead, int trail) {
    // Index into GbkToSjisTable and GbkToBig5Supplement alike: 0xB7A2 is 54 * 190 + 97 = 10357.
    // The arguments are not checked. A trail of 0x7F would land on the cell of 0x80, so callers
    // must pass valid pairs.
    return static_cast<std::size_t>((lead - 0x81) * 190 +
                                    (trail < 0x80 ? trail - 0x40 : trail - 0x41));
}

class GbkToBig5Case : public ::testing::TestWithParam<Case> {};

// The assertions come before the conversion and are fatal, so a changed supplement is reported as
// such and not as a faulty walk.
TEST_P(GbkToBig5Case, Converts) {
    // The walks below step over GBK pairs that Big5 lacks; the supplement must agree.
    ASSERT_EQ(GbkToBig5Supplement[GbkIndex(0x81, 0x40)], 0); // 丂
    // The zero entry makes the walk copy 0x81 alone and look for a pair again at 0xA1. That is
    // what the copied trail case depends on.
    ASSERT_EQ(GbkToBig5Supplement[GbkIndex(0x81, 0xA1)], 0);
    const auto tables = MarkedTables();
    EXPECT_EQ(GbkToBig5(*tables, GetParam().input), GetParam().expected);
}

// GB2312 pairs index 94 cells a row from 0xA1A1, so 0xD6D0 is 53 * 94 + 47 = 5029. In the copied
// trail case 0x81 is copied, 0xA1 0xD6 then reads as entry 53, and 0xD0 is left over and copied.
// The supplement rows expect real Big5 codes, because that table is compiled in and not marked.
INSTANTIATE_TEST_SUITE_P(
    Walk, GbkToBig5Case,
    ::testing::Values(
        Case{"empty", "", ""},
        Case{"ASCII, blanks and zeros", Bytes({'a', '1', ' ', 0, 0}), Bytes({'a', '1', ' ', 0, 0})},
        Case{"GB2312 pair", Bytes({0xD6, 0xD0}), CodeBytes(Marked(1, 5029))},
        Case{"full-width space", Bytes({0xA1, 0xA1}), CodeBytes(Marked(1, 0))},
        Case{"last GB2312 cell", Bytes({0xF7, 0xFE}), CodeBytes(Marked(1, 8177))},
        Case{"GBK pair that Big5 lacks", Bytes({0x81, 0x40}), Bytes({0x81, 0x40})},
        Case{"copied trail pairs with the next byte", Bytes({0x81, 0xA1, 0xD6, 0xD0}),
             Bytes({0x81}) + CodeBytes(Marked(1, 53)) + Bytes({0xD0})},
        Case{"lone lead at the end", Bytes({'x', 0xD6}), Bytes({'x', 0xD6})},
        Case{"lead 0xF8 starts no GB pair", Bytes({0xF8, 0xA1}), Bytes({0xF8, 0xA1})},
        // Traditional characters outside GB2312 go into Big5 through the supplement.
        Case{"traditional in GBK/3", Bytes({0x84, 0xA6}), Bytes({0xBC, 0x43})},              // 劍
        Case{"traditional with trail below 0xA1", Bytes({0xB0, 0x6C}), Bytes({0xB5, 0x6F})}, // 發
        Case{"traditional then GB2312", Bytes({0x84, 0xA6, 0xD6, 0xD0}),
             Bytes({0xBC, 0x43}) + CodeBytes(Marked(1, 5029))}),
    [](const auto &info) { return std::to_string(info.index); });

class Big5ToGbkCase : public ::testing::TestWithParam<Case> {};

TEST_P(Big5ToGbkCase, Converts) {
    const auto tables = MarkedTables();
    EXPECT_EQ(Big5ToGbk(*tables, GetParam().input), GetParam().expected);
}

// A row has 157 cells: trails 0x40 to 0x7E are columns 0 to 62, and 0xA1 to 0xFE are 63 to 156. So
// 0xA4A4 is 3 * 157 + 66 = 537. When two bytes form no pair only the first is copied, and the
// second may still lead a pair, as 0xA1 does after 0xFF.
INSTANTIATE_TEST_SUITE_P(
    Walk, Big5ToGbkCase,
    ::testing::Values(
        Case{"empty", "", ""},
        Case{"ASCII, blanks and zeros", Bytes({'A', '9', ' ', 0}), Bytes({'A', '9', ' ', 0})},
        Case{"first", Bytes({0xA1, 0x40}), GbkEntry(0)},
        Case{"trail 0xA1 is column 63", Bytes({0xA1, 0xA1}), GbkEntry(63)},
        Case{"zhong", Bytes({0xA4, 0xA4}), GbkEntry(537)},
        Case{"last", Bytes({0xFE, 0xFE}), GbkEntry(14757)},
        Case{"trail 0x7F copies the lead", Bytes({0xA4, 0x7F, 'a'}), Bytes({0xA4, 0x7F, 'a'})},
        Case{"trail 0x80-0xA0 pairs no byte", Bytes({0xA4, 0xA0, 0xA4, 0xA4}),
             Bytes({0xA4}) + Bytes({0xA0}) + GbkEntry(537)},
        Case{"lead below 0xA1", Bytes({0x81, 0x40, 0xA0, 0xA4}), Bytes({0x81, 0x40, 0xA0, 0xA4})},
        Case{"lead 0xFF is past the table", Bytes({0xFF, 0xA1, 0x40}), Bytes({0xFF}) + GbkEntry(0)},
        Case{"lone lead at the end", Bytes({0xA4, 0xA4, 0xA4}), GbkEntry(537) + Bytes({0xA4})}),
    [](const auto &info) { return std::to_string(info.index); });

struct PadCase {
    std::string text;
    // Signed, so that a negative width can be tried.
    std::int16_t width;
    std::string expected;
};

// The width counts bytes: the seven kana take 14, so a width of 15 adds one. A width at or below
// the length leaves the text alone. The negative row matters because -5 taken as an unsigned size
// would ask for an enormous padding.
TEST(PadToWidth, PadsButNeverShortens) {
    const std::string seven =
        Bytes({0xA4, 0xCB, 0xA4, 0xB8, 0xA4, 0xE5, 0xA4, 0xA6, 0xA4, 0xB8, 0xA4, 0xE5, 0xA4, 0xA6});
    for (const PadCase &c :
         {PadCase{"", 15, std::string(15, '\0')}, PadCase{seven, 15, seven + std::string(1, '\0')},
          PadCase{"abc", 3, "abc"}, PadCase{"abcd", 3, "abcd"}, PadCase{"ab", 0, "ab"},
          PadCase{"ab", -5, "ab"}}) {
        EXPECT_EQ(PadToWidth(c.text, c.width, '\0'), c.expected);
    }
    EXPECT_EQ(PadToWidth("a", 3, ' '), "a  ");
}

// The one rule by which stored texts are read and cut, at the edges of each code
// page's lead and trail ranges.
TEST(CharacterLength, ReadsEachCodePagesPairs) {
    // The result is the byte length of the first character only. Shift-JIS reads 0xB1 0xB2 as two
    // half-width katakana, hence 1, although SjisToGbk pairs such a byte with its successor.
    const TextEncoding j = TextEncoding::ShiftJis, b = TextEncoding::Big5, g = TextEncoding::Gbk;
    // Hides the outer Case inside this test, since a row here needs an encoding and a length.
    struct Case {
        TextEncoding encoding;
        std::string text;
        std::size_t length;
    };
    const Case cases[] = {
        {j, Bytes({0x81, 0x40}), 2},
        {j, Bytes({0x81, 0x7E}), 2},
        {j, Bytes({0x81, 0x7F}), 1},
        {j, Bytes({0x81, 0x80}), 2},
        {j, Bytes({0x81, 0xFC}), 2},
        {j, Bytes({0x81, 0xFD}), 1},
        {j, Bytes({0x81, 0x20}), 1},
        {j, Bytes({0x81, 0x3F}), 1},
        {j, Bytes({0x9F, 0x40}), 2},
        {j, Bytes({0xA0, 0x40}), 1},
        {j, Bytes({0xDF, 0x40}), 1},
        {j, Bytes({0xE0, 0x40}), 2},
        {j, Bytes({0xFC, 0xFC}), 2},
        {j, Bytes({0xFD, 0x40}), 1},
        {j, Bytes({0x80, 0x40}), 1},
        {j, Bytes({0xB1, 0xB2}), 1},
        {b, Bytes({0xA4, 0x40}), 2},
        {b, Bytes({0xA4, 0x7E}), 2},
        {b, Bytes({0xA4, 0x7F}), 1},
        {b, Bytes({0xA4, 0x80}), 1},
        {b, Bytes({0xA4, 0xA0}), 1},
        {b, Bytes({0xA4, 0xA1}), 2},
        {b, Bytes({0xFE, 0xFE}), 2},
        {b, Bytes({0xA4, 0xFF}), 1},
        {b, Bytes({0x80, 0x40}), 1},
        {b, Bytes({0xFF, 0x40}), 1},
        {g, Bytes({0x81, 0x40}), 2},
        {g, Bytes({0x81, 0x7F}), 1},
        {g, Bytes({0x81, 0x80}), 2},
        {g, Bytes({0xFE, 0xFE}), 2},
        {g, Bytes({0xFE, 0xFF}), 1},
        {g, Bytes({0x80, 0x40}), 1},
        // A lone lead byte at the end is a character of its own; nothing is none.
        {j, Bytes({0x88}), 1},
        {b, Bytes({0xA4}), 1},
        {g, Bytes({0xD6}), 1},
        {j, "", 0},
        {j, "ab", 1},
    };
    // The rows have no labels, so a failure prints the encoding as a number, an enum class having
    // no stream output, and the text with its unprintable bytes escaped.
    for (const Case &c : cases)
        EXPECT_EQ(CharacterLength(c.encoding, c.text), c.length)
            << static_cast<int>(c.encoding) << " " << ::testing::PrintToString(c.text);
}

TEST(EncodingOf, FollowsTheEdition) {
    EXPECT_EQ(EncodingOf(Edition::Japanese), TextEncoding::ShiftJis);
    EXPECT_EQ(EncodingOf(Edition::Chinese), TextEncoding::Big5);
}

struct FitCase {
    TextEncoding encoding;
    std::string text;
    std::size_t width;
    std::string expected;
};

// The text is kept as whole characters from the front until the next one would pass the width in
// bytes. The result may thus be shorter than the width, and it is never padded.
TEST(FitToWidth, NeverSplitsAPair) {
    // The trail 0x9F is itself in the Shift-JIS lead range, so whether a byte starts a character
    // can only be told by walking from the front.
    const std::string kanji = Bytes({0x88, 0x9F});
    const std::string big5 = Bytes({0xA4, 0x5C}); // trail in the ASCII range
    for (const FitCase &c : {
             // The blank-free "a" takes one byte and the kanji would end at byte 3, so width 2
             // keeps "a" alone, while width 3 keeps both.
             FitCase{TextEncoding::ShiftJis, "a" + kanji, 2, "a"},
             FitCase{TextEncoding::ShiftJis, "a" + kanji, 3, "a" + kanji},
             FitCase{TextEncoding::ShiftJis, kanji + kanji, 3, kanji},
             FitCase{TextEncoding::ShiftJis, Bytes({0xB1, 0xB2, 0xB3}), 2, Bytes({0xB1, 0xB2})},
             FitCase{TextEncoding::ShiftJis, Bytes({0xE0, 0x40, 0xFC, 0x40}), 3,
                     Bytes({0xE0, 0x40})},
             FitCase{TextEncoding::ShiftJis, Bytes({0xFD, 0x40}), 1, Bytes({0xFD})},
             FitCase{TextEncoding::Big5, "x" + big5 + "y", 2, "x"},
             FitCase{TextEncoding::Big5, "x" + big5 + "y", 3, "x" + big5},
             FitCase{TextEncoding::Gbk, Bytes({0x81, 0x40, 0xFE, 0xFE}), 3, Bytes({0x81, 0x40})},
             FitCase{TextEncoding::Gbk, "abc", 0, ""},
             FitCase{TextEncoding::Gbk, "abc", 10, "abc"},
             FitCase{TextEncoding::Gbk, Bytes({'a', 0xD6}), 2, Bytes({'a', 0xD6})},
             // A lead byte with an invalid second byte is cut as one byte, as it is read.
             FitCase{TextEncoding::ShiftJis, Bytes({0x81, 0x7F, 'a'}), 1, Bytes({0x81})},
             FitCase{TextEncoding::ShiftJis, Bytes({0x81, 0x20, 'a'}), 2, Bytes({0x81, 0x20})},
             FitCase{TextEncoding::Big5, Bytes({0xA4, 0x80, 'a'}), 1, Bytes({0xA4})},
         }) {
        // Adds the width to a failure message, as the rows carry no label.
        SCOPED_TRACE(c.width);
        EXPECT_EQ(FitToWidth(c.text, c.width, c.encoding), c.expected);
    }
}

// Only 0x20 at either end goes. Inner blanks, tabs, line ends and the full-width space stay.
TEST(TrimBlanks, RemovesOnlyBlanks) {
    EXPECT_EQ(TrimBlanks("  a b  "), "a b");
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(TrimBlanks(""), "");
    EXPECT_EQ(TrimBlanks("\ta\n"), "\ta\n");
    // The trailing blank goes and the trim stops at the zero byte, which counts as text.
    EXPECT_EQ(TrimBlanks(Bytes({0xA1, 0xA1, 'a', 0, ' '})), Bytes({0xA1, 0xA1, 'a', 0}));
}

// The marked tables make the converters disagree, so choosing the wrong one is noticed: for zhong,
// GbkToSjis gives 0xBFA5 and GbkToBig5 gives 0xB3A5.
TEST(StoredConversions, FollowTheEdition) {
    auto tables = MarkedTables();
    const std::string zhong = Bytes({0xD6, 0xD0});
    EXPECT_EQ(GbkToStored(*tables, Edition::Japanese, zhong), GbkToSjis(*tables, zhong));
    EXPECT_EQ(GbkToStored(*tables, Edition::Chinese, zhong), GbkToBig5(*tables, zhong));
    // As Shift-JIS this is one character, marked 0x811B. As Big5 its lead is too low, and both
    // bytes are copied unchanged.
    const std::string stored = Bytes({0x82, 0xA0});
    EXPECT_EQ(StoredToGbk(*tables, Edition::Japanese, stored), SjisToGbk(*tables, stored));
    EXPECT_EQ(StoredToGbk(*tables, Edition::Chinese, stored), Big5ToGbk(*tables, stored));
}

// A character counts as lost when its entry is zero or when it turns into a replacement mark
// without being that mark itself. ASCII letters are lost as well, since GbkToSjis drops them.
TEST(UnstorableCharacters, Japanese) {
    CodeTables tables;
    const auto set = [&](int lead, int trail, std::uint16_t entry) {
        tables.GbkToSjisTable[GbkIndex(lead, trail)] = entry;
    };
    set(0xD6, 0xD0, 0x9286); // 中
    set(0xA1, 0xFE, 0x81AC); // the geta mark itself
    set(0xA3, 0xBF, 0x8148); // the full-width question mark itself
    set(0xB7, 0xA2, 0x81AC); // a character that became the geta mark
    set(0xB0, 0xA1, 0x8148); // one that became a question mark
    // 0x8140 keeps entry 0
    const std::string text = Bytes({0xD6, 0xD0, 'A', 0xA1, 0xFE, 0xA3, 0xBF, 0xB7, 0xA2, ' ', '\t',
                                    0xB0, 0xA1, 0x81, 0x40, 'A', 0x80, 0xB7, 0xA2});
    const std::vector<std::string> expected = {"A", Bytes({0xB7, 0xA2}), Bytes({0xB0, 0xA1}),
                                               Bytes({0x81, 0x40}), Bytes({0x80})};
    // Lost characters are listed once each, in order of first appearance: the second 'A' and the
    // second 0xB7A2 add nothing. The lone byte 0x80 is reported as a character of its own.
    EXPECT_EQ(UnstorableCharacters(tables, Edition::Japanese, text), expected);
    // Blanks, tabs and line ends are never reported, although GbkToSjis would drop them too.
    EXPECT_TRUE(UnstorableCharacters(tables, Edition::Japanese, " \r\n").empty());
}

// Here 'A' is storable, because GbkToBig5 copies ASCII. The replacement mark is 0xA148, the Big5
// question mark, which only 0xA3BF may legitimately become.
TEST(UnstorableCharacters, Chinese) {
    CodeTables tables;
    // GB.DAT: 94 cells a row from A1 A1.
    const auto set = [&](int lead, int trail, std::uint16_t entry) {
        // Valid for GB2312 pairs only, with both bytes from 0xA1 up. A smaller byte would give a
        // wrong index.
        tables.GbToBig5Table[static_cast<std::size_t>((lead - 0xA1) * 94 + trail - 0xA1)] = entry;
    };
    set(0xD6, 0xD0, 0xA4A4);
    set(0xA3, 0xBF, 0xA148);
    set(0xA4, 0xCB, 0xA148); // kana
    // 0xB0A1 keeps entry 0; 劍 (84 A6) is in Big5, 丂 (81 40) is not.
    const std::string text = Bytes(
        {'A', 0xD6, 0xD0, 0xA3, 0xBF, 0xA4, 0xCB, 0xB0, 0xA1, 0x84, 0xA6, 0x81, 0x40, 0xA4, 0xCB});
    const std::vector<std::string> expected = {Bytes({0xA4, 0xCB}), Bytes({0xB0, 0xA1}),
                                               Bytes({0x81, 0x40})};
    // 0x8140 is lost although GbkToBig5 hands its bytes back unchanged: a copied pair is still
    // GBK, not Big5.
    EXPECT_EQ(UnstorableCharacters(tables, Edition::Chinese, text), expected);
}

} // namespace
} // namespace treasure
