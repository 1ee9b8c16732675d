#include "data/edit_data_file.h"
#include "data/file_suspicion.h"
#include "data_fixture.h"

#include <gtest/gtest.h>

namespace treasure {
namespace {

using namespace treasure::testing;

Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

TEST(FileSuspicion, OnlyTheTwoHeaderTextsOfTheFileAreKnown) {
    struct Case {
        const char *name;
        Bytes bytes;
        bool unknown;
    };
    const Bytes longHeader(DefaultHeaderText.begin(), DefaultHeaderText.end());
    const Bytes shortHeader(ShortHeaderText.begin(), ShortHeaderText.end());
    Bytes shortHeaderAndMore = shortHeader;
    shortHeaderAndMore.insert(shortHeaderAndMore.end(), {1, 2, 3, 4, 5});
    Bytes textWithoutItsBytes = Text("NOBU12EDIT_V4");
    textWithoutItsBytes.resize(HeaderSize, 0);
    // The picture archive begins with its picture count and offsets.
    const Bytes archive = {72, 0, 0, 0, 0x28, 0x01, 0, 0, 0x48, 0x09, 0, 0};
    const Case cases[] = {
        {"empty file", {}, false},
        {"long header", longHeader, false},
        {"short header", shortHeader, false},
        {"short header, other bytes after it", shortHeaderAndMore, false},
        {"long header text without its bytes", textWithoutItsBytes, true},
        {"short header cut", Bytes(shortHeader.begin(), shortHeader.end() - 1), true},
        {"picture archive", archive, true},
        {"text file", Text("index,name\r\n0,x\r\n"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const FileSuspicion found = InspectEditData(c.bytes, TreasureTable{});
        EXPECT_EQ(found.unknownHeader, c.unknown);
        EXPECT_EQ(found.suspicious(), c.unknown);
        EXPECT_EQ(HasKnownHeader(c.bytes), !c.unknown && !c.bytes.empty());
    }
}

class OtherEditionTest : public TempFolderTest {};

TEST_F(OtherEditionTest, NamesTheEditionCannotReadAreNamedAndKeepTheirReading) {
    // The Japanese edition loads a file whose record 1 holds a Big5 name. Only the
    // records whose name field is empty get the reading filler; a name the edition
    // cannot read is still a name, of a treasure of the other edition.
    const std::string big5Name = std::string(Big5Bao) + std::string(Big5Wu);
    const std::string_view names[] = {"\x82\xC9\x82\xB6", big5Name, std::string_view("\0old", 4),
                                      "", "   "};
    std::array<TreasureRecord, TreasureSlots> records;
    for (std::size_t i = 0; i < std::size(names); ++i)
        records[i] = RecordNamed(names[i], static_cast<std::uint8_t>(i + 1));
    const Bytes bytes = FileImage(DefaultHeaderText, records);
    WriteFile(m_file, bytes);

    CodeTables tables = JapaneseTables();
    EditDataFile data(m_file);
    TreasureTable table;
    ASSERT_TRUE(data.LoadTreasureTable(tables, Edition::Japanese, table).ok());
    EXPECT_EQ(table.usedIndexes(), std::vector<int>{0});
    EXPECT_FALSE(data.suspicion().unknownHeader);
    EXPECT_EQ(data.suspicion().unreadableNames, std::vector<int>{1});
    EXPECT_TRUE(data.suspicion().suspicious());

    const std::string filler = ReadingFillerBytes(tables);
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        const bool empty = i >= 3;
        EXPECT_EQ(table.records[i].Reading(),
                  empty ? std::string_view(filler) : records[i].Reading());
    }
    EXPECT_EQ(table.records[99].Reading(), filler);

    // Read by the Chinese edition, the kana name of record 0 would be replacement
    // characters: the Japanese edition reads it plainly better.
    CodeTables chinese = ChineseTables();
    EditDataFile asChinese(m_file);
    ASSERT_TRUE(asChinese.LoadTreasureTable(chinese, Edition::Chinese, table).ok());
    EXPECT_EQ(asChinese.suspicion().otherEditionNames, std::vector<int>{0});
    EXPECT_TRUE(asChinese.suspicion().suspicious());

    // A file of the Chinese edition's own names: nothing odd.
    records[0] = RecordNamed(std::string(Big5Wu) + std::string(Big5Bao), 1);
    WriteFile(m_file, FileImage(DefaultHeaderText, records));
    EditDataFile own(m_file);
    ASSERT_TRUE(own.LoadTreasureTable(chinese, Edition::Chinese, table).ok());
    EXPECT_TRUE(table.listed.test(0));
    EXPECT_FALSE(own.suspicion().suspicious());
}

// Each edition's file read as the other: the names are compared as both editions
// read them, with the code tables of the edition opened.
TEST(FileSuspicion, NamesAreReadInBothEditionsAndTheBetterReadingWins) {
    struct Case {
        const char *name;
        Edition edition; // opened as
        std::string_view bytes;
        bool other;
    };
    const std::string big5Name = std::string(Big5Bao) + std::string(Big5Wu);
    const Case cases[] = {
        {"kana, opened as Chinese", Edition::Chinese, "\x82\xC9\x82\xB6", true},
        {"first-level kanji, opened as Chinese", Edition::Chinese, "\x93\x81\x8E\x71", true},
        // Lead bytes Big5 has too; the second bytes it has not.
        {"second-level kanji only, opened as Chinese", Edition::Chinese, "\xE0\x90\xE0\x91", true},
        {"Big5 name, opened as Chinese", Edition::Chinese, big5Name, false},
        {"letters, opened as Chinese", Edition::Chinese, "ABC", false},
        {"Big5 name, opened as Japanese", Edition::Japanese, big5Name, true},
        {"kana, opened as Japanese", Edition::Japanese, "\x82\xC9\x82\xB6", false},
        // Valid in both encodings: the edition opened reads it plainly.
        {"kanji Big5 could read, opened as Japanese", Edition::Japanese, "\xE0\xA1\xE0\xA2", false},
    };
    const CodeTables japanese = JapaneseTables();
    const CodeTables chinese = ChineseTables();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TreasureTable table;
        table.records[4] = RecordNamed(c.bytes, 1);
        table.listed.set(4);
        const CodeTables &tables = c.edition == Edition::Japanese ? japanese : chinese;
        EXPECT_EQ(NamesOfTheOtherEdition(table, c.edition, tables),
                  c.other ? std::vector<int>{4} : std::vector<int>{});
    }
}

} // namespace
} // namespace treasure
