// The save command and closing the window: the file is written only on request, a
// failed write keeps everything, and unsaved changes are never dropped unasked.
#include "shown_editor.h"
#include "ui/main_window.h"

#include <QPushButton>
#include <QTest>
#include <filesystem>

using namespace treasure;
using namespace treasure::ui;
using namespace treasure::uitest;
namespace fs = std::filesystem;

// Lets the answer enum travel through QVariant as a test data column; it has to stand at global
// scope and before the first use in addColumn and QFETCH.
Q_DECLARE_METATYPE(treasure::ui::Question::Answer)

namespace {

using Icon = Question::Icon;

const QString Saved = QStringLiteral("保存完成!!");

} // namespace

class SaveCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void failedSaveKeepsEverything();
    void closeAsksOnlyWithUnsavedChanges_data();
    void closeAsksOnlyWithUnsavedChanges();
};

// The failure is made by taking the file's write permission away; the same edit is then saved
// again without being entered anew, which works only if the failed save left it in memory.
void SaveCommandsTest::failedSaveKeepsEverything() {
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    editor.clickRow(0);
    // The 4 picks an option and is not the grade stored: once applied, record 0 reads back as
    // Grade() 6, where the sample has 10.
    editor.checkOption("grade", 4);
    editor.click("modifyButton");
    // Taken after the edit is applied and just before the save, so the comparison below speaks of
    // the failed save alone.
    const std::vector<std::uint8_t> onDisk = editor.prefix.fileBytes();
    const fs::path file = editor.prefix.editDataFile();
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);

    editor.click("saveButton");

    QCOMPARE(editor.messages.shown.size(), 1);
    QCOMPARE(editor.messages.shown[0].icon, Icon::Critical);
    // The window's words for it, and the core's in the details.
    const QString text = editor.messages.shown[0].text;
    QVERIFY2(text.contains(QStringLiteral("KDATA000.12T")) && text.contains(QStringLiteral("只读")),
             qPrintable(text));
    QVERIFY2(editor.messages.shown[0].details.contains(QStringLiteral("read-only")),
             qPrintable(editor.messages.shown[0].details));
    QVERIFY(editor.prefix.fileBytes() == onDisk);
    QVERIFY(editor.document->isModified());
    QCOMPARE(editor.table().records[0].Grade(), 6);

    // The user makes the file writable and tries again.
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    // No edit comes between the two saves. The first message stays in the list, so the new one is
    // read with last().
    editor.click("saveButton");
    QCOMPARE(editor.messages.shown.last().text, Saved);
    // Loaded from the disk again, since the table in memory held 6 even while the save was
    // failing.
    QCOMPARE(editor.prefix.load().records[0].Grade(), 6);
    QVERIFY(!editor.document->isModified());
}

void SaveCommandsTest::closeAsksOnlyWithUnsavedChanges_data() {
    QTest::addColumn<bool>("change");
    QTest::addColumn<Question::Answer>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("gradeOnDisk");
    using Choice = Question::Answer;
    // Cancel would keep the window open if the question came, so closing here also shows that none
    // was asked.
    QTest::newRow("nothing changed") << false << Choice::Cancel << false << true << 10;
    QTest::newRow("changed, cancel") << true << Choice::Cancel << true << false << 10;
    QTest::newRow("changed, discard") << true << Choice::Discard << true << true << 10;
    QTest::newRow("changed, save") << true << Choice::Save << true << true << 6;
}

void SaveCommandsTest::closeAsksOnlyWithUnsavedChanges() {
    QFETCH(bool, change);
    QFETCH(Question::Answer, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    QFETCH(int, gradeOnDisk);
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    editor.messages.answer = answer;
    editor.clickRow(0);
    if (change)
        editor.checkOption("grade", 4);
    editor.click("modifyButton"); // stores what the editors show: a change only if one was made

    // close() returns whether the window accepted, and the recorded answer comes back at once, so
    // it must be set before this call.
    QCOMPARE(editor.window->close(), closed);

    // Counts only the question asked on closing; one about edits not yet applied is recorded
    // elsewhere.
    QCOMPARE(editor.messages.questions, asked ? 1 : 0);
    QCOMPARE(editor.window->isVisible(), !closed);
    QCOMPARE(editor.prefix.load().records[0].Grade(), gradeOnDisk);
}

QTEST_MAIN(SaveCommandsTest)
#include "save_commands_test.moc"
