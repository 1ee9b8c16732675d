/*
 * Builds the small game installations that the window tests run on, starts the editor over them
 * and reads the results back. Fixture pictures and treasures are computed from their numbers, so a
 * test can work out what to expect without stored files. TestPrefix turns them into bytes with the
 * core's own encoders and hands those to its WinePrefixBuilder, which places them in a temporary
 * folder. TablesFor is shared by writing and loading, so both sides convert text with the same
 * tables.
 */
#include "test_prefix.h"

#include "data/edit_data_file.h"
#include "data/table_image.h"
#include "data/treasure_edit.h"
#include "document/treasure_document.h"
#include "ui/editor_launch.h"
#include "ui/gbk_qt.h"
#include "ui/main_window.h"

#include <QCoreApplication>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

namespace treasure::uitest {

namespace fs = std::filesystem;

namespace {

// Throws because it runs inside TestPrefix's initialiser list, where no error could be returned.
fs::path TemporaryFolder(const QTemporaryDir &dir) {
    if (!dir.isValid())
        throw std::runtime_error("no temporary folder: " + dir.errorString().toStdString());
    // Qt's separators are slashes; the standard library on Windows wants the system's
    // to create a folder's parents.
    return fs::path(QDir::toNativeSeparators(dir.path()).toStdU16String());
}

} // namespace

// Needs a running application object, so it may be called from a test but not while globals are
// being set up.
fs::path TablesFolder() {
    return fs::path(
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdU16String());
}

// Edition and prefix are passed in as arguments, taken from the fixture. The Launch comes back
// with a null window when the program would end.
ui::Launch StartEditor(const TestPrefix &prefix, ui::UserMessages &messages,
                       const fs::path &tables) {
    ui::EditorArguments arguments;
    arguments.edition = prefix.edition();
    arguments.prefix = prefix.root();
    ui::LaunchPlaces places;
    // The given folder is the whole list, which lets a test leave a table out by pointing here to
    // a folder without it.
    places.tableFolders = {tables};
    // Nothing of a test's run is kept for the next: no recovery copies, no choices.
    return ui::LaunchEditor(arguments, messages, places, {});
}

const CodeTables &TablesFor(Edition edition) {
    // Kept until the program exits, so the references handed out stay valid and each edition is
    // loaded once.
    static std::map<Edition, std::shared_ptr<const CodeTables>> loaded;
    std::shared_ptr<const CodeTables> &tables = loaded[edition];
    if (!tables)
        tables = LoadCodeTables(edition, TablesFolder()).tables;
    return *tables;
}

std::string Gbk(const QString &text) {
    return ui::QStringToGbk(text).gbk;
}

// The text goes from QString to GBK and from there to the edition's own encoding; the result fills
// the field to its width.
std::string StoredField(Edition edition, const QString &text, std::size_t width, char pad) {
    return EncodeField(TablesFor(edition), edition, Gbk(text), width, pad);
}

// The odd multipliers share no factor with 256, so no two numbers from 0 to 255 get the same red,
// green or blue. Number 1 gives (57, 131, 133); number 7 wraps round to (23, 165, 195). qRgb sets
// the alpha byte to 255.
QRgb FixtureColour(int number) {
    return qRgb((number * 37 + 20) % 256, (number * 91 + 40) % 256, (number * 53 + 80) % 256);
}

// Widths run from 90 to 94 and heights from 88 to 94. As 5 and 7 share no factor, a pair of sizes
// comes back only after 35 pictures.
ArchivePicture FixturePicture(int number) {
    const int width = 90 + number % 5;
    const int height = 88 + number % 7;
    // The mask clears the alpha byte that qRgb sets, leaving 0x00RRGGBB.
    std::vector<std::uint32_t> pixels(std::size_t(width * height),
                                      FixtureColour(number) & 0x00FFFFFFu);
    std::fill_n(pixels.begin(), width, 0u); // the top row
    return MakeArchivePicture(width, height, std::move(pixels));
}

std::vector<ArchivePicture> FixturePictures(int count) {
    std::vector<ArchivePicture> pictures;
    for (int i = 0; i < count; ++i)
        pictures.push_back(FixturePicture(i));
    return pictures;
}

std::vector<FixtureTreasure> SampleTreasures(Edition edition) {
    const bool japanese = edition == Edition::Japanese;
    std::string letters =
        "ABC" + StoredField(edition, QStringLiteral("茶碗"), TreasureRecord::NameSize, '\0');
    // The field was already full width before "ABC" went in front, so the last three bytes, which
    // are padding, are cut off again.
    letters.resize(TreasureRecord::NameSize);
    // Members left out keep FixtureTreasure's defaults, such as grade 10, tactic 34 and enabled 1.
    // Designated initialisers must follow the order of the declaration. Records 3 and 4 stay
    // unused, so row and record numbers part after the third treasure.
    return {
        {.index = 0,
         .name = japanese ? QStringLiteral("初花肩衝") : QStringLiteral("九十九髮茄子"),
         .biography = QStringLiteral("天下三肩衝之一。"),
         .picture = 3},
        {.index = 1,
         .name = QStringLiteral("茶碗"),
         .category = 3,
         .grade = 9,
         .origin = 1,
         .tactic = 0,
         .enabled = 0,
         .picture = 4,
         .storedName = letters},
        {.index = 2,
         .name = QStringLiteral("謎之品"),
         .category = 40,
         .grade = 11,
         .origin = 7,
         .tactic = 31,
         .enabled = 5,
         .picture = 500},
        {.index = 5,
         .name = QStringLiteral("火牛角"),
         .biography = QStringLiteral("戰場之寶"),
         .category = 35,
         .grade = 1,
         .origin = 2,
         .tactic = 29,
         .enabled = 0,
         .picture = 38},
    };
}

std::vector<FixtureTreasure> NumberedTreasures(Edition, int count) {
    std::vector<FixtureTreasure> treasures(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        treasures[std::size_t(i)].index = i;
        treasures[std::size_t(i)].name = QStringLiteral("寶物") + QString::number(i);
        // Pictures 0 to 38 are used in turn, treasure 39 starting again at 0, so picture 39 of
        // writeGame's 40 is left without a treasure.
        treasures[std::size_t(i)].picture = i % 39;
    }
    return treasures;
}

// m_dir is declared before m_builder and so is built first; swapping the two members would hand
// the builder a folder that does not exist yet.
TestPrefix::TestPrefix(Edition edition) : m_edition(edition), m_builder(TemporaryFolder(m_dir)) {}

fs::path TestPrefix::root() const {
    return m_builder.root();
}

void TestPrefix::writeRegistry(const std::string &installFolder) {
    if (installFolder.empty())
        m_builder.writeRegistry({});
    else
        m_builder.writeRegistry({{m_edition, installFolder}});
}

void TestPrefix::writeTreasures(const std::vector<FixtureTreasure> &treasures) {
    // Starts from a fresh table, so treasures of an earlier call are not carried over.
    TreasureTable table;
    for (const FixtureTreasure &treasure : treasures) {
        // at() throws for an index outside the table. The filler bytes below depend on the record
        // as well: byte 3 of record 2 is 0xC0 + 3 + 2 = 0xC5, so bytes swapped between records
        // show up too.
        TreasureRecord &record = table.records.at(std::size_t(treasure.index));
        // Bytes the editor never interprets, so that losing them shows.
        for (std::size_t i = 0; i < TreasureRecord::OpaqueTextSize; ++i)
            record.bytes()[i] = std::uint8_t(0xC0 + i + std::size_t(treasure.index));
        // storedName goes in as it is, without conversion or padding, so it must already have the
        // field's form.
        record.setName(treasure.storedName
                           ? *treasure.storedName
                           : StoredField(m_edition, treasure.name, TreasureRecord::NameSize, '\0'));
        record.setBiography(
            StoredField(m_edition, treasure.biography, TreasureRecord::BiographySize, '\0'));
        // The numbers are passed on unchecked, which is how category 40 or grade 11 gets into a
        // file.
        record.setCategory(treasure.category);
        record.setGrade(treasure.grade);
        record.setOrigin(treasure.origin);
        record.setTactic(treasure.tactic);
        record.setEnabled(treasure.enabled);
        record.setPicture(treasure.picture);
    }
    m_builder.writeEditData(m_edition, TableImage(table));
}

void TestPrefix::writeArchive(const std::vector<ArchivePicture> &pictures) {
    writeArchiveBytes(WritePictureArchive(pictures));
}

void TestPrefix::writeArchiveBytes(const std::vector<std::uint8_t> &bytes) {
    m_builder.writeArchive(InstallFolder, bytes);
}

void TestPrefix::writeGame(const std::vector<FixtureTreasure> &treasures) {
    writeRegistry();
    writeArchive(FixturePictures(40));
    writeTreasures(treasures);
}

fs::path TestPrefix::documentsFolder() const {
    return m_builder.localPath(m_builder.documentsFolder());
}

fs::path TestPrefix::editDataFile() const {
    return m_builder.editDataFile(m_edition);
}

fs::path TestPrefix::archiveFile() const {
    return m_builder.archiveFile(InstallFolder);
}

// Opens the file anew at each call, so it sees what was saved and nothing the editor still holds
// in memory. A failed load throws with the core's message.
TreasureTable TestPrefix::load() const {
    TreasureTable table;
    EditDataFile file(editDataFile());
    if (const Status failed = file.LoadTreasureTable(TablesFor(m_edition), m_edition, table);
        !failed.ok())
        throw std::runtime_error(failed.error().message);
    return table;
}

std::vector<std::uint8_t> TestPrefix::fileBytes() const {
    // Binary mode keeps Windows from translating line ends. A file that cannot be opened gives an
    // empty vector, not an error.
    std::ifstream in(editDataFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string RecordName(const TreasureTable &table, int index) {
    // The copy lets the result outlive the table.
    return std::string(table.records.at(std::size_t(index)).Name());
}

std::string RecordBiography(const TreasureTable &table, int index) {
    return std::string(table.records.at(std::size_t(index)).Biography());
}

} // namespace treasure::uitest
