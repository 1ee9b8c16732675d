#include "launcher_fixtures.h"
#include "location/wine_location.h"
#include "support/scoped_environment.h"
#include "support/user_reg.h"
#include "support/wine_prefix_builder.h"
#include "wine_registry_fixture.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace treasure {
namespace {

namespace fs = std::filesystem;
using testing::RegistryFile;
using namespace std::string_literals;

fs::path Utf8Path(std::string_view text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

std::string ReadFile(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A Wine prefix as Wine lays it out: user.reg at its root, drive_c, and dosdevices
// links for C: (to drive_c) and D: (to a folder outside the prefix). The game's
// folders and files are in another case than the registry names them, as on a
// Windows drive copied to Linux.
class WinePrefix : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = fs::temp_directory_path() /
                 ("treasure-prefix-" + std::to_string(std::random_device{}()));
        m_prefix.emplace(m_root / "prefix");
        const fs::path driveD = m_root / "d-drive";
        fs::create_directories(driveD);
        m_prefix->linkDrive('d', driveD);

        m_editData = m_prefix->localPath("C:\\users\\ROOT\\documents\\Koei\\nobunaga12\\edit\\"
                                         "setdata\\kdata000.12t");
        m_japaneseArchive = m_prefix->localPath("C:\\GAMES\\nobunaga12pk\\grp\\KAHOU.N12");
        m_chineseArchive = m_prefix->localPath("D:\\遊戲\\寶物 測試\\GRP\\kahou.n12");
        for (const fs::path &file : {m_editData, m_japaneseArchive, m_chineseArchive}) {
            WriteFileBytes(file, std::string_view("x"));
        }
    }
    void TearDown() override { fs::remove_all(m_root); }

    // Puts the registry file a real Wine wrote into the prefix.
    void copyFixture() {
        ASSERT_TRUE(fs::exists(testing::WineFixture())) << testing::FixtureMissing;
        m_prefix->writeRegistryBytes(ReadFile(testing::WineFixture()));
    }

    fs::path drive(char letter) const {
        return m_prefix->root() / "dosdevices" / (std::string(1, letter) + ":");
    }
    fs::path userReg() const { return m_prefix->registryFile(); }

    fs::path m_root;
    std::optional<WinePrefixBuilder> m_prefix;
    fs::path m_editData;
    fs::path m_japaneseArchive;
    fs::path m_chineseArchive;
};

TEST_F(WinePrefix, ReadsTheRegistryOfTheFileARealWineWrote) {
    ASSERT_NO_FATAL_FAILURE(copyFixture());
    const std::string before = ReadFile(userReg());
    WineLocation location(m_prefix->root());

    EXPECT_EQ(location.GetDocumentsFolder(), "C:\\users\\root\\Documents");

    for (const auto &c : testing::FixtureTexts()) {
        EXPECT_EQ(location.ReadRegistryString(HkeyCurrentUser, c.key, c.value), c.text)
            << c.key << " / " << c.value;
    }
    // What is missing or no text reads as empty text.
    EXPECT_EQ(location.ReadRegistryString(HkeyCurrentUser, "Software\\Fixture\\Values", "Number"),
              "");
    EXPECT_EQ(location.ReadRegistryString(HkeyCurrentUser, "Software\\Fixture\\Values", "Missing"),
              "");
    EXPECT_EQ(location.ReadRegistryString(HkeyCurrentUser, "Software\\Fixture\\Nowhere", "Empty"),
              "");
    EXPECT_EQ(location.ReadRegistryString(HkeyCurrentUser, "", "InstallInfo"), "");
    // Only HKEY_CURRENT_USER lives in user.reg.
    EXPECT_EQ(location.ReadRegistryString(0x80000002, "Software\\Fixture\\Values", "Quoted"), "");
    EXPECT_EQ(ReadFile(userReg()), before); // read, never written
}

TEST_F(WinePrefix, LocatesBothEditionsFilesWhateverTheirCase) {
    ASSERT_NO_FATAL_FAILURE(copyFixture());
    WineLocation location(m_prefix->root());

    const GamePaths japanese = LocateGame(location, Edition::Japanese);
    EXPECT_EQ(japanese.EditDataPath,
              "C:\\users\\root\\Documents\\KOEI\\Nobunaga12\\EDIT\\SETDATA\\KDATA000.12T");
    EXPECT_EQ(japanese.archivePath, "C:\\Games\\Nobunaga12PK\\Grp\\KAhou.N12");
    EXPECT_EQ(japanese.editDataFile,
              drive('c') / "users/ROOT/documents/Koei/nobunaga12/edit/setdata/kdata000.12t");
    EXPECT_EQ(japanese.archiveFile, drive('c') / "GAMES/nobunaga12pk/grp/KAHOU.N12");
    EXPECT_TRUE(fs::equivalent(japanese.editDataFile, m_editData));
    EXPECT_TRUE(fs::equivalent(japanese.archiveFile, m_japaneseArchive));

    // The install folder has no final backslash, and its archive is on D:.
    const GamePaths chinese = LocateGame(location, Edition::Chinese);
    EXPECT_EQ(chinese.archivePath, "D:\\遊戲\\寶物 測試\\Grp\\KAhou.N12");
    EXPECT_EQ(chinese.archiveFile, drive('d') / Utf8Path("遊戲/寶物 測試/GRP/kahou.n12"));
    EXPECT_TRUE(fs::equivalent(chinese.archiveFile, m_chineseArchive));
    // No edit-data folder of this edition yet: what exists is matched, the rest kept as
    // the game names it, so the file can still be created where the game looks.
    EXPECT_EQ(chinese.editDataFile,
              drive('c') / "users/ROOT/documents/Koei/Nobunaga12 Tc/EDIT/SETDATA/KDATA000.12T");
}

TEST_F(WinePrefix, MapsWindowsPathsOntoTheDrivesLinks) {
    fs::create_directories(m_prefix->root() / "drive_c/Twins/grp");
    fs::create_directories(m_prefix->root() / "drive_c/Twins/GRP");
    WineLocation location(m_prefix->root());
    struct Case {
        std::string_view windows;
        fs::path local;
    };
    const Case cases[] = {
        {"c:/users/Root/./Temp/../Documents", drive('c') / "users/ROOT/documents"},
        {"C:\\..\\..\\etc\\passwd", drive('c') / "etc/passwd"}, // never above the drive
        {"E:\\Game\\Grp", drive('e') / "Game/Grp"},             // a drive with no link
        {"\\\\?\\D:\\遊戲", drive('d') / Utf8Path("遊戲")},
        {"C:\\Twins\\grp", drive('c') / "Twins/grp"}, // the exact name first
        {"C:\\Twins\\Grp", drive('c') / "Twins/GRP"}, // else the smallest of the matches
        {"C:", drive('c')},
        // Not a drive path: nothing on this machine to name.
        {"", {}},
        {"\\KOEI\\Nobunaga12\\EDIT", {}},
        {"Grp\\KAhou.N12", {}},
        {"\\\\server\\share\\x", {}},
        {std::string_view("C:\\a\0b", 6), {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(location.ToLocalPath(c.windows), c.local) << c.windows;
    }
}

// Whatever state user.reg is in, the answer is a text or empty text, never a crash.
TEST_F(WinePrefix, ReadsEmptyTextFromADamagedRegistryFile) {
    const std::string key = "Software\\\\KOEI\\\\Nobunaga12PK\\\\Install";
    const std::string documents =
        "\n[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders] 1\n";
    struct Case {
        const char *what;
        std::string content;
        std::string_view install;
        std::string_view documents;
    };
    const Case cases[] = {
        {"no file", "", "", ""},
        {"sound",
         RegistryFile("\"InstallInfo\"=\"D:\\\\Game\"", key) + documents +
             "\"Personal\"=\"C:\\\\users\\\\me\\\\Documents\\\\\"",
         "D:\\Game", "C:\\users\\me\\Documents"}, // the final backslash goes
        {"cut line",
         RegistryFile("\"InstallInfo\"=\"D:\\\\Ga", key) + documents + "\"Personal\"=\"C:\\\\us",
         "", ""},
        {"bad escape", RegistryFile("\"InstallInfo\"=\"D:\\Game\"", key), "", ""},
        {"missing header", "[" + key + "] 1\n\"InstallInfo\"=\"D:\\\\Game\"\n", "", ""},
        {"binary junk", "WINE REGISTRY Version 2\n\0\xff[\"\\\x01\n@=hex:\\"s, "", ""},
    };
    for (const Case &c : cases) {
        fs::remove(userReg());
        if (std::string_view(c.what) != "no file") {
            m_prefix->writeRegistryBytes(c.content);
        }
        WineLocation location(m_prefix->root());
        EXPECT_EQ(location.ReadRegistryString(
                      HkeyCurrentUser, "Software\\KOEI\\Nobunaga12PK\\Install", "InstallInfo"),
                  c.install)
            << c.what;
        EXPECT_EQ(location.GetDocumentsFolder(), c.documents) << c.what;
    }

    // Larger than anyone's registry: not read at all.
    m_prefix->writeRegistryBytes(RegistryFile("\"InstallInfo\"=\"D:\\\\Game\"", key));
    fs::resize_file(userReg(), 65 * 1024 * 1024);
    EXPECT_EQ(WineLocation(m_prefix->root())
                  .ReadRegistryString(HkeyCurrentUser, "Software\\KOEI\\Nobunaga12PK\\Install",
                                      "InstallInfo"),
              "");
}

// Wine records the documents folder in "Shell Folders" only once a program has asked
// for it; until then it is found as Wine would make it: from "User Shell Folders", then
// the profile's own folder.
TEST_F(WinePrefix, FindsTheDocumentsFolderAsWineDoes) {
    const std::string shellFolders =
        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
    const std::string userShellFolders =
        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
    struct Case {
        const char *what;
        std::function<void(const WinePrefixBuilder &)> build;
        const char *user; // USER
        std::string documents;
    };
    const auto users = [](const WinePrefixBuilder &prefix, std::vector<std::string> names) {
        for (const std::string &name : names) {
            fs::create_directories(prefix.root() / "drive_c/users" / name / "Documents");
        }
    };
    const std::string fixture = ReadFile(testing::LocationFixture("wine/user-no-personal.reg"));
    ASSERT_NE(fixture.find("%USERPROFILE%\\\\Documents"), std::string::npos);
    const Case cases[] = {
        {"Personal of Shell Folders",
         [&](const WinePrefixBuilder &p) {
             p.writeRegistryBytes(WriteUserReg({{shellFolders, "Personal", "D:\\My Docs\\"}}));
             users(p, {"player"});
         },
         "player", "D:\\My Docs"},
        {"a real Wine's file without it: Personal of User Shell Folders",
         [&](const WinePrefixBuilder &p) {
             p.writeRegistryBytes(fixture);
             fs::create_directories(p.root() / "drive_c/users/player");
         },
         "someone", "C:\\users\\player\\Documents"},
        {"User Shell Folders naming another variable: the profile's own folder",
         [&](const WinePrefixBuilder &p) {
             p.writeRegistryBytes(
                 WriteUserReg({{userShellFolders, "Personal", "%HOMEDRIVE%\\Docs"}}));
             users(p, {"player", "Public"});
         },
         "someone", "C:\\users\\player\\Documents"},
        {"no registry: the running user's profile",
         [&](const WinePrefixBuilder &p) {
             users(p, {"me", "other", "steamuser"});
         },
         "me", "C:\\users\\me\\Documents"},
        {"no registry: Proton's user",
         [&](const WinePrefixBuilder &p) {
             users(p, {"Public", "steamuser", "other"});
         },
         "me", "C:\\users\\steamuser\\Documents"},
        {"no registry, several users and none the running one's",
         [&](const WinePrefixBuilder &p) {
             users(p, {"one", "two"});
         },
         "me", ""},
        {"no registry, a profile without Documents",
         [&](const WinePrefixBuilder &p) {
             fs::create_directories(p.root() / "drive_c/users/player");
         },
         "player", ""},
    };
    int n = 0;
    for (const Case &c : cases) {
        ScopedEnvironment env;
        env.set("USER", c.user);
        const WinePrefixBuilder prefix(m_root / ("case" + std::to_string(n++)));
        c.build(prefix);
        WineLocation location(prefix.root());
        EXPECT_EQ(location.GetDocumentsFolder(), c.documents) << c.what;
    }

    // The edition's file of a prefix whose Shell Folders lack Personal is found.
    ScopedEnvironment env;
    env.set("USER", "player");
    const WinePrefixBuilder prefix(m_root / "older");
    prefix.writeRegistryBytes(fixture);
    fs::create_directories(prefix.root() / "drive_c/users/player");
    WineLocation location(prefix.root());
    const GamePaths paths = LocateGame(location, Edition::Japanese);
    EXPECT_EQ(paths.EditDataPath,
              "C:\\users\\player\\Documents\\KOEI\\Nobunaga12\\EDIT\\SETDATA\\KDATA000.12T");
    EXPECT_EQ(fs::weakly_canonical(paths.editDataFile),
              fs::weakly_canonical(prefix.root() / "drive_c/users/player/Documents/KOEI/"
                                                   "Nobunaga12/EDIT/SETDATA/KDATA000.12T"));
    EXPECT_EQ(paths.InstallFolder, "C:\\Games\\Nobunaga12PK\\");
}

TEST_F(WinePrefix, PlatformLocationTakesWineprefixElseTheHomeFolder) {
    ASSERT_NO_FATAL_FAILURE(copyFixture());
    {
        ScopedEnvironment env;
        env.set("WINEPREFIX", m_prefix->root().string());
        const GamePaths paths = LocateGame(*CreatePlatformLocation(), Edition::Chinese);
        EXPECT_TRUE(fs::equivalent(paths.archiveFile, m_chineseArchive));
    }
    {
        ScopedEnvironment env;
        env.set("WINEPREFIX", "").set("HOME", (m_root / "home").string());
        EXPECT_EQ(WineLocation::DefaultPrefix(), m_root / "home" / ".wine");
    }
    {
        ScopedEnvironment env;
        env.set("WINEPREFIX", "").set("HOME", "");
        EXPECT_TRUE(WineLocation::DefaultPrefix().empty());
    }
    // No prefix at all: nothing is looked up, not even a user.reg in the current folder.
    WineLocation none{fs::path()};
    EXPECT_EQ(none.GetDocumentsFolder(), "");
    EXPECT_EQ(none.ReadRegistryString(HkeyCurrentUser, "Software\\KOEI\\Nobunaga12PK\\Install",
                                      "InstallInfo"),
              "");
    EXPECT_TRUE(none.ToLocalPath("C:\\Games").empty());
}

} // namespace
} // namespace treasure
