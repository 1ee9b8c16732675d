#include "test_prefix.h"

#include "data/edit_data_file.h"
#include "data/treasure_edit.h"
#include "ui/gbk_qt.h"
#include "ui/main_window.h"
#include "ui/start_sequence.h"

#include <QCoreApplication>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

namespace treasure::uitest {

namespace fs = std::filesystem;

namespace {

constexpr const char *DocumentsWindows = "C:\\users\\tester\\Documents";

// Registry text escapes every backslash.
std::string RegistryEscaped(const std::string &text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

std::string Key(std::string_view key, const std::string &values) {
    return "[" + RegistryEscaped(std::string(key)) + "] 1797251982\n#time=1dd8bc831362a5e\n" +
           values + "\n";
}

void WriteFile(const fs::path &path, const void *data, std::size_t size) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char *>(data), std::streamsize(size));
    if (!out)
        throw std::runtime_error("cannot write test file " + path.string());
}

} // namespace

fs::path TablesFolder() {
    return fs::path(QCoreApplication::applicationDirPath().toStdU16String());
}

std::unique_ptr<ui::MainWindow> StartEditor(const TestPrefix &prefix, ui::UserMessages &messages,
                                            const fs::path &tables) {
    WineLocation location = prefix.location();
    return ui::StartSequence(messages, tables).run(prefix.edition(), location);
}

CodeTables &TablesFor(Edition edition) {
    static std::map<Edition, std::unique_ptr<CodeTables>> loaded;
    std::unique_ptr<CodeTables> &tables = loaded[edition];
    if (!tables) {
        tables = std::make_unique<CodeTables>();
        if (edition == Edition::Japanese)
            LoadJapaneseTables(*tables, TablesFolder());
        else
            LoadChineseTables(*tables, TablesFolder());
    }
    return *tables;
}

std::string Gbk(const QString &text) {
    return ui::QStringToGbk(text).gbk;
}

std::string StoredField(Edition edition, const QString &text, std::size_t width, char pad) {
    return EncodeField(TablesFor(edition), edition, Gbk(text), width, pad);
}

QRgb FixtureColour(int number) {
    return qRgb((number * 37 + 20) % 256, (number * 91 + 40) % 256, (number * 53 + 80) % 256);
}

ArchivePicture FixturePicture(int number) {
    const int width = 90 + number % 5;
    const int height = 88 + number % 7;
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
    letters.resize(TreasureRecord::NameSize);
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
        treasures[std::size_t(i)].picture = i % 39;
    }
    return treasures;
}

TestPrefix::TestPrefix(Edition edition) : m_edition(edition) {
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    fs::create_directories(root() / "drive_c");
    fs::create_directories(root() / "dosdevices");
    fs::create_directory_symlink("../drive_c", root() / "dosdevices" / "c:");
}

fs::path TestPrefix::root() const {
    return fs::path(m_dir.path().toStdU16String());
}

void TestPrefix::writeRegistry(const std::string &installFolder) {
    std::string text = "WINE REGISTRY Version 2\n;; All keys relative to \\\\User\\\\S-1-5-21-0\n\n"
                       "#arch=win64\n\n";
    if (!installFolder.empty())
        text += Key(PathsFor(m_edition).registryKey,
                    "\"InstallInfo\"=\"" + RegistryEscaped(installFolder) + "\"");
    text += Key("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                "\"Personal\"=\"" + RegistryEscaped(DocumentsWindows) + "\"");
    WriteFile(root() / "user.reg", text.data(), text.size());
}

void TestPrefix::writeTreasures(const std::vector<FixtureTreasure> &treasures) {
    TreasureTable table;
    for (const FixtureTreasure &treasure : treasures) {
        TreasureRecord &record = table.records.at(std::size_t(treasure.index));
        // Bytes the editor never interprets, so that losing them shows.
        for (std::size_t i = 0; i < TreasureRecord::OpaqueTextSize; ++i)
            record.bytes()[i] = std::uint8_t(0xC0 + i + std::size_t(treasure.index));
        record.setName(treasure.storedName
                           ? *treasure.storedName
                           : StoredField(m_edition, treasure.name, TreasureRecord::NameSize, '\0'));
        record.setBiography(
            StoredField(m_edition, treasure.biography, TreasureRecord::BiographySize, '\0'));
        record.setCategory(treasure.category);
        record.setGrade(treasure.grade);
        record.setOrigin(treasure.origin);
        record.setTactic(treasure.tactic);
        record.setEnabled(treasure.enabled);
        record.setPicture(treasure.picture);
    }
    std::vector<std::uint8_t> bytes(DefaultHeaderText.begin(), DefaultHeaderText.end());
    for (const TreasureRecord &record : table.records)
        bytes.insert(bytes.end(), record.bytes().begin(), record.bytes().end());
    WriteFile(editDataFile(), bytes.data(), bytes.size());
}

void TestPrefix::writeArchive(const std::vector<ArchivePicture> &pictures) {
    writeArchiveBytes(WritePictureArchive(pictures));
}

void TestPrefix::writeArchiveBytes(const std::vector<std::uint8_t> &bytes) {
    WriteFile(archiveFile(), bytes.data(), bytes.size());
}

void TestPrefix::writeGame(const std::vector<FixtureTreasure> &treasures) {
    writeRegistry();
    writeArchive(FixturePictures(40));
    writeTreasures(treasures);
}

fs::path TestPrefix::documentsFolder() const {
    return root() / "drive_c" / "users" / "tester" / "Documents";
}

fs::path TestPrefix::editDataFile() const {
    const fs::path game = m_edition == Edition::Japanese ? "Nobunaga12" : "Nobunaga12 Tc";
    return documentsFolder() / "KOEI" / game / "EDIT" / "SETDATA" / "KDATA000.12T";
}

fs::path TestPrefix::archiveFile() const {
    return root() / "drive_c" / "Game" / "Grp" / "KAhou.N12";
}

TreasureTable TestPrefix::load() const {
    TreasureTable table;
    EditDataFile file(editDataFile());
    if (const Status failed = file.LoadTreasureTable(TablesFor(m_edition), m_edition, table))
        throw std::runtime_error(failed->message);
    return table;
}

std::vector<std::uint8_t> TestPrefix::fileBytes() const {
    std::ifstream in(editDataFile(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string RecordName(const TreasureTable &table, int index) {
    return std::string(table.records.at(std::size_t(index)).Name());
}

std::string RecordBiography(const TreasureTable &table, int index) {
    return std::string(table.records.at(std::size_t(index)).Biography());
}

} // namespace treasure::uitest
