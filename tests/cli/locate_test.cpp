#include "cli_fixture.h"
#include "support/archive_writer.h"
#include "support/wine_prefix_builder.h"

#include <cstdlib>
#include <optional>

namespace treasure::cli::testing {
namespace {

// Points WINEPREFIX at a prefix for one test and restores it afterwards.
class ScopedWinePrefix {
public:
    explicit ScopedWinePrefix(const fs::path &prefix) {
        if (const char *old = std::getenv("WINEPREFIX"))
            m_old = old;
        setenv("WINEPREFIX", prefix.c_str(), 1);
    }
    ~ScopedWinePrefix() {
        m_old ? setenv("WINEPREFIX", m_old->c_str(), 1) : unsetenv("WINEPREFIX");
    }

private:
    std::optional<std::string> m_old;
};

// A Wine prefix that holds the game as the editor finds it: the documents folder and
// the install folder in user.reg, the files below drive_c.
class Locate : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        builder.emplace(folder / "prefix", "C:\\users\\me\\Documents");
        builder->writeRegistry({{edition(), InstallFolder}});
        builder->writeEditData(edition(), original);
        builder->writeArchive(InstallFolder,
                              WritePictureArchive({MakeArchivePicture(1, 1, {0x123456})}));
    }

    static constexpr const char *InstallFolder = "C:\\Games\\N12\\";
    std::optional<WinePrefixBuilder> builder;
};

TEST_P(Locate, FindsTheFilesAsTheEditorDoes) {
    ASSERT_EQ(runOnFile("list"), 0) << err;
    const std::string listed = out;

    const ScopedWinePrefix scoped(builder->root());
    ASSERT_EQ(run({"list", "--edition", editionWord(), "--locate"}), 0) << err;
    EXPECT_EQ(out, listed);
    ASSERT_EQ(run({"pictures", "--edition", editionWord(), "--locate", (folder / "png").string()}),
              0)
        << err;
    EXPECT_TRUE(fs::exists(folder / "png" / "0000.png"));

    // No game in the registry: said, and nothing is done.
    builder->writeRegistry({});
    EXPECT_EQ(run({"pictures", "--edition", editionWord(), "--locate", (folder / "none").string()}),
              1);
    EXPECT_NE(err.find("install folder is not in the registry"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(folder / "none"));
}

INSTANTIATE_TEST_SUITE_P(Editions, Locate, ::testing::Values(Edition::Japanese, Edition::Chinese),
                         EditionName);

} // namespace
} // namespace treasure::cli::testing
