#include "document/editing_session.h"
#include "document/treasure_document.h"
#include "location/install_folder.h"
#include "recording_messages.h"
#include "session/remembered_prefixes.h"
#include "shown_editor.h"
#include "support/fake_home.h"
#include "support/scoped_environment.h"
#include "test_prefix.h"
#include "ui/editor_launch.h"
#include "ui/editor_windows.h"
#include "ui/main_window.h"
#include "ui/option_group.h"
#include "ui/prefix_dialog.h"
#include "ui/treasure_list_model.h"
#include "ui/ui_language.h"

#include <QAbstractItemView>
#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#ifdef _WIN32
#include <windows.h>
#endif

using namespace treasure;
using namespace treasure::ui;
using namespace treasure::uitest;
namespace fs = std::filesystem;

Q_DECLARE_METATYPE(treasure::Edition)

namespace {

fs::path Local(const QString &path) {
    return fs::path(path.toStdU16String());
}

QString Native(const fs::path &path) {
    return QString::fromStdU16String(path.u16string());
}

std::string ReadFile(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A machine of the test's own: an empty home that HOME leads to, no WINEPREFIX, and
// settings in a file that starts empty; the launch's questions are counted, and
// answered as the test says.
class Machine {
public:
    Machine() : home(Local(m_dir.filePath(QStringLiteral("home")))) {
        m_env.set("HOME", home.root().string()).set("WINEPREFIX", "");
    }

    Launch launch(const QStringList &words) {
        return launchWith(
            ParseEditorArguments(QStringList{QStringLiteral("treasure-editor")} + words));
    }

    // The words as the system passes them, bytes that need not be UTF-8; Qt's text of
    // them has replacement characters where they are not.
    Launch launchNative(const std::vector<std::string> &words) {
        std::vector<std::string> native{"treasure-editor"};
        native.insert(native.end(), words.begin(), words.end());
        QStringList text;
        for (const std::string &word : native)
            text << QFile::decodeName(QByteArray::fromStdString(word));
        return launchWith(ParseEditorArguments(text, native));
    }

    Launch launchWith(const EditorArguments &arguments) {
        if (!arguments.error.isEmpty())
            qFatal("%s", qPrintable(arguments.error));
        return LaunchEditor(arguments, messages, places(), questions());
    }

    // The machine's own places, as the program takes them from its settings' folder.
    LaunchPlaces places() {
        LaunchPlaces where;
        where.tableFolders = {TablesFolder()};
        where.prefixChoices = prefixChoices();
        where.recoveryFolder = folder(QStringLiteral("recovery"));
        where.settings = &settings;
        return where;
    }
    fs::path prefixChoices() const { return folder(QStringLiteral("config/prefixes.conf")); }

    LaunchQuestions questions() {
        LaunchQuestions asked;
        asked.edition = [this] {
            ++editionQuestions;
            return editionAnswer;
        };
        asked.prefix = [this](const std::vector<FoundPrefix> &prefixes,
                              std::optional<std::size_t> current) {
            offered.push_back(prefixes);
            offeredCurrent.push_back(current);
            return prefixAnswer;
        };
        asked.pick = [this](Edition, GamePick pick) {
            picks.push_back(pick);
            return pickAnswer;
        };
        return asked;
    }

    fs::path folder(const QString &name) const { return Local(m_dir.filePath(name)); }
    void confirmAnswer(bool yes) { messages.confirmAnswer = yes; }
    void setEnv(const std::string &name, const fs::path &value) { m_env.set(name, value.string()); }

private:
    QTemporaryDir m_dir;
    ScopedEnvironment m_env;

public:
    FakeHome home;
    RecordingMessages messages;
    int editionQuestions = 0;
    std::optional<Edition> editionAnswer;
    std::vector<std::vector<FoundPrefix>> offered;
    std::vector<std::optional<std::size_t>> offeredCurrent; // the one open, for each offer
    std::optional<std::size_t> prefixAnswer;
    std::vector<GamePick> picks; // what the player was asked to pick, in order
    std::optional<fs::path> pickAnswer;
    QSettings settings{m_dir.filePath(QStringLiteral("config/treasure-editor.ini")),
                       QSettings::IniFormat};
};

// The Japanese edition in two prefixes a search finds: WINEPREFIX's with two
// treasures, ~/.wine with five.
struct TwoPrefixes {
    explicit TwoPrefixes(Machine &machine) {
        first.writeGame(NumberedTreasures(Edition::Japanese, 2));
        second.writeGame(NumberedTreasures(Edition::Japanese, 5));
        machine.setEnv("WINEPREFIX", first.root());
        machine.home.link(".wine", second.root());
    }
    TestPrefix first{Edition::Japanese};
    TestPrefix second{Edition::Japanese};
};

QString EditionWord(Edition edition) {
    return edition == Edition::Japanese ? QStringLiteral("ja") : QStringLiteral("zh");
}

} // namespace

class LaunchTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheCommandLine();
    void opensACopyOutsideTheGame_data();
    void opensACopyOutsideTheGame();
    void refusesAFileThatIsNotThere_data();
    void refusesAFileThatIsNotThere();
    void opensPathsThatAreNotUtf8();
    void findsBothEditionsOnASteamDeck_data();
    void findsBothEditionsOnASteamDeck();
    void asksWhichOfSeveralPrefixesAndRemembers();
    void choosesAnotherPrefixFromTheWindow();
    void namesEveryPlaceSearchedWhenNothingHoldsTheGame();
    void prefixDialogListsPathsAndEditions();
    void anotherPrefixIsAShortcutAway();
    void theSystemsEndKeepsUnsavedWork();
    void aLanguageChosenInTheWindowTakesEffectAtOnce();
    void findsThePicturesWhereTheRegistryNamesNoFolder_data();
    void findsThePicturesWhereTheRegistryNamesNoFolder();
    void picksTheEditDataFileWhenTheGameIsNotFound();
    void aFileHeldByAnotherProgramIsAskedAboutUntilItOpens_data();
    void aFileHeldByAnotherProgramIsAskedAboutUntilItOpens();
};

void LaunchTest::readsTheCommandLine() {
    struct Case {
        QStringList words;
        std::optional<Edition> edition;
        std::optional<fs::path> prefix, editData, archive;
        QString error;
    };
    const Case cases[] = {
        {{}, {}, {}, {}, {}, {}},
        {{"--edition", "zh", "copy/K.12T"}, Edition::Chinese, {}, "copy/K.12T", {}, {}},
        {{"K.12T", "--edition=ja", "KAhou.N12", "--prefix", "/p"},
         Edition::Japanese,
         "/p",
         "K.12T",
         "KAhou.N12",
         {}},
        {{"--edition", "ko"}, {}, {}, {}, {}, "not \"ko\""},
        {{"a", "b", "c"}, {}, {}, "a", "b", "unexpected argument \"c\""},
        {{"--prefix"}, {}, {}, {}, {}, "prefix"},
        {{"--frobnicate"}, {}, {}, {}, {}, "frobnicate"},
    };
    for (const Case &c : cases) {
        const EditorArguments parsed =
            ParseEditorArguments(QStringList{QStringLiteral("treasure-editor")} + c.words);
        const QString line = c.words.join(u' ');
        QVERIFY2(c.error.isEmpty() ? parsed.error.isEmpty() : parsed.error.contains(c.error),
                 qPrintable(line + " -> " + parsed.error));
        if (!c.error.isEmpty())
            continue;
        QVERIFY2(parsed.edition == c.edition, qPrintable(line));
        QVERIFY2(parsed.prefix == c.prefix, qPrintable(line));
        QVERIFY2(parsed.editData == c.editData, qPrintable(line));
        QVERIFY2(parsed.archive == c.archive, qPrintable(line));
        QVERIFY2(!parsed.choosePrefix, qPrintable(line));
    }
    QVERIFY(ParseEditorArguments({"treasure-editor", "--choose-prefix", "--edition", "ja"})
                .choosePrefix);
    const EditorArguments help = ParseEditorArguments({"treasure-editor", "--help"});
    QVERIFY(help.help);
    QVERIFY(help.helpText.contains(QStringLiteral("[EDITDATA [ARCHIVE]]")));
}

void LaunchTest::opensACopyOutsideTheGame_data() {
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<bool>("givesEdition");
    QTest::addColumn<bool>("givesArchive");
    QTest::newRow("ja, edition and archive given") << Edition::Japanese << true << true;
    QTest::newRow("zh, edition asked, no archive") << Edition::Chinese << false << false;
}

void LaunchTest::opensACopyOutsideTheGame() {
    QFETCH(Edition, edition);
    QFETCH(bool, givesEdition);
    QFETCH(bool, givesArchive);
    Machine machine;
    machine.editionAnswer = edition;
    // The game's files, copied by a modder into a folder of their own.
    TestPrefix game(edition);
    game.writeGame(SampleTreasures(edition));
    const fs::path copy = machine.folder(QStringLiteral("mods/KDATA000.12T"));
    const fs::path archive = machine.folder(QStringLiteral("mods/KAhou.N12"));
    fs::create_directories(copy.parent_path());
    fs::copy_file(game.editDataFile(), copy);
    fs::copy_file(game.archiveFile(), archive);

    QStringList words;
    if (givesEdition)
        words << QStringLiteral("--edition") << EditionWord(edition);
    words << QString::fromStdU16String(copy.u16string());
    if (givesArchive)
        words << QString::fromStdU16String(archive.u16string());
    const Launch launch = machine.launch(words);

    QVERIFY(launch.window);
    QCOMPARE(machine.editionQuestions, givesEdition ? 0 : 1);
    const GameSession &session = launch.document->game();
    QCOMPARE(session.edition, edition);
    QCOMPARE(session.paths.editDataFile, copy);
    QCOMPARE(session.table.TreasureCount(), 4);
    QCOMPARE(ListModel(*launch.window).rowCount(), 4);
    // No game on this machine and no archive named: the copy is edited without
    // pictures, which the picture area says; no start error, which would send the
    // user looking for the game's folder.
    QCOMPARE(machine.messages.shown.size(), 0);
    QCOMPARE(session.archive.isOpen(), givesArchive);
    const auto *note = launch.window->findChild<QLabel *>(QStringLiteral("noArchiveNote"));
    QCOMPARE(note != nullptr, !givesArchive);
    if (givesArchive) {
        QCOMPARE(session.archive.PictureCount(), 40);
    } else {
        QVERIFY2(note->text().contains(QStringLiteral("没有图片库")), qPrintable(note->text()));
        QVERIFY(!note->isHidden());
    }
    // Saving goes to the copy, never to the game's file.
    const std::string gameBytes = ReadFile(game.editDataFile());
    QVERIFY(launch.session->save());
    QCOMPARE(ReadFile(game.editDataFile()), gameBytes);
    QVERIFY(fs::exists(fs::path(copy) += ".bak"));
}

void LaunchTest::refusesAFileThatIsNotThere_data() {
    QTest::addColumn<bool>("folder"); // a folder stands at the name
    QTest::addColumn<QString>("says");
    QTest::newRow("nothing there") << false << QStringLiteral("不存在。请检查路径");
    QTest::newRow("a folder") << true << QStringLiteral("不是文件(是文件夹、管道或设备)");
}

// What is named on the command line must be a file: the message says what stands
// there and what to do, and nothing is created.
void LaunchTest::refusesAFileThatIsNotThere() {
    QFETCH(bool, folder);
    QFETCH(QString, says);
    Machine machine;
    const fs::path missing = machine.folder(QStringLiteral("KDATA000.12T"));
    if (folder)
        fs::create_directories(missing);
    const Launch launch =
        machine.launch({"--edition", "ja", QString::fromStdU16String(missing.u16string())});
    QVERIFY(!launch.window);
    QCOMPARE(launch.exitCode, 1);
    QCOMPARE(machine.messages.shown.size(), 1);
    QVERIFY2(machine.messages.shown.front().text.contains(says),
             qPrintable(machine.messages.shown.front().text));
    QCOMPARE(fs::exists(missing), folder);
}

// A byte that is not UTF-8 in a folder's name (Latin-1 "café", as older systems
// wrote it): the file and the prefix open as named, shown with a replacement mark.
void LaunchTest::opensPathsThatAreNotUtf8() {
#ifdef _WIN32
    QSKIP("Windows names files in UTF-16: every name is a text there");
#else
    Machine machine;
    TestPrefix game(Edition::Japanese);
    game.writeGame(NumberedTreasures(Edition::Japanese, 3));
    const fs::path folder = machine.folder(QStringLiteral("x")) / "caf\xe9";
    fs::create_directories(folder);
    const fs::path copy = folder / "KDATA000.12T";
    fs::copy_file(game.editDataFile(), copy);
    Launch launch = machine.launchNative({"--edition", "ja", copy.native()});
    QVERIFY2(launch.window, machine.messages.shown.empty()
                                ? "no window"
                                : qPrintable(machine.messages.shown.back().text));
    QCOMPARE(launch.document->game().paths.editDataFile, copy);
    QCOMPARE(launch.document->table().TreasureCount(), 3);

    // A prefix, given apart and as --prefix=DIR.
    const fs::path prefix = machine.folder(QStringLiteral("x")) / "pre\xe9"
                                                                  "fix";
    fs::create_directory_symlink(game.root(), prefix);
    for (const std::vector<std::string> &words :
         {std::vector<std::string>{"--edition", "ja", "--prefix", prefix.native()},
          std::vector<std::string>{"--edition", "ja", "--prefix=" + prefix.native()}}) {
        launch = machine.launchNative(words);
        QVERIFY2(launch.window, machine.messages.shown.empty()
                                    ? "no window"
                                    : qPrintable(machine.messages.shown.back().text));
        QCOMPARE(launch.document->table().TreasureCount(), 3);
        QVERIFY(launch.document->game().paths.editDataFile.native().find("pre\xe9"
                                                                         "fix") !=
                std::string::npos);
    }
#endif
}

void LaunchTest::findsBothEditionsOnASteamDeck_data() {
    QTest::addColumn<Edition>("edition");
    QTest::newRow("Japanese") << Edition::Japanese;
    QTest::newRow("Chinese") << Edition::Chinese;
}

void LaunchTest::findsBothEditionsOnASteamDeck() {
#ifdef _WIN32
    QSKIP("a Steam Deck is a Linux machine: its prefixes are links and Wine's drives");
#endif
    QFETCH(Edition, edition);
    Machine machine;
    machine.editionAnswer = edition;
    // Each edition's own game, with a different number of treasures to tell them apart.
    for (const SteamGame &installed :
         BuildSteamDeckHome(machine.home, machine.folder(QStringLiteral("card")))) {
        TestPrefix game(installed.edition);
        game.writeGame(
            NumberedTreasures(installed.edition, installed.edition == Edition::Japanese ? 3 : 7));
        installed.prefix.writeEditData(installed.edition, ReadFile(game.editDataFile()));
        installed.prefix.writeArchive(installed.installFolder, ReadFile(game.archiveFile()));
    }

    const Launch launch = machine.launch({});

    QVERIFY(launch.window);
    QCOMPARE(machine.messages.shown.size(), 0);
    QVERIFY(machine.offered.empty());
    const GameSession &session = launch.document->game();
    QCOMPARE(session.table.TreasureCount(), edition == Edition::Japanese ? 3 : 7);
    QCOMPARE(session.archive.PictureCount(), 40);
    QVERIFY(session.paths.editDataFile.string().find("compatdata") != std::string::npos);
}

// Ctrl+Shift+O in the window: the window closes as at the end (unsaved work is asked
// about), the prefixes are offered again and the choice opens in a new window; no
// choice opens the prefix before again. The edition is asked once for the run.
void LaunchTest::choosesAnotherPrefixFromTheWindow() {
#ifdef _WIN32
    QSKIP("Wine prefixes are looked for in a Linux home");
#endif
    Machine machine;
    TwoPrefixes prefixes(machine);
    const TestPrefix &first = prefixes.first;
    machine.editionAnswer = Edition::Japanese;
    machine.prefixAnswer = 0;
    const std::vector<std::uint8_t> firstFile = first.fileBytes();

    EditorWindows windows(ParseEditorArguments({QStringLiteral("treasure-editor")}),
                          machine.messages, machine.places(), machine.questions());
    qRegisterMetaType<MainWindow *>();
    QSignalSpy changes(&windows, &EditorWindows::windowChanged);
    QVERIFY(windows.open());
    QCOMPARE(windows.session()->document().table().TreasureCount(), 2);
    const auto askForAnother = [&] {
        windows.window()->findChild<QAction *>(QStringLiteral("choosePrefixAction"))->trigger();
        QCoreApplication::processEvents(); // the request is queued
    };

    // Typed and not applied: asked about, and cancelling keeps the window as it is.
    MainWindow *before = windows.window();
    QTest::keyClick(before->findChild<QAbstractItemView *>(QStringLiteral("treasureList")),
                    Qt::Key_Down);
    QTest::keyClicks(before->findChild<QLineEdit *>(QStringLiteral("nameEdit")), "x");
    machine.messages.answer = Question::Answer::Cancel;
    askForAnother();
    QCOMPARE(machine.messages.questions, 1);
    QCOMPARE(windows.window(), before);
    QCOMPARE(machine.offered.size(), 1u);

    // Not saved: the other prefix's game in a new window.
    machine.messages.answer = Question::Answer::Discard;
    machine.prefixAnswer = 1;
    askForAnother();
    QCOMPARE(machine.offered.size(), 2u);
    // Asked again, the list starts at the prefix open now.
    QCOMPARE(machine.offeredCurrent.back(), std::optional<std::size_t>(0));
    QVERIFY(windows.window());
    QVERIFY(windows.window()->isVisible());
    QCOMPARE(windows.session()->document().table().TreasureCount(), 5);
    QVERIFY(first.fileBytes() == firstFile); // nothing written
    QCOMPARE(changes.count(), 3);            // the first window, none, the new one
    QCOMPARE(changes.last().at(0).value<MainWindow *>(), windows.window());

    // No choice: the prefix open before comes back.
    machine.prefixAnswer = std::nullopt;
    askForAnother();
    QCOMPARE(machine.offered.size(), 3u);
    QVERIFY(windows.window());
    QCOMPARE(windows.session()->document().table().TreasureCount(), 5);
    QCOMPARE(machine.editionQuestions, 1);
}

void LaunchTest::asksWhichOfSeveralPrefixesAndRemembers() {
#ifdef _WIN32
    QSKIP("Wine prefixes are looked for in a Linux home");
#endif
    Machine machine;
    TwoPrefixes prefixes(machine);
    const TestPrefix &first = prefixes.first;

    machine.prefixAnswer = std::nullopt;
    Launch launch = machine.launch({"--edition", "ja"});
    QVERIFY(!launch.window);
    QCOMPARE(launch.exitCode, 0); // closed without a choice
    QCOMPARE(machine.offered.size(), 1u);
    QCOMPARE(machine.offered[0].size(), 2u);
    QCOMPARE(machine.offered[0][0].prefix, first.root());
    QCOMPARE(machine.offered[0][1].prefix, machine.home.path(".wine"));

    machine.prefixAnswer = 1;
    launch = machine.launch({"--edition", "ja"});
    QVERIFY(launch.window);
    QCOMPARE(launch.document->table().TreasureCount(), 5);
    // Kept where the command-line tool reads it too.
    const RememberedPrefixes shared(machine.prefixChoices());
    QCOMPARE(shared.get(Edition::Japanese), std::optional(machine.home.path(".wine")));

    // The window says which prefix is open, and the file as the game names it, never
    // through the prefix's drive links.
    const QString title = launch.window->windowTitle();
    QVERIFY2(title.contains(QString::fromStdString(machine.home.path(".wine").string())),
             qPrintable(title));
    QVERIFY2(title.contains(QStringLiteral("C:\\users\\")), qPrintable(title));
    QVERIFY2(title.contains(QStringLiteral("\\KDATA000.12T")), qPrintable(title));
    QVERIFY2(!title.contains(QStringLiteral("dosdevices")), qPrintable(title));

    // Remembered: not asked again, until the choice no longer holds the game.
    machine.prefixAnswer = 0;
    launch = machine.launch({"--edition", "ja"});
    QVERIFY(launch.window);
    QCOMPARE(launch.document->table().TreasureCount(), 5);
    QCOMPARE(machine.offered.size(), 2u);

    // Unless the user asks to choose again; the new choice is remembered.
    launch = machine.launch({"--edition", "ja", "--choose-prefix"});
    QVERIFY(launch.window);
    QCOMPARE(machine.offered.size(), 3u);
    QCOMPARE(launch.document->table().TreasureCount(), 2);
    QCOMPARE(shared.get(Edition::Japanese), std::optional(first.root()));
    launch = machine.launch({"--edition", "ja"});
    QCOMPARE(launch.document->table().TreasureCount(), 2);
    QCOMPARE(machine.offered.size(), 3u);
    machine.prefixAnswer = 1;
    launch = machine.launch({"--edition", "ja", "--choose-prefix"});
    QCOMPARE(launch.document->table().TreasureCount(), 5);
    QCOMPARE(machine.offered.size(), 4u);

    // --prefix overrides the search and the memory.
    launch = machine.launch(
        {"--edition", "ja", "--prefix", QString::fromStdU16String(first.root().u16string())});
    QVERIFY(launch.window);
    QCOMPARE(launch.document->table().TreasureCount(), 2);
    QCOMPARE(machine.offered.size(), 4u);

    // The other edition has a memory of its own.
    TestPrefix chinese(Edition::Chinese), chineseToo(Edition::Chinese);
    chinese.writeGame(NumberedTreasures(Edition::Chinese, 1));
    chineseToo.writeGame(NumberedTreasures(Edition::Chinese, 1));
    machine.home.link(".local/share/bottles/bottles/a", chinese.root());
    machine.home.link(".local/share/bottles/bottles/b", chineseToo.root());
    launch = machine.launch({"--edition", "zh"});
    QVERIFY(launch.window);
    QCOMPARE(machine.offered.size(), 5u);
    QCOMPARE(machine.offered[4].size(), 2u);
}

void LaunchTest::namesEveryPlaceSearchedWhenNothingHoldsTheGame() {
#ifdef _WIN32
    QSKIP("the places named are a Linux home's launchers and prefixes");
#endif
    Machine machine;
    const Launch launch = machine.launch({"--edition", "zh"});
    QVERIFY(!launch.window);
    QCOMPARE(launch.exitCode, 1);
    QCOMPARE(machine.messages.shown.size(), 1);
    const QString text = machine.messages.shown.front().text;
    const QString home = QString::fromStdString(machine.home.root().string());
    for (const QString &place :
         {QStringLiteral("WINEPREFIX (not set)"), home + "/.wine\n",
          home + "/.steam/steam/steamapps/compatdata/*/pfx", home + "/.cxoffice/*",
          QStringLiteral("--prefix DIR"), QStringLiteral("中文版")}) {
        QVERIFY2(text.contains(place), qPrintable(place + " in:\n" + text));
    }
}

void LaunchTest::prefixDialogListsPathsAndEditions() {
    const std::vector<FoundPrefix> prefixes = {
        {"/home/deck/.local/share/Steam/steamapps/compatdata/1306270/pfx",
         {Edition::Japanese, Edition::Chinese},
         "Steam",
         "Sengoku Strategy 12"},
        {"/home/deck/.wine", {Edition::Japanese}, "", ""},
    };
    PrefixDialog dialog(prefixes, std::nullopt);
    QTreeWidget *list = dialog.prefixList();
    QCOMPARE(list->objectName(), QStringLiteral("prefixList"));
    QCOMPARE(list->topLevelItemCount(), 2);
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Steam「Sengoku Strategy 12」"));
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("日文版、中文版"));
    QCOMPARE(list->topLevelItem(0)->text(2),
             QStringLiteral("/home/deck/.local/share/Steam/steamapps/compatdata/1306270/pfx"));
    QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("Wine"));
    QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("日文版"));
    QCOMPARE(dialog.chosen(), std::optional<std::size_t>(0));

    // Chinese throughout, and the remembered choice comes with the way to change it.
    QCOMPARE(dialog.buttons()->button(QDialogButtonBox::Ok)->text(), QStringLiteral("打开"));
    QCOMPARE(dialog.buttons()->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    const QString explanation = Part<QLabel>(dialog, "prefixExplanation").text();
    for (const QString &part : {QStringLiteral("--choose-prefix"), QStringLiteral("Ctrl+Shift+O")})
        QVERIFY2(explanation.contains(part), qPrintable(explanation));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    list->setCurrentItem(list->topLevelItem(1));
    QCOMPARE(dialog.chosen(), std::optional<std::size_t>(1));
    QDir().mkpath(QStringLiteral(TREASURE_SCREENSHOT_DIR));
    dialog.grab().save(QStringLiteral(TREASURE_SCREENSHOT_DIR "/prefix_dialog.png"));
    dialog.buttons()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // Asked again, the prefix open now is the one chosen to begin with.
    QCOMPARE(PrefixDialog(prefixes, 1).chosen(), std::optional<std::size_t>(1));

    list->setCurrentItem(nullptr);
    QVERIFY(!dialog.chosen());
    QVERIFY(!dialog.buttons()->button(QDialogButtonBox::Ok)->isEnabled());
}

// The window asks whoever opened it to close it and ask again; the program then
// launches with the choice asked anew (--choose-prefix above).
void LaunchTest::anotherPrefixIsAShortcutAway() {
#ifdef _WIN32
    QSKIP("on Windows the registry names the one game there is: no prefix to choose");
#endif
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    QSignalSpy asked(editor.window, &MainWindow::choosePrefixRequested);
    QTest::keySequence(editor.window, QKeySequence(MainWindow::ChoosePrefixKey));
    QCOMPARE(asked.size(), 1);
}

// A shutdown or log-off with unsaved work: a recovery copy first; then the close
// question where the system lets the editor ask, the end cancelled on Cancel or
// while a question is already open; the next start offers the copy.
void LaunchTest::theSystemsEndKeepsUnsavedWork() {
    Machine machine;
    TestPrefix game(Edition::Japanese);
    game.writeGame(NumberedTreasures(Edition::Japanese, 3));
    machine.editionAnswer = Edition::Japanese;
    const QStringList start{QStringLiteral("treasure-editor"), QStringLiteral("--prefix"),
                            Native(game.root())};
    const std::vector<std::uint8_t> onDisk = game.fileBytes();
    const fs::path copies = machine.places().recoveryFolder;
    const auto copyKept = [&] { return fs::exists(copies) && !fs::is_empty(copies); };
    {
        EditorWindows windows(ParseEditorArguments(start), machine.messages, machine.places(),
                              machine.questions());
        QVERIFY(windows.open());
        EditingSession &session = *windows.session();
        QVERIFY(!windows.systemEnds(true)); // nothing unsaved: nothing to keep
        QVERIFY(!copyKept());
        QVERIFY(session.select(1));
        Group(*windows.window(), "grade").button(4)->setChecked(true);
        QVERIFY(session.modify());

        // Cancelled by the user.
        machine.messages.answer = Question::Answer::Cancel;
        QVERIFY(windows.systemEnds(true));
        QCOMPARE(machine.messages.questions, 1);
        QVERIFY(copyKept());

        // Asked while the close question is open: cancelled without a second question.
        bool cancelled = false;
        machine.messages.whileAsking = [&] { cancelled = windows.systemEnds(true); };
        QVERIFY(!session.close());
        QVERIFY(cancelled);
        QCOMPARE(machine.messages.questions, 2);

        // Where the system lets nobody be asked, the copy is all there is.
        QVERIFY(!windows.systemEnds(false));
        QCOMPARE(machine.messages.questions, 2);
        QVERIFY(copyKept());
        QVERIFY(game.fileBytes() == onDisk);

        // A picture replaced is no part of the copy: the system is asked to wait.
        const RgbaImage red{8, 8, std::vector<std::uint32_t>(64, 0xFFFF0000)};
        QVERIFY(session.replacePicture(2, red, ImageFit::Fit, QStringLiteral("replace")));
        QVERIFY(windows.systemEnds(false));
        QCOMPARE(machine.messages.questions, 2);
        QVERIFY(session.undo());
    }

    // The next start offers the copy: restored, the change is unsaved work again.
    machine.confirmAnswer(true);
    Launch launch = machine.launch({"--edition", "ja", "--prefix", Native(game.root())});
    QVERIFY(launch.window);
    QCOMPARE(machine.messages.asked.last().topic, Question::Topic::Restore);
    QCOMPARE(launch.document->table().records[1].Grade(), 6);
    QVERIFY(launch.document->isModified());
    QVERIFY(!copyKept()); // offered once
    QVERIFY(game.fileBytes() == onDisk);

    // Discarded on purpose at the end: no copy is kept for the next start.
    {
        launch = Launch();
        EditorWindows windows(ParseEditorArguments(start), machine.messages, machine.places(),
                              machine.questions());
        QVERIFY(windows.open());
        QVERIFY(windows.session()->select(0));
        Group(*windows.window(), "grade").button(3)->setChecked(true);
        QVERIFY(windows.session()->modify());
        machine.messages.answer = Question::Answer::Discard;
        QVERIFY(!windows.systemEnds(true));
        QVERIFY(!copyKept());
    }
}

// The "?" button's menu, by the keys: the window comes back in the language chosen,
// over the same session, asking nothing, with the treasure and the typing it showed,
// the filter and the focus; the choice is remembered for the next start.
void LaunchTest::aLanguageChosenInTheWindowTakesEffectAtOnce() {
    Machine machine;
    TestPrefix game(Edition::Japanese);
    game.writeGame(NumberedTreasures(Edition::Japanese, 3));
    const auto ownLanguage = qScopeGuard([] { InstallUiLanguage(ui_language::SimplifiedChinese); });
    EditorWindows windows(ParseEditorArguments({QStringLiteral("treasure-editor"),
                                                QStringLiteral("--edition"), QStringLiteral("ja"),
                                                QStringLiteral("--prefix"), Native(game.root())}),
                          machine.messages, machine.places(), machine.questions());
    qRegisterMetaType<MainWindow *>();
    QSignalSpy changes(&windows, &EditorWindows::windowChanged);
    QVERIFY(windows.open());
    QPointer<MainWindow> before = windows.window();
    EditingSession *session = windows.session();
    QVERIFY(QTest::qWaitForWindowActive(before));
    QVERIFY(session->select(1));
    QTest::keyClicks(&NameEdit(*before), "x");
    const QString typed = NameEdit(*before).text();
    QVERIFY(session->isPending());
    Part<QLineEdit>(*before, "filterEdit").setText(QStringLiteral("1"));
    const int asked = int(machine.messages.asked.size());

    auto &help = Part<QWidget>(*before, "helpButton");
    help.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&help, Qt::Key_Space);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // Down past the keys' help and the languages before English.
    const QAction *english = &Part<QAction>(*menu, "languageAction_en");
    for (int step = 0; step < 6 && menu->activeAction() != english; ++step)
        QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction(), english);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(before.isNull()); // replaced, after the menu's signal

    MainWindow &after = *windows.window();
    QVERIFY(after.isVisible());
    QCOMPARE(changes.last().at(0).value<MainWindow *>(), &after);
    QCOMPARE(Part<QPushButton>(after, "addButton").text(), QStringLiteral("No.1 Add new treasure"));
    QCOMPARE(&after.session(), session);
    QCOMPARE(windows.session(), session);
    QCOMPARE(session->selectedIndex(), 1);
    QCOMPARE(NameEdit(after).text(), typed);
    QVERIFY(session->isPending());
    QCOMPARE(Part<QLineEdit>(after, "filterEdit").text(), QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), &Part<QWidget>(after, "helpButton"));
    QCOMPARE(int(machine.messages.asked.size()), asked);
    QVERIFY(Part<QAction>(after, "languageAction_en").isChecked());
    QCOMPARE(machine.settings.value(QStringLiteral("language")).toString(), ui_language::English);
    QCOMPARE(ChooseUiLanguage({}, machine.settings, {QStringLiteral("ja-JP")}),
             ui_language::English);
}

void LaunchTest::findsThePicturesWhereTheRegistryNamesNoFolder_data() {
    QTest::addColumn<bool>("startedThere"); // the game's folder among the places looked at
    QTest::addColumn<bool>("picks");        // else the player picks it when asked
    QTest::newRow("started from the game's folder") << true << false;
    QTest::newRow("picked, and remembered") << false << true;
    QTest::newRow("not picked: no pictures") << false << false;
}

// A game copied rather than installed: the registry names no install folder. Its
// pictures are found in the current or the program's folder; else the player may pick
// the game's folder, which the next start takes without asking.
void LaunchTest::findsThePicturesWhereTheRegistryNamesNoFolder() {
    QFETCH(bool, startedThere);
    QFETCH(bool, picks);
    Machine machine;
    TestPrefix game(Edition::Japanese);
    game.writeRegistry(std::string()); // no install key
    game.writeArchive(FixturePictures(40));
    game.writeTreasures(SampleTreasures(Edition::Japanese));
    const fs::path folder = game.archiveFile().parent_path().parent_path();
    LaunchPlaces places = machine.places();
    places.gameFolders = {machine.folder(QStringLiteral("nowhere"))};
    if (startedThere)
        places.gameFolders.push_back(folder);
    machine.messages.startAnswer = picks ? Question::Answer::Yes : Question::Answer::Ok;
    machine.pickAnswer = folder;
    const auto start = [&] {
        return LaunchEditor(ParseEditorArguments({QStringLiteral("treasure-editor"),
                                                  QStringLiteral("--edition"), QStringLiteral("ja"),
                                                  QStringLiteral("--prefix"), Native(game.root())}),
                            machine.messages, places, machine.questions());
    };

    Launch launch = start();
    QVERIFY(launch.window);
    const bool pictures = startedThere || picks;
    QCOMPARE(launch.document->archive().isOpen(), pictures);
    QCOMPARE(machine.messages.shown.size(), startedThere ? 0 : 1);
    if (!startedThere) {
        QCOMPARE(machine.messages.asked.last().topic, Question::Topic::ArchiveMissing);
        QVERIFY(machine.messages.shown[0].text.startsWith(ArchiveMessage));
    }
    QCOMPARE(machine.picks.size(), picks ? 1u : 0u);
    QCOMPARE(launch.window->findChild<QLabel *>(QStringLiteral("noArchiveNote")) == nullptr,
             pictures);
    if (pictures)
        QCOMPARE(launch.document->paths().archiveFile, ArchiveIn(folder));

    // The next start: a folder picked is remembered for the edition; one found is
    // found again; none is asked about again.
    launch = Launch();
    launch = start();
    QCOMPARE(launch.document->archive().isOpen(), pictures);
    QCOMPARE(machine.messages.shown.size(), pictures ? (picks ? 1 : 0) : 2);
    QCOMPARE(machine.picks.size(), picks ? 1u : 0u);
}

// The game is not where the editor looks (the prefix named holds no documents folder,
// as no prefix holds it on Linux or the shell names none on Windows): the player may
// pick the edit-data file, which opens, and the next start opens it without asking.
void LaunchTest::picksTheEditDataFileWhenTheGameIsNotFound() {
    Machine machine;
    const fs::path empty = machine.folder(QStringLiteral("empty"));
    fs::create_directories(empty);
    const auto start = [&](const char *edition) {
        return machine.launch({"--edition", QLatin1String(edition), "--prefix", Native(empty)});
    };
    TestPrefix game(Edition::Chinese);
    game.writeGame(SampleTreasures(Edition::Chinese));
    const fs::path copy = machine.folder(QStringLiteral("saves/KDATA000.12T"));
    fs::create_directories(copy.parent_path());
    fs::copy_file(game.editDataFile(), copy);
    machine.messages.startAnswer = Question::Answer::Yes;
    machine.pickAnswer = copy;

    Launch launch = start("zh");
    QVERIFY(launch.window);
    QCOMPARE(launch.document->paths().editDataFile, copy);
    QCOMPARE(launch.document->table().TreasureCount(), 4);
    QCOMPARE(machine.picks, std::vector<GamePick>{GamePick::EditData});
    QCOMPARE(machine.messages.shown.size(), 1);
    QCOMPARE(machine.messages.asked.last().topic, Question::Topic::GameMissing);
    // Where the editor looked is still said.
    QVERIFY2(machine.messages.shown[0].text.contains(QStringLiteral("找不到游戏")),
             qPrintable(machine.messages.shown[0].text));

    launch = Launch();
    launch = start("zh");
    QVERIFY(launch.window);
    QCOMPARE(launch.document->paths().editDataFile, copy);
    QCOMPARE(machine.picks.size(), 1u);
    QCOMPARE(machine.messages.shown.size(), 1);
    // The other edition was never picked: its start asks, and ends when nothing is picked.
    machine.pickAnswer.reset();
    launch = Launch();
    launch = start("ja");
    QVERIFY(!launch.window);
    QCOMPARE(launch.exitCode, 1);
    QCOMPARE(machine.picks.size(), 2u);
    QCOMPARE(machine.messages.shown.size(), 2);
}

void LaunchTest::aFileHeldByAnotherProgramIsAskedAboutUntilItOpens_data() {
    QTest::addColumn<bool>("tryAgain");
    QTest::newRow("closed, then tried again") << true;
    QTest::newRow("given up") << false;
}

// The game holds its edit-data file without sharing it: the start says so, and opens
// the file when the player tries again once the game let go.
void LaunchTest::aFileHeldByAnotherProgramIsAskedAboutUntilItOpens() {
#ifndef _WIN32
    QSKIP("only Windows keeps another program from opening a file it holds");
#else
    QFETCH(bool, tryAgain);
    Machine machine;
    TestPrefix game(Edition::Japanese);
    game.writeGame(SampleTreasures(Edition::Japanese));
    const fs::path file = game.editDataFile();
    HANDLE held = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    QVERIFY(held != INVALID_HANDLE_VALUE);
    const auto release = [&] {
        if (held != INVALID_HANDLE_VALUE)
            CloseHandle(held);
        held = INVALID_HANDLE_VALUE;
    };
    const auto releaseAtEnd = qScopeGuard(release);
    // The player closes the game while the question is open.
    machine.messages.whileAsking = [&] { release(); };
    machine.messages.startAnswer = tryAgain ? Question::Answer::Yes : Question::Answer::Ok;

    const Launch launch =
        machine.launch({"--edition", "ja", QString::fromStdU16String(file.u16string())});
    QCOMPARE(machine.messages.shown.size(), 1);
    QCOMPARE(machine.messages.asked.first().topic, Question::Topic::FileLocked);
    const QString said = machine.messages.shown[0].text;
    QVERIFY2(said.contains(QStringLiteral("另一个程序")) && said.contains(QStringLiteral("重试")),
             qPrintable(said));
    QCOMPARE(bool(launch.window), tryAgain);
    if (tryAgain)
        QCOMPARE(launch.document->table().TreasureCount(), 4);
    else
        QCOMPARE(launch.exitCode, 1);
#endif
}

QTEST_MAIN(LaunchTest)
#include "launch_test.moc"
