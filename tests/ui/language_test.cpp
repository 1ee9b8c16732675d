/*
 * Checks the window's language from choice to display. The first tests feed locales, ordered
 * language lists, stored settings and command-line words to the choosing functions and compare the
 * language codes that come back; they build no window. The later ones install a language and read
 * texts from freshly built widgets, from a model and from Qt's own catalogue, and the last reads
 * the translation sources as plain text. The installed language is the state the tests share, so
 * it is put back after each of them.
 */
#include "shown_editor.h"
#include "ui/caption_frame.h"
#include "ui/edition_dialog.h"
#include "ui/editor_arguments.h"
#include "ui/treasure_list_model.h"
#include "ui/ui_language.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace treasure;
using namespace treasure::ui;
using namespace treasure::uitest;

// The window in each of its languages: the translations are found and loaded, reach
// the texts set by the window's own classes and those built elsewhere, and leave the
// window's own Simplified Chinese texts exactly as designed.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function, and after every row of a data-driven one. An
    // installed language outlives the function that chose it, so without the reset the English row
    // would leave its texts to whatever runs next.
    void cleanup() { InstallUiLanguage(ui_language::SimplifiedChinese); }

    // A locale's script decides before its region: zh_Hans_HK gives Simplified Chinese although
    // plain zh_HK gives Traditional, and Traditional script with China as the region gives
    // Traditional. Where only the region is written, as in zh_TW, the script follows from it. For
    // Japanese and English the region makes no difference.
    void followsTheSystemLocale() {
        struct Case {
            QLocale locale;
            QString language;
        };
        const Case cases[] = {
            {QLocale(QStringLiteral("zh_CN")), ui_language::SimplifiedChinese},
            {QLocale(QStringLiteral("zh_SG")), ui_language::SimplifiedChinese},
            {QLocale(QStringLiteral("zh_Hans_HK")), ui_language::SimplifiedChinese},
            {QLocale(QStringLiteral("zh_TW")), ui_language::TraditionalChinese},
            {QLocale(QStringLiteral("zh_HK")), ui_language::TraditionalChinese},
            {QLocale(QStringLiteral("zh_MO")), ui_language::TraditionalChinese},
            {QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::China),
             ui_language::TraditionalChinese},
            {QLocale(QStringLiteral("ja_JP")), ui_language::Japanese},
            {QLocale(QStringLiteral("en_US")), ui_language::English},
            {QLocale(QStringLiteral("en_GB")), ui_language::English},
            // No translation fits: the window's own language stays.
            {QLocale(QStringLiteral("de_DE")), ui_language::SimplifiedChinese},
            {QLocale(QStringLiteral("ko_KR")), ui_language::SimplifiedChinese},
            {QLocale::c(), ui_language::SimplifiedChinese},
        };
        for (const Case &c : cases)
            QCOMPARE(UiLanguageForLocale(c.locale), c.language);
    }

    // The display languages in the order the system prefers them (Windows' display
    // language, Linux's LANGUAGE list): the first the window speaks, whatever the
    // region's formats say.
    void followsTheDisplayLanguages() {
        struct Case {
            QStringList preferred;
            QString language;
        };
        // Order matters as much as content. With de-DE before en-GB the first entry fits no
        // translation and is passed over, giving English; with en before zh-CN the search ends at
        // English although Chinese is listed too. A list with no match and an empty list both end
        // at Simplified Chinese.
        const Case cases[] = {
            {{QStringLiteral("zh-Hant-TW"), QStringLiteral("en-US")},
             ui_language::TraditionalChinese},
            {{QStringLiteral("de-DE"), QStringLiteral("en-GB")}, ui_language::English},
            {{QStringLiteral("ko-KR"), QStringLiteral("ja-JP")}, ui_language::Japanese},
            {{QStringLiteral("en"), QStringLiteral("zh-CN")}, ui_language::English},
            {{QStringLiteral("zh-HK")}, ui_language::TraditionalChinese},
            {{QStringLiteral("fr-FR")}, ui_language::SimplifiedChinese},
            {{}, ui_language::SimplifiedChinese},
        };
        // The first mismatch ends the function, so the message carries the list that failed,
        // joined by colons.
        for (const Case &c : cases)
            QVERIFY2(UiLanguageForSystem(c.preferred) == c.language,
                     qPrintable(c.preferred.join(QLatin1Char(':'))));
    }

    // The calls build on one another through the same settings, so their order is part of the
    // test. The system's list is Japanese throughout: any other answer must come from the option
    // or from what an earlier step stored. An empty first argument stands for a start without the
    // option.
    void theCommandLineWinsAndIsRemembered() {
        // Declared before the settings so that it is destroyed after them: QSettings writes
        // pending changes when it goes, and the folder must still exist then.
        QTemporaryDir folder;
        QSettings settings(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        const QStringList japanese{QStringLiteral("ja-JP")};
        QCOMPARE(ChooseUiLanguage({}, settings, japanese), ui_language::Japanese);
        QCOMPARE(ChooseUiLanguage(ui_language::English, settings, japanese), ui_language::English);
        // Remembered: the next start without the option keeps it, whatever the system.
        QCOMPARE(ChooseUiLanguage({}, settings, japanese), ui_language::English);
        // Simplified Chinese is also the fallback, yet choosing it must be stored like any other
        // choice. If it were treated as nothing chosen, the next call would return Japanese from
        // the system's list.
        QCOMPARE(ChooseUiLanguage(ui_language::SimplifiedChinese, settings, japanese),
                 ui_language::SimplifiedChinese);
        QCOMPARE(ChooseUiLanguage({}, settings, japanese), ui_language::SimplifiedChinese);
        // A choice made in the window is remembered the same way.
        RememberUiLanguage(settings, ui_language::TraditionalChinese);
        QCOMPARE(ChooseUiLanguage({}, settings, japanese), ui_language::TraditionalChinese);
        // A setting that names no language (edited by hand, say) is passed over.
        settings.setValue(QStringLiteral("language"), QStringLiteral("klingon"));
        QCOMPARE(ChooseUiLanguage({}, settings, japanese), ui_language::Japanese);
    }

    void theOptionTakesOnlyKnownLanguages() {
        // The parser takes the whole command line, so the program's name comes first, ahead of the
        // option and its value.
        const auto parse = [](const char *value) {
            return ParseEditorArguments({QStringLiteral("treasure-editor"),
                                         QStringLiteral("--language"), QString::fromLatin1(value)});
        };
        for (const char *known : {"zh_CN", "zh_TW", "ja", "en"}) {
            const EditorArguments parsed = parse(known);
            QVERIFY2(parsed.error.isEmpty(), known);
            QCOMPARE(parsed.language, QString::fromLatin1(known));
        }
        // A refused value is quoted back in the error. Plain "zh" is refused too, as it does not
        // say which Chinese is meant, and the error then lists the accepted codes.
        QVERIFY(parse("fr").error.contains(QStringLiteral("not \"fr\"")));
        QVERIFY(parse("zh").error.contains(QStringLiteral("zh_CN, zh_TW, ja or en")));
    }

    // Each row streams its values in the order the columns are added, so a new column needs a
    // value at the same place in all four rows.
    void windowSpeaksTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("dialogTitle");
        QTest::addColumn<QString>("japaneseButton");
        QTest::addColumn<QString>("addButton");
        QTest::addColumn<QString>("nameLabel");
        QTest::addColumn<QString>("categoryCaption");
        QTest::addColumn<QString>("tacticHeader");
        QTest::addColumn<QString>("helpTip");
        // Simplified Chinese: the designed texts, character for character.
        QTest::newRow("zh_CN") << "zh_CN"
                               << "选择游戏语言版本"
                               << "日文版"
                               << "No.1 增加新宝物"
                               << "名："
                               << "種類"
                               << "戰法"
                               << "按键说明 (F1) 与窗口语言";
        // Only the dialog title, the add button and the help tip differ from the zh_CN row; the
        // other texts are the same in both. Those three are what shows that this translation was
        // really loaded.
        QTest::newRow("zh_TW") << "zh_TW"
                               << "選擇遊戲語言版本"
                               << "日文版"
                               << "No.1 增加新寶物"
                               << "名："
                               << "種類"
                               << "戰法"
                               << "按鍵說明 (F1) 與視窗語言";
        QTest::newRow("ja") << "ja"
                            << "ゲームの言語版を選ぶ"
                            << "日本語版"
                            << "No.1 新しい宝物を追加"
                            << "名："
                            << "種類"
                            << "戦法"
                            << "キー操作 (F1) と画面の言語";
        QTest::newRow("en") << "en"
                            << "Choose the game's edition"
                            << "Japanese edition"
                            << "No.1 Add new treasure"
                            << "Name"
                            << "Category"
                            << "Tactic"
                            << "Keys (F1) and the window's language";
    }

    void windowSpeaksTheLanguage() {
        QFETCH(QString, language);
        // Installed before the dialog and the editor are built, so that their texts are already
        // looked up in this language during construction.
        QVERIFY(InstallUiLanguage(language));

        EditionDialog dialog;
        QFETCH(QString, dialogTitle);
        QFETCH(QString, japaneseButton);
        QCOMPARE(dialog.windowTitle(), dialogTitle);
        QCOMPARE(Part<QPushButton>(dialog, "japaneseButton").text(), japaneseButton);

        // The game's edition stays Chinese in every row and the treasure list is empty, so
        // differences between rows come from the window's language alone.
        ShownEditor editor(Edition::Chinese, {});
        const MainWindow &window = *editor.window;
        QFETCH(QString, addButton);
        QFETCH(QString, nameLabel);
        QFETCH(QString, categoryCaption);
        QFETCH(QString, tacticHeader);
        QFETCH(QString, helpTip);
        QCOMPARE(Part<QPushButton>(window, "addButton").text(), addButton);
        QCOMPARE(Part<QLabel>(window, "nameLabel").text(), nameLabel);
        QCOMPARE(Part<CaptionFrame>(window, "categoryFrame").caption(), categoryCaption);
        // The header text comes from the list model and not from a widget. Column 6 is the
        // tactic's, so this index must follow if the columns are reordered.
        QCOMPARE(ListModel(window).headerData(6, Qt::Horizontal, Qt::DisplayRole).toString(),
                 tacticHeader);
        QCOMPARE(Part<QToolButton>(window, "helpButton").toolTip(), helpTip);
    }

    // Qt's own texts (a text field's context menu) follow when the system has them.
    void qtTextsFollowWhereInstalled() {
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_ja.qm")))
            QSKIP("Qt's own Japanese translation is not installed");
        QVERIFY(InstallUiLanguage(ui_language::Japanese));
        // translate() hands back the source text when no installed catalogue has an entry, so a
        // text other than "&Copy" shows that Qt's catalogue was loaded along with the window's
        // own.
        QVERIFY(QCoreApplication::translate("QLineEdit", "&Copy") != QStringLiteral("&Copy"));
    }

    // Every text of every translation is translated: a text left for later would show
    // in Simplified Chinese among the others.
    void translationsAreFinished() {
        const QDir folder(QStringLiteral(TREASURE_TRANSLATIONS_DIR));
        const QStringList sources =
            folder.entryList({QStringLiteral("treasure_editor_*.ts")}, QDir::Files);
        // One source each for Traditional Chinese, Japanese and English; Simplified Chinese needs
        // none, being the language the texts are written in. The count also keeps the loop from
        // passing on an empty or wrong folder, and has to grow with each new language.
        QCOMPARE(sources.size(), 3);
        for (const QString &name : sources) {
            QFile file(folder.filePath(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            const QString text = QString::fromUtf8(file.readAll());
            // These are marks in Qt Linguist's file format: a text not yet finished, entries kept
            // after their source text went away, and a translation left empty. The last is looked
            // for separately because an empty entry need not carry an unfinished mark.
            for (const char *mark : {"type=\"unfinished\"", "type=\"vanished\"",
                                     "type=\"obsolete\"", "<translation></translation>"})
                QVERIFY2(!text.contains(QLatin1String(mark)), qPrintable(name + ": " + mark));
        }
    }
};

// Supplies main() with the application object that widgets need. The moc output is included below
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(LanguageTest)
#include "language_test.moc"
