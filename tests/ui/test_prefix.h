#pragma once

#include "codec/code_tables.h"
#include "common/edition.h"
#include "data/treasure_table.h"
#include "location/wine_location.h"
#include "support/archive_writer.h"
#include "support/wine_prefix_builder.h"

#include <QColor>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace treasure::ui {
struct Launch;
class UserMessages;
} // namespace treasure::ui

namespace treasure::uitest {

// A treasure as a test writes it into an edit-data file.
struct FixtureTreasure {
    int index = 0;
    QString name{};
    QString biography{};
    std::int32_t category = 0;
    std::int32_t grade = 10;
    std::int32_t origin = 0;
    std::int32_t tactic = 34;
    std::int32_t enabled = 1;
    std::int32_t picture = 0;
    std::optional<std::string> storedName{}; // bytes to store instead of `name` converted
};

// The code tables beside the test program, loaded once per edition.
const CodeTables &TablesFor(Edition edition);

// GBK text of a QString, for the core's conversions.
std::string Gbk(const QString &text);

// A field's bytes as the core stores `text` for the edition, padded with `pad`.
std::string StoredField(Edition edition, const QString &text, std::size_t width, char pad);

// Picture n of the test archives: a solid colour of its own with a black top row,
// so that a picture turned upside down is seen; sizes vary a little from one to the next.
ArchivePicture FixturePicture(int number);
QRgb FixtureColour(int number);
std::vector<ArchivePicture> FixturePictures(int count);

// Four treasures in records 0, 1, 2 and 5, as the list tests expect them:
//  0: a treasure with the first option of every group, enabled;
//  1: a name whose stored bytes hold ASCII letters before its characters (the Japanese
//     edition's conversion drops them; the Chinese one copies them);
//  2: values no option stands for (category 40, grade 11, origin 7, tactic 31,
//     enabled 5, picture 500);
//  5: the last option of every group, not enabled.
std::vector<FixtureTreasure> SampleTreasures(Edition edition);
// Treasures in records 0..count-1.
std::vector<FixtureTreasure> NumberedTreasures(Edition edition, int count);

// A small Wine prefix for one edition, built in a temporary folder: user.reg with the
// documents folder and the install folder, the drive link, the edit-data file and the
// picture archive. Each part is written only when a test asks for it.
class TestPrefix {
public:
    static constexpr std::string_view InstallFolder = "C:\\Game\\";

    explicit TestPrefix(Edition edition);

    Edition edition() const { return m_edition; }
    std::filesystem::path root() const;

    // user.reg; an empty install folder leaves the install key out. The archive is
    // written below the default install folder either way.
    void writeRegistry(const std::string &installFolder = std::string(InstallFolder));
    // The edit-data file with the given treasures; every other record is unused. The
    // folders below the documents folder are created.
    void writeTreasures(const std::vector<FixtureTreasure> &treasures);
    void writeArchive(const std::vector<ArchivePicture> &pictures);
    void writeArchiveBytes(const std::vector<std::uint8_t> &bytes);

    // Registry, 40 pictures and the given treasures: a whole game.
    void writeGame(const std::vector<FixtureTreasure> &treasures);

    std::filesystem::path documentsFolder() const;
    std::filesystem::path editDataFile() const;
    std::filesystem::path archiveFile() const;

    WineLocation location() const { return WineLocation(root()); }

    // The edit-data file as a fresh load reads it.
    TreasureTable load() const;
    // The file's bytes.
    std::vector<std::uint8_t> fileBytes() const;

private:
    Edition m_edition;
    QTemporaryDir m_dir;
    WinePrefixBuilder m_builder;
};

// The message that the picture archive could not be opened.
inline const QString ArchiveMessage =
    QStringLiteral("打开CG文件错误!!请确认你是否是在革新游戏目录下运行!!");

// The folder of the code tables: beside the test program, as beside the editor.
std::filesystem::path TablesFolder();

// Runs the start sequence over the prefix and opens the window on its document;
// neither when the program would end.
ui::Launch StartEditor(const TestPrefix &prefix, ui::UserMessages &messages,
                       const std::filesystem::path &tables = TablesFolder());

// Record bytes of a table record as a string, for byte-exact comparisons.
std::string RecordName(const TreasureTable &table, int index);
std::string RecordBiography(const TreasureTable &table, int index);

} // namespace treasure::uitest
