/*
 * Builds archives in memory with WritePictureArchive, damages or reshapes them where needed, and
 * checks what PictureArchive reports and decodes. Most pictures come from PatternPicture, whose
 * pixels name their own picture, column and row, so ExpectPicture can work out the right value for
 * each place without a stored sample. The first tests load bytes directly; those on the
 * ArchiveFile fixture write the bytes to a scratch folder and go through Open. Error cases also
 * check that the archive is still usable, or still closed, afterwards.
 */
#include "archive_fixture.h"
#include "pictures/picture_archive.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace treasure {
namespace {

using test::PatternPicture;
using test::PatternPixel;

// The alpha bits. ExpectPicture puts them in place of the pattern's 0x5A top byte.
constexpr std::uint32_t Opaque = 0xFF000000u;

// Checks every pixel of a decoded picture: stored (x, y) for x < shownColumns, the
// background elsewhere.
void ExpectPicture(const DecodedPicture &picture, int number, int width, int height,
                   int shownColumns, std::uint32_t background) {
    // An ASSERT leaves only this helper, not the test that called it. The size checks come first
    // because the loop indexes pixels by width and height and would read past the end of a shorter
    // vector.
    ASSERT_EQ(picture.width, width);
    ASSERT_EQ(picture.height, height);
    ASSERT_EQ(picture.pixels.size(), std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Picture 1 at x 2, y 3 is stored as 0x5A010302 and must decode to 0xFF010302: the low
            // three bytes stay, the top one is replaced.
            const std::uint32_t expected =
                x < shownColumns ? (PatternPixel(number, x, y) & 0xFFFFFFu) | Opaque : background;
            // Stops at the first wrong pixel, so a flipped picture gives one message and not
            // thousands.
            ASSERT_EQ(picture.pixels[std::size_t(y) * width + x], expected)
                << "picture " << number << " at (" << x << ", " << y << ")";
        }
}

TEST(PictureArchive, IndexIsReadFromOffsetTwelveWhateverTheUninterpretedBytes) {
    auto bytes = WritePictureArchive(
        {PatternPicture(0, 2, 2), PatternPicture(1, 3, 1), PatternPicture(2, 1, 4)});
    // Bytes 4 to 7 are left alone because they hold the picture count; the index starts right
    // after byte 11.
    for (std::size_t at : {0, 1, 2, 3, 8, 9, 10, 11})
        bytes[at] = 0xFF;

    PictureArchive archive;
    ASSERT_TRUE(archive.LoadFromBytes(bytes).ok());
    EXPECT_TRUE(archive.isOpen());
    ASSERT_EQ(archive.PictureCount(), 3);
    // The expected offsets are read from the raw bytes. An index entry is 20 bytes long with the
    // offset in its last four, so that of picture 0 is at 12 + 16 = 28 and that of picture 1 at
    // 48.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(archive.PictureOffset(k), test::GetInt32(bytes, test::IndexOffsetAt(k)));
    // The first picture's data follows the three index entries directly, at byte 72.
    EXPECT_EQ(archive.PictureOffset(0), 12 + 3 * 20);
    // A number on either side of the valid 0 to 2 gives -1 and not an error object.
    EXPECT_EQ(archive.PictureOffset(-1), -1);
    EXPECT_EQ(archive.PictureOffset(3), -1);
}

// Pictures of differing sizes, each decoded after a differently sized one, come out
// whole and upright: nothing of an earlier draw's size may leak into the next.
TEST(PictureArchive, PicturesOfDifferentSizesDecodeUprightAndWhole) {
    // Large and small, wide and tall alternate. All sides stay below 256, where the pattern's
    // one-byte coordinates would start to repeat.
    const std::vector<std::pair<int, int>> sizes = {{96, 96}, {3, 2},   {100, 120}, {1, 7},
                                                    {7, 1},   {95, 95}, {1, 1},     {200, 40}};
    std::vector<ArchivePicture> pictures;
    for (std::size_t k = 0; k < sizes.size(); ++k)
        pictures.push_back(PatternPicture(int(k), sizes[k].first, sizes[k].second));
    PictureArchive archive;
    ASSERT_TRUE(archive.LoadFromBytes(WritePictureArchive(pictures)).ok());

    // The second pass decodes picture 0 after the 200 by 40 one, an order the first pass cannot
    // give, and shows that decoding twice gives the same result.
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t k = 0; k < sizes.size(); ++k) {
            auto picture = archive.DecodePicture(int(k));
            ASSERT_TRUE(picture.ok()) << picture.error().message;
            const auto [w, h] = sizes[k];
            ExpectPicture(*picture, int(k), w, h, w, 0xFFFFFFFF);
        }
}

// One picture whose stored shape differs from its display size, with the background asked for and
// the one that must appear in the pixels.
struct StoredShapeCase {
    const char *name;
    std::int32_t displayWidth, displayHeight, rowLength, storedRows;
    std::uint32_t background;
    std::uint32_t expectedBackground;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const StoredShapeCase &c, std::ostream *os) {
    *os << c.name;
}

class StoredShape : public ::testing::TestWithParam<StoredShapeCase> {};

TEST_P(StoredShape, ShowsTheStoredPixelsInsideDisplaySizeAndBackgroundBeyondRowLength) {
    const auto &c = GetParam();
    PictureArchive archive;
    // The picture under test is number 1, behind a small one, so its header and pixels must be
    // found through the index and not at the start of the data.
    ASSERT_TRUE(archive
                    .LoadFromBytes(WritePictureArchive(
                        {PatternPicture(0, 2, 2), PatternPicture(1, c.displayWidth, c.displayHeight,
                                                                 c.rowLength, c.storedRows)}))
                    .ok());
    auto header = archive.ReadHeader(1);
    ASSERT_TRUE(header.ok()) << header.error().message;
    // The header gives the stored shape as written; cutting to the display size shows only in the
    // decoded picture.
    EXPECT_EQ(header->RowLength, c.rowLength);
    EXPECT_EQ(header->StoredRows, c.storedRows);

    auto picture = archive.DecodePicture(1, c.background);
    ASSERT_TRUE(picture.ok()) << picture.error().message;
    // With row length 4 and display width 6, columns 0 to 3 are stored pixels and 4 and 5 are
    // background. With row length 7 and width 3, all three columns are stored pixels.
    ExpectPicture(*picture, 1, c.displayWidth, c.displayHeight,
                  std::min(c.rowLength, c.displayWidth), c.expectedBackground);
}

// GoogleTest builds the test names from the case names, so these must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    PictureArchive, StoredShape,
    ::testing::Values(StoredShapeCase{"RowLengthBeyondDisplayWidthIsCut", 3, 4, 7, 4, 0xFFFFFFFF,
                                      0xFFFFFFFF},
                      StoredShapeCase{"RowLengthShortOfDisplayWidthShowsBackground", 6, 3, 4, 3,
                                      0xFF102030, 0xFF102030},
                      StoredShapeCase{"BackgroundIsMadeOpaque", 5, 2, 2, 2, 0x00ABCDEF, 0xFFABCDEF},
                      StoredShapeCase{"OnlyTheFirstDisplayHeightRowsAreShown", 4, 2, 4, 9,
                                      0xFFFFFFFF, 0xFFFFFFFF},
                      StoredShapeCase{"AllThreeDifferences", 5, 3, 8, 6, 0xFF000000, 0xFF000000}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PictureArchive, NumbersOutOfRangeAreErrorsAndLeaveThePicturesUsable) {
    PictureArchive archive;
    ASSERT_TRUE(
        archive
            .LoadFromBytes(WritePictureArchive({PatternPicture(0, 2, 3), PatternPicture(1, 4, 1)}))
            .ok());
    // Two pictures make 0 and 1 valid: -1 and 2 are the nearest misses, and the extremes would
    // show an offset calculation done before the range check.
    for (std::int32_t number : {-1, 2, INT_MIN, INT_MAX}) {
        auto picture = archive.DecodePicture(number);
        ASSERT_FALSE(picture.ok()) << number;
        EXPECT_NE(
            picture.error().message.find("picture " + std::to_string(number) + " does not exist"),
            std::string::npos)
            << picture.error().message;
        EXPECT_FALSE(archive.ReadHeader(number).ok());
    }
    // Checked before the next line dereferences a result, which needs a successful decode.
    ASSERT_TRUE(archive.DecodePicture(1).ok());
    ExpectPicture(*archive.DecodePicture(1), 1, 4, 1, 4, 0xFFFFFFFF);
}

TEST(PictureArchive, BeforeLoadingNothingIsThere) {
    PictureArchive archive;
    EXPECT_FALSE(archive.isOpen());
    EXPECT_EQ(archive.PictureCount(), 0);
    EXPECT_EQ(archive.PictureOffset(0), -1);
    auto picture = archive.DecodePicture(0);
    ASSERT_FALSE(picture.ok());
    EXPECT_NE(picture.error().message.find("no picture archive is open"), std::string::npos);
}

TEST(PictureArchive, MovedArchiveKeepsItsPictures) {
    PictureArchive first;
    ASSERT_TRUE(first.LoadFromBytes(WritePictureArchive({PatternPicture(0, 3, 3)})).ok());
    // Only the target is used from here on; nothing is expected of the source after the move.
    PictureArchive second = std::move(first);
    ASSERT_TRUE(second.DecodePicture(0).ok());
    ExpectPicture(*second.DecodePicture(0), 0, 3, 3, 3, 0xFFFFFFFF);
}

// Gives each test a scratch folder named after it, so tests of this fixture do not meet each
// other's files.
class ArchiveFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The system's own name of the folder: GoogleTest's is in the ANSI code page.
        m_folder = std::filesystem::temp_directory_path() /
                   ("pictures-" +
                    std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that ended before TearDown may have left, so that files expected to be
        // absent really are.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override {
        // Never throws: a leftover scratch folder is no reason to fail a test.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // Binary mode keeps Windows from widening 0x0A bytes into line breaks. The stream closes on
    // return, so the file is complete when the caller opens the path.
    std::filesystem::path write(const std::filesystem::path &name,
                                const std::vector<std::uint8_t> &bytes) {
        const auto path = m_folder / name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }

    std::filesystem::path m_folder;
};

TEST_F(ArchiveFile, LoadsFromAFileWithAnyNameAndReadsEachPictureWhenDecoded) {
    // A name outside the ANSI code page must not stop the load or its messages.
    const auto path = write(std::filesystem::path(u8"宝物.N12"),
                            WritePictureArchive({PatternPicture(0, 5, 4), PatternPicture(1, 2, 6),
                                                 PatternPicture(2, 96, 96)}));
    PictureArchive archive;
    auto error = archive.Open(path);
    ASSERT_TRUE(error.ok()) << error.error().message;
    EXPECT_EQ(archive.PictureCount(), 3);
    // Out of order and with a repeat, so a decode that relied on the file position left by the one
    // before would fail.
    for (int k : {2, 0, 1, 2}) {
        auto picture = archive.DecodePicture(k);
        ASSERT_TRUE(picture.ok()) << picture.error().message;
        const int w = k == 0 ? 5 : k == 1 ? 2 : 96;
        const int h = k == 0 ? 4 : k == 1 ? 6 : 96;
        ExpectPicture(*picture, k, w, h, w, 0xFFFFFFFF);
    }
    auto missing = archive.DecodePicture(3);
    ASSERT_FALSE(missing.ok());
    // The escaped bytes are the UTF-8 form of the file name above: messages carry the path as
    // UTF-8 whatever the system's code page.
    EXPECT_NE(missing.error().message.find("\xE5\xAE\x9D\xE7\x89\xA9.N12"), std::string::npos)
        << missing.error().message;
}

TEST_F(ArchiveFile, MissingFileOrFolderIsAnErrorNamingThePath) {
    // The first path lacks only the file, the second its folder as well.
    for (const auto &path : {m_folder / "KAhou.N12", m_folder / "Grp" / "KAhou.N12"}) {
        PictureArchive archive;
        auto error = archive.Open(path);
        ASSERT_FALSE(error.ok());
        EXPECT_NE(error.error().message.find(path.filename().string()), std::string::npos)
            << error.error().message;
        EXPECT_FALSE(archive.isOpen());
        EXPECT_EQ(archive.PictureCount(), 0);
        // Opening strictly for reading creates nothing.
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

TEST_F(ArchiveFile, FailedLoadKeepsTheArchiveAlreadyOpen) {
    PictureArchive archive;
    ASSERT_TRUE(
        archive.Open(write("good.N12", WritePictureArchive({PatternPicture(0, 2, 2)}))).ok());
    // An archive of no pictures is well formed to the writer, yet loading it counts as a failure.
    auto empty = WritePictureArchive({});
    EXPECT_FALSE(archive.Open(write("empty.N12", empty)).ok());
    EXPECT_FALSE(archive.Open(m_folder / "absent.N12").ok());
    // A folder in place of a file must also fail without touching the open archive.
    EXPECT_FALSE(archive.Open(m_folder).ok());
    ASSERT_EQ(archive.PictureCount(), 1);
    // Decoding shows that the pixel data is still within reach, not just the old count.
    EXPECT_TRUE(archive.DecodePicture(0).ok());
}

} // namespace
} // namespace treasure
