#include "session/remembered_prefixes.h"
#include "support/scoped_environment.h"

#include <fstream>
#include <gtest/gtest.h>
#include <random>

namespace treasure {
namespace {

namespace fs = std::filesystem;

class RememberedPrefixesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = fs::temp_directory_path() /
                 ("treasure-choice-" + std::to_string(std::random_device{}()));
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    fs::path m_root;
};

// Each edition keeps its own choice, and a path comes back byte for byte: a byte that
// is not UTF-8, a line break, a backslash, an equals sign.
TEST_F(RememberedPrefixesTest, KeepsEachEditionsPathAsItsBytes) {
    const RememberedPrefixes choices(m_root / "settings" / "prefixes.conf");
    EXPECT_EQ(choices.get(Edition::Japanese), std::nullopt);

    const fs::path odd = "/games/pre\xe9"
                         "fix\\a=b\nc";
#ifndef _WIN32
    ASSERT_TRUE(choices.set(Edition::Japanese, odd).ok());
    EXPECT_EQ(choices.get(Edition::Japanese), std::optional(odd));
#endif
    ASSERT_TRUE(choices.set(Edition::Chinese, "/games/zh").ok());
    ASSERT_TRUE(choices.set(Edition::Chinese, "/games/zh2").ok());
    EXPECT_EQ(choices.get(Edition::Chinese), std::optional(fs::path("/games/zh2")));
#ifndef _WIN32
    EXPECT_EQ(choices.get(Edition::Japanese), std::optional(odd));
#endif
    EXPECT_FALSE(fs::exists(m_root / "settings" / "prefixes.conf.new"));
}

TEST_F(RememberedPrefixesTest, ADamagedOrHugeFileRemembersNothing) {
    fs::create_directories(m_root);
    const RememberedPrefixes choices(m_root / "prefixes.conf");
    {
        std::ofstream out(choices.file(), std::ios::binary);
        out << "ja\nzh=\n\x01\x02";
    }
    EXPECT_EQ(choices.get(Edition::Japanese), std::nullopt);
    EXPECT_EQ(choices.get(Edition::Chinese), std::nullopt);
    {
        std::ofstream out(choices.file(), std::ios::binary);
        out << "ja=/p\n" << std::string(100 * 1024, 'x');
    }
    EXPECT_EQ(choices.get(Edition::Japanese), std::nullopt);
    // A folder in its place: setting says why it cannot, and nothing crashes.
    fs::remove(choices.file());
    fs::create_directories(choices.file());
    EXPECT_FALSE(choices.set(Edition::Japanese, "/p").ok());
}

// Prefixes are chosen and remembered where the game runs in Wine: the file follows
// the desktop's convention for settings there. Windows has no prefixes to remember.
#ifndef _WIN32
TEST(RememberedPrefixesPlace, FollowsXdgConfigHomeElseHome) {
    ScopedEnvironment env;
    env.set("XDG_CONFIG_HOME", "/cfg").set("HOME", "/home/me");
    EXPECT_EQ(RememberedPrefixes::DefaultFile(), fs::path("/cfg/treasure-editor/prefixes.conf"));
    env.set("XDG_CONFIG_HOME", "");
    EXPECT_EQ(RememberedPrefixes::DefaultFile(),
              fs::path("/home/me/.config/treasure-editor/prefixes.conf"));
    env.set("HOME", "");
    EXPECT_EQ(RememberedPrefixes::DefaultFile(), fs::path());
}
#endif

} // namespace
} // namespace treasure
