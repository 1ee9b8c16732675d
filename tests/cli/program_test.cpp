// Runs the built program itself, copied with the code tables into a folder of its
// own, so that finding its folder and its exit codes are tested as a user meets them.
#include "cli_fixture.h"
#include "codec/code_tables.h"

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace treasure::cli::testing {
namespace {

class Program : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        programFolder = folder / "bin";
        fs::create_directories(programFolder);
        fs::copy_file(TREASURE_CLI_PROGRAM, programFolder / "treasure-cli");
        for (const char *name : {GbknFileName, JisnFileName, GbFileName, Big5FileName})
            fs::copy_file(TablesFolder() / name, programFolder / name);
    }

    // Runs from another folder, so only the program's own folder can supply the tables.
    int runProgram(const std::string &arguments) {
        const std::string command = "cd '" + folder.string() + "' && '" +
                                    (programFolder / "treasure-cli").string() + "' " + arguments +
                                    " >out.txt 2>err.txt";
        const int status = std::system(command.c_str());
        out = ReadBytes(folder / "out.txt");
        err = ReadBytes(folder / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path programFolder;
};

TEST_P(Program, ListsFromItsOwnFolderAndExitsWithTheDocumentedCodes) {
    const std::string file = " --edition " + editionWord() + " KDATA000.12T";
    EXPECT_EQ(runProgram("list" + file), 0) << err;
    EXPECT_EQ(out.substr(0, out.find('\t')), "0");
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3);

    EXPECT_EQ(runProgram("list"), 2);
    EXPECT_NE(err.find("--edition"), std::string::npos) << err;
    EXPECT_EQ(runProgram("export --help"), 0);
    EXPECT_NE(out.find("Usage: treasure-cli export"), std::string::npos);

    // The edition's second table gone: named, and nothing is done.
    const char *table = edition() == Edition::Japanese ? JisnFileName : Big5FileName;
    fs::remove(programFolder / table);
    EXPECT_EQ(runProgram("list" + file), 1);
    EXPECT_NE(err.find(table), std::string::npos) << err;
    EXPECT_TRUE(out.empty()) << out;

    // A short table would convert names into zero bytes: refused the same way.
    WriteBytes(programFolder / table, "\x01\x02");
    EXPECT_EQ(runProgram("list" + file), 1);
    EXPECT_NE(err.find(table), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(Editions, Program, ::testing::Values(Edition::Japanese, Edition::Chinese),
                         EditionName);

} // namespace
} // namespace treasure::cli::testing
