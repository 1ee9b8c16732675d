// The table loaders over table files written by the tests into a fresh folder.

#include "codec/code_tables.h"
#include "codec/conversions.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace treasure {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder to fill with table files of known content. Since every entry's
// value follows from its position, a test can tell from a loaded value which part of the file it
// came from.
class TableFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder is named after the suite and the test, so tests running side by side do not
        // share it; anything an earlier run left there is deleted first.
        m_folder = fs::temp_directory_path() /
                   (std::string("treasure-codec-") + info->test_suite_name() + "-" + info->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // A table file whose 16-bit entry at every even offset is `first` + its index,
    // little-endian, cut to `bytes` bytes.
    void write(const char *name, std::size_t bytes, std::uint16_t first = 1) {
        std::string data;
        // Two bytes are added at a time, so an odd size overshoots by one and the resize below
        // cuts the last entry in half. For 1389 bytes the loop builds 695 entries, and the last
        // keeps only its low byte.
        for (std::size_t i = 0; data.size() < bytes; ++i) {
            const auto entry = static_cast<std::uint16_t>(first + i);
            data += static_cast<char>(entry & 0xFF);
            data += static_cast<char>(entry >> 8);
        }
        data.resize(bytes);
        // Binary mode keeps a byte 0x0A from becoming two on Windows. The stream is a temporary
        // that closes at the end of the statement, so the file is complete before a test loads it.
        std::ofstream(m_folder / name, std::ios::binary)
            .write(data.data(), static_cast<std::streamsize>(bytes));
    }

    const fs::path &folder() const { return m_folder; }

private:
    fs::path m_folder;
};

TEST_F(TableFolder, JapaneseArraysLieBackToBack) {
    write(GbknFileName, GbknFileSize + 7); // bytes after the last array are ignored
    // Starting at 0x8000 keeps these values apart from those of the other file, which end below
    // 8000, so a table filled from the wrong file would be noticed.
    write(JisnFileName, JisnFileSize, 0x8000);
    const LoadedCodeTables loaded = LoadCodeTables(Edition::Japanese, folder());
    const TableLoadReport &report = loaded.report;
    EXPECT_TRUE(report.complete()) << report.describeProblems();
    EXPECT_EQ(report.describeProblems(), "");

    // Entry i of the file holds i + 1, so each array starts at its file offset / 2.
    const CodeTables &t = *loaded.tables;
    // The offset counts bytes in the file, the size counts 16-bit entries in the array.
    struct Expect {
        const std::uint16_t *first, *last;
        std::size_t offset, size;
    };
    for (const Expect &e : {Expect{&t.SjisTable81.front(), &t.SjisTable81.back(), 0, 690},
                            Expect{&t.SjisTable87.front(), &t.SjisTable87.back(), 1380, 92},
                            Expect{&t.SjisTable88.front(), &t.SjisTable88.back(), 1564, 4418},
                            Expect{&t.SjisTableE0.front(), &t.SjisTableE0.back(), 10400, 1980},
                            Expect{&t.SjisTableED.front(), &t.SjisTableED.back(), 14360, 376},
                            Expect{&t.SjisTableFA.front(), &t.SjisTableFA.back(), 15112, 388}}) {
        SCOPED_TRACE(e.offset);
        // The array at offset 10400 must begin with 5201 and, with 1980 entries, end with 7180;
        // the next array then begins with 7181. Checking both ends of each array rules out gaps
        // and overlaps.
        EXPECT_EQ(*e.first, e.offset / 2 + 1);
        EXPECT_EQ(*e.last, e.offset / 2 + e.size);
    }
    // The last entry equals the number of entries in the file, so the seven extra bytes had no
    // effect.
    EXPECT_EQ(t.SjisTableFA.back(), GbknFileSize / 2);
    EXPECT_EQ(t.GbkToSjisTable.front(), 0x8000);
    EXPECT_EQ(t.GbkToSjisTable.back(), 0x8000 + 23939);
}

TEST_F(TableFolder, ShortFileFillsWhatItHolds) {
    write(GbknFileName, 1380 + 9); // 81 whole, 4 entries and a half of 87
    // A file that exists but is empty counts as short, not as missing.
    write(JisnFileName, 0);
    const LoadedCodeTables loaded = LoadCodeTables(Edition::Japanese, folder());
    const TableLoadReport &report = loaded.report;
    // Stops the test before the entries below are indexed. The report lists the files in a fixed
    // order, with GBKN.dat first.
    ASSERT_EQ(report.files.size(), 2u);
    EXPECT_EQ(report.files[0].state, TableFileState::Short);
    EXPECT_EQ(report.files[0].bytesRead, 1389u);
    EXPECT_EQ(report.files[0].expectedBytes, GbknFileSize);
    EXPECT_EQ(report.files[1].state, TableFileState::Short);
    EXPECT_FALSE(report.complete());
    EXPECT_NE(report.describeProblems().find("\"GBKN.dat\""), std::string::npos);
    EXPECT_NE(report.describeProblems().find("1389 of 15888"), std::string::npos);

    const CodeTables &t = *loaded.tables;
    EXPECT_EQ(t.SjisTable81.back(), 690);
    // The first array takes entries 1 to 690, so entry 3 of this one is 694, the last whole entry
    // in the 1389 bytes.
    EXPECT_EQ(t.SjisTable87[3], 694);
    EXPECT_EQ(t.SjisTable87[4], 0); // the half entry is not taken
    EXPECT_EQ(t.SjisTable88[0], 0);
    EXPECT_EQ(t.SjisTableFA.back(), 0);
    EXPECT_EQ(t.GbkToSjisTable[0], 0);
}

// Checks that looking for an absent table does not leave an empty file behind, which the next load
// would report as short instead of missing.
TEST_F(TableFolder, MissingFilesAreReportedNotCreated) {
    for (const Edition edition : {Edition::Japanese, Edition::Chinese}) {
        const LoadedCodeTables loaded = LoadCodeTables(edition, folder());
        ASSERT_EQ(loaded.report.files.size(), 2u);
        EXPECT_FALSE(loaded.report.complete());
        for (const TableFileStatus &f : loaded.report.files) {
            EXPECT_EQ(f.state, TableFileState::Missing) << f.fileName;
            EXPECT_FALSE(fs::exists(f.path)) << f.fileName;
            EXPECT_NE(loaded.report.describeProblems().find(f.fileName), std::string::npos);
        }
        // The tables are there even when no file was found, filled with zeros, so the report is
        // what tells a caller that they cannot be used.
        ASSERT_TRUE(loaded.tables);
        EXPECT_EQ(loaded.tables->SjisTable81[0], 0);
        EXPECT_EQ(loaded.tables->Big5ToGbTable[0], 0);
    }
}

TEST_F(TableFolder, ShortChineseFilesFillWhatTheyHold) {
    write(GbFileName, 0);
    // Four bytes are two entries, 1 and 2; the array's third entry stays zero.
    write(Big5FileName, 4);
    const LoadedCodeTables loaded = LoadCodeTables(Edition::Chinese, folder());
    EXPECT_EQ(loaded.report.files[0].state, TableFileState::Short);
    EXPECT_EQ(loaded.report.files[1].state, TableFileState::Short);
    EXPECT_FALSE(loaded.report.complete());
    EXPECT_EQ(loaded.tables->Big5ToGbTable[1], 2);
    EXPECT_EQ(loaded.tables->Big5ToGbTable[2], 0);
}

TEST_F(TableFolder, UnreadableBig5IsReportedAndGbStillFilled) {
    write(GbFileName, GbFileSize);
    // A folder under the table's name is a portable way to make reading fail while the path
    // exists, which must be told apart from a missing file.
    fs::create_directory(folder() / Big5FileName); // exists, but cannot be read as a file
    const LoadedCodeTables loaded = LoadCodeTables(Edition::Chinese, folder());
    const TableLoadReport &report = loaded.report;
    EXPECT_FALSE(report.complete());
    EXPECT_EQ(report.files[0].state, TableFileState::Whole);
    EXPECT_EQ(report.files[1].state, TableFileState::Unreadable);
    EXPECT_FALSE(report.files[1].reason.empty());
    EXPECT_NE(report.describeProblems().find("\"BIG5.DAT\""), std::string::npos);
    // With entry i holding i + 1, the last value is the table's entry count, 8178: the first file
    // was loaded to its end despite the failure of the second.
    EXPECT_EQ(loaded.tables->GbToBig5Table.back(), 8178);
}

// A run converts one edition's texts: its load reads that edition's two files only.
TEST_F(TableFolder, EachEditionReadsOnlyItsOwnFiles) {
    // All four files are present and whole, so only the choice of edition can leave a table
    // unfilled. Every file starts with a value other than zero, which makes entry 0 a sign that
    // its table was filled.
    write(GbknFileName, GbknFileSize, 0x8000);
    write(JisnFileName, JisnFileSize, 0x8000);
    write(GbFileName, GbFileSize, 0xA100);
    write(Big5FileName, Big5FileSize, 0xB000);
    struct Expect {
        Edition edition;
        std::vector<std::string> files;
        bool japaneseFilled, chineseFilled;
    };
    for (const Expect &e : {Expect{Edition::Japanese, {GbknFileName, JisnFileName}, true, false},
                            Expect{Edition::Chinese, {GbFileName, Big5FileName}, false, true}}) {
        SCOPED_TRACE(static_cast<int>(e.edition));
        const LoadedCodeTables loaded = LoadCodeTables(e.edition, folder());
        std::vector<std::string> read;
        for (const TableFileStatus &f : loaded.report.files)
            read.push_back(f.fileName);
        // Compares names and order together, so a file read in addition, left out or swapped fails
        // here.
        EXPECT_EQ(read, e.files);
        // Nothing read is never complete: a caller must not go on without tables.
        EXPECT_EQ(loaded.report.complete(), !e.files.empty());
        const CodeTables &t = *loaded.tables;
        EXPECT_EQ(t.SjisTable81[0] != 0 && t.GbkToSjisTable[0] != 0, e.japaneseFilled);
        EXPECT_EQ(t.GbToBig5Table[0] != 0 && t.Big5ToGbTable[0] != 0, e.chineseFilled);
    }
}

} // namespace
} // namespace treasure
