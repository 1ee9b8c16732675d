// Runs the built program itself, copied with the code tables into a folder of its
// own, so that finding its folder, its command line and its exit codes are tested as
// a user meets them.
#include "cli/command_line.h"
#include "cli/import_source.h"
#include "cli_fixture.h"
#include "codec/code_tables.h"
#include "location/utf16.h"

#include <cstdlib>

#ifdef _WIN32
#include "common/system_error_text.h"

#include <process.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/wait.h>
#endif

namespace treasure::cli::testing {
namespace {

#ifdef _WIN32
constexpr const char *ProgramName = "treasure-cli.exe";
constexpr const char *ChangeFolder = "cd /d ";
std::string Quoted(const std::string &word) {
    return '"' + word + '"';
}
#else
constexpr const char *ProgramName = "treasure-cli";
constexpr const char *ChangeFolder = "cd ";
std::string Quoted(const std::string &word) {
    return '\'' + word + '\'';
}
#endif

// Runs a shell command given as UTF-8 and returns the program's exit code. Windows
// gets it in UTF-16, so that no character depends on the ANSI code page.
int RunShell(const std::string &command) {
#ifdef _WIN32
    const std::u16string wide = Utf8ToUtf16(command);
    return _wsystem(reinterpret_cast<const wchar_t *>(wide.c_str()));
#else
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

class Program : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        m_programFolder = m_folder / "bin";
        fs::create_directories(m_programFolder);
        const fs::path program = PathFromUtf8(TREASURE_CLI_PROGRAM);
        fs::copy_file(program, m_programFolder / ProgramName);
#ifdef _WIN32
        // Built against Qt, the program links the compiler's runtime DLLs, which the
        // build puts beside it as the zip does: they travel with it.
        for (const auto &entry : fs::directory_iterator(program.parent_path()))
            if (entry.path().extension() == ".dll" &&
                entry.path().filename().string().rfind("lib", 0) == 0)
                fs::copy_file(entry.path(), m_programFolder / entry.path().filename());
#endif
        for (const char *name : {GbknFileName, JisnFileName, GbFileName, Big5FileName})
            fs::copy_file(TablesFolder() / name, m_programFolder / name);
    }

    // Runs from another folder, so only the program's own folder can supply the tables.
    int runProgram(const std::vector<std::string> &words) {
        std::string command = ChangeFolder + Quoted(PathToUtf8(m_folder)) + " && " +
                              Quoted(PathToUtf8(m_programFolder / ProgramName));
        for (const std::string &word : words)
            command += ' ' + Quoted(word);
        command += " >out.txt 2>err.txt";
        const int code = RunShell(command);
        out = ReadBytes(m_folder / "out.txt");
        err = ReadBytes(m_folder / "err.txt");
        return code;
    }

    fs::path m_programFolder;
};

TEST_P(Program, ListsFromItsOwnFolderAndExitsWithTheDocumentedCodes) {
    const std::vector<std::string> list = {"list", "--edition", editionWord(), "KDATA000.12T"};
    EXPECT_EQ(runProgram(list), 0) << err;
    EXPECT_EQ(out.substr(0, out.find('\t')), "0");
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3);

    EXPECT_EQ(runProgram({"list"}), 2);
    EXPECT_NE(err.find("--edition"), std::string::npos) << err;
    EXPECT_EQ(runProgram({"export", "--help"}), 0);
    EXPECT_NE(out.find("Usage: treasure-cli export"), std::string::npos);

    // The edition's second table gone: named, and nothing is done.
    const char *table = edition() == Edition::Japanese ? JisnFileName : Big5FileName;
    fs::remove(m_programFolder / table);
    EXPECT_EQ(runProgram(list), 1);
    EXPECT_NE(err.find(table), std::string::npos) << err;
    EXPECT_TRUE(out.empty()) << out;

    // A short table would convert names into zero bytes: refused the same way.
    WriteBytes(m_programFolder / table, "\x01\x02");
    EXPECT_EQ(runProgram(list), 1);
    EXPECT_NE(err.find(table), std::string::npos) << err;
}

// Traditional Chinese, kana and Hangul together: no single ANSI code page holds them
// all, so a name passed through one would arrive with question marks.
TEST_P(Program, NamesInAnyScriptReachTheProgramAndItsMessagesIntact) {
    const std::string copyFolder = "寶物 データ 보물";
    const fs::path copy = m_folder / PathFromUtf8(copyFolder) / "KDATA000.12T";
    fs::create_directories(copy.parent_path());
    fs::copy_file(m_dataFile, copy);

    EXPECT_EQ(runProgram({"list", "--edition", editionWord(), PathToUtf8(copy)}), 0) << err;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3) << out;
    EXPECT_NE(out.find("村正"), std::string::npos) << out;

    const std::string exported = copyFolder + "/출력.csv";
    EXPECT_EQ(runProgram({"export", "--edition", editionWord(), PathToUtf8(copy), "--format", "csv",
                          "-o", exported}),
              0)
        << err;
    EXPECT_NE(ReadBytes(m_folder / PathFromUtf8(exported)).find("村正"), std::string::npos);

    const std::string missing = copyFolder + "/없음.12T";
    EXPECT_EQ(runProgram({"list", "--edition", editionWord(), missing}), 4);
    EXPECT_NE(err.find("없음.12T\" is not an edit-data file"), std::string::npos) << err;
    EXPECT_TRUE(SameBytes(ReadBytes(copy), m_original));
}

// Where each line of the program's output ends: "\n" on Linux, "\r\n" exactly once on
// Windows, whatever the line is (a listed treasure, a CSV record with its own CR LF, a
// message with the system's words for a failure).
::testing::AssertionResult EndsLinesAsThePlatform(const std::string &output) {
    for (std::size_t i = output.find('\n'); i != std::string::npos; i = output.find('\n', i + 1)) {
#ifdef _WIN32
        const bool once = i >= 1 && output[i - 1] == '\r' && (i < 2 || output[i - 2] != '\r');
#else
        const bool once = true;
#endif
        if (!once)
            return ::testing::AssertionFailure()
                   << "the line end at byte " << i << " is not one CR LF: "
                   << ::testing::PrintToString(output.substr(i >= 20 ? i - 20 : 0, 22));
    }
    return ::testing::AssertionSuccess();
}

TEST_P(Program, EndsEveryLineOnceAsThePlatformDoes) {
    EXPECT_EQ(runProgram({"list", "--edition", editionWord(), "KDATA000.12T"}), 0) << err;
#ifdef _WIN32
    EXPECT_EQ(std::count(out.begin(), out.end(), '\r'), 3) << out;
#endif
    EXPECT_TRUE(EndsLinesAsThePlatform(out));

    // CSV on the standard output is the same bytes as CSV written into a file: its
    // records end in CR LF as RFC 4180 wants, once.
    EXPECT_EQ(runProgram({"export", "--edition", editionWord(), "KDATA000.12T", "--format", "csv",
                          "-o", "out.csv"}),
              0)
        << err;
    EXPECT_EQ(runProgram({"export", "--edition", editionWord(), "KDATA000.12T", "--format", "csv"}),
              0)
        << err;
    EXPECT_TRUE(SameBytes(out, ReadBytes(m_folder / "out.csv")));
    EXPECT_TRUE(EndsLinesAsThePlatform(out));

    EXPECT_EQ(runProgram({"export", "--help"}), 0);
    EXPECT_TRUE(EndsLinesAsThePlatform(out));
    EXPECT_EQ(runProgram({"list"}), 2);
    EXPECT_TRUE(EndsLinesAsThePlatform(err));
}

#ifdef _WIN32
// Another program holds the file open for reading and lets nobody write it (as the
// game may): the import is refused with the system's own words for it, which
// Windows gives in the user's language and the program prints as UTF-8, its line
// ending as every other line.
TEST_P(Program, SaysInUtf8WhyWindowsRefusesTheFile) {
    WriteBytes(m_folder / "in.csv", "index,name\n0,刀\n");
    const HANDLE holder = CreateFileW(m_dataFile.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    const int code = runProgram({"import", "--edition", editionWord(), "KDATA000.12T", "in.csv"});
    CloseHandle(holder);
    EXPECT_EQ(code, 4) << err;
    const std::string reason = SystemErrorText(ERROR_SHARING_VIOLATION);
    EXPECT_NE(err.find("(" + reason + ")"), std::string::npos) << err << "\nreason: " << reason;
    EXPECT_TRUE(EndsLinesAsThePlatform(err));
    EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), m_original));
}
#endif

#ifndef _WIN32
// A cell as large as an import may be is refused within the memory the limits allow,
// not with many times its size: the program gets 256 MiB of address space.
TEST_P(Program, ACellOfMegabytesIsRefusedWithinBoundedMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers reserve more address space than the limit";
#endif
    struct Case {
        const char *name;
        std::string content;
        const char *says;
    };
    const std::string cell(MaxImportBytes - 64, 'a');
    const Case cases[] = {
        {"in.csv", "index,name\r\n0," + cell + "\r\n",
         "in.csv, line 2: a field of more than 4096 bytes"},
        {"in.json", "[{\"index\": 0, \"name\": \"" + cell + "\"}]",
         "in.json, row 1: a field of more than 4096 bytes"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(m_folder / c.name, c.content);
        const std::string command =
            std::string("ulimit -v 262144 && ") + ChangeFolder + Quoted(PathToUtf8(m_folder)) +
            " && " + Quoted(PathToUtf8(m_programFolder / ProgramName)) + " import --edition " +
            editionWord() + " KDATA000.12T " + c.name + " >out.txt 2>err.txt";
        EXPECT_EQ(RunShell(command), ExitBadData);
        err = ReadBytes(m_folder / "err.txt");
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), m_original));
    }
}
#endif

INSTANTIATE_TEST_SUITE_P(Editions, Program, ::testing::Values(Edition::Japanese, Edition::Chinese),
                         EditionName);

} // namespace
} // namespace treasure::cli::testing
