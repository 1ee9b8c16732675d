/*
 * Opens each real message box and answers it from a zero-delay timer, then checks both what the
 * box showed and what the call returned. The timer is set before the box opens, because the
 * opening call blocks in the box's own event loop and returns only once the box is answered. Its
 * callback finds the box as the active modal widget. The progress box is different: it never
 * blocks, and is driven by repeated keepWaiting calls until waitEnded.
 */
#include "ui/message_box_messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace treasure::ui;

// The test's data table stores its cells by meta type, and addColumn and QFETCH look the enum up
// there.
Q_DECLARE_METATYPE(treasure::ui::UserMessages::Icon)

namespace {

struct SeenBox {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QStringList captions; // the buttons' texts, sorted
};

// Opens a box through `open`, notes what it shows and closes it with `answer`, as
// the user would.
SeenBox Watch(const std::function<void()> &open,
              QMessageBox::StandardButton answer = QMessageBox::Ok) {
    SeenBox seen;
    // The callback writes to `seen` by reference, so `open` must block until the timer has fired;
    // it cannot merely show the box and return.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // With no message box up, `seen` keeps its defaults. Its title is then empty rather than
        // blank, so LooksUntitled fails the test.
        if (!box)
            return;
        // Everything is copied before the click, since the click ends the box and nothing may be
        // read from it afterwards.
        seen = {box->icon(),
                box->windowTitle(),
                box->text(),
                box->standardButtons(),
                box->standardButton(box->defaultButton()),
                {}};
        for (const QAbstractButton *button : box->buttons())
            seen.captions << button->text();
        // The order of the buttons differs between platforms, so the captions are compared as a
        // sorted list.
        seen.captions.sort();
        // `answer` has to be one of the box's standard buttons, because button() returns null for
        // one the box does not have.
        box->button(answer)->click();
    });
    open();
    return seen;
}

// The platforms put the program's name in a title bar whose title is empty, so a
// box meant to have no title needs a blank one.
bool LooksUntitled(const QString &title) {
    // A title of one blank passes; an empty title fails, and so does one with any visible
    // character.
    return !title.isEmpty() && title.trimmed().isEmpty();
}

} // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void messagesHaveTheirIconAndOnlyOk_data();
    void messagesHaveTheirIconAndOnlyOk();
    void saveQuestionNamesTheFileSave();
    void confirmationAnswersYesOnlyForYes();
    void diskChangeQuestionLosesNothingByDefault();
    void editQuestionKeepsTheEditsByDefault();
    void aWaitShowsOnlyWhenItLastsAndCanBeStopped();
};

void MessageBoxesTest::messagesHaveTheirIconAndOnlyOk_data() {
    QTest::addColumn<UserMessages::Icon>("icon");
    // The expected Qt icon travels as an int, so only the messages' own enum needs declaring as a
    // meta type.
    QTest::addColumn<int>("shown");
    QTest::newRow("stop") << UserMessages::Icon::Critical << int(QMessageBox::Critical);
    QTest::newRow("exclamation") << UserMessages::Icon::Warning << int(QMessageBox::Warning);
    QTest::newRow("information") << UserMessages::Icon::Information
                                 << int(QMessageBox::Information);
}

void MessageBoxesTest::messagesHaveTheirIconAndOnlyOk() {
    QFETCH(UserMessages::Icon, icon);
    QFETCH(int, shown);
    MessageBoxMessages messages;

    const SeenBox seen = Watch([&] { messages.show(icon, QStringLiteral("保存完成!!")); });

    QCOMPARE(int(seen.icon), shown);
    QCOMPARE(seen.text, QStringLiteral("保存完成!!"));
    // The whole set is compared, so an extra button beside OK fails as well as a missing one.
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY2(LooksUntitled(seen.title), qPrintable(seen.title));
}

// The answer that writes the file says so: "保存修改" is the caption of the button that
// only applies the editors to a treasure.
void MessageBoxesTest::saveQuestionNamesTheFileSave() {
    MessageBoxMessages messages;
    // Starts at a choice the test does not expect, so a call that hands back nothing new cannot
    // pass.
    UserMessages::SaveChoice choice = UserMessages::SaveChoice::Save;

    const SeenBox seen =
        Watch([&] { choice = messages.askToSaveChanges(QStringLiteral("要保存吗?")); },
              QMessageBox::Discard);

    QCOMPARE(choice, UserMessages::SaveChoice::Discard);
    QVERIFY2(LooksUntitled(seen.title), qPrintable(seen.title));
    QStringList expected{QStringLiteral("保存文件"), QStringLiteral("不保存"),
                         QStringLiteral("取消")};
    // Sorted the same way as the captions Watch noted, so both lists follow one order whatever the
    // characters are.
    expected.sort();
    QCOMPARE(seen.captions, expected);
}

void MessageBoxesTest::confirmationAnswersYesOnlyForYes() {
    MessageBoxMessages messages;
    for (const QMessageBox::StandardButton answer : {QMessageBox::Yes, QMessageBox::No}) {
        // Starts as the opposite of the expected result: false when the answer is Yes, true when
        // it is No. Only a value really returned by confirm can pass.
        bool confirmed = answer != QMessageBox::Yes;
        const SeenBox seen =
            Watch([&] { confirmed = messages.confirm(QStringLiteral("要保存吗?")); }, answer);
        QCOMPARE(confirmed, answer == QMessageBox::Yes);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No));
        QVERIFY2(LooksUntitled(seen.title), qPrintable(seen.title));
    }
}

void MessageBoxesTest::diskChangeQuestionLosesNothingByDefault() {
    // Enter, Escape and each button, as the user would answer; either loss of a
    // change takes a click on its own button.
    struct Answer {
        const char *what;
        bool offerMerge;
        std::function<void(QMessageBox &)> give;
        UserMessages::DiskChangeChoice expected;
    };
    using Choice = UserMessages::DiskChangeChoice;
    // Makes an answer that clicks the button whose caption starts with the given text, so anything
    // a caption carries after it does not matter. The text has to match a button; otherwise
    // nothing is clicked and the box stays open.
    const auto click = [](const char *caption) {
        return [caption](QMessageBox &box) {
            for (QAbstractButton *button : box.buttons())
                if (button->text().startsWith(QString::fromUtf8(caption)))
                    button->click();
        };
    };
    const Answer answers[] = {
        {"Enter", false, [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Return); },
         Choice::Cancel},
        {"Escape", false, [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); },
         Choice::Cancel},
        {"reload", false, click("重新读取"), Choice::Reload},
        {"overwrite", false, click("覆盖"), Choice::Overwrite},
        {"cancel", false, click("取消"), Choice::Cancel},
        // The merge keeps both sides' changes: Enter may take it.
        {"Enter, merge offered", true,
         [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Return); }, Choice::Merge},
        {"Escape, merge offered", true,
         [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Escape); }, Choice::Cancel},
        {"merge", true, click("合并"), Choice::Merge},
        {"overwrite, merge offered", true, click("覆盖"), Choice::Overwrite},
    };
    MessageBoxMessages messages;
    for (const Answer &answer : answers) {
        // Both starting values fail the checks below, "unseen" because it is not blank and 0
        // because three or four buttons are expected. A callback that finds no box is therefore
        // noticed.
        QString title = QStringLiteral("unseen");
        int buttons = 0;
        // Watch can only click a standard button, while these answers are key presses and buttons
        // found by caption, so the loop sets its own timer.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            title = box->windowTitle();
            buttons = int(box->buttons().size());
            answer.give(*box);
        });
        const Choice choice =
            messages.askAboutDiskChange(QStringLiteral("已被其他程序修改"), answer.offerMerge);
        // All the answers run within one test function, so the failure text has to say which of
        // them went wrong.
        QVERIFY2(choice == answer.expected, answer.what);
        // Offering the merge adds one button to the three that are there without it.
        QVERIFY2(buttons == (answer.offerMerge ? 4 : 3), answer.what);
        QVERIFY2(LooksUntitled(title), answer.what);
    }
}

void MessageBoxesTest::editQuestionKeepsTheEditsByDefault() {
    MessageBoxMessages messages;
    using Choice = UserMessages::EditChoice;
    const QList<std::pair<QMessageBox::StandardButton, Choice>> answers{
        {QMessageBox::Apply, Choice::Apply},
        {QMessageBox::Discard, Choice::Discard},
        {QMessageBox::Cancel, Choice::Cancel},
    };
    for (const auto &[answer, expected] : answers) {
        Choice choice = Choice::Apply;
        const SeenBox seen = Watch(
            [&] {
                choice = messages.askToApplyEdits(QStringLiteral("要应用修改吗?"),
                                                  QStringLiteral("蘭奢待"));
            },
            answer);
        QCOMPARE(choice, expected);
        QCOMPARE(seen.buttons, QMessageBox::Apply | QMessageBox::Discard | QMessageBox::Cancel);
        // Enter lands on Cancel, so pressing it in haste neither stores the edits nor drops them.
        QCOMPARE(seen.defaultButton, QMessageBox::Cancel);
        QVERIFY2(LooksUntitled(seen.title), qPrintable(seen.title));
    }
}

// The wait for another program's save: nothing shows for a short wait; a longer one
// shows a box whose button stops it, and the box goes when the wait ends.
void MessageBoxesTest::aWaitShowsOnlyWhenItLastsAndCanBeStopped() {
    MessageBoxMessages messages;
    const auto waitBox = [] {
        // Gives null when no modal widget is up and also when the modal widget is something other
        // than a progress box.
        return qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
    };
    // The number is the time waited so far, in milliseconds: 1000 goes with the text for one
    // second below. At 0 no box may show; at 400 it must be there.
    QVERIFY(messages.keepWaiting(QStringLiteral("等待"), 0));
    QVERIFY(!waitBox());
    QVERIFY(messages.keepWaiting(QStringLiteral("等待"), 400));
    QProgressDialog *box = waitBox();
    QVERIFY(box);
    QVERIFY(LooksUntitled(box->windowTitle()));
    QVERIFY(messages.keepWaiting(QStringLiteral("已等待 1 秒"), 1000));
    // Read through the pointer taken at 400, so the later step has to update the same box and not
    // open another.
    QCOMPARE(box->labelText(), QStringLiteral("已等待 1 秒"));
    // findChild returns a push button without saying which, so the caption is checked before the
    // click.
    QPushButton *stop = box->findChild<QPushButton *>();
    QVERIFY(stop);
    QCOMPARE(stop->text(), QStringLiteral("停止等待"));
    stop->click();
    // The click itself returns nothing to the waiting code; the next keepWaiting call reports the
    // stop by returning false.
    QVERIFY(!messages.keepWaiting(QStringLiteral("等待"), 1020));
    messages.waitEnded();
    // QTRY_VERIFY runs the event loop between its attempts, so a box that goes away through a
    // queued event passes too. `box` must not be used from here on.
    QTRY_VERIFY(!waitBox());
    // The next wait starts afresh.
    QVERIFY(messages.keepWaiting(QStringLiteral("等待"), 0));
    // This wait ended before any box was due, so waitEnded also has to cope with having none to
    // close.
    messages.waitEnded();
}

QTEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
