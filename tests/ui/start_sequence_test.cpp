/*
 * Starts the editor over temporary Wine prefixes and checks how the start ends: with a window
 * ready to work in, or with one critical message and no window. The start tests each build a
 * TestPrefix, spoil or leave out a part of it, call StartEditor, then read the returned Launch and
 * the questions kept by RecordingMessages. The prefix must be fully written before StartEditor
 * runs, since the start reads it from disk. The last three tests drive EditionDialog alone, by
 * mouse, by closing and by keyboard.
 */
#include "document/treasure_document.h"
#include "recording_messages.h"
#include "shown_editor.h"
#include "test_prefix.h"
#include "ui/edition_dialog.h"
#include "ui/editor_launch.h"
#include "ui/main_window.h"
#include "ui/option_group.h"
#include "ui/picture_box.h"
#include "ui/picture_chooser.h"
#include "ui/treasure_list_model.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

using namespace treasure;
using namespace treasure::ui;
using namespace treasure::uitest;
namespace fs = std::filesystem;

// Qt's meta-type system carries the values of a test row, so Edition has to be known to it for
// addColumn and QFETCH.
Q_DECLARE_METATYPE(treasure::Edition)

class StartSequenceTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row,
    // so the two names must change together.
    void startsEachEdition_data();
    void startsEachEdition();
    void missingTableFileEnds_data();
    void missingTableFileEnds();
    void failedArchiveLeavesAWorkingEditor_data();
    void failedArchiveLeavesAWorkingEditor();
    void unreadableEditDataEnds_data();
    void unreadableEditDataEnds();
    void editionDialogChooses_data();
    void editionDialogChooses();
    void editionDialogClosedChoosesNothing();
    void editionDialogTakesTheKeys();
};

void StartSequenceTest::startsEachEdition_data() {
    QTest::addColumn<Edition>("edition");
    QTest::newRow("Japanese") << Edition::Japanese;
    QTest::newRow("Chinese") << Edition::Chinese;
}

void StartSequenceTest::startsEachEdition() {
    QFETCH(Edition, edition);
    TestPrefix prefix(edition);
    prefix.writeGame(SampleTreasures(edition));
    RecordingMessages messages;

    // The window below is a reference into this Launch, so the Launch has to stay alive to the end
    // of the test.
    const Launch started = StartEditor(prefix, messages);
    const std::unique_ptr<MainWindow> &window = started.window;

    QVERIFY(window);
    QCOMPARE(messages.shown.size(), 0);
    const GameSession &session = started.document->game();
    QCOMPARE(session.edition, edition);
    // Only the chosen edition's tables are loaded.
    if (edition == Edition::Japanese) {
        // One entry stands for the whole table: it is filled in the edition's own table and still
        // zero in the other edition's.
        QVERIFY(session.tables->GbkToSjisTable[1000] != 0);
        QCOMPARE(session.tables->Big5ToGbTable[1000], 0);
    } else {
        QVERIFY(session.tables->Big5ToGbTable[1000] != 0);
        QCOMPARE(session.tables->GbkToSjisTable[1000], 0);
    }
    // writeGame writes 40 pictures, and the four sample treasures sit in records 0, 1, 2 and 5;
    // the list has a row for each of them and none for unused records.
    QCOMPARE(session.archive.PictureCount(), 40);
    QCOMPARE(session.table.TreasureCount(), 4);
    QCOMPARE(ListModel(*window).rowCount(), 4);

    // Picture 0 in the large box and, once the chooser opens, every picture of the
    // archive in the thumbnails, each at its size.
    QVERIFY(!Thumbnail(*window, 0).isDecoded()); // nothing decoded before it is seen
    // Opening comes after the isDecoded check, which needs a chooser that has not been shown yet.
    Chooser(*window).open();
    QCOMPARE(Chooser(*window).thumbnailCount(), 40);
    for (int i = 0; i < 40; ++i) {
        const QImage &image = Thumbnail(*window, i).image();
        // The sizes differ between neighbours, so a thumbnail showing the wrong picture tends to
        // fail here too: picture 8 is 93 by 89, picture 9 is 94 by 90.
        QCOMPARE(image.size(),
                 QSize(FixturePicture(i).displayWidth, FixturePicture(i).displayHeight));
        // Pixel (5, 5) lies below the black top row and so carries the picture's own colour, (20,
        // 40, 80) for picture 0.
        QCOMPARE(image.pixel(5, 5), FixtureColour(i));
    }
    QCOMPARE(PictureView(*window).image().pixel(5, 5), FixtureColour(0));
    QCOMPARE(started.session->draft().picture, 0);

    // Start-up leaves "未启用" showing and the design's first options selected.
    QCOMPARE(EnabledSelector(*window).currentIndex(), 0);
    QCOMPARE(EnabledSelector(*window).currentText(), QStringLiteral("未启用"));
    QCOMPARE(Group(*window, "category").checkedId(), 0);
    QCOMPARE(Group(*window, "origin").checkedId(), 0);
    QCOMPARE(Group(*window, "grade").checkedId(), 0);
    // The tactic group's first option has id 34, not 0; it is the same value that FixtureTreasure
    // takes as its default tactic.
    QCOMPARE(Group(*window, "tactic").checkedId(), 34);
    // StartEditor only builds the window. Showing it is left to the caller.
    QVERIFY(!window->isVisible());
}

void StartSequenceTest::missingTableFileEnds_data() {
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QStringList>("present"); // copied whole
    QTest::addColumn<QString>("shortened");   // copied, but only half of it
    // The file the message has to name. With both tables gone, as in the first row, that is
    // GBKN.dat.
    QTest::addColumn<QString>("named");
    QTest::newRow("Japanese, no tables")
        << Edition::Japanese << QStringList{} << QString() << QStringLiteral("GBKN.dat");
    QTest::newRow("Japanese, JISN.dat missing")
        << Edition::Japanese << QStringList{"GBKN.dat"} << QString() << QStringLiteral("JISN.dat");
    // JISN.dat is copied whole here, so the halved GBKN.dat is the only thing the start can object
    // to.
    QTest::newRow("Japanese, GBKN.dat short")
        << Edition::Japanese << QStringList{"JISN.dat"} << QStringLiteral("GBKN.dat")
        << QStringLiteral("GBKN.dat");
    QTest::newRow("Chinese, BIG5.DAT missing")
        << Edition::Chinese << QStringList{"GB.DAT"} << QString() << QStringLiteral("BIG5.DAT");
    QTest::newRow("Chinese, GB.DAT short") << Edition::Chinese << QStringList{"BIG5.DAT"}
                                           << QStringLiteral("GB.DAT") << QStringLiteral("GB.DAT");
}

void StartSequenceTest::missingTableFileEnds() {
    QFETCH(Edition, edition);
    QFETCH(QStringList, present);
    QFETCH(QString, shortened);
    QFETCH(QString, named);
    TestPrefix prefix(edition);
    prefix.writeGame(SampleTreasures(edition));
    // A table folder of the test's own, removed when the test returns, so the real tables beside
    // the program are never touched.
    QTemporaryDir tables;
    const fs::path folder(tables.path().toStdU16String());
    for (const QString &name : present)
        fs::copy_file(TablesFolder() / name.toStdString(), folder / name.toStdString());
    if (!shortened.isEmpty()) {
        const fs::path whole = TablesFolder() / shortened.toStdString();
        fs::copy_file(whole, folder / shortened.toStdString());
        // The file exists and opens, but half its bytes are gone; it has to end the start just as
        // a missing one does.
        fs::resize_file(folder / shortened.toStdString(), fs::file_size(whole) / 2);
    }
    RecordingMessages messages;

    // The third argument replaces the default folder beside the test program. A null window means
    // that the program would end.
    QVERIFY(!StartEditor(prefix, messages, folder).window);

    // Checked before shown[0] is read: a failing QCOMPARE returns from the test, so an empty list
    // is never indexed.
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].icon, Question::Icon::Critical);
    QVERIFY2(messages.shown[0].text.contains(named), qPrintable(messages.shown[0].text));
}

void StartSequenceTest::failedArchiveLeavesAWorkingEditor_data() {
    // 0 writes no archive, 1 writes one with a false header, 2 leaves the install folder out of
    // the registry and writes no archive either.
    QTest::addColumn<int>("damage");
    QTest::addColumn<QString>("reason"); // a piece of the second line
    QTest::newRow("no archive file") << 0 << QStringLiteral("KAhou.N12");
    QTest::newRow("index beyond the file") << 1 << QString();
    QTest::newRow("no install folder in the registry") << 2 << QStringLiteral("Nobunaga12PK");
}

void StartSequenceTest::failedArchiveLeavesAWorkingEditor() {
    QFETCH(int, damage);
    QFETCH(QString, reason);
    TestPrefix prefix(Edition::Japanese);
    // An empty string makes writeRegistry leave the install key out. The other rows name the
    // folder under which the prefix puts its archive.
    prefix.writeRegistry(damage == 2 ? std::string() : std::string("C:\\Game\\"));
    prefix.writeTreasures(SampleTreasures(Edition::Japanese));
    if (damage == 1) {
        // A header that promises more pictures than the file holds.
        std::vector<std::uint8_t> bytes = WritePictureArchive(FixturePictures(3));
        // Only these two header bytes change; the data of the three pictures stays as written.
        bytes[4] = 0xFF;
        bytes[5] = 0x7F;
        prefix.writeArchiveBytes(bytes);
    }
    RecordingMessages messages;

    const Launch started = StartEditor(prefix, messages);
    const std::unique_ptr<MainWindow> &window = started.window;

    QVERIFY(window);
    // Unlike a missing table, a failed archive costs the user one message but not the window.
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].icon, Question::Icon::Critical);
    QCOMPARE(messages.shown[0].text, ArchiveMessage);
    // The core's reason is in the details, for whoever wants it.
    const QString details = messages.shown[0].details;
    QVERIFY(!details.isEmpty());
    QVERIFY2(details.contains(reason), qPrintable(details));
    QVERIFY(!PictureView(*window).hasImage());
    QVERIFY(!Thumbnail(*window, 0).hasImage());
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("noArchiveNote")));

    // Listing, editing and saving still work.
    QCOMPARE(ListModel(*window).rowCount(), 4);
    EditingSession &session = *started.session;
    // Selecting comes first so that the grade chosen next belongs to record 0; modify then takes
    // the edit over and save writes the file.
    QVERIFY(session.select(0));
    Group(*window, "grade").button(4)->setChecked(true);
    QVERIFY(session.modify());
    QVERIFY(session.save());
    // Read back from disk, not from the session. Grade ids count down from the stored 10: id 0 is
    // grade 10, so button 4 gives 10 - 4 = 6.
    QCOMPARE(prefix.load().records[0].Grade(), 6);
}

void StartSequenceTest::unreadableEditDataEnds_data() {
    QTest::addColumn<bool>("folderInstead");
    QTest::newRow("the game's folder is missing") << false;
    QTest::newRow("a folder where the file should be") << true;
}

void StartSequenceTest::unreadableEditDataEnds() {
    QFETCH(bool, folderInstead);
    TestPrefix prefix(Edition::Chinese);
    // The registry and the archive are sound and writeTreasures is not called, so the edit data is
    // the only part that can stop the start.
    prefix.writeRegistry();
    prefix.writeArchive(FixturePictures(2));
    if (folderInstead)
        fs::create_directories(prefix.editDataFile());
    RecordingMessages messages;

    QVERIFY(!StartEditor(prefix, messages).window);

    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].icon, Question::Icon::Critical);
    // The path as the editor reaches it (through the prefix's drive link), what is
    // wrong in the window's words, and the core's reason in the details.
    const RecordingMessages::Shown &told = messages.shown[0];
    QVERIFY2(told.text.contains(QDir::toNativeSeparators(QStringLiteral("SETDATA/KDATA000.12T"))),
             qPrintable(told.text));
    // The two phrases mean "is not a file" and "does not exist", so each row must get its own
    // explanation and not a common one.
    QVERIFY2(
        told.text.contains(folderInstead ? QStringLiteral("不是文件") : QStringLiteral("不存在")),
        qPrintable(told.text));
    QVERIFY2(told.details.contains(folderInstead ? QStringLiteral("folder")
                                                 : QStringLiteral("does not exist")),
             qPrintable(told.details));
}

void StartSequenceTest::editionDialogChooses_data() {
    // The object name by which findChild looks the button up; renaming it in the dialog breaks the
    // lookup.
    QTest::addColumn<QString>("button");
    QTest::addColumn<Edition>("edition");
    QTest::newRow("日文版") << QStringLiteral("japaneseButton") << Edition::Japanese;
    QTest::newRow("中文版") << QStringLiteral("chineseButton") << Edition::Chinese;
}

void StartSequenceTest::editionDialogChooses() {
    QFETCH(QString, button);
    QFETCH(Edition, edition);
    EditionDialog dialog;
    dialog.show();
    // The dialog is shown without exec, so the test keeps control and has to wait for the window
    // itself before it measures and clicks.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("选择游戏语言版本"));
    QCOMPARE(dialog.size(), QSize(362, 171));
    // A window of its own, with a taskbar button.
    QVERIFY(!dialog.windowFlags().testFlag(Qt::Tool));

    auto *choice = dialog.findChild<QPushButton *>(button);
    QVERIFY(choice);
    QTest::mouseClick(choice, Qt::LeftButton);

    // One click must do three things: record the edition, accept the dialog and hide it.
    QCOMPARE(dialog.chosen(), edition);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void StartSequenceTest::editionDialogClosedChoosesNothing() {
    EditionDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Closing a QDialog rejects it, and chosen() must then stay empty so that a caller can tell
    // this from a choice.
    dialog.close();
    QVERIFY(!dialog.chosen());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// Enter chooses the button with the focus, which shows from the start; Tab moves it.
void StartSequenceTest::editionDialogTakesTheKeys() {
    // Japanese has the focus at first, so no Tab leads to it and one Tab leads to Chinese.
    for (const auto &[tabs, edition] :
         {std::pair{0, Edition::Japanese}, std::pair{1, Edition::Chinese}}) {
        // Return ends the dialog, so each round needs a new one.
        EditionDialog dialog;
        dialog.show();
        // Exposure is not enough here: focusWidget() is null until the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(QApplication::focusWidget(), dialog.findChild<QWidget *>("japaneseButton"));
        // Qt normally sets this attribute once the user moves the focus by keyboard, and styles
        // may draw the focus frame only then.
        QVERIFY(dialog.testAttribute(Qt::WA_KeyboardFocusChange));
        // The focus widget is asked for again at every key, because Tab has moved it.
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Wrapped in an optional so that both sides of QCOMPARE have the same type.
        QCOMPARE(dialog.chosen(), std::optional(edition));
    }
}

// Creates the QApplication that the widgets and applicationDirPath() need. The moc file is
// included below because the Q_OBJECT class lives in this source file.
QTEST_MAIN(StartSequenceTest)
#include "start_sequence_test.moc"
