/*
 * Damages a small picture archive in memory and checks how far each kind of damage reaches. Both
 * suites run the same way: a case's function changes a fresh copy of the bytes, the archive loads
 * them, and the error must start with the case's expected text. A bad index offset or picture
 * header lets the load succeed and fails only that picture, whereas a bad archive header or a cut
 * index fails the load and leaves the archive closed.
 */
#include "archive_fixture.h"
#include "pictures/picture_archive.h"

#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace treasure {
namespace {

using test::PatternPicture;

// Three good pictures; the cases below damage the middle one.
std::vector<std::uint8_t> ThreePictures() {
    // The sizes matter to the cases below: the middle picture stores 4 rows of 4 pixels, and the
    // third adds a header and 40 bytes of pixels behind it. Changing them shifts the numbers in
    // the expected messages.
    return WritePictureArchive(
        {PatternPicture(0, 3, 2), PatternPicture(1, 4, 3, 4, 4), PatternPicture(2, 2, 5)});
}

// Follows the offset in the index, so it is right only while that offset is undamaged; a case must
// not call it after SetOffset.
std::size_t MiddleHeader(const std::vector<std::uint8_t> &bytes) {
    return std::size_t(test::GetInt32(bytes, test::IndexOffsetAt(1)));
}

struct PictureDamage {
    const char *name;
    // Changes the bytes in place and may also resize them.
    std::function<void(std::vector<std::uint8_t> &)> damage;
    std::string expected; // follows "archive in memory: picture 1: "
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PictureDamage &c, std::ostream *os) {
    *os << c.name;
}

// Only the index entry changes. The header and pixels stay where they were, so an error can come
// from nothing but the offset.
void SetOffset(std::vector<std::uint8_t> &bytes, std::int32_t offset) {
    test::PutInt32(bytes, test::IndexOffsetAt(1), offset);
}

// The field's value is its distance from the start of the picture header, which is why it can be
// added to the header's position.
void SetField(std::vector<std::uint8_t> &bytes, test::PictureField field, std::int32_t value) {
    test::PutInt32(bytes, MiddleHeader(bytes) + field, value);
}

// Wraps SetField for the table of cases. The capture must be by copy, since the function is called
// long after these parameters are gone.
std::function<void(std::vector<std::uint8_t> &)> Field(test::PictureField field,
                                                       std::int32_t value) {
    return [=](std::vector<std::uint8_t> &bytes) { SetField(bytes, field, value); };
}

class DamagedPicture : public ::testing::TestWithParam<PictureDamage> {};

TEST_P(DamagedPicture, IsAnErrorForThatPictureAloneAndTheOthersStillDecode) {
    auto bytes = ThreePictures();
    GetParam().damage(bytes);
    PictureArchive archive;
    // Loading must succeed despite the damage: a picture's offset and header are judged only when
    // that picture is asked for.
    auto loadError = archive.LoadFromBytes(bytes);
    ASSERT_TRUE(loadError.ok()) << loadError.error().message;

    const std::string expected = "archive in memory: picture 1: " + GetParam().expected;
    auto header = archive.ReadHeader(1);
    ASSERT_FALSE(header.ok());
    // Only the start is compared, so a case may stop before a number that depends on the file's
    // layout. If the message is shorter than expected, substr returns all of it and the comparison
    // fails without throwing.
    EXPECT_EQ(header.error().message.substr(0, expected.size()), expected)
        << header.error().message;
    auto picture = archive.DecodePicture(1);
    ASSERT_FALSE(picture.ok());
    // Decoding must report the very error that reading the header gave, so callers see one message
    // whichever they call first.
    EXPECT_EQ(picture.error().message, header.error().message);

    // The neighbours on both sides are decoded, since a wrong offset or size could disturb what
    // lies before or after.
    for (int other : {0, 2}) {
        auto good = archive.DecodePicture(other);
        ASSERT_TRUE(good.ok()) << good.error().message;
        // Decoded pixels have their top byte set to FF over the pattern's colour.
        EXPECT_EQ(good->pixels.front(), 0xFF000000u | test::PatternPixel(other, 0, 0));
    }
}

// Cases sit at the edges of each check. An offset of the size minus 21 leaves 21 bytes for a
// 22-byte header, one too few, and 4097 is the first side above the limit of 4096. INT_MIN and
// INT_MAX catch arithmetic that overflows before it compares. The last argument turns a case's
// name into the test's name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    PictureArchive, DamagedPicture,
    ::testing::Values(PictureDamage{"NegativeOffset", [](auto &b) { SetOffset(b, -1); },
                                    "its header at offset -1 lies outside the file"},
                      PictureDamage{"SmallestOffset", [](auto &b) { SetOffset(b, INT_MIN); },
                                    "its header at offset -2147483648 lies outside"},
                      PictureDamage{"OffsetAtEndOfFile",
                                    [](auto &b) { SetOffset(b, std::int32_t(b.size())); },
                                    "its header at offset"},
                      PictureDamage{"HeaderRunsPastEnd",
                                    [](auto &b) { SetOffset(b, std::int32_t(b.size()) - 21); },
                                    "its header at offset"},
                      PictureDamage{"LargestOffset", [](auto &b) { SetOffset(b, INT_MAX); },
                                    "its header at offset 2147483647 lies outside"},
                      PictureDamage{"ZeroRowLength", Field(test::RowLengthAt, 0),
                                    "RowLength is 0; it must be at least 1"},
                      PictureDamage{"NegativeRowLength", Field(test::RowLengthAt, -4),
                                    "RowLength is -4; it must be at least 1"},
                      PictureDamage{"ZeroStoredRows", Field(test::StoredRowsAt, 0),
                                    "StoredRows is 0; it must be at least 1"},
                      PictureDamage{"SmallestStoredRows", Field(test::StoredRowsAt, INT_MIN),
                                    "StoredRows is -2147483648; it must be at least 1"},
                      PictureDamage{"ZeroDisplayWidth", Field(test::DisplayWidthAt, 0),
                                    "DisplayWidth is 0; it must be at least 1"},
                      PictureDamage{"NegativeDisplayWidth", Field(test::DisplayWidthAt, -1),
                                    "DisplayWidth is -1; it must be at least 1"},
                      PictureDamage{"ZeroDisplayHeight", Field(test::DisplayHeightAt, 0),
                                    "DisplayHeight is 0; it must be at least 1"},
                      PictureDamage{"WidthPastMaxSide", Field(test::DisplayWidthAt, 4097),
                                    "DisplayWidth is 4097, more than 4096"},
                      PictureDamage{"HeightPastMaxSide", Field(test::DisplayHeightAt, INT_MAX),
                                    "DisplayHeight is 2147483647, more than 4096"},
                      PictureDamage{"RowLengthPastMaxSide", Field(test::RowLengthAt, 4097),
                                    "RowLength is 4097, more than 4096"},
                      PictureDamage{"StoredRowsPastMaxSide", Field(test::StoredRowsAt, INT_MAX),
                                    "StoredRows is 2147483647, more than 4096"},
                      PictureDamage{"DisplayHeightAboveStoredRows", Field(test::DisplayHeightAt, 5),
                                    "DisplayHeight 5 is more than StoredRows 4"},
                      // Within MaxSide, yet 4 * 4096 * 4096 bytes are far more than the file holds.
                      PictureDamage{"PixelBlockPastEnd",
                                    [](auto &b) {
                                        // Both sides sit exactly on the limit, so the checks of
                                        // single fields pass and only the size of the block, 4 *
                                        // 4096 * 4096 = 67108864, can be refused.
                                        SetField(b, test::RowLengthAt, 4096);
                                        SetField(b, test::StoredRowsAt, 4096);
                                    },
                                    "its pixel block of 67108864 bytes at offset"},
                      PictureDamage{"PixelBlockJustPastEnd",
                                    [](auto &b) {
                                        // 126 bytes follow the middle picture's header: 8 rows of
                                        // 16 bytes overrun the file by 2.
                                        ASSERT_EQ(b.size() - MiddleHeader(b) - 22, 126u);
                                        // The 126 bytes are the picture's own 64 of pixels, the
                                        // third picture's 22-byte header and its 2 * 5 * 4 = 40 of
                                        // pixels. Seven rows, 112 bytes, would still end inside
                                        // the file, so 8 is the smallest count that overruns it.
                                        SetField(b, test::StoredRowsAt, 8);
                                    },
                                    "its pixel block of 128 bytes at offset"}),
    [](const auto &info) { return std::string(info.param.name); });

// Same shape as PictureDamage, but its expected text follows a prefix without a picture number,
// because the error concerns the whole archive.
struct ArchiveDamage {
    const char *name;
    std::function<void(std::vector<std::uint8_t> &)> damage;
    std::string expected; // follows "archive in memory: "
};

// GoogleTest finds this overload through the type's namespace, so it has to stay beside the
// struct.
void PrintTo(const ArchiveDamage &c, std::ostream *os) {
    *os << c.name;
}

class DamagedArchive : public ::testing::TestWithParam<ArchiveDamage> {};

TEST_P(DamagedArchive, IsAnErrorForTheWholeArchive) {
    auto bytes = ThreePictures();
    GetParam().damage(bytes);
    PictureArchive archive;
    auto error = archive.LoadFromBytes(bytes);
    ASSERT_FALSE(error.ok());
    const std::string expected = "archive in memory: " + GetParam().expected;
    EXPECT_EQ(error.error().message.substr(0, expected.size()), expected) << error.error().message;
    // A failed load must leave nothing half open: no pictures are counted, and decoding returns an
    // error instead of reading the refused bytes.
    EXPECT_FALSE(archive.isOpen());
    EXPECT_EQ(archive.PictureCount(), 0);
    EXPECT_FALSE(archive.DecodePicture(0).ok());
}

// Leaves the index as it is, so the count no longer matches the three entries that follow.
void SetCount(std::vector<std::uint8_t> &bytes, std::int32_t count) {
    test::PutInt32(bytes, test::CountAt, count);
}

// The index needs 12 + 20 bytes per entry: 72 for three, and cutting to 12 + 2 * 20 + 19 = 71
// misses by one. For INT_MAX entries the sum is 42949672952, which cut to 32 bits would be -8 and
// pass for a small size, so the check has to calculate in a wider type.
INSTANTIATE_TEST_SUITE_P(
    PictureArchive, DamagedArchive,
    ::testing::Values(
        ArchiveDamage{"Empty", [](auto &b) { b.clear(); },
                      "the picture archive has 0 bytes, too few for its 12-byte header"},
        ArchiveDamage{"ShortHeader", [](auto &b) { b.resize(11); },
                      "the picture archive has 11 bytes"},
        ArchiveDamage{"ZeroCount", [](auto &b) { SetCount(b, 0); },
                      "the picture archive counts 0 pictures; it must hold at least 1"},
        ArchiveDamage{"NegativeCount", [](auto &b) { SetCount(b, -1); },
                      "the picture archive counts -1 pictures"},
        ArchiveDamage{"SmallestCount", [](auto &b) { SetCount(b, INT_MIN); },
                      "the picture archive counts -2147483648 pictures"},
        ArchiveDamage{"LargestCount", [](auto &b) { SetCount(b, INT_MAX); },
                      "the picture archive's index of 2147483647 entries runs past the end"},
        ArchiveDamage{"IndexCutShort", [](auto &b) { b.resize(12 + 2 * 20 + 19); },
                      "the picture archive's index of 3 entries runs past the end of the "
                      "file (72 bytes needed, 71 present)"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PictureArchive, IndexEndingExactlyAtTheFilesEndIsAccepted) {
    // Every offset then points outside, but that harms only the pictures.
    auto bytes = ThreePictures();
    // 72 bytes, one more than the IndexCutShort case: together the two pin the limit from both
    // sides.
    bytes.resize(12 + 3 * 20);
    PictureArchive archive;
    ASSERT_TRUE(archive.LoadFromBytes(bytes).ok());
    EXPECT_EQ(archive.PictureCount(), 3);
    // The first picture's header would start past the last byte, so its own check refuses it
    // although the archive is open.
    EXPECT_FALSE(archive.DecodePicture(0).ok());
}

} // namespace
} // namespace treasure
