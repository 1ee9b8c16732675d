#include "location/prefix_discovery.h"
#include "location/windows_location.h"
#include "support/scoped_environment.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace treasure {
namespace {

// What scripts/test.d/30-windows.sh puts into the registry of its Wine prefix before it
// runs these tests; the texts are built by the same loops there.
constexpr std::string_view TestKey = "Software\\TreasureEditorTest";

std::string TwoDigits(int i) {
    return (i < 10 ? "0" : "") + std::to_string(i);
}

// Longer than the 200 bytes the editor once allowed, in any code page.
std::string LongText() {
    std::string text = "D:\\遊戲";
    for (int i = 1; i <= 20; ++i) {
        text += "\\寶物 測試 フォルダー " + TwoDigits(i);
    }
    return text;
}

std::string LongDocumentsFolder() {
    std::string text = "C:\\users\\Public\\寶物文件";
    for (int i = 1; i <= 10; ++i) {
        text += "\\資料夾 測試 長い名前 " + TwoDigits(i);
    }
    return text;
}

class WindowsRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        if (!m_location.ReadRegistryString(HkeyCurrentUser, TestKey, "LongText").empty()) {
            return;
        }
        // The test step says it set the values: then their absence is a failure.
        const char *prepared = std::getenv("TREASURE_WINDOWS_REGISTRY");
        if (prepared != nullptr && std::strcmp(prepared, "1") == 0) {
            FAIL() << "the test step's registry values are missing";
        }
        GTEST_SKIP() << "the registry values of scripts/test.d/30-windows.sh are not set";
    }

    WindowsLocation m_location;
};

TEST_F(WindowsRegistry, ReadsTextsWholeAndOnlyTexts) {
    EXPECT_EQ(m_location.ReadRegistryString(HkeyCurrentUser, TestKey, "LongText"), LongText());
    EXPECT_GT(LongText().size(), 200u);
    // Names compare without regard to case.
    EXPECT_EQ(
        m_location.ReadRegistryString(HkeyCurrentUser, "SOFTWARE\\treasureeditortest", "longtext"),
        LongText());
    struct Case {
        std::string_view key;
        std::string_view value;
        std::string_view text;
    };
    const Case cases[] = {
        {TestKey, "Expand", "%USERPROFILE%\\Games\\"}, // unexpanded
        {TestKey, "Empty", ""},
        {TestKey, "Number", ""}, // a DWORD: no text
        {TestKey, "Missing", ""},
        {"Software\\TreasureEditorTest\\Nowhere", "LongText", ""},
        {"", "LongText", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(m_location.ReadRegistryString(HkeyCurrentUser, c.key, c.value), c.text)
            << c.key << " / " << c.value;
    }
    EXPECT_EQ(m_location.ReadRegistryString(0x12345, TestKey, "LongText"), "");
}

TEST_F(WindowsRegistry, LocatesBothEditionsThroughTheWindowsApi) {
    const auto location = CreatePlatformLocation();

    const GamePaths chinese = LocateGame(*location, Edition::Chinese);
    EXPECT_EQ(chinese.documentsFolder, LongDocumentsFolder());
    EXPECT_EQ(chinese.EditDataPath,
              LongDocumentsFolder() + "\\KOEI\\Nobunaga12 Tc\\EDIT\\SETDATA\\KDATA000.12T");
    EXPECT_EQ(chinese.InstallFolder, "D:\\遊戲\\寶物 測試");
    EXPECT_EQ(chinese.archivePath, "D:\\遊戲\\寶物 測試\\Grp\\KAhou.N12");
    // The path holds the characters themselves, not their ANSI code page bytes.
    EXPECT_EQ(chinese.archiveFile.wstring(), L"D:\\遊戲\\寶物 測試\\Grp\\KAhou.N12");

    const GamePaths japanese = LocateGame(*location, Edition::Japanese);
    EXPECT_EQ(japanese.archivePath, "C:\\Games\\Nobunaga12PK\\Grp\\KAhou.N12");
}

// scripts/test.d/30-windows.sh makes its prefix for a user with a Chinese name, so
// that every test of files under Wine (the saves' lock and atomic replace, the
// watcher, the temporary folders) works below C:\users\李四. This checks that the
// run really is there, and that the profile folder reaches the program as characters.
TEST(WindowsUser, ProfileAndTemporaryFolderCarryTheChineseUserName) {
    // Both as the system keeps them, in UTF-16: no code page in between.
    const wchar_t *expected = _wgetenv(L"TREASURE_WINDOWS_USER");
    if (expected == nullptr || *expected == L'\0')
        GTEST_SKIP() << "TREASURE_WINDOWS_USER is not set by the test step";
    const wchar_t *profile = _wgetenv(L"USERPROFILE");
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(std::filesystem::path(profile).filename() == std::filesystem::path(expected));
    // The temporary folder lies in the profile.
    const std::wstring temporary = std::filesystem::temp_directory_path().wstring();
    EXPECT_EQ(temporary.rfind(profile, 0), 0u);
}

// A Windows program run by Wine sees the Linux environment, HOME and WINEPREFIX
// included; their paths are no folders of Windows, and no search for prefixes starts
// from them.
TEST(SearchHome, IsEmptyOnWindows) {
    ScopedEnvironment env;
    env.set("HOME", "/home/player").set("WINEPREFIX", "/home/player/.wine");
    const SearchHome home = SearchHome::FromEnvironment();
    EXPECT_TRUE(home.home.empty());
    EXPECT_TRUE(home.winePrefix.empty());
    EXPECT_TRUE(FindGamePrefixes(home).prefixes.empty());
}

} // namespace
} // namespace treasure
