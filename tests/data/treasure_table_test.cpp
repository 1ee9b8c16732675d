#include "data/treasure_table.h"
#include "data_fixture.h"

#include <gtest/gtest.h>

namespace treasure {
namespace {

using namespace treasure::testing;

TEST(IsRecordUsed, CountingRule) {
    struct Case {
        const char *what;
        Edition edition;
        std::string name; // padded with zero bytes to 15
        bool used;
    };
    const std::string kana = std::string(KanaNi) + std::string(KanaJi);
    const Case cases[] = {
        {"kana name", Edition::Japanese, "\x82\xC9\x82\xB6", true},
        {"zero first byte hides what follows", Edition::Japanese, std::string(1, '\0') + "\x82\xC9",
         false},
        {"blanks only", Edition::Japanese, std::string(15, ' '), false},
        {"blanks around a name", Edition::Japanese, "  \x82\xC9  ", true},
        // The ideographic blank is a character, not a blank: such a record holds
        // bytes that an add must not take for free.
        {"ideographic blank", Edition::Japanese, "\x81\x40", true},
        // One-byte characters vanish in the Shift-JIS conversion.
        {"ASCII only, Japanese", Edition::Japanese, "abc", false},
        {"ASCII, Chinese", Edition::Chinese, "abc", true},
        {"Big5 name", Edition::Chinese, std::string(Big5Bao) + std::string(Big5Wu), true},
        {"blanks only, Chinese", Edition::Chinese, std::string(15, ' '), false},
        // Zero bytes after a blank are characters in Big5 and are not trimmed.
        {"blank then zeros, Chinese", Edition::Chinese, " ", true},
    };
    CodeTables japanese = JapaneseTables();
    CodeTables chinese = ChineseTables();
    for (const Case &c : cases) {
        TreasureRecord record;
        record.setName(c.name);
        const CodeTables &tables = c.edition == Edition::Japanese ? japanese : chinese;
        EXPECT_EQ(IsRecordUsed(tables, c.edition, record), c.used) << c.what;
    }
}

TEST(IsRecordUsed, NameCountsEvenWithoutTables) {
    // With empty tables every pair converts to a zero byte, which is not a blank.
    CodeTables empty;
    TreasureRecord record;
    record.setName("\x82\xC9");
    EXPECT_TRUE(IsRecordUsed(empty, Edition::Japanese, record));
}

TEST(ReadingFillerBytes, KanaThroughTheJapaneseTablesOrZeros) {
    const std::string expected = "\x82\xC9\x82\xB6\x82\xE3\x82\xA4\x82\xB6\x82\xE3\x82\xA4\x82\xAB"
                                 "\x82\xE5\x82\xAD\x82\xD9\x82\xC4\x82\xA2";
    EXPECT_EQ(ReadingFillerBytes(JapaneseTables()), Padded(expected, 33, '\0'));
    EXPECT_EQ(ReadingFillerBytes(CodeTables{}), std::string(33, '\0'));
}

TEST(TreasureTable, ListedRecordsAndFirstGap) {
    TreasureTable table;
    EXPECT_TRUE(table.usedIndexes().empty());
    EXPECT_EQ(table.firstFreeIndex(), 0);
    for (int i : {0, 1, 2, 5})
        table.listed.set(static_cast<std::size_t>(i));
    EXPECT_EQ(table.usedIndexes(), (std::vector<int>{0, 1, 2, 5}));
    EXPECT_EQ(table.firstFreeIndex(), 3);
    table.listed.set();
    EXPECT_EQ(table.firstFreeIndex(), std::nullopt);
    EXPECT_EQ(table.usedIndexes().size(), 100u);
}

// A Japanese record named in ASCII only is not counted (its name converts to
// nothing), but an add must not overwrite it while an empty record is left.
// Only listed records count: a record that holds no treasure may hold any number.
TEST(TreasureTable, LargestPictureOfTheListedRecords) {
    TreasureTable table;
    EXPECT_EQ(table.largestPicture(), -1);
    table.records[3].setPicture(900);
    table.records[5].setPicture(70);
    table.records[8].setPicture(-4);
    table.listed.set(5);
    table.listed.set(8);
    EXPECT_EQ(table.largestPicture(), 70);
}

TEST(TreasureTable, AnAddPrefersEmptyRecordsToUncountedNames) {
    TreasureTable table;
    for (int i : {0, 1})
        table.listed.set(static_cast<std::size_t>(i));
    table.records[2].setName("Excalibur");
    table.records[3].setName(std::string(15, ' ')); // emptied by a modify
    EXPECT_EQ(table.firstFreeIndex(), 3);

    table.records[3].setName("Durandal");
    EXPECT_EQ(table.firstFreeIndex(), 4);

    // With no empty record left, the first uncounted one is all there is.
    for (int i = 4; i < TreasureSlots; ++i)
        table.listed.set(static_cast<std::size_t>(i));
    EXPECT_EQ(table.firstFreeIndex(), 2);
}

} // namespace
} // namespace treasure
