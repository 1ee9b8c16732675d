#include "location/install_folder.h"
#include "support/wine_prefix_builder.h"

#include <gtest/gtest.h>
#include <random>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace treasure {
namespace {

namespace fs = std::filesystem;

// Without an install folder in the registry the game is looked for where its start
// message says: the folder it was started from, then the program's own.
class InstallFolder : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = fs::temp_directory_path() /
                 ("treasure-install-" + std::to_string(std::random_device{}()));
        fs::create_directories(m_root);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    // A game's folder with its archive at `relative`.
    fs::path game(const char *name, const char *relative = "Grp/KAhou.N12") const {
        const fs::path folder = m_root / name;
        WriteFileBytes(folder / relative, std::string_view("archive"));
        return folder;
    }

    fs::path m_root;
};

TEST_F(InstallFolder, TakesTheFirstFolderThatHoldsTheArchive) {
    const fs::path current = game("current");
    const fs::path program = game("program");
    const fs::path empty = m_root / "empty";
    fs::create_directories(empty);
    struct Case {
        const char *what;
        fs::path current, program;
        std::optional<fs::path> found;
    };
    const Case cases[] = {
        {"both hold it: the current folder", current, program, current},
        {"only the program's", empty, program, program},
        {"only the current", current, empty, current},
        {"neither", empty, empty, std::nullopt},
        {"unknown folders", {}, {}, std::nullopt},
        {"the current folder unknown", {}, program, program},
        {"folders that do not exist", m_root / "gone", m_root / "gone", std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FindInstallFolder({c.current, c.program}), c.found) << c.what;
    }
    EXPECT_EQ(FindInstallFolder({}), std::nullopt);
    // The archive's file where it is, else by the game's own name for it.
    EXPECT_EQ(ArchiveIn(program), program / "Grp" / "KAhou.N12");
    EXPECT_EQ(ArchiveIn(empty), empty / "Grp" / "KAhou.N12");
}

TEST_F(InstallFolder, TheArchiveIsMatchedAsWindowsMatchesNames) {
    // The archive found is the file at `relative` (by whatever case Windows gives it).
    const auto finds = [&](const char *name, const char *relative) {
        const std::optional<fs::path> found = ArchiveInFolder(game(name, relative));
        std::error_code ec;
        return found && fs::equivalent(*found, m_root / name / relative, ec);
    };
    EXPECT_TRUE(finds("exact", "Grp/KAhou.N12"));
    // A game folder copied from a Windows drive keeps whatever case it had there.
    EXPECT_TRUE(finds("upper", "GRP/KAHOU.N12"));
    EXPECT_TRUE(finds("lower", "grp/kahou.n12"));

    // What only has the archive's name is none.
    fs::create_directories(m_root / "folder/Grp/KAhou.N12");
    EXPECT_EQ(ArchiveInFolder(m_root / "folder"), std::nullopt);
    EXPECT_EQ(ArchiveInFolder(game("elsewhere", "KAhou.N12")), std::nullopt);
    EXPECT_EQ(ArchiveInFolder(game("other", "Grp/KAhou.N11")), std::nullopt);
#ifndef _WIN32
    fs::create_directories(m_root / "pipe/Grp");
    ASSERT_EQ(mkfifo((m_root / "pipe/Grp/KAhou.N12").c_str(), 0600), 0);
    EXPECT_EQ(ArchiveInFolder(m_root / "pipe"), std::nullopt);
#endif
}

} // namespace
} // namespace treasure
