// The demo tool as run.sh and a user call it: its words, its exit codes, and that
// nothing but a real prefix argument makes it write.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MakeDemoProgram : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() /
                   ("treasure-make-demo-test-" +
                    std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "work");
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Runs in an empty folder of its own, so that any folder the program makes shows.
    int run(const std::string &arguments) {
        const std::string command = "cd '" + (m_folder / "work").string() + "' && '" +
                                    TREASURE_MAKE_DEMO_PROGRAM + "' " + arguments + " >'" +
                                    (m_folder / "out.txt").string() + "' 2>'" +
                                    (m_folder / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        m_out = ReadText(m_folder / "out.txt");
        m_err = ReadText(m_folder / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    bool workIsEmpty() const { return fs::is_empty(m_folder / "work"); }

    fs::path m_folder;
    std::string m_out;
    std::string m_err;
};

TEST_F(MakeDemoProgram, HelpAndUsageErrorsWriteNothing) {
    struct Case {
        const char *arguments;
        int exitCode;
        const char *shown; // in the standard output for help, else in the error output
    };
    const Case cases[] = {
        {"--help", 0, "Usage:"},          {"-h", 0, "PREFIX"},          {"", 2, "PREFIX"},
        {"--force prefix", 2, "--force"}, {"prefix extra", 2, "extra"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(run(c.arguments), c.exitCode) << m_err;
        const std::string &shown = c.exitCode == 0 ? m_out : m_err;
        EXPECT_NE(shown.find(c.shown), std::string::npos) << shown;
        if (c.exitCode != 0) {
            EXPECT_NE(m_err.find("--help"), std::string::npos) << m_err;
        }
        EXPECT_TRUE(workIsEmpty());
    }
}

TEST_F(MakeDemoProgram, WritesThePrefixItIsGivenAndRefusesAForeignOne) {
    EXPECT_EQ(run("demo"), 0) << m_err;
    EXPECT_TRUE(fs::is_regular_file(m_folder / "work" / "demo" / "user.reg"));
    EXPECT_EQ(run("demo"), 0) << m_err; // its own prefix is written anew

    const fs::path foreign = m_folder / "work" / "foreign";
    fs::create_directories(foreign);
    std::ofstream(foreign / "user.reg") << "WINE REGISTRY Version 2\n";
    EXPECT_EQ(run("foreign"), 1);
    EXPECT_NE(m_err.find("not a demo prefix"), std::string::npos) << m_err;
    EXPECT_FALSE(fs::exists(foreign / "drive_c"));
}

} // namespace
