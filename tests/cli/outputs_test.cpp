/*
 * Runs the pictures and export commands against output names that are already taken or reserved,
 * then inspects the folder itself as well as the exit code. The fixture adds one file with known
 * text beside the edit-data file; the tests plant links to either, run a command and compare the
 * bytes afterwards. Names that belong to the edit-data file and its companions must be refused
 * with exit code 2 and nothing created or removed.
 */
#include "cli_fixture.h"
#include "support/archive_writer.h"

#include <sys/stat.h>

namespace treasure::cli::testing {
namespace {

// What the tool writes goes where its name says and nowhere else: a link planted at
// that name is replaced, and whatever the link points at keeps its bytes.
class Outputs : public CliTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, since m_folder is used right after it.
        CliTest::SetUp();
        m_victim = m_folder / "victim";
        WriteBytes(m_victim, "not to be written over");
    }

    fs::path m_victim;
};

TEST_P(Outputs, PicturesReplaceLinksPlantedInTheFolderAndLeaveTheirTargets) {
    // Three pictures give 0000.png to 0002.png, one for each link planted below.
    const std::vector<std::uint8_t> archive = WritePictureArchive(
        {MakeArchivePicture(1, 1, {0xFF0000}), MakeArchivePicture(1, 1, {0x00FF00}),
         MakeArchivePicture(1, 1, {0x0000FF})});
    WriteBytes(m_folder / "KAhou.N12", std::string(archive.begin(), archive.end()));
    // Hides the fixture's captured output of the same name: in this test, out is a folder.
    const fs::path out = m_folder / "out";
    fs::create_directory(out);
    fs::create_symlink(m_victim, out / "0000.png");
    fs::create_symlink(m_dataFile, out / "0001.png");
    // A hard link has no target to follow: opening this name and truncating it would change the
    // victim's own bytes.
    fs::create_hard_link(m_victim, out / "0002.png");

    ASSERT_EQ(run({"pictures", (m_folder / "KAhou.N12").string(), out.string()}), 0) << err;
    EXPECT_EQ(ReadBytes(m_victim), "not to be written over");
    EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), m_original));
    for (const char *name : {"0000.png", "0001.png", "0002.png"}) {
        SCOPED_TRACE(name);
        // symlink_status does not follow links, so a link left in place would show as a symlink
        // here.
        EXPECT_EQ(fs::symlink_status(out / name).type(), fs::file_type::regular);
        // A 0002.png still shared with the victim would count 2.
        EXPECT_EQ(fs::hard_link_count(out / name), 1u);
        // A PNG begins with the byte 0x89; the letters are bytes 1 to 3.
        EXPECT_EQ(ReadBytes(out / name).substr(1, 3), "PNG");
    }
    // Nothing of the writing is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 3);
}

TEST_P(Outputs, AnExportReplacesALinkAndKeepsTheModeOfAFileItReplaces) {
    fs::create_symlink(m_victim, m_folder / "linked.json");
    ASSERT_EQ(runOnFile("export", {"-o", (m_folder / "linked.json").string()}), 0) << err;
    EXPECT_EQ(ReadBytes(m_victim), "not to be written over");
    EXPECT_EQ(fs::symlink_status(m_folder / "linked.json").type(), fs::file_type::regular);
    EXPECT_EQ(ReadBytes(m_folder / "linked.json").substr(0, 1), "[");

    WriteBytes(m_folder / "private.json", "old");
    // Owner-only access differs from the mode a new file usually gets, so a replacement that did
    // not carry the mode over would show.
    fs::permissions(m_folder / "private.json", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(runOnFile("export", {"-o", (m_folder / "private.json").string()}), 0) << err;
    EXPECT_EQ(fs::status(m_folder / "private.json").permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadBytes(m_folder / "private.json").substr(0, 1), "[");
}

TEST_P(Outputs, AnExportNeverTakesTheNameOfTheEditDataFileOrItsCopies) {
    fs::create_directory(m_folder / "sub");
    fs::create_symlink(m_dataFile, m_folder / "to-data.json");
    struct Case {
        fs::path output;
        const char *role;
    };
    const Case cases[] = {
        {m_dataFile, "is the edit-data file"},
        {m_folder / "to-data.json", "is the edit-data file"},
        {m_folder / "KDATA000.12T.bak", "is a backup of the edit-data file"},
        {m_folder / "sub" / ".." / "KDATA000.12T.bak.3", "is a backup of the edit-data file"},
        {m_folder / "KDATA000.12T.bak.9", "is a backup of the edit-data file"},
        {m_folder / "KDATA000.12T.lock", "is the lock of the edit-data file"},
        {m_folder / "KDATA000.12T.0123abcd.tmp", "is a temporary file of a save"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.output.string());
        // Taken without following links, so that to-data.json counts as itself.
        const bool existed = fs::exists(fs::symlink_status(c.output));
        // The command line asks for what must not be: a usage error.
        EXPECT_EQ(runOnFile("export", {"-o", c.output.string()}), 2);
        EXPECT_NE(err.find(c.role), std::string::npos) << err;
        EXPECT_EQ(fs::exists(fs::symlink_status(c.output)), existed);
        EXPECT_TRUE(SameBytes(ReadBytes(m_dataFile), m_original));
    }
    // A name that only begins like them is the user's to take.
    EXPECT_EQ(runOnFile("export", {"-o", (m_folder / "KDATA000.12T.bak.json").string()}), 0) << err;
}

// With a single edition, each test above runs once.
INSTANTIATE_TEST_SUITE_P(Editions, Outputs, ::testing::Values(Edition::Japanese), EditionName);

} // namespace
} // namespace treasure::cli::testing
