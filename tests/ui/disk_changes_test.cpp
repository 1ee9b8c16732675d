// Another program's change to the edit-data file while the editor is open: it is
// noticed, merged where no treasure was changed on both sides, offered for reading
// anew, and never overwritten unasked; the editor's own saves are no such change; a
// save waits for another program's save; a file that does not look like the
// edition's is named.
#include "data/edit_data_file.h"
#include "data/file_lock.h"
#include "shown_editor.h"
#include "ui/edit_data_watcher.h"
#include "ui/treasure_document.h"

#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

using namespace treasure;
using namespace treasure::ui;
using namespace treasure::uitest;

Q_DECLARE_METATYPE(treasure::ui::UserMessages::DiskChangeChoice)
Q_DECLARE_METATYPE(treasure::Edition)

namespace {

using Choice = UserMessages::DiskChangeChoice;
using Icon = UserMessages::Icon;

// Long enough for the watch to have seen the file settle, with room for a slow machine.
const int QuietMilliseconds = TreasureDocument::settleMilliseconds() * 5;
constexpr int WaitMilliseconds = 10000;

// What treasure-cli import does: its own load and save of the file, renamed into place.
void ChangeGradeElsewhere(const TestPrefix &prefix, int index, std::int32_t grade) {
    EditDataFile other(prefix.editDataFile());
    TreasureTable table;
    QVERIFY(other.LoadTreasureTable(TablesFor(prefix.edition()), prefix.edition(), table).ok());
    table.records[std::size_t(index)].setGrade(grade);
    QVERIFY(other.SaveTreasureTable(table).ok());
}

// A grade (option 4: 五等級) into record 1, through the window: work that is not
// saved yet.
void EditRecordOne(ShownEditor &editor, int option = 4) {
    editor.clickRow(1);
    editor.checkOption("grade", option);
    editor.click("modifyButton");
    QVERIFY(editor.document->isModified());
}

} // namespace

class DiskChangesTest : public QObject {
    Q_OBJECT

private slots:
    void anotherProgramsChangeIsOfferedForReading_data();
    void anotherProgramsChangeIsOfferedForReading();
    void ownSavesAreNoChangeAndTheWatchOutlivesThem();
    void aSaveMergesAnotherProgramsChangeToOtherTreasures();
    void aSaveOverAChangeOfTheSameTreasureAsks_data();
    void aSaveOverAChangeOfTheSameTreasureAsks();
    void theWatchersMergeKeepsUndoSound();
    void aMergeOfTheSameChangeLeavesUndoToTheUser();
    void theWatcherOffersNoMergeOverTheSameTreasure_data();
    void theWatcherOffersNoMergeOverTheSameTreasure();
    void aSaveWaitsForAnotherProgramsLock_data();
    void aSaveWaitsForAnotherProgramsLock();
    void aFileIsWatchedWhateverBytesItsNameHolds_data();
    void aFileIsWatchedWhateverBytesItsNameHolds();
    void aSuspiciousFileIsNamedAtLoadAndAskedForBeforeItIsWritten();
    void aFileOfTheOtherEditionIsNamedByThatEdition_data();
    void aFileOfTheOtherEditionIsNamedByThatEdition();
    void readingAnewNamesTypedEditsItWouldDrop();
    void overwriteIsASaveAndUndoAfterItIsUnsaved();
    void noQuestionOpensInsideAnother();
};

void DiskChangesTest::anotherProgramsChangeIsOfferedForReading_data() {
    QTest::addColumn<bool>("unsavedWork");
    QTest::addColumn<bool>("reloadAnswer");   // to the yes-or-no offer
    QTest::addColumn<Choice>("choiceAnswer"); // to the question with unsaved work
    QTest::addColumn<int>("gradeInWindow");   // record 0: 10 as loaded, 3 as changed
    QTest::addColumn<int>("gradeOnDisk");
    QTest::addColumn<bool>("keepsOwnWork"); // record 1 keeps 五等級 in the window
    QTest::newRow("nothing unsaved, read anew")
        << false << true << Choice::Cancel << 3 << 3 << false;
    QTest::newRow("nothing unsaved, not read")
        << false << false << Choice::Cancel << 10 << 3 << false;
    QTest::newRow("unsaved work, read anew") << true << false << Choice::Reload << 3 << 3 << false;
    // Overwrite keeps this side's version of the treasures both sides changed only:
    // the other program's change to another treasure comes in and is saved.
    QTest::newRow("unsaved work, overwrite")
        << true << false << Choice::Overwrite << 3 << 3 << true;
    QTest::newRow("unsaved work, cancel") << true << false << Choice::Cancel << 10 << 3 << true;
    // Both kept, nothing written: the other program's grade comes into the window.
    QTest::newRow("unsaved work, merge") << true << false << Choice::Merge << 3 << 3 << true;
}

void DiskChangesTest::anotherProgramsChangeIsOfferedForReading() {
    QFETCH(bool, unsavedWork);
    QFETCH(bool, reloadAnswer);
    QFETCH(Choice, choiceAnswer);
    QFETCH(int, gradeInWindow);
    QFETCH(int, gradeOnDisk);
    QFETCH(bool, keepsOwnWork);
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    editor.messages.confirmAnswer = reloadAnswer;
    editor.messages.diskAnswer = choiceAnswer;
    if (unsavedWork)
        EditRecordOne(editor);

    ChangeGradeElsewhere(editor.prefix, 0, 3);

    // Asked once, by the question that fits: a plain offer without unsaved work.
    QTRY_COMPARE_WITH_TIMEOUT(editor.messages.confirmations.size() +
                                  editor.messages.diskQuestions.size(),
                              1, WaitMilliseconds);
    QCOMPARE(editor.messages.diskQuestions.size(), unsavedWork ? 1 : 0);
    const QString asked =
        unsavedWork ? editor.messages.diskQuestions[0] : editor.messages.confirmations[0];
    // The file as the game names it, not through the prefix's drive links.
    QVERIFY2(asked.contains(QStringLiteral("C:\\users\\")), qPrintable(asked));
    QVERIFY2(asked.contains(QStringLiteral("\\KDATA000.12T")), qPrintable(asked));
    QVERIFY2(!asked.contains(QStringLiteral("dosdevices")), qPrintable(asked));
    QCOMPARE(editor.table().records[0].Grade(), gradeInWindow);
    QCOMPARE(editor.prefix.load().records[0].Grade(), gradeOnDisk);
    QCOMPARE(editor.table().records[1].Grade() == 6, keepsOwnWork);
    QCOMPARE(editor.prefix.load().records[1].Grade() == 6, choiceAnswer == Choice::Overwrite);
    // Read anew, the list and the selected treasure's editors show the file.
    QCOMPARE(editor.cell(0, 4),
             gradeInWindow == 3 ? QStringLiteral("八等級") : QStringLiteral("一等級"));
    QCOMPARE(editor.document->isModified(),
             unsavedWork && (choiceAnswer == Choice::Cancel || choiceAnswer == Choice::Merge));
    // The merge is offered whenever there is unsaved work to keep: another treasure.
    QCOMPARE(editor.messages.mergeOffers, QList<bool>(unsavedWork ? 1 : 0, true));
    // Nothing more is asked while the file stays as it is.
    QTest::qWait(QuietMilliseconds);
    QCOMPARE(editor.messages.confirmations.size() + editor.messages.diskQuestions.size(), 1);
}

void DiskChangesTest::ownSavesAreNoChangeAndTheWatchOutlivesThem() {
    ShownEditor editor(Edition::Chinese, SampleTreasures(Edition::Chinese));
    editor.messages.confirmAnswer = true; // each other program's change is read anew
    for (int round = 0; round < 2; ++round) {
        // The save replaces the file by a rename, which ends a watch on the old file.
        EditRecordOne(editor, 4 + round);
        editor.click("saveButton");
        QCOMPARE(editor.messages.shown.last().text, QStringLiteral("保存完成!!"));
        QTest::qWait(QuietMilliseconds);
        QCOMPARE(editor.messages.confirmations.size(), round);

        ChangeGradeElsewhere(editor.prefix, 0, 3 + round);
        QTRY_COMPARE_WITH_TIMEOUT(editor.messages.confirmations.size(), round + 1,
                                  WaitMilliseconds);
        QVERIFY(editor.messages.diskQuestions.isEmpty());
        QCOMPARE(editor.table().records[0].Grade(), 3 + round);
    }
}

// Another program changed a treasure the user did not: the save keeps both changes,
// asks nothing and says what it took.
void DiskChangesTest::aSaveMergesAnotherProgramsChangeToOtherTreasures() {
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    EditRecordOne(editor);
    const QString other = editor.cell(0, 2);
    ChangeGradeElsewhere(editor.prefix, 0, 3);
    editor.click("saveButton");

    QVERIFY(editor.messages.diskQuestions.isEmpty());
    const TreasureTable disk = editor.prefix.load();
    QCOMPARE(disk.records[0].Grade(), 3);
    QCOMPARE(disk.records[1].Grade(), 6);
    const QString said = editor.messages.shown.last().text;
    QVERIFY2(said.startsWith(
                 QStringLiteral("保存完成!!\n已合并另一程序对1件宝物的修改:「%1」").arg(other)),
             qPrintable(said));
    // The window shows the file: the merged treasure's row too.
    QCOMPARE(editor.table().records[0].Grade(), 3);
    QCOMPARE(editor.cell(0, 4), QStringLiteral("八等級"));
    QVERIFY(!editor.document->isModified());

    // Undo takes back the user's own change only.
    editor.window->undo();
    QCOMPARE(editor.table().records[1].Grade(), 9);
    QCOMPARE(editor.table().records[0].Grade(), 3);
    QVERIFY(editor.document->isModified());
}

void DiskChangesTest::aSaveOverAChangeOfTheSameTreasureAsks_data() {
    QTest::addColumn<Choice>("answer");
    QTest::addColumn<int>("gradeOnDisk"); // record 1: 3 as the other program wrote it
    QTest::addColumn<bool>("savedOwnWork");
    QTest::newRow("cancel") << Choice::Cancel << 3 << false;
    QTest::newRow("overwrite") << Choice::Overwrite << 6 << true;
    QTest::newRow("read anew") << Choice::Reload << 3 << false;
}

void DiskChangesTest::aSaveOverAChangeOfTheSameTreasureAsks() {
    QFETCH(Choice, answer);
    QFETCH(int, gradeOnDisk);
    QFETCH(bool, savedOwnWork);
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    editor.messages.diskAnswer = answer;
    EditRecordOne(editor);
    const QString treasure = editor.cell(1, 2);

    // Saved before the watch had a chance to report the change.
    ChangeGradeElsewhere(editor.prefix, 1, 3);
    ChangeGradeElsewhere(editor.prefix, 0, 4);
    editor.click("saveButton");

    QCOMPARE(editor.messages.diskQuestions.size(), 1);
    QCOMPARE(editor.messages.mergeOffers, QList<bool>{false});
    const QString asked = editor.messages.diskQuestions[0];
    QVERIFY2(asked.contains(QStringLiteral("都修改了:「%1」").arg(treasure)), qPrintable(asked));
    QVERIFY2(!asked.contains(editor.cell(0, 2)), qPrintable(asked));
    QCOMPARE(editor.prefix.load().records[1].Grade(), gradeOnDisk);
    // The other program's change to a treasure not in conflict survives every answer.
    QCOMPARE(editor.prefix.load().records[0].Grade(), 4);
    QCOMPARE(editor.messages.shown.isEmpty() ? QString() : editor.messages.shown.last().text,
             savedOwnWork ? QStringLiteral("保存完成!!\n已合并另一程序对1件宝物的修改:「%1」")
                                .arg(editor.cell(0, 2))
                          : QString());
    QCOMPARE(editor.document->isModified(), answer == Choice::Cancel);
    QCOMPARE(editor.table().records[1].Grade(), answer == Choice::Reload ? 3 : 6);
}

// A merge without saving, and the user's history around it: a step whose treasure
// the other program changed since no longer puts back the version it replaced.
void DiskChangesTest::theWatchersMergeKeepsUndoSound() {
    ShownEditor editor(Edition::Chinese, SampleTreasures(Edition::Chinese));
    editor.messages.diskAnswer = Choice::Merge;
    EditRecordOne(editor); // record 1: 五等級
    editor.clickRow(0);
    editor.checkOption("grade", 2);
    editor.click("modifyButton");
    editor.window->undo(); // record 0 as read; its step waits for a redo
    QCOMPARE(editor.table().records[0].Grade(), 10);

    ChangeGradeElsewhere(editor.prefix, 0, 3);
    QTRY_COMPARE_WITH_TIMEOUT(editor.messages.diskQuestions.size(), 1, WaitMilliseconds);
    QCOMPARE(editor.messages.mergeOffers, QList<bool>{true});
    QVERIFY2(editor.messages.shown.last().text.contains(QStringLiteral("已合并另一程序对1件宝物")),
             qPrintable(editor.messages.shown.last().text));
    QCOMPARE(editor.table().records[0].Grade(), 3);
    QCOMPARE(editor.cell(0, 4), QStringLiteral("八等級"));
    QCOMPARE(editor.table().records[1].Grade(), 6);
    QCOMPARE(editor.prefix.load().records[1].Grade(), 9); // nothing written
    QVERIFY(editor.document->isModified());

    // Redo and undo of the step on record 0 leave the other program's grade.
    editor.window->redo();
    QCOMPARE(editor.table().records[0].Grade(), 3);
    editor.window->undo();
    QCOMPARE(editor.table().records[0].Grade(), 3);
    // Undoing the user's own step gives the file as it now is: nothing unsaved.
    editor.window->undo();
    QCOMPARE(editor.table().records[1].Grade(), 9);
    QVERIFY(!editor.document->isModified());
    editor.window->redo();
    QVERIFY(editor.document->isModified());

    // The save after it writes both without a question, and no more merges.
    editor.click("saveButton");
    QCOMPARE(editor.messages.diskQuestions.size(), 1);
    QCOMPARE(editor.messages.shown.last().text, QStringLiteral("保存完成!!"));
    const TreasureTable disk = editor.prefix.load();
    QCOMPARE(disk.records[0].Grade(), 3);
    QCOMPARE(disk.records[1].Grade(), 6);
    QVERIFY(!editor.document->isModified());
}

// The other program made the user's change too, and changed another treasure: the
// merge takes it, and undoing the user's step is then a change to the file again.
void DiskChangesTest::aMergeOfTheSameChangeLeavesUndoToTheUser() {
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    editor.messages.diskAnswer = Choice::Merge;
    EditRecordOne(editor); // record 1: 五等級 (6)
    {
        EditDataFile other(editor.prefix.editDataFile());
        TreasureTable table;
        QVERIFY(
            other.LoadTreasureTable(TablesFor(Edition::Japanese), Edition::Japanese, table).ok());
        table.records[0].setGrade(3);
        table.records[1].setGrade(6);
        QVERIFY(other.SaveTreasureTable(table).ok());
    }
    QTRY_COMPARE_WITH_TIMEOUT(editor.messages.diskQuestions.size(), 1, WaitMilliseconds);
    QCOMPARE(editor.messages.mergeOffers, QList<bool>{true});
    QCOMPARE(editor.table().records[0].Grade(), 3);
    QCOMPARE(editor.table().records[1].Grade(), 6);

    editor.window->undo();
    QCOMPARE(editor.table().records[1].Grade(), 9);
    QVERIFY(editor.document->isModified()); // the file holds 6
    editor.window->redo();
    QCOMPARE(editor.table().records[1].Grade(), 6);
    editor.click("saveButton");
    QCOMPARE(editor.messages.shown.last().text, QStringLiteral("保存完成!!"));
    QVERIFY(!editor.document->isModified());
}

// Another program's change to the treasure the user changed (or is typing into) is
// no merge: the question names the treasure and offers none.
void DiskChangesTest::theWatcherOffersNoMergeOverTheSameTreasure_data() {
    QTest::addColumn<bool>("typedOnly");
    QTest::newRow("applied") << false;
    QTest::newRow("typed, not applied") << true;
}

void DiskChangesTest::theWatcherOffersNoMergeOverTheSameTreasure() {
    QFETCH(bool, typedOnly);
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    editor.messages.diskAnswer = Choice::Merge; // not there: the question is cancelled
    const QString treasure = editor.cell(1, 2);
    if (typedOnly) {
        editor.clickRow(1);
        editor.typeName(QStringLiteral("新しい名"));
    } else {
        EditRecordOne(editor);
    }
    ChangeGradeElsewhere(editor.prefix, 1, 3);
    QTRY_COMPARE_WITH_TIMEOUT(editor.messages.diskQuestions.size(), 1, WaitMilliseconds);
    QCOMPARE(editor.messages.mergeOffers, QList<bool>{false});
    if (!typedOnly) {
        const QString asked = editor.messages.diskQuestions[0];
        QVERIFY2(asked.contains(QStringLiteral("都修改了:「%1」").arg(treasure)),
                 qPrintable(asked));
    }
    QCOMPARE(editor.table().records[1].Grade(), typedOnly ? 9 : 6);
    QCOMPARE(editor.window->hasUnappliedEdits(), typedOnly);
}

// Another program holds the file's lock: the save waits, showing it, and the user
// may stop the wait; nothing is written then, and the message says what to do.
void DiskChangesTest::aSaveWaitsForAnotherProgramsLock_data() {
    QTest::addColumn<int>("releaseAtStep"); // the other program is done: 0 never
    QTest::addColumn<int>("stopAtStep");    // the user stops the wait: 0 never
    QTest::addColumn<bool>("saved");
    QTest::newRow("stopped") << 0 << 3 << false;
    QTest::newRow("the other program is done") << 3 << 0 << true;
}

void DiskChangesTest::aSaveWaitsForAnotherProgramsLock() {
    QFETCH(int, releaseAtStep);
    QFETCH(int, stopAtStep);
    QFETCH(bool, saved);
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    EditRecordOne(editor);
    Result<FileLock> held = FileLock::TryAcquire(editor.prefix.editDataFile());
    QVERIFY(held.ok());
    const std::vector<std::uint8_t> before = editor.prefix.fileBytes();
    editor.messages.waitAnswer = [&](qsizetype step) {
        if (step == releaseAtStep)
            *held = FileLock();
        return step != stopAtStep;
    };
    editor.click("saveButton");

    QCOMPARE(editor.messages.waitTexts.size(), qsizetype(std::max(releaseAtStep, stopAtStep)));
    QVERIFY2(editor.messages.waitTexts[0].contains(QStringLiteral("另一个程序正在保存")),
             qPrintable(editor.messages.waitTexts[0]));
    QCOMPARE(editor.messages.waitsEnded, 1);
    QCOMPARE(editor.prefix.fileBytes() == before, !saved);
    QCOMPARE(editor.document->isModified(), !saved);
    const UserMessages::Icon icon = editor.messages.shown.last().icon;
    const QString said = editor.messages.shown.last().text;
    if (saved) {
        QCOMPARE(said, QStringLiteral("保存完成!!"));
    } else {
        QCOMPARE(icon, Icon::Critical);
        QVERIFY2(said.contains(QStringLiteral("正被另一个程序使用")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("再保存一次")), qPrintable(said));
    }
}

void DiskChangesTest::aSuspiciousFileIsNamedAtLoadAndAskedForBeforeItIsWritten() {
    TestPrefix prefix(Edition::Japanese);
    prefix.writeRegistry();
    prefix.writeArchive(FixturePictures(40));
    prefix.writeTreasures(SampleTreasures(Edition::Japanese));
    {
        std::vector<std::uint8_t> bytes = prefix.fileBytes();
        std::memcpy(bytes.data(), "NOT A TREASURE FILE", 19);
        std::ofstream file(prefix.editDataFile(), std::ios::binary);
        file.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
        QVERIFY(file.flush());
    }
    const std::vector<std::uint8_t> before = prefix.fileBytes();
    RecordingMessages messages;
    const Launch started = StartEditor(prefix, messages);
    const std::unique_ptr<MainWindow> &window = started.window;
    QVERIFY(window);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].icon, Icon::Warning);
    QVERIFY2(messages.shown[0].text.contains(QStringLiteral("开头不是编辑数据文件的标识")),
             qPrintable(messages.shown[0].text));

    // Declined: nothing is written.
    messages.confirmAnswer = false;
    QVERIFY(!window->saveTable());
    QCOMPARE(messages.confirmations.size(), 1);
    QVERIFY(prefix.fileBytes() == before);

    // Agreed once, it is not asked again in this run.
    messages.confirmAnswer = true;
    QVERIFY(window->saveTable());
    QVERIFY(window->saveTable());
    QCOMPARE(messages.confirmations.size(), 2);
    QCOMPARE(messages.shown.last().text, QStringLiteral("保存完成!!"));
}

void DiskChangesTest::aFileOfTheOtherEditionIsNamedByThatEdition_data() {
    QTest::addColumn<Edition>("opened");
    QTest::addColumn<QByteArray>("name"); // record 0's name, as the other edition stores it
    QTest::addColumn<QString>("looksLike");
    QTest::newRow("Japanese file, opened as Chinese")
        << Edition::Chinese << QByteArray("\x82\xC9\x82\xB6") << QStringLiteral("日文版");
    QTest::newRow("Chinese file, opened as Japanese")
        << Edition::Japanese << QByteArray("\xC4\x5F\xAA\xAB") << QStringLiteral("中文版");
}

// Named at the start by the edition the file looks like, and asked for before a save.
void DiskChangesTest::aFileOfTheOtherEditionIsNamedByThatEdition() {
    QFETCH(Edition, opened);
    QFETCH(QByteArray, name);
    QFETCH(QString, looksLike);
    TestPrefix prefix(opened);
    prefix.writeRegistry();
    prefix.writeArchive(FixturePictures(40));
    std::string stored = name.toStdString();
    stored.resize(TreasureRecord::NameSize);
    prefix.writeTreasures({{.index = 0, .name = QStringLiteral("x"), .storedName = stored}});
    RecordingMessages messages;
    const Launch started = StartEditor(prefix, messages);
    QVERIFY(started.window);
    QCOMPARE(messages.shown.size(), 1);
    const QString said = messages.shown[0].text;
    QVERIFY2(said.contains(QStringLiteral("%1的文件").arg(looksLike)), qPrintable(said));
    const std::vector<std::uint8_t> before = prefix.fileBytes();
    QVERIFY(!started.window->saveTable());
    QCOMPARE(messages.confirmations.size(), 1);
    QVERIFY(prefix.fileBytes() == before);
}

// Edits typed but not applied count as much as applied ones: the question names
// them, and only the answer "read anew" drops them.
void DiskChangesTest::readingAnewNamesTypedEditsItWouldDrop() {
    ShownEditor editor(Edition::Chinese, SampleTreasures(Edition::Chinese));
    editor.clickRow(1);
    const QString treasure = editor.cell(1, 2);
    editor.typeName(QStringLiteral("新名字"));
    editor.messages.diskAnswer = Choice::Cancel;

    ChangeGradeElsewhere(editor.prefix, 0, 3);
    QTRY_COMPARE_WITH_TIMEOUT(editor.messages.diskQuestions.size(), 1, WaitMilliseconds);
    QVERIFY(editor.messages.confirmations.isEmpty());
    const QString asked = editor.messages.diskQuestions[0];
    QVERIFY2(asked.contains(QStringLiteral("「%1」尚未应用的修改").arg(treasure)),
             qPrintable(asked));
    QCOMPARE(NameEdit(*editor.window).text(), QStringLiteral("新名字"));

    // Asked again on the next change, read anew this time: the typed name goes.
    editor.messages.diskAnswer = Choice::Reload;
    ChangeGradeElsewhere(editor.prefix, 0, 4);
    QTRY_COMPARE_WITH_TIMEOUT(editor.messages.diskQuestions.size(), 2, WaitMilliseconds);
    QCOMPARE(editor.table().records[0].Grade(), 4);
    QCOMPARE(NameEdit(*editor.window).text(), treasure);
    QVERIFY(!editor.window->hasUnappliedEdits());
}

// The answer "overwrite" saves: the mark goes, and an undo after it is unsaved work
// that closing asks about.
void DiskChangesTest::overwriteIsASaveAndUndoAfterItIsUnsaved() {
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    EditRecordOne(editor);
    editor.messages.diskAnswer = Choice::Overwrite;
    ChangeGradeElsewhere(editor.prefix, 0, 3);
    QTRY_COMPARE_WITH_TIMEOUT(editor.messages.diskQuestions.size(), 1, WaitMilliseconds);
    QCOMPARE(editor.prefix.load().records[1].Grade(), 6);
    QVERIFY(!editor.document->isModified());
    QVERIFY(!editor.window->isWindowModified());

    editor.window->undo();
    QVERIFY(editor.document->isModified());
    QVERIFY(editor.window->isWindowModified());
    editor.messages.answer = UserMessages::SaveChoice::Cancel;
    QVERIFY(!editor.window->close());
    QCOMPARE(editor.messages.questions, 1);
}

void DiskChangesTest::aFileIsWatchedWhateverBytesItsNameHolds_data() {
    QTest::addColumn<QByteArray>("folderName");
    QTest::newRow("UTF-8") << QByteArray("café");
#ifndef _WIN32
    // Latin-1, as older systems wrote it: Qt cannot hold the name as it is. (Windows
    // names files in UTF-16.)
    QTest::newRow("not UTF-8") << QByteArray("caf\xe9");
#endif
}

void DiskChangesTest::aFileIsWatchedWhateverBytesItsNameHolds() {
    QFETCH(QByteArray, folderName);
    QTemporaryDir root;
    QVERIFY(root.isValid());
#ifdef _WIN32
    const std::filesystem::path folder =
        std::filesystem::path(root.path().toStdWString()) / QString(folderName).toStdWString();
#else
    const std::filesystem::path folder =
        std::filesystem::path(QFile::encodeName(root.path()).toStdString()) /
        folderName.toStdString();
#endif
    std::filesystem::create_directory(folder);
    const std::filesystem::path file = folder / "KDATA000.12T";
    const auto write = [&](const std::string &bytes) {
        // As another program saves: a new file renamed into place.
        const std::filesystem::path temporary = folder / "KDATA000.12T.new";
        {
            std::ofstream out(temporary, std::ios::binary);
            out.write(bytes.data(), std::streamsize(bytes.size()));
            QVERIFY(out.flush());
        }
        std::filesystem::rename(temporary, file);
    };
    write("first");
    EditDataWatcher watcher;
    QSignalSpy settled(&watcher, &EditDataWatcher::settled);
    watcher.watch(file);
    QTest::qWait(QuietMilliseconds);
    QCOMPARE(settled.size(), 0);

    for (int round = 1; round <= 2; ++round) {
        write("second save " + std::to_string(round));
        QTRY_COMPARE_WITH_TIMEOUT(settled.size(), round, WaitMilliseconds);
    }
    QTest::qWait(QuietMilliseconds);
    QCOMPARE(settled.size(), 2);
}

// User messages whose cut confirmation lets time pass, as a person reading it does,
// while another program saves the file.
class SlowConfirmation final : public RecordingMessages {
public:
    std::function<void()> whileAsking; // once, at the first confirmation
    int questionsWhileAsking = -1;

    bool confirm(const QString &text) override {
        if (const std::function<void()> act = std::exchange(whileAsking, {})) {
            const auto before = diskQuestions.size() + confirmations.size();
            act();
            QTest::qWait(QuietMilliseconds);
            questionsWhileAsking = int(diskQuestions.size() + confirmations.size() - before);
        }
        return RecordingMessages::confirm(text);
    }
};

// The watcher never asks while another question is open; its question comes after,
// and a record worked out before a reload never goes into the table read anew.
void DiskChangesTest::noQuestionOpensInsideAnother() {
    TestPrefix prefix(Edition::Chinese);
    prefix.writeRegistry();
    prefix.writeArchive(FixturePictures(40));
    prefix.writeTreasures(SampleTreasures(Edition::Chinese));
    SlowConfirmation messages;
    Launch started = StartEditor(prefix, messages);
    QVERIFY(started.window);
    MainWindow &window = *started.window;
    window.show();
    window.selectRow(1);
    NameEdit(window).setText(QStringLiteral("天下無双名物大名物茶入天下一品")); // to be cut
    messages.confirmAnswer = true;
    messages.diskAnswer = Choice::Reload;
    messages.whileAsking = [&] { ChangeGradeElsewhere(prefix, 0, 3); };

    QVERIFY(window.modifyTreasure());
    QCOMPARE(messages.questionsWhileAsking, 0);
    // The modify is stored; the other program's change is asked about after it.
    QTRY_COMPARE_WITH_TIMEOUT(messages.diskQuestions.size(), 1, WaitMilliseconds);
    QCOMPARE(started.document->table().records[0].Grade(), 3);
}

QTEST_MAIN(DiskChangesTest)
#include "disk_changes_test.moc"
