/*
 * Makes the sample edit-data file and the helpers that run commands on it and compare the bytes
 * left behind. SetUp loads the edition's tables before it builds the sample, since the sample's
 * texts are encoded through them. CliRunner::run calls RunCli in this process with string streams
 * for its output, while savedByEditor sends another copy of the sample through EditDataFile to get
 * the bytes to expect. Helpers report failures with EXPECT, so a test runs on after one.
 */
#include "cli_fixture.h"

#include "cli/commands.h"
#include "cli/program_folder.h"
#include "codec/conversions.h"
#include "data/edit_data_file.h"
#include "data/table_image.h"
#include "text/gbk_text.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace treasure::cli::testing {

// Binary mode keeps Windows from changing line ends. A file that cannot be opened reads as an
// empty string.
std::string ReadBytes(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

::testing::AssertionResult SameBytes(const std::string &actual, const std::string &expected) {
    if (actual == expected)
        return ::testing::AssertionSuccess();
    // With both ends given, mismatch stops at the end of the shorter string. When one string is
    // the start of the other, the difference is at the shorter one's length, which substr below
    // still accepts.
    const auto [a, e] =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    const auto at = static_cast<std::size_t>(a - actual.begin());
    const auto show = [at](const std::string &bytes) {
        return ::testing::PrintToString(bytes.substr(at, 16));
    };
    // A difference in the header is shown as record -1. Five bytes into the second record, (Size +
    // 5) / Size gives record 1. Bytes after the table also get a number, one past the last record
    // or higher.
    return ::testing::AssertionFailure()
           << "sizes " << actual.size() << " and " << expected.size() << "; first difference at "
           << at << " (record "
           << (at < HeaderSize ? -1 : int((at - HeaderSize) / TreasureRecord::Size))
           << "): " << show(actual) << " instead of " << show(expected);
}

void WriteBytes(const fs::path &path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

fs::path TablesFolder() {
    return ProgramFolder("");
}

std::shared_ptr<const CodeTables> LoadedTables(Edition edition) {
    const LoadedCodeTables loaded = LoadCodeTables(edition, TablesFolder());
    EXPECT_TRUE(loaded.report.complete()) << loaded.report.describeProblems();
    return loaded.tables;
}

// The text goes from UTF-8 to GBK and from there to the edition's encoding, so a character GBK
// lacks fails the test here.
std::string Stored(const CodeTables &tables, Edition edition, std::string_view utf8) {
    const text::GbkEncoding gbk = text::Utf8ToGbk(utf8);
    EXPECT_TRUE(gbk.ok()) << utf8;
    return GbkToStored(tables, edition, gbk.gbk);
}

namespace {

// A text longer than the width is cut, since resize works both ways.
std::string Padded(std::string text, std::size_t width, char pad) {
    text.resize(width, pad);
    return text;
}

// Writes a pattern in which neighbouring bytes differ, so that a shifted or cleared byte shows:
// seed 0x10 gives 0x10, 0x17, 0x1E and so on, wrapping at 256.
void Fill(TreasureRecord &record, std::size_t offset, std::size_t size, std::uint8_t seed) {
    for (std::size_t i = 0; i < size; ++i)
        record.bytes()[offset + i] = static_cast<std::uint8_t>(seed + i * 7);
}

TreasureRecord Treasure(const CodeTables &tables, Edition edition, std::string_view name,
                        std::string_view biography, char pad, std::uint8_t seed) {
    TreasureRecord record;
    // The fills come before the setters, as the first one also covers values set below and would
    // overwrite them if it ran later.
    Fill(record, 0, TreasureRecord::NameOffset, seed); // opaque text and values, enabled
    Fill(record, TreasureRecord::ReadingOffset, TreasureRecord::ReadingSize, seed + 1);
    record.setName(Padded(Stored(tables, edition, name), TreasureRecord::NameSize, pad));
    record.setBiography(
        Padded(Stored(tables, edition, biography), TreasureRecord::BiographySize, pad));
    record.setEnabled(1);
    record.setCategory(8);
    record.setGrade(10);
    record.setOrigin(0);
    record.setTactic(34);
    record.setPicture(3);
    return record;
}

} // namespace

std::string SampleEditData(const CodeTables &tables, Edition edition) {
    TreasureTable table;
    const std::string_view header("NOBU12EDITK_V1\x14\x14\x01\x02\x03\x04", HeaderSize);
    std::copy(header.begin(), header.end(), table.header.begin());
    table.hasHeader = true;
    auto &records = table.records;
    records[0] = Treasure(tables, edition, "村正", "名刀。", '\0', 0x10);
    records[1] = Treasure(tables, edition, "茶碗", "", ' ', 0x20);
    records[1].setCategory(3);
    records[1].setGrade(5);
    records[1].setOrigin(2);
    records[1].setTactic(0);
    records[1].setPicture(38);
    records[OddRecord] = Treasure(tables, edition, "刀", "古刀", '\0', 0x30);
    // Set after Treasure, which gives its records tactic 34 and enabled 1.
    records[OddRecord].setTactic(31);
    records[OddRecord].setEnabled(2);
    // Free, but not empty: a zero first byte, then bytes an earlier treasure left.
    records[2] = Treasure(tables, edition, "名刀", "名刀", '\0', 0x40);
    records[2].setName(std::string(1, '\0') + Stored(tables, edition, "名刀"));
    const std::vector<std::uint8_t> image = TableImage(table);
    std::string bytes(image.begin(), image.end());
    // The length is needed: without it the string would end at the zero and lose the last two of
    // its six bytes.
    bytes += std::string("tail\0\xFF", 6);
    return bytes;
}

std::string EditionName(const ::testing::TestParamInfo<Edition> &info) {
    return info.param == Edition::Japanese ? "Japanese" : "Chinese";
}

#ifndef _WIN32
// The child's exit status is all that comes back: changes to memory and failed expectations inside
// the check stay in the child. A failed fork, a crash or a refused change of user all give false.
bool HoldsForAnOrdinaryUser(const std::function<bool()> &check) {
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        constexpr uid_t OrdinaryUser = 65534;
        // The group changes first, because a process that has given up root may no longer change
        // it.
        if (geteuid() == 0 && (setgid(OrdinaryUser) != 0 || setuid(OrdinaryUser) != 0))
            _exit(2);
        // _exit skips the exit handlers and the buffered output the child copied from the test
        // program.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

// Must be called while a test runs, as the current test's info is read without a check for null.
fs::path TestFolder(std::string_view prefix) {
    const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // Parameterized tests have slashes in their names, which would make nested folders:
    // "All/CliTest.Lists/Japanese" becomes "All_CliTest.Lists_Japanese".
    for (char &c : name)
        if (c == '/')
            c = '_';
    // The process id keeps test programs running at the same time out of each other's folders.
    const fs::path folder =
        fs::temp_directory_path() / (std::string(prefix) + name + "-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

int CliRunner::run(const std::vector<std::string> &words) {
    std::ostringstream outStream;
    std::ostringstream errStream;
    const int code = RunCli(words, outStream, errStream, {TablesFolder()}, betweenReadAndWrite);
    out = outStream.str();
    err = errStream.str();
    return code;
}

void CliTest::SetUp() {
    m_folder = TestFolder("treasure-cli-");
    m_dataFile = m_folder / "KDATA000.12T";
    m_tables = LoadedTables(edition());
    m_original = SampleEditData(*m_tables, edition());
    WriteBytes(m_dataFile, m_original);
}

void CliTest::TearDown() {
    // With an error code remove_all reports failure without throwing, so a folder that cannot be
    // removed does not fail the test.
    std::error_code ec;
    fs::remove_all(m_folder, ec);
}

int CliTest::runOnFile(const std::string &command, std::vector<std::string> rest) {
    std::vector<std::string> words = {command, "--edition", editionWord(), m_dataFile.string()};
    words.insert(words.end(), rest.begin(), rest.end());
    return run(words);
}

std::string
CliTest::savedByEditor(const std::function<void(TreasureTable &, const CodeTables &)> &edit) {
    // Starts from the bytes kept in memory, not from the data file, so it can be called before or
    // after a command has changed that file.
    const fs::path copy = m_folder / "expected.12T";
    WriteBytes(copy, m_original);
    EditDataFile file(copy);
    TreasureTable table;
    const std::shared_ptr<const CodeTables> editorTables = LoadedTables(edition());
    EXPECT_TRUE(file.LoadTreasureTable(*editorTables, edition(), table).ok());
    edit(table, *editorTables);
    EXPECT_TRUE(file.SaveTreasureTable(table).ok());
    return ReadBytes(copy);
}

} // namespace treasure::cli::testing
