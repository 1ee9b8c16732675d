// `picture set` and `picture used`: the round trip through `pictures` changes nothing,
// a replacement changes only its picture, and bad input writes nothing, with the exit
// codes of the other writing commands.
#include "cli_fixture.h"
#include "data/file_lock.h"
#include "support/archive_writer.h"

#include <optional>
#include <sstream>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace treasure::cli::testing {
namespace {

// Three pictures, the middle one stored with rows longer than shown and more rows.
std::vector<ArchivePicture> ThreePictures() {
    // Each row of shapes gives the width and height shown, then the row length and rows stored.
    // Only picture 1 differs between the two: it shows 4 x 3 out of a stored 6 x 5, so two columns
    // and two rows are hidden.
    std::vector<ArchivePicture> pictures;
    const int shapes[3][4] = {{3, 2, 3, 2}, {4, 3, 6, 5}, {5, 5, 5, 5}};
    for (int k = 0; k < 3; ++k) {
        ArchivePicture picture;
        picture.displayWidth = shapes[k][0];
        picture.displayHeight = shapes[k][1];
        picture.rowLength = shapes[k][2];
        picture.storedRows = shapes[k][3];
        // The pixel count comes from the stored shape, not the shown one, so hidden pixels get
        // values too. Each value carries the picture number in bits 16 to 23 and i * 3 in the low
        // byte under a fixed top byte: pixel 8 of picture 1 is 0x5A010018. A pixel moved, taken
        // from another picture or stripped of its top byte therefore shows up in a byte
        // comparison.
        for (int i = 0; i < picture.rowLength * picture.storedRows; ++i)
            picture.pixels.push_back(0x5A000000u | std::uint32_t(k) << 16 | std::uint32_t(i * 3));
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

// The write callback for stb_image_write, whose context is the std::string to fill. It appends
// because the writer may hand over its output in several pieces.
void AppendBytes(void *context, void *data, int size) {
    static_cast<std::string *>(context)->append(static_cast<const char *>(data),
                                                static_cast<std::size_t>(size));
}

// A PNG of one colour.
std::string SolidPng(int width, int height, std::uint8_t red) {
    std::vector<std::uint8_t> rgb(std::size_t(width * height) * 3);
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = red;
        rgb[i + 1] = 0x40;
        rgb[i + 2] = 0x80;
    }
    std::string png;
    // The last argument is the row stride in bytes: rows are packed without padding, so it is
    // width * 3.
    stbi_write_png_to_func(AppendBytes, &png, width, height, 3, rgb.data(), width * 3);
    return png;
}

// Every test starts from a freshly written archive of ThreePictures, and m_original keeps its
// exact bytes as the measure of what a command changed.
class PictureSet : public ::testing::Test, protected CliRunner {
protected:
    void SetUp() override {
        m_folder = TestFolder("treasure-cli-");
        m_archive = m_folder / "KAhou.N12";
        const std::vector<std::uint8_t> bytes = WritePictureArchive(ThreePictures());
        m_original.assign(bytes.begin(), bytes.end());
        WriteBytes(m_archive, m_original);
    }
    // The read-only test takes the write permission away, so it is given back before the folder is
    // removed. The error_code overloads keep a failed cleanup from throwing out of TearDown.
    void TearDown() override {
        std::error_code ec;
        fs::permissions(m_archive, fs::perms::owner_write, fs::perm_options::add, ec);
        fs::remove_all(m_folder, ec);
    }
    // Runs `picture set` on the fixture's archive, with the further options in rest placed last,
    // and returns the exit code. The tests then read the messages from out and err.
    int set(const std::string &number, const fs::path &image, std::vector<std::string> rest = {}) {
        std::vector<std::string> words = {"picture",      "set",       number,
                                          image.string(), "--archive", m_archive.string()};
        words.insert(words.end(), rest.begin(), rest.end());
        return run(words);
    }
    // Writes the bytes as a file in the test folder and returns its path, whether or not they form
    // an image; the bad-input cases rely on that.
    fs::path image(const std::string &name, const std::string &bytes) const {
        WriteBytes(m_folder / name, bytes);
        return m_folder / name;
    }
    fs::path backup() const {
        // The += operator appends text without a separator, giving KAhou.N12.bak beside the
        // archive, where /= would name an entry below it.
        fs::path path = m_archive;
        path += ".bak";
        return path;
    }

    fs::path m_folder;
    fs::path m_archive;
    std::string m_original;
};

TEST_F(PictureSet, EveryPictureWrittenOutAndTakenBackChangesNotAByte) {
    ASSERT_EQ(run({"pictures", m_archive.string(), (m_folder / "out").string()}), 0) << err;
    for (const char *name : {"0000.png", "0001.png", "0002.png"}) {
        SCOPED_TRACE(name);
        // Character 3 of the file name is the last digit of the four, so "0002.png" goes back into
        // picture 2.
        ASSERT_EQ(set(std::string(1, name[3]), m_folder / "out" / name), 0) << err;
        EXPECT_NE(out.find("taken pixel for pixel"), std::string::npos) << out;
        EXPECT_NE(out.find("no changes"), std::string::npos) << out;
        EXPECT_TRUE(SameBytes(ReadBytes(m_archive), m_original));
    }
    // No backup may appear either, since a replacement that changes nothing is not written at all.
    EXPECT_FALSE(fs::exists(backup()));
}

TEST_F(PictureSet, AnImageOfAnotherSizeChangesOnlyTheColoursOfThatPicturesPixelsShown) {
    for (const std::vector<std::string> &mode :
         {std::vector<std::string>{}, {"--fit"}, {"--crop"}}) {
        SCOPED_TRACE(mode.empty() ? "default" : mode.front());
        // Each mode starts again from the original archive and without the backup of the mode
        // before; otherwise the backup check at the end could pass on an old file.
        WriteBytes(m_archive, m_original);
        fs::remove(backup());
        ASSERT_EQ(set("1", image("big.png", SolidPng(40, 20, 0xC0)), mode), 0) << err;
        EXPECT_NE(out.find("saved \"" + m_archive.string() + "\": picture 1 replaced"),
                  std::string::npos)
            << out;
        const std::string written = ReadBytes(m_archive);
        // The sizes must agree before the loop below indexes both strings with one position.
        ASSERT_EQ(written.size(), m_original.size());
        // Picture 1's pixels start after the header, the index of 3 and picture 0.
        const std::size_t block = 12 + 3 * 20 + (22 + 3 * 2 * 4) + 22;
        for (std::size_t at = 0; at < written.size(); ++at) {
            // For bytes before the block this subtraction wraps around, which does no harm because
            // shownColour tests at >= block first. The block starts at byte 140; its rows are 6
            // pixels long, of which the first 4 columns of the first 3 rows are shown, and the
            // fourth byte of a pixel is not colour. Byte 156 is pixel 4, in a hidden column, so it
            // must keep its value.
            const std::size_t pixel = (at - block) / 4;
            const bool shownColour =
                at >= block && pixel < 3 * 6 && pixel % 6 < 4 && (at - block) % 4 < 3;
            if (!shownColour) {
                ASSERT_EQ(written[at], m_original[at]) << at;
            }
        }
        // The middle of the picture shows the image, whatever the mode.
        const std::size_t middle = block + (1 * 6 + 2) * 4;
        // Pixels are stored blue first, so red is at offset 2 and blue at offset 0. The pixel
        // checked is in row 1, column 2, at byte 172, and must hold the red 0xC0 and blue 0x80
        // that SolidPng wrote.
        EXPECT_EQ(std::uint8_t(written[middle + 2]), 0xC0);
        EXPECT_EQ(std::uint8_t(written[middle]), 0x80);
        EXPECT_TRUE(SameBytes(ReadBytes(backup()), m_original));
    }
}

TEST_F(PictureSet, ADryRunSaysWhatWouldChangeAndWritesNothing) {
    ASSERT_EQ(set("2", image("new.png", SolidPng(5, 5, 1)), {"--dry-run"}), 0) << err;
    EXPECT_NE(out.find("picture 2 (5 x 5): "), std::string::npos) << out;
    EXPECT_NE(out.find("dry run:"), std::string::npos) << out;
    EXPECT_TRUE(SameBytes(ReadBytes(m_archive), m_original));
    // A dry run leaves no lock file behind either.
    EXPECT_FALSE(fs::exists(FileLock::LockPathFor(m_archive)));
}

TEST_F(PictureSet, BadInputIsNamedAndNothingIsWritten) {
    struct Case {
        const char *name;
        // The command line is built by a function so that an image a case needs is written only
        // when that case runs.
        std::function<std::vector<std::string>()> words;
        int exitCode;
        std::string message;
    };
    // Used by all cases that work on the fixture's own archive; the last case spells out its words
    // because it names another one.
    const auto setWords = [&](const std::string &number, const fs::path &picture) {
        return std::vector<std::string>{"picture",        "set",       number,
                                        picture.string(), "--archive", m_archive.string()};
    };
    const fs::path good = image("good.png", SolidPng(3, 2, 9));
    // A BMP that claims to be 20000 pixels wide.
    std::string huge;
    std::vector<std::uint8_t> pixel = {0, 0, 0};
    stbi_write_bmp_to_func(AppendBytes, &huge, 1, 1, 3, pixel.data());
    // Bytes 18 to 21 of a BMP hold the width, low byte first. The real width is 1, so the upper
    // two bytes are already zero, and 0x20, 0x4E make 0x4E20 = 20000, above the limit of 16384.
    // The file itself stays tiny, with only the header claiming the size.
    huge[18] = 0x20;
    huge[19] = 0x4E;
    const Case cases[] = {
        {"an image that is not there", [&] { return setWords("0", m_folder / "none.png"); }, 1,
         "none.png\" cannot be read: "},
        {"a file that is no image",
         [&] { return setWords("0", image("notes.png", "not an image")); }, 1,
         "cannot be read as an image (PNG, JPEG or BMP)"},
        {"a huge image", [&] { return setWords("0", image("huge.png", huge)); }, 1,
         "larger than an image may be (16384 pixels a side"},
        {"a picture past the last", [&] { return setWords("3", good); }, 1,
         "picture 3 does not exist; the archive holds pictures 0 to 2"},
        {"no number", [&] { return setWords("two", good); }, 2, "N is the number of a picture"},
        {"fit and crop",
         [&] {
             auto words = setWords("0", good);
             words.insert(words.end(), {"--fit", "--crop"});
             return words;
         },
         2, "--fit excludes --crop"},
        {"an archive that is not there",
         [&] {
             return std::vector<std::string>{"picture",   "set",
                                             "0",         good.string(),
                                             "--archive", (m_folder / "none.N12").string()};
         },
         1, "none.N12"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Exit code 1 stands for input that cannot be used and 2 for a command line that is wrong
        // in itself, such as a word where the number belongs or two options that exclude each
        // other.
        EXPECT_EQ(run(c.words()), c.exitCode) << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_TRUE(SameBytes(ReadBytes(m_archive), m_original));
        EXPECT_FALSE(fs::exists(backup()));
    }
}

TEST_F(PictureSet, ADamagedArchiveIsNeverWritten) {
    // Picture 2 claims more stored rows than the file holds.
    std::string damaged = m_original;
    // Picture 2's block starts at 12 + 60 + 46 + 142 = 260, and its stored row count is 16 bytes
    // into it. A claim of 100 rows of 5 pixels would need 2000 bytes, while 100 follow the block's
    // 22-byte header.
    const std::size_t third = 12 + 3 * 20 + (22 + 3 * 2 * 4) + (22 + 6 * 5 * 4);
    damaged[third + 16] = 100;
    WriteBytes(m_archive, damaged);
    // The replacement is for picture 0, which is intact, yet the command refuses: damage in one
    // picture stops a write to any other.
    EXPECT_EQ(set("0", image("good.png", SolidPng(3, 2, 9))), 1);
    EXPECT_NE(err.find("picture 2: its pixel block"), std::string::npos) << err;
    EXPECT_TRUE(SameBytes(ReadBytes(m_archive), damaged));
}

TEST_F(PictureSet, AnotherProgramsChangeMeanwhileIsKeptOrRefusedByPicture) {
    const fs::path picture = image("new.png", SolidPng(3, 2, 9));
    // Byte 94 is the first pixel byte of picture 0, the picture being replaced. Byte 260, computed
    // next, is the first byte of picture 2's block, so a change there belongs to another picture.
    const std::size_t first = 12 + 3 * 20 + 22;
    const std::size_t third = first + 3 * 2 * 4 + 22 + 6 * 5 * 4;
    struct Case {
        const char *name;
        std::size_t changed; // the byte another program changes meanwhile
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {"another picture", third, 0, "and another program's changes to other pictures kept"},
        {"the same picture", first, 3, "changed the same picture 0 as this one"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(m_archive, m_original);
        fs::remove(backup());
        std::string theirs = m_original;
        theirs[c.changed] = '\x77';
        // Plays the other program, rewriting the archive after the command has read it and before
        // it writes. The time stamp is moved two seconds on so that it differs even where file
        // times are coarse. The function holds theirs by reference, so it has to be set anew on
        // each pass.
        betweenReadAndWrite = [&] {
            const auto time = fs::last_write_time(m_archive);
            WriteBytes(m_archive, theirs);
            fs::last_write_time(m_archive, time + std::chrono::seconds(2));
        };
        EXPECT_EQ(set("0", picture), c.exitCode) << err;
        // A successful save reports on the standard output, a refusal on the error output.
        EXPECT_NE((c.exitCode == 0 ? out : err).find(c.message), std::string::npos) << out << err;
        const std::string now = ReadBytes(m_archive);
        // The other program's byte must survive in both cases, whether the changes are merged or
        // the command gives up.
        EXPECT_EQ(now[c.changed], '\x77');
        if (c.exitCode == 0) {
            // Offset 2 is the red of picture 0's first pixel, so 9 shows that the new image
            // arrived along with the other change.
            EXPECT_EQ(std::uint8_t(now[first + 2]), 9);
            // The backup holds what the save replaced, which is the other program's version and
            // not the one first read.
            EXPECT_TRUE(SameBytes(ReadBytes(backup()), theirs));
        } else {
            EXPECT_TRUE(SameBytes(now, theirs));
        }
    }
}

#ifndef _WIN32
TEST_F(PictureSet, AnArchiveThatMayNotBeWrittenIsNotWritten) {
    // Without an option fs::permissions replaces the whole mode, so nobody keeps the right to
    // write; TearDown restores it for the owner.
    fs::permissions(m_archive,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(set("0", image("good.png", SolidPng(3, 2, 9))), 4);
    EXPECT_NE(err.find("marked read-only"), std::string::npos) << err;
    EXPECT_TRUE(SameBytes(ReadBytes(m_archive), m_original));
}
#endif

// Adds a picture archive to the edit-data file that CliTest prepares, and runs each test once per
// edition.
class PictureUsed : public CliTest {
protected:
    // "picture VERB --edition xx FILE" and the rest.
    int runPicture(const std::string &verb, std::vector<std::string> rest) {
        std::vector<std::string> words = {"picture", verb, "--edition", editionWord(),
                                          m_dataFile.string()};
        words.insert(words.end(), rest.begin(), rest.end());
        return run(words);
    }

    void SetUp() override {
        // The base class has to run first, because it sets up m_folder, in which the archive is
        // written.
        CliTest::SetUp();
        m_archive = m_folder / "KAhou.N12";
        const std::vector<std::uint8_t> bytes = WritePictureArchive(ThreePictures());
        WriteBytes(m_archive, std::string(bytes.begin(), bytes.end()));
    }
    fs::path m_archive;
};

TEST_P(PictureUsed, ListsEveryPictureWithTheTreasuresThatShowIt) {
    // The sample's treasures 0 and 4 show picture 3, treasure 1 picture 38.
    std::vector<ArchivePicture> five = ThreePictures();
    // Two copies of picture 0 become pictures 3 and 4. Now 3 is both present and used, 4 is
    // present but unused, and 38 is still past the end.
    five.push_back(five.front());
    five.push_back(five.front());
    const std::vector<std::uint8_t> bytes = WritePictureArchive(five);
    WriteBytes(m_archive, std::string(bytes.begin(), bytes.end()));

    ASSERT_EQ(runPicture("used", {"--archive", m_archive.string()}), 0) << err;
    // Each line holds the picture, the number of treasures showing it, then index and name of
    // each. Picture 38 keeps its line although the archive lacks it, and the command still exits
    // with 0.
    EXPECT_EQ(out, "0\t0\n1\t0\n2\t0\n3\t2\t0 村正\t4 刀\n4\t0\n38\t1\t1 茶碗\n");
    EXPECT_NE(err.find("picture 38 is not in the archive (it holds pictures 0 to 4)"),
              std::string::npos)
        << err;

    // Without an archive the number of pictures is unknown, so pictures with a count of 0 cannot
    // be listed.
    ASSERT_EQ(runPicture("used", {}), 0) << err;
    EXPECT_EQ(out, "3\t2\t0 村正\t4 刀\n38\t1\t1 茶碗\n");
    EXPECT_NE(err.find("only the pictures treasures use are listed"), std::string::npos) << err;
}

TEST_P(PictureUsed, SetWithTheEditDataFileNamesTheTreasuresThatShowThePicture) {
    WriteBytes(m_folder / "new.png", SolidPng(3, 2, 9));
    ASSERT_EQ(runPicture("set", {"0", (m_folder / "new.png").string(), "--archive",
                                 m_archive.string(), "--dry-run"}),
              0)
        << err;
    // The sample's treasures show only pictures 3 and 38, so picture 0 has no user to name.
    EXPECT_NE(out.find("no treasure uses it"), std::string::npos) << out;
    // FILE alone does not say which archive to write.
    EXPECT_EQ(runPicture("set", {"0", (m_folder / "new.png").string()}), 2);
    EXPECT_NE(err.find("give --archive ARCHIVE with FILE"), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(Editions, PictureUsed,
                         ::testing::Values(Edition::Japanese, Edition::Chinese), EditionName);

} // namespace
} // namespace treasure::cli::testing
