// Replacing a picture's pixels, on archives of the shapes the reader accepts: only
// the colours of the pixels shown of the picture replaced may change, through the
// whole path a save takes (the changes, the file written, the archive read again).
#include "../data/data_fixture.h"
#include "archive_fixture.h"
#include "pictures/archive_file.h"
#include "pictures/picture_changes.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace treasure {
namespace {

namespace fs = std::filesystem;
using test::PatternPicture;
using testing::Bytes;
using testing::ReadFile;
using testing::WriteFile;

struct ArchiveShape {
    // Becomes the last part of the test's name, so it must be unique among the shapes and hold
    // only letters, digits and underscores.
    const char *name;
    std::vector<ArchivePicture> pictures;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ArchiveShape; without it a failing parameter would be printed as raw bytes.
void PrintTo(const ArchiveShape &shape, std::ostream *os) {
    *os << shape.name;
}

// The optional last two arguments give the stored row length and number of rows where they differ
// from the size shown. A picture of 5, 2, 3, 2 shows five columns but stores three, so columns 3
// and 4 have no bytes to replace.
std::vector<ArchiveShape> Shapes() {
    return {
        {"OneSizeThroughout",
         {PatternPicture(0, 4, 3), PatternPicture(1, 4, 3), PatternPicture(2, 4, 3)}},
        {"RowsLongerThanShown", {PatternPicture(0, 3, 2, 5, 2), PatternPicture(1, 2, 2, 7, 2)}},
        {"MoreRowsStoredThanShown", {PatternPicture(0, 3, 2, 3, 5), PatternPicture(1, 4, 1, 4, 3)}},
        {"RowsShorterThanShown", {PatternPicture(0, 5, 2, 3, 2), PatternPicture(1, 2, 2)}},
        {"EveryDifferenceAndSeveralSizes",
         {PatternPicture(0, 96, 96), PatternPicture(1, 5, 3, 8, 6), PatternPicture(2, 1, 1),
          PatternPicture(3, 7, 2, 4, 9), PatternPicture(4, 94, 96)}},
    };
}

// Pixels no pattern picture holds, different at every place.
DecodedPicture NewPixels(int width, int height) {
    DecodedPicture pixels;
    pixels.width = width;
    pixels.height = height;
    // The masks keep red within 0xC0 to 0xFF and green within 0x80 to 0xFF, so no channel carries
    // into the next however large the picture. Pixel (5, 2) is 0xFFC58233.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.pixels.push_back(0xFF000000u | std::uint32_t(0xC0 + (x & 0x3F)) << 16 |
                                    std::uint32_t(0x80 | (y & 0x7F)) << 8 | 0x33u);
    return pixels;
}

// The file offsets of the colour bytes of picture `number`'s pixels shown.
std::set<std::size_t> ShownColourBytes(const Bytes &archive, int number,
                                       const ArchivePicture &picture) {
    // The index entry holds the offset of the picture's header, and the pixels follow right after
    // that header.
    const std::size_t block = std::size_t(test::GetInt32(archive, test::IndexOffsetAt(number))) +
                              std::size_t(PictureHeaderBytes);
    std::set<std::size_t> offsets;
    // Columns past the end of a stored row have no bytes, while stored pixels past the shown width
    // must keep theirs, so the shorter of the two counts.
    const int columns = std::min(picture.rowLength, picture.displayWidth);
    for (int y = 0; y < picture.displayHeight; ++y)
        for (int x = 0; x < columns; ++x)
            for (std::size_t channel = 0; channel < 3; ++channel)
                offsets.insert(block +
                               (std::size_t(y) * std::size_t(picture.rowLength) + std::size_t(x)) *
                                   StoredPixelBytes +
                               channel);
    return offsets;
}

class Replacement : public testing::TempFolderTest,
                    public ::testing::WithParamInterface<ArchiveShape> {
protected:
    void SetUp() override {
        // The base class goes first because the path below is built from its folder.
        TempFolderTest::SetUp();
        m_path = m_folder / "KAhou.N12";
        m_original = WritePictureArchive(GetParam().pictures);
        WriteFile(m_path, m_original);
    }

    fs::path m_path;
    // The archive's bytes before any change: each picture's turn starts from them, and both the
    // written file and its backup are compared with them.
    Bytes m_original;
};

TEST_P(Replacement, ChangesOnlyTheColoursShownOfThePictureReplaced) {
    const std::vector<ArchivePicture> &pictures = GetParam().pictures;
    for (int number = 0; number < int(pictures.size()); ++number) {
        SCOPED_TRACE("picture " + std::to_string(number));
        // The previous turn saved into this file, so it is put back; otherwise that picture's new
        // colours would show up as stray changes in this turn.
        WriteFile(m_path, m_original);
        PictureArchive archive;
        ASSERT_TRUE(archive.Open(m_path).ok());
        const ArchivePicture &shape = pictures[std::size_t(number)];
        const DecodedPicture pixels = NewPixels(shape.displayWidth, shape.displayHeight);

        PictureChanges changes;
        // Working out a replacement records nothing yet. Only apply makes the picture unsaved, and
        // only the save below writes it to the file.
        Result<PictureReplacement> replacement = changes.replacement(archive, number, pixels);
        ASSERT_TRUE(replacement.ok()) << replacement.error().message;
        EXPECT_FALSE(replacement->changesNothing());
        changes.apply(*replacement);
        ASSERT_EQ(changes.unsaved(), std::vector<std::int32_t>{number});

        ArchiveFile file(m_path);
        Result<ArchiveSaveReport> saved = file.save(archive, changes);
        ASSERT_TRUE(saved.ok()) << saved.error().message;
        EXPECT_EQ(saved->written, std::vector<std::int32_t>{number});
        EXPECT_TRUE(saved->warnings.empty());
        // A successful save also clears the unsaved state, so the same changes would not be
        // written twice.
        EXPECT_FALSE(changes.hasUnsaved());

        const Bytes written = ReadFile(m_path);
        // The sizes are compared first because the loop below indexes both buffers by the same
        // offset.
        ASSERT_EQ(written.size(), m_original.size());
        const std::set<std::size_t> colours = ShownColourBytes(m_original, number, shape);
        for (std::size_t at = 0; at < written.size(); ++at) {
            // Bytes that may change are skipped here rather than required to differ, since a new
            // colour byte can happen to equal the old one. The decoding below checks their values.
            if (!colours.contains(at)) {
                ASSERT_EQ(written[at], m_original[at]) << "byte " << at;
            }
        }

        // The pixels shown are the new ones; columns the rows do not reach show the
        // background, as before.
        ASSERT_TRUE(archive.isOpen());
        // The same archive object is used again without reopening it, so the save must leave it
        // showing the new contents. The background is a colour NewPixels does not produce, which
        // tells columns without storage from replaced ones.
        Result<DecodedPicture> shown = archive.DecodePicture(number, 0xFF123456);
        ASSERT_TRUE(shown.ok()) << shown.error().message;
        for (int y = 0; y < shape.displayHeight; ++y)
            for (int x = 0; x < shape.displayWidth; ++x)
                ASSERT_EQ(shown->pixels[std::size_t(y * shape.displayWidth + x)],
                          x < shape.rowLength
                              ? pixels.pixels[std::size_t(y * shape.displayWidth + x)]
                              : 0xFF123456u)
                    << "(" << x << ", " << y << ")";
        EXPECT_EQ(ReadFile(file.backupPath()), m_original);
    }
}

TEST_P(Replacement, APictureGivenWhatItShowsChangesNotAByte) {
    PictureArchive archive;
    ASSERT_TRUE(archive.Open(m_path).ok());
    // One set of changes serves all the pictures, so a single one wrongly taken as changed would
    // show in hasUnsaved after the loop.
    PictureChanges changes;
    for (int number = 0; number < archive.PictureCount(); ++number) {
        // Whatever the background of the columns past the rows: they are not stored.
        Result<DecodedPicture> shown = archive.DecodePicture(number, 0xFF00FF00);
        ASSERT_TRUE(shown.ok());
        // For rows shorter than shown, the pixels passed in carry green in the columns past the
        // row's end. These must be ignored in the comparison, or the picture would count as
        // changed.
        Result<PictureReplacement> same = changes.replacement(archive, number, *shown);
        ASSERT_TRUE(same.ok()) << same.error().message;
        EXPECT_TRUE(same->changesNothing()) << "picture " << number;
        // Applying a replacement that changes nothing must be harmless and leave the picture out
        // of the unsaved ones.
        changes.apply(*same);
    }
    EXPECT_FALSE(changes.hasUnsaved());
    ArchiveFile file(m_path);
    // With nothing unsaved the save still succeeds, but it writes no picture and makes no backup.
    Result<ArchiveSaveReport> saved = file.save(archive, changes);
    ASSERT_TRUE(saved.ok());
    EXPECT_TRUE(saved->written.empty());
    EXPECT_EQ(ReadFile(m_path), m_original);
    EXPECT_FALSE(fs::exists(file.backupPath()));
}

// The lambda names each test after its shape instead of its position in the list, so adding a
// shape does not rename the others.
INSTANTIATE_TEST_SUITE_P(PictureArchive, Replacement, ::testing::ValuesIn(Shapes()),
                         [](const auto &info) { return std::string(info.param.name); });

// Undo and redo of a document: the changes show what the last step left, and a
// picture back at what the disk holds is no longer unsaved.
TEST(PictureChanges, ApplyAndTakeBackStepThroughThePicturesShown) {
    PictureArchive archive;
    ASSERT_TRUE(archive
                    .LoadFromBytes(WritePictureArchive(
                        {PatternPicture(0, 3, 2, 5, 2), PatternPicture(1, 2, 2)}))
                    .ok());
    // Taken before any change, as the state that undoing both steps must reach.
    const DecodedPicture original = *archive.DecodePicture(0);
    PictureChanges changes;
    const PictureReplacement first = *changes.replacement(archive, 0, NewPixels(3, 2));
    changes.apply(first);
    DecodedPicture other = NewPixels(3, 2);
    // Index 4 is pixel (1, 1) of a picture 3 wide, so the second step differs from the first in
    // one pixel only.
    other.pixels[4] = 0xFF010203;
    const PictureReplacement second = *changes.replacement(archive, 0, other);
    // The second replacement starts from what the first one left, not from the archive's own
    // pixels; otherwise taking it back would skip a step.
    EXPECT_EQ(second.before, first.after);
    changes.apply(second);
    EXPECT_EQ(changes.decode(archive, 0)->pixels, other.pixels);
    // The rows in stored form must agree with the replacement as well as the decoded pixels do.
    EXPECT_EQ(*changes.shownRows(archive, 0), second.after);

    // Steps are taken back newest first, since each one restores the rows it found when it was
    // made.
    changes.takeBack(second);
    EXPECT_EQ(changes.decode(archive, 0)->pixels, first.pixels.pixels);
    changes.takeBack(first);
    EXPECT_EQ(changes.decode(archive, 0)->pixels, original.pixels);
    // The archive was never written here, so returning to its contents leaves nothing to save.
    EXPECT_FALSE(changes.hasUnsaved());
    // A picture never touched comes from the archive.
    EXPECT_EQ(changes.decode(archive, 1)->pixels, archive.DecodePicture(1)->pixels);
}

TEST(PictureChanges, ReplacementsTheArchiveCannotTakeAreRefused) {
    struct Case {
        const char *name;
        // Alters the archive's bytes before they are loaded; an empty function leaves them as
        // built.
        std::function<void(Bytes &)> damage;
        std::int32_t number;
        DecodedPicture pixels;
        std::string expected;
    };
    // Only the index entry changes. Both entries then lead to the same header and pixels, so a
    // change meant for picture 0 would also alter picture 1.
    const auto alias = [](Bytes &bytes) {
        // Picture 1's index entry points at picture 0: writing either writes both.
        test::PutInt32(bytes, test::IndexOffsetAt(1),
                       test::GetInt32(bytes, test::IndexOffsetAt(0)));
    };
    const Case cases[] = {
        {"number past the last", nullptr, 3, NewPixels(2, 2), "picture 3 does not exist"},
        {"negative number", nullptr, -1, NewPixels(2, 2), "picture -1 does not exist"},
        {"pixels of another size", nullptr, 0, NewPixels(3, 2), "picture 0 is 2 x 2 pixels"},
        {"no pixels", nullptr, 0, DecodedPicture{2, 2, {}}, "the new pixels are 2 x 2"},
        {"pixels shared with another picture", alias, 0, NewPixels(2, 2),
         "its pixels share bytes with picture 1"},
        {"another picture damaged",
         [](Bytes &bytes) {
             // Follows picture 2's index entry to its header and overwrites the row length there.
             // Picture 0 itself is intact, yet its replacement must be refused, with a message
             // naming picture 2.
             test::PutInt32(bytes,
                            std::size_t(test::GetInt32(bytes, test::IndexOffsetAt(2))) +
                                test::RowLengthAt,
                            100000);
         },
         0, NewPixels(2, 2), "picture 2: RowLength is 100000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = WritePictureArchive(
            {PatternPicture(0, 2, 2), PatternPicture(1, 2, 2), PatternPicture(2, 2, 2)});
        if (c.damage)
            c.damage(bytes);
        PictureArchive archive;
        // Loading accepts even the altered archives, so the refusal must come from the replacement
        // and not from the reader.
        ASSERT_TRUE(archive.LoadFromBytes(bytes).ok());
        // A fresh set of changes for each case means no earlier replacement can influence the
        // refusal.
        const Result<PictureReplacement> refused =
            PictureChanges().replacement(archive, c.number, c.pixels);
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.error().kind, ErrorKind::BadData);
        EXPECT_NE(refused.error().message.find(c.expected), std::string::npos)
            << refused.error().message;
    }
}

} // namespace
} // namespace treasure
