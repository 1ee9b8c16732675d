#include "cli_fixture.h"
#include "pictures/archive_writer.h"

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
        prefix = folder / "prefix";
        fs::create_directories(prefix / "dosdevices");
        fs::create_directories(prefix / "drive_c");
        fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
        const bool japanese = edition() == Edition::Japanese;
        const std::string key = japanese ? "Nobunaga12PK" : "Nobunaga12PK Tc";
        WriteBytes(prefix / "user.reg",
                   "WINE REGISTRY Version 2\n"
                   ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\n\n"
                   "[Software\\\\KOEI\\\\" +
                       key +
                       "\\\\Install] 1700000000\n"
                       "\"InstallInfo\"=\"C:\\\\Games\\\\N12\\\\\"\n\n"
                       "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell "
                       "Folders] 1700000000\n"
                       "\"Personal\"=\"C:\\\\users\\\\me\\\\Documents\"\n");
        const fs::path setData = prefix / "drive_c/users/me/Documents/KOEI" /
                                 (japanese ? "Nobunaga12" : "Nobunaga12 Tc") / "EDIT/SETDATA";
        fs::create_directories(setData);
        fs::copy_file(dataFile, setData / "KDATA000.12T");
        fs::create_directories(prefix / "drive_c/Games/N12/Grp");
        const auto archive = WritePictureArchive({MakeArchivePicture(1, 1, {0x123456})});
        WriteBytes(prefix / "drive_c/Games/N12/Grp/KAhou.N12",
                   std::string(archive.begin(), archive.end()));
    }

    fs::path prefix;
};

TEST_P(Locate, FindsTheFilesAsTheEditorDoes) {
    ASSERT_EQ(runOnFile("list"), 0) << err;
    const std::string listed = out;

    const ScopedWinePrefix scoped(prefix);
    ASSERT_EQ(run({"list", "--edition", editionWord(), "--locate"}), 0) << err;
    EXPECT_EQ(out, listed);
    ASSERT_EQ(run({"pictures", "--edition", editionWord(), "--locate", (folder / "png").string()}),
              0)
        << err;
    EXPECT_TRUE(fs::exists(folder / "png" / "0000.png"));

    // No game in the registry: said, and nothing is done.
    WriteBytes(prefix / "user.reg", "WINE REGISTRY Version 2\n");
    EXPECT_EQ(run({"pictures", "--edition", editionWord(), "--locate", (folder / "none").string()}),
              1);
    EXPECT_NE(err.find("install folder is not in the registry"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(folder / "none"));
}

INSTANTIATE_TEST_SUITE_P(Editions, Locate, ::testing::Values(Edition::Japanese, Edition::Chinese),
                         EditionName);

} // namespace
} // namespace treasure::cli::testing
