// Where the code tables are looked for: an installed tree, the build folder, and a
// damaged or missing set, in folders the tests lay out themselves.

#include "codec/code_table_folders.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace treasure {
namespace {

namespace fs = std::filesystem;

struct TableFile {
    const char *name;
    std::size_t size;
};
// The order within a pair matters: the damaged-set test cuts files()[0] short and expects
// files()[1] to be missing.
constexpr TableFile JapaneseFiles[] = {{GbknFileName, GbknFileSize}, {JisnFileName, JisnFileSize}};
constexpr TableFile ChineseFiles[] = {{GbFileName, GbFileSize}, {Big5FileName, Big5FileSize}};

class CodeTableFoldersTest : public ::testing::TestWithParam<Edition> {
protected:
    // A parameterised test's name holds a slash, as in ProgramFolderComesFirst/Japanese, which
    // would make a folder within a folder; with a dash each test and edition gets one folder of
    // its own. What an earlier, broken-off run left there is removed first. Only bin is created:
    // share appears when a test writes tables into it.
    void SetUp() override {
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("treasure-folders-") + info->name();
        for (char &c : name)
            if (c == '/')
                c = '-';
        m_root = fs::temp_directory_path() / name;
        fs::remove_all(m_root);
        fs::create_directories(bin());
    }
    void TearDown() override { fs::remove_all(m_root); }

    fs::path bin() const { return m_root / "bin"; }
    fs::path share() const { return m_root / "share" / "treasure-editor"; }

    // The edition's two files, whole.
    void writeTables(const fs::path &folder, const TableFile *pair) const {
        fs::create_directories(folder);
        // The pair arrives as a pointer, which carries no length, so the 2 is a rule: both arrays
        // must hold two files. Every byte is 1, since these tests ask where a file was read and
        // whether it is whole, not what it says.
        for (int i = 0; i < 2; ++i)
            std::ofstream(folder / pair[i].name, std::ios::binary)
                << std::string(pair[i].size, '\x01');
    }
    void writeTables(const fs::path &folder) const { writeTables(folder, files()); }
    const TableFile *files() const {
        return GetParam() == Edition::Japanese ? JapaneseFiles : ChineseFiles;
    }

    // The folder whose files a load read.
    static fs::path ReadFrom(const TableLoadReport &report) {
        // The first file's folder stands for the whole load. A report without files gives an empty
        // path, which equals none of the folders the tests expect.
        return report.files.empty() ? fs::path() : report.files.front().path.parent_path();
    }

private:
    fs::path m_root;
};

// Windows keeps the tables beside the programs: an installed tree has no share folder.
#ifndef _WIN32
TEST_P(CodeTableFoldersTest, InstalledTreeReadsTheTablesFromItsShareFolder) {
    // Bin stays empty, so the load has to pass over it and go on to the second folder.
    writeTables(share());
    const std::vector<fs::path> folders = CodeTableFolders(bin());
    // An assertion that stops the test, because folders[1] and back() below would read past the
    // end of a shorter list.
    ASSERT_GE(folders.size(), 2u);
    EXPECT_EQ(folders[0], bin());
    EXPECT_EQ(folders[1], share());
    // The configured data folder comes last and does not depend on where we run.
    EXPECT_TRUE(folders.back().is_absolute()) << folders.back();

    const TableLoadReport report = LoadCodeTables(GetParam(), folders).report;
    EXPECT_TRUE(report.complete()) << report.describeProblems();
    EXPECT_EQ(ReadFrom(report), share());
}
#endif

// Both folders hold a whole set with the same bytes, so only the path in the report can tell which
// was read.
TEST_P(CodeTableFoldersTest, ProgramFolderComesFirst) {
    writeTables(bin());
    writeTables(share());
    const TableLoadReport report = LoadCodeTables(GetParam(), {bin(), share()}).report;
    EXPECT_TRUE(report.complete()) << report.describeProblems();
    EXPECT_EQ(ReadFrom(report), bin());
}

TEST_P(CodeTableFoldersTest, OtherEditionsFilesDoNotClaimAFolder) {
    // bin/ holds only the other edition's pair: this edition reads share/.
    writeTables(bin(), GetParam() == Edition::Japanese ? ChineseFiles : JapaneseFiles);
    writeTables(share());
    const TableLoadReport report = LoadCodeTables(GetParam(), {bin(), share()}).report;
    EXPECT_TRUE(report.complete()) << report.describeProblems();
    EXPECT_EQ(ReadFrom(report), share());
}

// One file of the edition's pair is enough to settle the load on a folder, even when a later
// folder has the whole pair. Mixing or moving on would hide the damage from the user.
TEST_P(CodeTableFoldersTest, DamagedSetIsReportedWhereItLiesNotHiddenByAnother) {
    writeTables(share());
    // Only the first of the pair in bin/, and that one cut short.
    std::ofstream(bin() / files()[0].name, std::ios::binary) << "\x01\x02";
    const TableLoadReport report = LoadCodeTables(GetParam(), {bin(), share()}).report;
    EXPECT_FALSE(report.complete());
    const std::string problems = report.describeProblems();
    EXPECT_NE(problems.find((bin() / files()[0].name).string() + ") is too short"),
              std::string::npos)
        << problems;
    // The second file lies whole in share, yet it is reported missing from bin: the pair is taken
    // from one folder.
    EXPECT_NE(problems.find((bin() / files()[1].name).string() + ") is missing"), std::string::npos)
        << problems;
    // The list of folders belongs to the message for tables found nowhere; here the faulty files'
    // own paths say where to look.
    EXPECT_EQ(problems.find("looked in"), std::string::npos) << problems;
}

// None of the three folders holds a table: bin is empty, and share and elsewhere were not created.
// A folder that does not exist is still named.
TEST_P(CodeTableFoldersTest, FoundNowhereNamesEveryFolderLookedAt) {
    const fs::path elsewhere = fs::path("/nonexistent-treasure-tables");
    const TableLoadReport report = LoadCodeTables(GetParam(), {bin(), share(), elsewhere}).report;
    EXPECT_FALSE(report.complete());
    const std::string problems = report.describeProblems();
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(problems.find("\"" + std::string(files()[i].name) + "\" is missing"),
                  std::string::npos)
            << problems;
    // The match runs from the first folder to the line's end, so it also fixes the order of search
    // and that no other folder follows.
    EXPECT_NE(problems.find("looked in: \"" + bin().string() + "\", \"" + share().string() +
                            "\", \"" + elsewhere.string() + "\"\n"),
              std::string::npos)
        << problems;
}

INSTANTIATE_TEST_SUITE_P(Editions, CodeTableFoldersTest,
                         ::testing::Values(Edition::Japanese, Edition::Chinese),
                         [](const auto &info) {
                             // These names become part of the test names, and SetUp builds the
                             // folder name from them, so they must differ and be fit for a path.
                             return info.param == Edition::Japanese ? "Japanese" : "Chinese";
                         });

} // namespace
} // namespace treasure
