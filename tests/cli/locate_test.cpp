#include "cli_fixture.h"
#include "session/remembered_prefixes.h"
#include "support/archive_writer.h"
#include "support/fake_home.h"
#include "support/scoped_environment.h"
#include "support/wine_prefix_builder.h"

#include <optional>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace treasure::cli::testing {
namespace {

// A home of the test's own (HOME leads to it, WINEPREFIX is unset) and a Wine prefix
// beside it that holds the game as the editor finds it: the documents folder and the
// install folder in user.reg, the files below drive_c.
class Locate : public CliTest {
protected:
    void SetUp() override {
        CliTest::SetUp();
        m_home.emplace(m_folder / "home");
        m_env.set("HOME", m_home->root().string()).set("WINEPREFIX", "").set("XDG_CONFIG_HOME", "");
        m_builder.emplace(m_folder / "prefix", "C:\\users\\me\\Documents");
        m_builder->writeRegistry({{edition(), InstallFolder}});
        m_builder->writeEditData(edition(), m_original);
        m_builder->writeArchive(InstallFolder, OnePicture());
    }

    static std::vector<std::uint8_t> OnePicture() {
        return WritePictureArchive({MakeArchivePicture(1, 1, {0x123456})});
    }
    int locate(const std::string &command, std::vector<std::string> rest = {}) {
        std::vector<std::string> words = {command, "--edition", editionWord(), "--locate"};
        words.insert(words.end(), rest.begin(), rest.end());
        return run(words);
    }

    static constexpr const char *InstallFolder = "C:\\Games\\N12\\";
    ScopedEnvironment m_env;
    std::optional<FakeHome> m_home;
    std::optional<WinePrefixBuilder> m_builder;
};

TEST_P(Locate, FindsTheFilesAsTheEditorDoes) {
    ASSERT_EQ(runOnFile("list"), 0) << err;
    const std::string listed = out;

    m_env.set("WINEPREFIX", m_builder->root().string());
    ASSERT_EQ(locate("list"), 0) << err;
    EXPECT_EQ(out, listed);
    ASSERT_EQ(locate("pictures", {(m_folder / "png").string()}), 0) << err;
    EXPECT_TRUE(fs::exists(m_folder / "png" / "0000.png"));

    // The edit-data file alone still marks the prefix; without an install folder in
    // the registry there are no pictures: said, and nothing is done.
    m_builder->writeRegistry({});
    EXPECT_EQ(locate("pictures", {(m_folder / "none").string()}), 4);
    EXPECT_NE(err.find("install folder is not in the registry"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(m_folder / "none"));
}

TEST_P(Locate, FindsEachEditionInASteamDeckHome) {
    ASSERT_EQ(runOnFile("list"), 0) << err;
    const std::string listed = out;

    // Both editions on the Deck, each with its own file and pictures; nothing else.
    for (const SteamGame &game : BuildSteamDeckHome(*m_home, m_folder / "card")) {
        const std::shared_ptr<const CodeTables> own = LoadedTables(game.edition);
        game.prefix.writeEditData(game.edition, SampleEditData(*own, game.edition));
        game.prefix.writeArchive(game.installFolder, OnePicture());
    }
    fs::remove_all(m_builder->root());

    ASSERT_EQ(locate("list"), 0) << err;
    EXPECT_EQ(out, listed);
    ASSERT_EQ(locate("pictures", {(m_folder / "png").string()}), 0) << err;
    EXPECT_TRUE(fs::exists(m_folder / "png" / "0000.png"));
    ASSERT_EQ(locate("export", {"--format", "csv"}), 0) << err;
}

TEST_P(Locate, OfSeveralPrefixesTakesNoneButTheOneNamed) {
    const WinePrefixBuilder bottle =
        m_home->prefix(m_home->path(".local/share/bottles/bottles/Copy"));
    bottle.writeRegistry({{edition(), InstallFolder}});
    bottle.writeEditData(edition(), std::string(m_original.size(), '\0'));
    m_env.set("WINEPREFIX", m_builder->root().string());

    // A code of its own, which scripts tell from a game not found.
    EXPECT_EQ(locate("list"), 5);
    EXPECT_TRUE(out.empty());
    // Each with its editions and what its launcher calls it.
    for (const auto &[prefix, launcher] :
         {std::pair(m_builder->root(), "Wine"), std::pair(bottle.root(), "Bottles: Copy")}) {
        EXPECT_NE(err.find("  " + prefix.string() + " (" + editionWord() + "; " + launcher + ")\n"),
                  std::string::npos)
            << err;
    }
    EXPECT_NE(err.find("--prefix DIR"), std::string::npos) << err;

    ASSERT_EQ(locate("list", {"--prefix", bottle.root().string()}), 0) << err;
    EXPECT_TRUE(out.empty()); // the copy has no treasure
    ASSERT_EQ(locate("list", {"--prefix", m_builder->root().string()}), 0) << err;
    EXPECT_FALSE(out.empty());

    // A prefix named is taken as it is, even one without the game.
    EXPECT_EQ(locate("list", {"--prefix", (m_folder / "nowhere").string()}), 4);
    EXPECT_NE(err.find("documents folder cannot be found"), std::string::npos) << err;
}

TEST_P(Locate, WithoutTheGameNamesEveryPlaceItLooked) {
    fs::remove_all(m_builder->root());
    EXPECT_EQ(locate("list"), 4);
    for (const std::string place :
         {"WINEPREFIX (not set)", "/.wine\n", "/.steam/steam/steamapps/compatdata/*/pfx",
          "/.local/share/bottles/bottles/*", "/.config/lutris/games/*.yml",
          "/.config/heroic/GamesConfig/*.json", "/.PlayOnLinux/wineprefix/*", "/.cxoffice/*",
          "--prefix DIR"}) {
        EXPECT_NE(err.find(place), std::string::npos) << place << " in:\n" << err;
    }
}

// The editor's choice among several prefixes is the tool's too, and the tool says
// which others hold the edition.
TEST_P(Locate, OfSeveralPrefixesTakesTheOneChosenInTheEditor) {
    const WinePrefixBuilder bottle =
        m_home->prefix(m_home->path(".local/share/bottles/bottles/Copy"));
    bottle.writeRegistry({{edition(), InstallFolder}});
    bottle.writeEditData(edition(), std::string(m_original.size(), '\0'));
    m_env.set("WINEPREFIX", m_builder->root().string());
    ASSERT_TRUE(RememberedPrefixes(RememberedPrefixes::DefaultFile())
                    .set(edition(), m_builder->root())
                    .ok());
    EXPECT_EQ(RememberedPrefixes::DefaultFile(),
              m_home->path(".config/treasure-editor/prefixes.conf"));

    ASSERT_EQ(locate("list"), 0) << err;
    EXPECT_FALSE(out.empty());
    EXPECT_NE(err.find("using " + m_builder->root().string() + ", the prefix chosen in the editor"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("  " + bottle.root().string() + " (" + editionWord() + "; Bottles: Copy)\n"),
              std::string::npos)
        << err;

    // A choice of a prefix that no longer holds the game counts for nothing.
    ASSERT_TRUE(RememberedPrefixes(RememberedPrefixes::DefaultFile())
                    .set(edition(), m_folder / "gone")
                    .ok());
    EXPECT_EQ(locate("list"), 5);
    EXPECT_NE(err.find("several Wine prefixes"), std::string::npos) << err;
}

// A file the game has not written yet is an empty table where the game keeps it, but
// only when its folder is there; a file named on the command line must exist.
TEST_P(Locate, AMissingFileIsEmptyOnlyWhereTheGameKeepsIt) {
    m_env.set("WINEPREFIX", m_builder->root().string());
    const fs::path located = m_builder->editDataFile(edition());
    fs::remove(located);
    ASSERT_EQ(locate("list"), 0) << err;
    EXPECT_TRUE(out.empty());
    EXPECT_NE(run({"list", "--edition", editionWord(), located.string()}), 0);
    EXPECT_NE(err.find("is not an edit-data file: no such file"), std::string::npos) << err;

#ifndef _WIN32
    // A drive_c the user may not read is no missing game: said so, with what to do (as
    // an ordinary user).
    const fs::path driveC = m_builder->root() / "drive_c";
    ::chmod(driveC.c_str(), 0700);
    const bool said = HoldsForAnOrdinaryUser([&] {
        return locate("list") == 4 &&
               err.find("give yourself read permission") != std::string::npos;
    });
    ::chmod(driveC.c_str(), 0755);
    EXPECT_TRUE(said);
#endif

    fs::remove_all(located.parent_path());
    EXPECT_EQ(locate("list"), 4);
    EXPECT_NE(err.find("its folder does not exist"), std::string::npos) << err;
}

// With the game found, a treasure may be given any picture its archive holds; with
// only the file named, the pictures every game has and any the table already uses.
TEST_P(Locate, ImportTakesEveryPictureTheArchiveHolds) {
    m_builder->writeArchive(InstallFolder, WritePictureArchive(std::vector<ArchivePicture>(
                                               45, MakeArchivePicture(1, 1, {0x123456}))));
    const fs::path in = m_folder / "in.json";
    const fs::path located = m_builder->editDataFile(edition());
    m_env.set("WINEPREFIX", m_builder->root().string());
    struct Case {
        int picture;
        bool locate;
        bool archive; // with the file named: --archive, the located game's archive
        int exit;
        const char *said;
    };
    const Case cases[] = {
        {45, true, false, 1, "45 is not in the picture archive, which holds 45 pictures"},
        {44, true, false, 0, ""},
        // The located file's record 0 now shows picture 44.
        {45, false, false, 1, "45 is out of range: 0 to 44"},
        // The archive named with the file counts as the located game's does.
        {45, false, true, 1, "45 is not in the picture archive, which holds 45 pictures"},
        {-1, true, false, 1, "-1 is out of range: pictures begin at 0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.picture);
        std::vector<std::string> onFile = {"import", "--edition", editionWord(), located.string(),
                                           in.string()};
        if (c.archive)
            onFile.insert(onFile.end(),
                          {"--archive", m_builder->archiveFile(InstallFolder).string()});
        WriteBytes(in, R"([{"index": 0, "enabled": 1, "name": "村正", "biography": "名刀。",
            "category": 8, "grade": 10, "origin": 0, "tactic": 34, "picture": )" +
                           std::to_string(c.picture) + "}]");
        const int exit = c.locate ? locate("import", {in.string()}) : run(onFile);
        EXPECT_EQ(exit, c.exit) << err;
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
    }
    EXPECT_EQ(ReadBytes(located)[HeaderSize + TreasureRecord::PictureOffset], '\x2C');
}

INSTANTIATE_TEST_SUITE_P(Editions, Locate, ::testing::Values(Edition::Japanese, Edition::Chinese),
                         EditionName);

} // namespace
} // namespace treasure::cli::testing
