/*
 * Checks the edits of a treasure table in memory, without a file: text is encoded to a field's
 * fixed width, and records are added, modified and removed. The fixture gives each test the same
 * start, with records 0, 1, 2 and 5 listed and slot 3 free. An edit names only the fields to
 * change, and the tests read the record back to compare both those and the ones left out. Within a
 * test the order of calls matters, because later edits build on the table the earlier ones left.
 */
#include "data/treasure_edit.h"
#include "data_fixture.h"

#include <gtest/gtest.h>

namespace treasure {
namespace {

using namespace treasure::testing;

// The bytes a Japanese file stores for the two kana, two for each, where the edits are given
// KanaNi and KanaJi.
const std::string SjisNi = "\x82\xC9";
const std::string SjisJi = "\x82\xB6";

TEST(EncodeField, TrimsConvertsCutsAndPads) {
    struct Case {
        const char *what;
        Edition edition;
        std::string gbk;
        std::size_t width;
        char pad;
        std::string expected;
    };
    // Ten bytes once converted, which leaves five of a fifteen-byte name to the padding.
    const std::string fiveKana =
        Repeat(std::string(KanaNi) + std::string(KanaJi), 2) + std::string(KanaNi);
    // A character is never stored by half in these cases. Eight kana need 16 bytes, so seven are
    // kept as 14 and one pad byte follows. "AB" and seven pairs also need 16, so the last pair
    // goes and a blank fills byte 15. "A" and seven pairs are exactly 15 and get no padding or
    // closing zero.
    const Case cases[] = {
        {"five kana, zeros", Edition::Japanese, fiveKana, 15, '\0',
         Padded(Repeat(SjisNi + SjisJi, 2) + SjisNi, 15, '\0')},
        {"five kana, blanks", Edition::Japanese, fiveKana, 15, ' ',
         Padded(Repeat(SjisNi + SjisJi, 2) + SjisNi, 15, ' ')},
        {"blanks trimmed", Edition::Japanese, "  " + std::string(KanaNi) + " ", 15, '\0',
         Padded(SjisNi, 15, '\0')},
        {"empty", Edition::Japanese, "", 153, ' ', std::string(153, ' ')},
        {"eight kana cut to seven", Edition::Japanese, Repeat(KanaNi, 8), 15, '\0',
         Padded(Repeat(SjisNi, 7), 15, '\0')},
        {"Big5, cut before a split pair", Edition::Chinese, "AB" + Repeat(GbBao, 7), 15, ' ',
         Padded("AB" + Repeat(Big5Bao, 6), 15, ' ')},
        {"Big5, exactly full", Edition::Chinese, "A" + Repeat(GbWu, 7), 15, '\0',
         "A" + Repeat(Big5Wu, 7)},
    };
    CodeTables japanese = JapaneseTables();
    CodeTables chinese = ChineseTables();
    for (const Case &c : cases) {
        // The tables have to match the edition, as they hold the conversion for its own character
        // set.
        const CodeTables &tables = c.edition == Edition::Japanese ? japanese : chinese;
        EXPECT_EQ(EncodeField(tables, c.edition, c.gbk, c.width, c.pad), c.expected) << c.what;
    }
}

class TreasureEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i : {0, 1, 2, 5}) {
            m_table.records[static_cast<std::size_t>(i)] =
                RecordNamed(SjisNi, static_cast<std::uint8_t>(i));
            // Listing is set by hand here because the table is built in memory and not loaded.
            m_table.listed.set(static_cast<std::size_t>(i));
        }
        m_table.records[3] = RecordNamed("", 3); // a free slot with bytes of its own
    }

    // Fields the edits never touch.
    static void ExpectUntouched(const TreasureRecord &after, const TreasureRecord &before) {
        EXPECT_EQ(after.OpaqueText(), before.OpaqueText());
        EXPECT_EQ(after.OpaqueValue1(), before.OpaqueValue1());
        EXPECT_EQ(after.OpaqueValue2(), before.OpaqueValue2());
        // Holds for adding and modifying. Removing replaces the reading with the filler, so the
        // test for that compares the opaque fields itself.
        EXPECT_EQ(after.Reading(), before.Reading());
    }

    TreasureTable m_table;
    CodeTables m_japanese = JapaneseTables();
};

TEST_F(TreasureEditTest, AddFillsTheFirstGapWithZeroPadding) {
    // A copy, taken before the add overwrites the slot, so fields the edit leaves out can be
    // compared with their old values.
    const TreasureRecord before = m_table.records[3];
    TreasureEdit edit;
    edit.name = "  " + std::string(KanaJi);
    // An empty text is still a value: it clears the biography to 153 zeros, unlike the origin,
    // which is not given at all.
    edit.biography = "";
    edit.category = 35;
    edit.grade = 10;
    edit.tactic = 34;
    edit.enabled = 1;
    edit.picture = 38;
    // Origin left empty: the record keeps its value.

    ASSERT_EQ(AddTreasure(m_table, m_japanese, Edition::Japanese, edit), 3);
    const TreasureRecord &r = m_table.records[3];
    EXPECT_EQ(r.Name(), Padded(SjisJi, 15, '\0'));
    EXPECT_EQ(r.Biography(), std::string(153, '\0'));
    EXPECT_EQ(r.Category(), 35);
    EXPECT_EQ(r.Grade(), 10);
    EXPECT_EQ(r.Tactic(), 34);
    EXPECT_EQ(r.Enabled(), 1);
    EXPECT_EQ(r.Picture(), 38);
    EXPECT_EQ(r.Origin(), before.Origin());
    ExpectUntouched(r, before);
    EXPECT_EQ(m_table.TreasureCount(), 5);

    // The next adds go around the used record 5.
    EXPECT_EQ(AddTreasure(m_table, m_japanese, Edition::Japanese, edit), 4);
    // Slots 3 and 4 are filled by now and 5 was used from the start, so the first gap is 6. The
    // count goes from 5 to 7 with these two adds.
    EXPECT_EQ(AddTreasure(m_table, m_japanese, Edition::Japanese, edit), 6);
    EXPECT_EQ(m_table.records[5].Name(), Padded(SjisNi, 15, '\0'));
    EXPECT_EQ(m_table.TreasureCount(), 7);
}

TEST_F(TreasureEditTest, AddToAFullTableChangesNothing) {
    TreasureEdit edit;
    edit.name = std::string(KanaJi);
    // The counter is the number of records used before each add: four from the fixture, then 96
    // adds up to 100. The result is an optional index, so the check is for its presence and not
    // for a value other than 0.
    for (int added = 4; added < TreasureSlots; ++added)
        ASSERT_TRUE(AddTreasure(m_table, m_japanese, Edition::Japanese, edit)) << added;
    EXPECT_EQ(m_table.TreasureCount(), 100);
    const TreasureTable full = m_table;
    EXPECT_EQ(AddTreasure(m_table, m_japanese, Edition::Japanese, edit), std::nullopt);
    EXPECT_EQ(m_table.records, full.records);
    EXPECT_EQ(m_table.TreasureCount(), 100);
}

TEST_F(TreasureEditTest, ModifyPadsWithBlanksAndKeepsUnchangedText) {
    // A stored name the conversions could not give back (the one-byte "AB" would be
    // lost through Shift-JIS) survives a modify that leaves the name alone.
    m_table.records[2].setName("AB" + SjisNi + std::string(11, '\0'));
    // Taken after the name was set: "AB", one kana and eleven zeros make up its fifteen bytes.
    const TreasureRecord before = m_table.records[2];
    TreasureEdit edit;
    edit.biography = std::string(KanaNi);
    edit.grade = 6;
    edit.picture = 7;

    ModifyTreasure(m_table, m_japanese, Edition::Japanese, 2, edit);
    const TreasureRecord &r = m_table.records[2];
    // The edit gives no name, so the stored bytes stay, zeros included. Encoding the name again
    // would have padded it with blanks.
    EXPECT_EQ(r.Name(), before.Name());
    EXPECT_EQ(r.Biography(), Padded(SjisNi, 153, ' '));
    EXPECT_EQ(r.Grade(), 6);
    EXPECT_EQ(r.Picture(), 7);
    EXPECT_EQ(r.Category(), before.Category());
    ExpectUntouched(r, before);

    // An emptied name is fifteen blanks; the record stays listed and the count stays.
    edit.name = "   ";
    ModifyTreasure(m_table, m_japanese, Edition::Japanese, 2, edit);
    EXPECT_EQ(r.Name(), std::string(15, ' '));
    // A blank name does not free the record, so only removing it takes it off the list.
    EXPECT_EQ(m_table.usedIndexes(), (std::vector<int>{0, 1, 2, 5}));
    EXPECT_EQ(m_table.TreasureCount(), 4);
}

TEST_F(TreasureEditTest, ModifyOutsideTheTableDoesNothing) {
    const TreasureTable before = m_table;
    TreasureEdit edit;
    edit.name = std::string(KanaJi);
    // The two indexes just outside the valid range of 0 to 99.
    for (int index : {-1, 100})
        ModifyTreasure(m_table, m_japanese, Edition::Japanese, index, edit);
    EXPECT_EQ(m_table.records, before.records);
    EXPECT_EQ(m_table.listed, before.listed);
}

TEST_F(TreasureEditTest, RemoveLeavesTheSlotAsTheGameAndTheLoadReadAnUnusedOne) {
    const TreasureRecord before = m_table.records[1];
    ASSERT_TRUE(RemoveTreasure(m_table, m_japanese, 1));
    const TreasureRecord &r = m_table.records[1];
    EXPECT_EQ(r.Name(), std::string(15, '\0'));
    EXPECT_EQ(r.Biography(), std::string(153, '\0'));
    // The reading gets the filler and not zeros, so that the load finds an unused slot as it would
    // leave it.
    EXPECT_EQ(r.Reading(), ReadingFillerBytes(m_japanese));
    for (const std::int32_t value :
         {r.Enabled(), r.Tactic(), r.Picture(), r.Grade(), r.Category(), r.Origin()})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(r.OpaqueText(), before.OpaqueText());
    EXPECT_EQ(r.OpaqueValue1(), before.OpaqueValue1());
    EXPECT_EQ(r.OpaqueValue2(), before.OpaqueValue2());
    EXPECT_EQ(m_table.usedIndexes(), (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(m_table.TreasureCount(), 3);

    // Read back, the slot is unused and keeps every byte: a save and a load change nothing.
    EXPECT_FALSE(IsRecordUsed(m_japanese, Edition::Japanese, r));
    TreasureTable reread;
    // Only the records are copied. The listed bits start empty and are rebuilt from the record
    // contents, which makes the comparison below a real check of them.
    reread.records = m_table.records;
    ListUsedRecords(reread, m_japanese, Edition::Japanese);
    EXPECT_TRUE(reread.records[1] == r);
    EXPECT_EQ(reread.listed, m_table.listed);

    // The cleared slot is the first free one again.
    TreasureEdit edit;
    edit.name = std::string(KanaJi);
    // Slot 1 now comes before the free slot 3, which the first add would have taken otherwise.
    EXPECT_EQ(AddTreasure(m_table, m_japanese, Edition::Japanese, edit), 1);
}

TEST_F(TreasureEditTest, RemoveOfARecordNotListedDoesNothing) {
    const TreasureTable before = m_table;
    // Covers both sides of the range and two unlisted slots: 3, which the fixture filled, and 4,
    // which it left alone.
    for (const int index : {-1, 3, 4, 100})
        EXPECT_FALSE(RemoveTreasure(m_table, m_japanese, index)) << index;
    EXPECT_EQ(m_table.records, before.records);
    EXPECT_EQ(m_table.listed, before.listed);
}

TEST_F(TreasureEditTest, ChineseEditionStoresBig5) {
    CodeTables chinese = ChineseTables();
    TreasureEdit edit;
    edit.name = std::string(GbBao) + std::string(GbWu);
    ModifyTreasure(m_table, chinese, Edition::Chinese, 0, edit);
    // Two characters take four bytes, and as this is a modify the other eleven are blanks.
    EXPECT_EQ(m_table.records[0].Name(),
              Padded(std::string(Big5Bao) + std::string(Big5Wu), 15, ' '));
}

} // namespace
} // namespace treasure
