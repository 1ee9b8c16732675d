#pragma once

#include "codec/code_tables.h"
#include "common/edition.h"
#include "data/treasure_edit.h"
#include "data/treasure_table.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace treasure::cli::testing {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path &path);
// Equal byte strings; otherwise says where they first differ, which a whole-file
// comparison would bury under 25 000 bytes of output.
::testing::AssertionResult SameBytes(const std::string &actual, const std::string &expected);
void WriteBytes(const fs::path &path, std::string_view bytes);

// The code tables the build generates beside the programs, this test's included.
fs::path TablesFolder();
std::shared_ptr<const CodeTables> LoadedTables(Edition edition);

// A UTF-8 text in the edition's stored encoding, through the real tables.
std::string Stored(const CodeTables &tables, Edition edition, std::string_view utf8);

// An edit-data file with everything a careless save would lose: a header of its
// own, bytes after the table, opaque fields and readings full of bytes, used records
// with a gap between them, a blank-padded name, values the editor could not set
// (tactic 31, enabled 2), and a free record with bytes behind its zero.
std::string SampleEditData(const CodeTables &tables, Edition edition);

// Indexes of the sample's used records and some of their values.
inline constexpr int SampleUsed[] = {0, 1, 4};
inline constexpr int OddRecord = 4; // tactic 31, enabled 2

#ifndef _WIN32
// Runs `check` in a child process as an ordinary user (nobody), since permissions bind
// an administrator nowhere; true when it returned true there.
bool HoldsForAnOrdinaryUser(const std::function<bool()> &check);
#endif

// A new empty folder for one test, named after it.
fs::path TestFolder(std::string_view prefix);

// Runs treasure-cli in this process and keeps what it printed.
struct CliRunner {
    int run(const std::vector<std::string> &words);
    std::string out;
    std::string err;
    // Runs between an import's read of the edit-data file and its write.
    std::function<void()> betweenReadAndWrite;
};

// A temporary folder with the sample file in it, and the command runner.
class CliTest : public ::testing::TestWithParam<Edition>, protected CliRunner {
protected:
    void SetUp() override;
    void TearDown() override;

    Edition edition() const { return GetParam(); }
    std::string editionWord() const { return edition() == Edition::Japanese ? "ja" : "zh"; }

    // The same with "--edition xx FILE" put in after the command.
    int runOnFile(const std::string &command, std::vector<std::string> rest = {});

    // What the editor's own load, `edit` and save would make of the sample file.
    std::string savedByEditor(const std::function<void(TreasureTable &, const CodeTables &)> &edit);

    fs::path m_folder;
    fs::path m_dataFile;
    std::string m_original;
    std::shared_ptr<const CodeTables> m_tables;
};

// Names the test by edition.
std::string EditionName(const ::testing::TestParamInfo<Edition> &info);

} // namespace treasure::cli::testing
