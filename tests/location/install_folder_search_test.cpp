#include "location/install_folder_search.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace treasure {
namespace {

namespace fs = std::filesystem;

// A folder of the test's own, removed afterwards.
class Folders : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("install-folder-" + std::to_string(std::random_device{}()));
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path game(const std::string &name) {
        const fs::path folder = root / name;
        fs::create_directories(folder / "Grp");
        std::ofstream(folder / "Grp" / "KAhou.N12") << "archive";
        return folder;
    }

    fs::path root;
};

// The current folder first, then the program's: the first that holds the archive,
// whatever else the others hold.
TEST_F(Folders, TakesTheFirstThatHoldsTheArchive) {
    const fs::path current = game("current");
    const fs::path program = game("program");
    EXPECT_EQ(FindInstallFolder({current, program}), current);
    EXPECT_EQ(FindInstallFolder({root / "elsewhere", program}), program);
    EXPECT_EQ(ArchiveIn(program), program / "Grp" / "KAhou.N12");
}

TEST_F(Folders, NeedsTheArchiveAsAFile) {
    // A folder of the archive's name, a Grp folder without the archive, a folder that
    // is not there, an empty path (a program folder the system did not give).
    fs::create_directories(root / "folderInstead" / "Grp" / "KAhou.N12");
    fs::create_directories(root / "noArchive" / "Grp");
    EXPECT_EQ(FindInstallFolder(
                  {root / "folderInstead", root / "noArchive", root / "missing", fs::path(), root}),
              std::nullopt);
    EXPECT_EQ(FindInstallFolder({}), std::nullopt);
}

} // namespace
} // namespace treasure
