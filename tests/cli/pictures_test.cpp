/*
 * Runs the `pictures` command on small archives built in memory and checks the PNG files, messages
 * and exit codes it leaves. A test writes an archive into its own folder, lets the command export
 * it to a subfolder, and reads the PNGs back as plain RGB bytes to compare them with the colours
 * it put in. One damaged picture must cost only its own file, while an archive that does not open
 * at all fails the whole command.
 */
#include "cli_fixture.h"
#include "support/archive_writer.h"

#include <sstream>

// The files are read back by a decoder of its own (stb_image, which shares no code
// with the writer's stb_image_write), as a viewer would read them.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace treasure::cli::testing {
namespace {

struct Rgb {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

// Returns the pixels as three bytes each, whatever channels the file has, because the last
// argument of the load call asks for 3.
Rgb ReadPng(const fs::path &path) {
    const std::string file = ReadBytes(path);
    Rgb rgb;
    int channels = 0;
    stbi_uc *pixels =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc *>(file.data()),
                              static_cast<int>(file.size()), &rgb.width, &rgb.height, &channels, 3);
    // A file that does not decode gives an empty 0 x 0 result, so the caller's comparisons fail
    // instead of the test crashing.
    if (!pixels)
        return Rgb{};
    // The pixels are copied out because the decoder's buffer must be freed here.
    rgb.bytes.assign(pixels, pixels + static_cast<std::size_t>(rgb.width) * rgb.height * 3);
    stbi_image_free(pixels);
    return rgb;
}

class Pictures : public ::testing::Test, protected CliRunner {
protected:
    void SetUp() override { m_folder = TestFolder("treasure-cli-"); }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path m_folder;
};

TEST_F(Pictures, EveryPictureBecomesAPngAndADamagedOneIsSkipped) {
    std::vector<std::uint8_t> archive = WritePictureArchive({
        MakeArchivePicture(2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0x123456}),
        MakeArchivePicture(1, 1, {0xFFFFFF}),
        MakeArchivePicture(3, 1, {0x010203, 0x040506, 0x070809}),
    });
    // Picture 1 claims a width no picture has.
    const std::size_t offset = archive[12 + 20 + 16] | archive[12 + 20 + 17] << 8;
    // The offset was read from index entry 1, behind the 12-byte header and one 20-byte entry; its
    // low two bytes suffice for an archive this small. Bytes 4 and 5 of the block are the width,
    // which becomes 65535.
    archive[offset + 4] = 0xFF;
    archive[offset + 5] = 0xFF;
    const fs::path archiveFile = m_folder / "KAhou.N12";
    WriteBytes(archiveFile, std::string(archive.begin(), archive.end()));

    // A skipped picture does not make the command fail as long as the archive itself opens.
    ASSERT_EQ(run({"pictures", archiveFile.string(), (m_folder / "out").string()}), 0) << err;
    EXPECT_NE(err.find("picture 1: "), std::string::npos) << err;
    EXPECT_NE(out.find("wrote 2 pictures"), std::string::npos) << out;
    EXPECT_NE(out.find("skipped 1 damaged: 1"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(m_folder / "out" / "0001.png"));

    const Rgb first = ReadPng(m_folder / "out" / "0000.png");
    EXPECT_EQ(first.width, 2);
    EXPECT_EQ(first.height, 2);
    EXPECT_EQ(first.bytes,
              (std::vector<std::uint8_t>{0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0x12, 0x34, 0x56}));
    // Files keep the picture's number in the archive, so the one after the skipped picture is
    // still 0002.png.
    const Rgb third = ReadPng(m_folder / "out" / "0002.png");
    EXPECT_EQ(third.bytes, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(Pictures, AnArchiveThatDoesNotOpenExitsByWhatIsWrong) {
    // Four bytes are fewer than the archive's 12-byte header, which counts as bad data and exits
    // with 1; a file that does not exist exits with 4 below.
    WriteBytes(m_folder / "short.N12", "TEST");
    EXPECT_EQ(run({"pictures", (m_folder / "short.N12").string(), (m_folder / "out").string()}), 1);
    EXPECT_NE(err.find("short.N12"), std::string::npos) << err;
    EXPECT_NE(err.find("(name the game's Grp\\KAhou.N12, or a copy of it)"), std::string::npos)
        << err;
    EXPECT_EQ(run({"pictures", (m_folder / "none.N12").string(), (m_folder / "out").string()}), 4);
    EXPECT_NE(err.find("none.N12"), std::string::npos) << err;
}

} // namespace
} // namespace treasure::cli::testing
