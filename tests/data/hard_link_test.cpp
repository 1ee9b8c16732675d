// The names of one edit-data file: a second name (a hard link), which a save would
// split from it, is counted by the file system itself; on Windows too, where the C
// runtime's stat says one name for every file.
#include "data/edit_data_file.h"
#include "data_fixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <system_error>

namespace treasure {
namespace {

namespace fs = std::filesystem;
using namespace treasure::testing;

// A folder of the test's own, removed however the test ends.
struct OwnFolder {
    OwnFolder() {
        std::random_device rd;
        path = fs::temp_directory_path() /
               ("treasure-names-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~OwnFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

TEST(EditDataFileNames, ASecondNameIsCountedAndNamedBeforeASaveSplitsThem) {
    const OwnFolder folder;
    const fs::path file = folder.path / "KDATA000.12T";
    WriteFile(file, Bytes(16, 0));
    EXPECT_EQ(EditDataFile(file).hardLinkCount(), 1u);
    EXPECT_FALSE(EditDataFile(file).hardLinkWarning());
    // Nothing there: no names to count, nothing to say.
    EXPECT_EQ(EditDataFile(folder.path / "missing").hardLinkCount(), 0u);
    EXPECT_FALSE(EditDataFile(folder.path / "missing").hardLinkWarning());

    fs::create_hard_link(file, folder.path / "second name");
    const EditDataFile linked(file);
    EXPECT_EQ(linked.hardLinkCount(), 2u);
    const std::optional<std::string> warning = linked.hardLinkWarning();
    ASSERT_TRUE(warning);
    EXPECT_NE(warning->find("2 names"), std::string::npos) << *warning;
}

} // namespace
} // namespace treasure
