#include "cli/commands.h"
#include "cli/csv.h"
#include "cli/treasure_export.h"
#include "document/editing_session.h"
#include "document/path_qt.h"
#include "shown_editor.h"
#include "ui/main_window.h"

#include <QFile>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

using namespace treasure;
using namespace treasure::uitest;

Q_DECLARE_METATYPE(treasure::Edition)

namespace {

enum class Command { Add, Modify };

// One edit as the user makes it: in the window, by selecting a row (or none) and
// filling the editors; in a spreadsheet, by changing the same cells of an exported row.
struct Edit {
    Command command = Command::Modify;
    int record = -1; // the record selected first; -1 for none
    std::optional<QString> name{};
    std::optional<QString> biography{};
    std::optional<int> gradeButton{}; // the grade's option; it stores 10 - button
};

// Records 0..2 of every case. Record 0's stored name holds ASCII letters before its
// characters, which the Japanese edition's conversion drops: only an untouched name
// keeps them. Record 1's picture is past the 20 pictures of the archive, record 2
// holds values no option stands for.
std::vector<FixtureTreasure> Treasures(Edition edition) {
    std::string letters =
        "AB" + StoredField(edition, QStringLiteral("村正"), TreasureRecord::NameSize, '\0');
    letters.resize(TreasureRecord::NameSize);
    return {
        {.index = 0,
         .name = QStringLiteral("村正"),
         .biography = QStringLiteral("妖刀。"),
         .picture = 3,
         .storedName = letters},
        {.index = 1, .name = QStringLiteral("火牛角"), .grade = 4, .picture = 30},
        {.index = 2,
         .name = QStringLiteral("謎之品"),
         .category = 40,
         .grade = 11,
         .tactic = 31,
         .enabled = 5,
         .picture = 7},
    };
}

constexpr int ArchivePictures = 20;
constexpr int FreeRecord = 3; // where an add goes

std::string Utf8(const QString &text) {
    return text.toStdString();
}

// The CSV a spreadsheet user would import for `edit`: the exported row of the record
// the window would start from, with the cells the user changes.
std::string ImportCsv(Edition edition, const TreasureTable &table, const Edit &edit) {
    const CodeTables &tables = TablesFor(edition);
    const bool adds = edit.command == Command::Add;
    cli::ExportedRow row =
        cli::ExportRecord(tables, edition, table, edit.record >= 0 ? edit.record : FreeRecord);
    const auto set = [&row](cli::Column column, std::string value) {
        row[cli::ColumnSlot(column)] = std::move(value);
    };
    if (adds) {
        set(cli::Column::Index, std::to_string(FreeRecord));
        // An add changes none of the bytes the editor does not own.
        for (const cli::Column column : {cli::Column::OpaqueText, cli::Column::OpaqueValue1,
                                         cli::Column::OpaqueValue2, cli::Column::Reading})
            set(column, "");
    }
    if (adds && edit.record < 0) {
        // The editors as start-up leaves them: 茶入, 一等級, 日本, 無, picture 0.
        set(cli::Column::Category, "0");
        set(cli::Column::Grade, "10");
        set(cli::Column::Origin, "0");
        set(cli::Column::Tactic, "34");
        set(cli::Column::Picture, "0");
        set(cli::Column::Biography, "");
        for (const cli::Column column : {cli::Column::CategoryName, cli::Column::GradeName,
                                         cli::Column::OriginName, cli::Column::TacticName})
            set(column, "");
    }
    if (edit.name)
        set(cli::Column::Name, Utf8(*edit.name));
    if (edit.biography)
        set(cli::Column::Biography, Utf8(*edit.biography));
    if (edit.gradeButton) {
        set(cli::Column::Grade, std::to_string(10 - *edit.gradeButton));
        set(cli::Column::GradeName, "");
    }
    std::vector<std::string> header;
    for (const cli::ColumnInfo &info : cli::Columns)
        header.emplace_back(info.name);
    return cli::CsvLine(header) + cli::CsvLine(std::vector<std::string>(row.begin(), row.end()));
}

struct CliResult {
    int exit = -1;
    std::string err;
};

// How the tool is told where the game is.
enum class Locating {
    WinePrefix, // WINEPREFIX names the game's prefix, --locate finds it
    Prefix,     // --locate --prefix DIR, with WINEPREFIX naming another game whose
                // archive has more pictures: the picture range must be DIR's
    Named,      // the edit-data file and --archive given, as on Windows, where --locate
                // asks the system's registry and a Wine prefix is not taken
};

// A path as the tool's words carry it: UTF-8 on every system.
std::string Word(const std::filesystem::path &path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

CliResult RunImport(const TestPrefix &prefix, const std::string &csv, Locating locating) {
    const std::filesystem::path file = prefix.root() / "edit.csv";
    {
        std::ofstream out(file, std::ios::binary);
        out << csv;
    }
    TestPrefix decoy(prefix.edition());
    decoy.writeRegistry();
    decoy.writeArchive(FixturePictures(ArchivePictures + 20));
    // The tool finds the game, and so the archive, as the editor does.
    const QByteArray kept = qgetenv("WINEPREFIX");
    const bool hadPrefix = qEnvironmentVariableIsSet("WINEPREFIX");
    const bool named = locating == Locating::Prefix;
    qputenv("WINEPREFIX", QFile::encodeName(PathToQString((named ? decoy : prefix).root())));
    std::vector<std::string> words = {"import", "--edition",
                                      prefix.edition() == Edition::Japanese ? "ja" : "zh"};
    if (locating == Locating::Named)
        words.insert(words.end(),
                     {"--archive", Word(prefix.archiveFile()), Word(prefix.editDataFile())});
    else
        words.push_back("--locate");
    if (named)
        words.insert(words.end(), {"--prefix", Word(prefix.root())});
    words.push_back(Word(file));
    std::ostringstream out;
    std::ostringstream err;
    CliResult result;
    result.exit = cli::RunCli(words, out, err, {TablesFolder()});
    result.err = err.str();
    hadPrefix ? qputenv("WINEPREFIX", kept) : qunsetenv("WINEPREFIX");
    return result;
}

} // namespace

class SameAnswerTest : public QObject {
    Q_OBJECT

private slots:
    void bothFrontEndsAgree_data();
    void bothFrontEndsAgree();
};

void SameAnswerTest::bothFrontEndsAgree_data() {
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("record");
    QTest::addColumn<QVariant>("name");      // a QString, or nothing to leave it
    QTest::addColumn<QVariant>("biography"); // the same
    QTest::addColumn<int>("gradeButton");    // -1 to leave it
    // For a refusal: the window's message (or its question, which the test declines)
    // and the field the tool names; both empty when the edit is stored.
    QTest::addColumn<QString>("windowSays");
    QTest::addColumn<QString>("cliField");

    const QVariant leave;
    const QString emptyName = QStringLiteral("请输入名字!");
    const QString unstorable = QStringLiteral("下列字符游戏里无法保存");
    const int modify = int(Command::Modify);
    const int add = int(Command::Add);
    for (const Edition edition : {Edition::Japanese, Edition::Chinese}) {
        const bool japanese = edition == Edition::Japanese;
        const auto row = [&](const char *what) -> QTestData & {
            return QTest::addRow("%s, %s", japanese ? "ja" : "zh", what) << edition;
        };
        row("empty name") << modify << 0 << QVariant(QString()) << leave << -1 << emptyName
                          << QStringLiteral("name");
        row("blanks alone, add") << add << -1 << QVariant(QStringLiteral("  ")) << leave << -1
                                 << emptyName << QStringLiteral("name");
        // A tab is no character to the Japanese edition; Big5 keeps it.
        row("a lone tab") << modify << 0 << QVariant(QStringLiteral("\t")) << leave << -1
                          << (japanese ? emptyName : QString())
                          << (japanese ? QStringLiteral("name") : QString());
        row("ASCII only, add") << add << -1 << QVariant(QStringLiteral("Sword")) << leave << -1
                               << (japanese ? unstorable : QString())
                               << (japanese ? QStringLiteral("name") : QString());
        row("over-long name") << modify << 0 << QVariant(QStringLiteral("村正村正村正村正"))
                              << leave << -1
                              << QStringLiteral("名：超出部分会被截掉,将存为:\n「村正村正村正村」")
                              << QStringLiteral("name");
        row("over-long biography")
            << modify << 0 << leave << QVariant(QString(77, QChar(0x5200))) << -1
            << QStringLiteral("列传：超出部分会被截掉,将存为:\n「") + QString(76, QChar(0x5200)) +
                   QStringLiteral("」")
            << QStringLiteral("biography");
        // 丂 is GBK but in neither Shift-JIS nor Big5.
        row("unstorable character")
            << modify << 0 << QVariant(QStringLiteral("村丂")) << leave << -1
            << unstorable + QStringLiteral(",请修改后再试!\n名：「丂」") << QStringLiteral("name");
        // Values no option stands for stay as they are when the edit leaves them.
        row("values without option kept")
            << modify << 2 << leave << QVariant(QStringLiteral("來歷不明。")) << -1 << QString()
            << QString();
        row("picture past the archive, add")
            << add << 1 << leave << leave << -1 << QStringLiteral("第30号图片无法选用")
            << QStringLiteral("picture");
        row("picture past the archive, modify keeps it")
            << modify << 1 << leave << leave << 0 << QString() << QString();
        row("plain grade change") << modify << 0 << leave << leave << 4 << QString() << QString();
        row("unchanged name keeps its bytes")
            << modify << 0 << leave << QVariant(QStringLiteral("天下五劍。")) << -1 << QString()
            << QString();
    }
}

void SameAnswerTest::bothFrontEndsAgree() {
    QFETCH(Edition, edition);
    QFETCH(int, command);
    QFETCH(int, record);
    QFETCH(QVariant, name);
    QFETCH(QVariant, biography);
    QFETCH(int, gradeButton);
    QFETCH(QString, windowSays);
    QFETCH(QString, cliField);
    Edit edit{Command(command), record};
    if (name.isValid())
        edit.name = name.toString();
    if (biography.isValid())
        edit.biography = biography.toString();
    if (gradeButton >= 0)
        edit.gradeButton = gradeButton;
    const bool refused = !windowSays.isEmpty();

    // The window: select, fill the editors, press the command, decline any question.
    ShownEditor editor(edition, Treasures(edition), ArchivePictures);
    QVERIFY(editor.window);
    const std::vector<std::uint8_t> original = editor.prefix.fileBytes();
    const std::string originalName = RecordName(editor.prefix.load(), std::max(edit.record, 0));
    if (edit.record >= 0)
        editor.clickRow(edit.record); // records 0..2 are rows 0..2
    if (edit.name)
        editor.typeName(*edit.name);
    if (edit.biography)
        editor.typeBiography(*edit.biography);
    if (edit.gradeButton)
        editor.checkOption("grade", *edit.gradeButton);
    editor.messages.confirmAnswer = false;
    editor.click(edit.command == Command::Add ? "addButton" : "modifyButton");
    QStringList said = editor.messages.confirmations;
    for (const RecordingMessages::Shown &shown : editor.messages.shown)
        said.append(shown.text);
    if (refused) {
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].startsWith(windowSays), qPrintable(said[0]));
        QVERIFY(!editor.document->isModified());
    } else {
        editor.click("saveButton");
    }

    // The tool: the same edit as a row of an exported table, the game found through
    // WINEPREFIX, named with --prefix, and given as its files.
#ifdef _WIN32
    for (const Locating locating : {Locating::Named}) {
#else
    for (const Locating locating : {Locating::WinePrefix, Locating::Prefix, Locating::Named}) {
#endif
        const char *how = locating == Locating::Prefix  ? "--prefix: "
                          : locating == Locating::Named ? "--archive: "
                                                        : "WINEPREFIX: ";
        TestPrefix tool(edition);
        tool.writeRegistry();
        tool.writeArchive(FixturePictures(ArchivePictures));
        tool.writeTreasures(Treasures(edition));
        const CliResult cli = RunImport(tool, ImportCsv(edition, tool.load(), edit), locating);
        if (refused) {
            QVERIFY2(cli.exit == 1, (how + cli.err).c_str());
            QVERIFY2(cli.err.find("field \"" + Utf8(cliField) + "\"") != std::string::npos,
                     (how + cli.err).c_str());
            QVERIFY(tool.fileBytes() == original);
            QVERIFY(editor.prefix.fileBytes() == original);
            continue;
        }
        QVERIFY2(cli.exit == 0, (how + cli.err).c_str());
        const std::vector<std::uint8_t> saved = editor.prefix.fileBytes();
        QVERIFY(saved != original);
        QVERIFY2(tool.fileBytes() == saved, how);
        if (edit.command == Command::Modify && !edit.name) // kept byte for byte by both
            QCOMPARE(RecordName(editor.prefix.load(), edit.record), originalName);
    }
}

QTEST_MAIN(SameAnswerTest)
#include "same_answer_test.moc"
