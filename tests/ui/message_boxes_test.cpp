/*
 * Checks the editor's message boxes on real widgets and, for the presenter's questions, through a
 * recorder. A modal box blocks its caller, so the box tests queue a callback first, which reads
 * the open box and then answers it by click or key. The presenter's questions are instead read
 * from the list the shown editor's messages keep, and their default and escape answers are judged
 * there. The wait box is driven by direct calls with growing times, since those calls return while
 * it is up.
 */
#include "recording_messages.h"
#include "shown_editor.h"
#include "ui/message_box_messages.h"
#include "ui/session_presenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace treasure;
using namespace treasure::ui;
using namespace treasure::uitest;

// Lets the enum be a column of test data, for addColumn and QFETCH below. The macro has to stand
// outside any namespace and ahead of those uses.
Q_DECLARE_METATYPE(treasure::ui::Question::Icon)

namespace {

using Answer = Question::Answer;

// Copies of what the box showed, so they can be compared after the box has closed. If no message
// box was found, the fields keep these defaults and the icon stays NoIcon.
struct SeenBox {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QString details;
    QStringList captions; // the buttons' texts, in the box's order
    QString defaultCaption;
};

// Opens a box through `open`, notes what it shows and answers it through `answer`,
// as the user would.
SeenBox Watch(const std::function<void()> &open, const std::function<void(QMessageBox &)> &answer) {
    SeenBox seen;
    // Queued before open() because open() returns only once the box is answered; the box's own
    // event loop then runs this callback.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = {box->icon(), box->windowTitle(), box->text(), box->detailedText(), {}, {}};
        // Setting a detailed text makes Qt add a button of its own with ActionRole. Skipping that
        // role leaves just the answers, so a message with details still yields the single caption
        // 确定. The cast is there because buttonRole() takes a non-const pointer.
        for (const QAbstractButton *button : box->buttons())
            if (box->buttonRole(const_cast<QAbstractButton *>(button)) != QMessageBox::ActionRole)
                seen.captions << button->text();
        if (box->defaultButton())
            seen.defaultCaption = box->defaultButton()->text();
        // Comes last, since answering closes the box and everything has to be read before that.
        answer(*box);
    });
    open();
    return seen;
}

// The caption must equal a button's text exactly; otherwise nothing is clicked and the box stays
// open. It is captured by value because the returned function outlives the argument.
std::function<void(QMessageBox &)> Click(const QString &caption) {
    return [caption](QMessageBox &box) {
        for (QAbstractButton *button : box.buttons())
            if (button->text() == caption)
                button->click();
    };
}

// The key goes to the box itself, not to a button, so the box decides which answer Enter or Escape
// stands for.
std::function<void(QMessageBox &)> Key(Qt::Key key) {
    return [key](QMessageBox &box) { QTest::keyClick(&box, key); };
}

} // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT

private slots:
    // QTest pairs this with the test of the same name by the _data suffix and runs that test once
    // per row.
    void aMessageHasItsIconATitleAndOnlyOk_data();
    void aMessageHasItsIconATitleAndOnlyOk();
    void aQuestionGivesTheAnswerOfEachButtonAndKey();
    void everyQuestionLosesNothingOnEnterOrEscape();
    void aWaitShowsOnlyWhenItLastsAndCanBeStopped();
};

void MessageBoxesTest::aMessageHasItsIconATitleAndOnlyOk_data() {
    QTest::addColumn<Question::Icon>("icon");
    QTest::addColumn<int>("shown");
    QTest::newRow("stop") << Question::Icon::Critical << int(QMessageBox::Critical);
    QTest::newRow("exclamation") << Question::Icon::Warning << int(QMessageBox::Warning);
    QTest::newRow("information") << Question::Icon::Information << int(QMessageBox::Information);
}

void MessageBoxesTest::aMessageHasItsIconATitleAndOnlyOk() {
    QFETCH(Question::Icon, icon);
    QFETCH(int, shown);
    MessageBoxMessages messages;

    const SeenBox seen = Watch(
        [&] { Tell(messages, icon, QStringLiteral("保存完成!!"), QStringLiteral("the details")); },
        Key(Qt::Key_Return));

    QCOMPARE(int(seen.icon), shown);
    QCOMPARE(seen.title, QStringLiteral("宝物编辑器"));
    QCOMPARE(seen.text, QStringLiteral("保存完成!!"));
    QCOMPARE(seen.details, QStringLiteral("the details"));
    QCOMPARE(seen.captions, QStringList{QStringLiteral("确定")});
}

// Every button answers what it says; Enter gives the default, Escape the escape
// answer, whatever the platform's button order.
void MessageBoxesTest::aQuestionGivesTheAnswerOfEachButtonAndKey() {
    Question question;
    question.topic = Question::Topic::DiskChange;
    question.icon = Question::Icon::Warning;
    question.text = QStringLiteral("已被其他程序修改");
    question.choices = {{Answer::Merge, QStringLiteral("合并")},
                        {Answer::Reload, QStringLiteral("重新读取")},
                        {Answer::KeepMine, QStringLiteral("覆盖")},
                        {Answer::Cancel, QStringLiteral("取消")}};
    question.defaultAnswer = Answer::Merge;
    question.escapeAnswer = Answer::Cancel;
    MessageBoxMessages messages;
    const QList<std::pair<std::function<void(QMessageBox &)>, Answer>> answers{
        {Click(QStringLiteral("合并")), Answer::Merge},
        {Click(QStringLiteral("重新读取")), Answer::Reload},
        {Click(QStringLiteral("覆盖")), Answer::KeepMine},
        {Click(QStringLiteral("取消")), Answer::Cancel},
        {Key(Qt::Key_Return), Answer::Merge},
        {Key(Qt::Key_Escape), Answer::Cancel},
    };
    for (const auto &[give, expected] : answers) {
        // Ok is none of the four choices, so the comparison cannot pass on the starting value.
        Answer answer = Answer::Ok;
        const SeenBox seen = Watch([&] { answer = messages.ask(question); }, give);
        QCOMPARE(answer, expected);
        QCOMPARE(seen.captions.size(), 4);
        QCOMPARE(seen.defaultCaption, QStringLiteral("合并"));
        QCOMPARE(int(seen.icon), int(QMessageBox::Warning));
    }
}

// Whatever the question, Enter and Escape never drop work, write over another
// program's, or remove a treasure: only a click on its own button does.
void MessageBoxesTest::everyQuestionLosesNothingOnEnterOrEscape() {
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    SessionPresenter presenter(*editor.document, editor.messages);
    // The two differ only in their first value, 0 against -1, and askPending is tried with both.
    const PendingDraft typed{0, TreasureDraft::Blank()};
    const PendingDraft draft{-1, TreasureDraft::Blank()};
    DiskChange change;
    change.state = DiskState::Changed;
    const std::function<void()> questions[] = {
        [&] { presenter.askPending(typed, SettleReason::Select); },
        [&] { presenter.askPending(draft, SettleReason::Select); },
        [&] { presenter.confirmRedoOverTyping(typed); },
        [&] { presenter.confirmRemove(0, true); },
        [&] {
            presenter.askClose({1, 0, true});
        },
        [&] { presenter.askDiskChange(change, 0, false); },
        [&] { presenter.askDiskChange(change, std::nullopt, true); },
        [&] { presenter.askSaveConflict(change.merge); },
        [&] {
            presenter.confirmSuspiciousSave(FileSuspicion{true, {}, false, {}});
        },
        [&] { presenter.confirmHardLinks(2); },
    };
    // Yes counts as losing because the confirming questions use it for going ahead; such a
    // question passes only if Enter and Escape both give something else.
    const auto loses = [](Answer answer) {
        return answer == Answer::Discard || answer == Answer::Reload ||
               answer == Answer::KeepMine || answer == Answer::Yes;
    };
    for (const auto &ask : questions) {
        // Emptied for each question, so that the size of 1 and first() below speak of this
        // question alone.
        editor.messages.asked.clear();
        ask();
        QCOMPARE(editor.messages.asked.size(), 1);
        const Question &asked = editor.messages.asked.first();
        QVERIFY2(asked.choices.size() >= 2, qPrintable(asked.text));
        QVERIFY2(!loses(asked.escapeAnswer), qPrintable(asked.text));
        // Saving the file loses nothing either; only the remove and the yes of a
        // question that writes the file are clicks of their own.
        QVERIFY2(!loses(asked.defaultAnswer), qPrintable(asked.text));
        // The default must be among the choices: a default of Cancel with only Yes and No offered
        // would leave this false and fail.
        bool offered = false;
        for (const Question::Choice &choice : asked.choices) {
            QVERIFY2(!choice.caption.isEmpty(), qPrintable(asked.text));
            offered = offered || choice.answer == asked.defaultAnswer;
        }
        QVERIFY2(offered, qPrintable(asked.text));
    }
}

// The wait for another program's save: nothing shows for a short wait; a longer one
// shows a box whose button stops it, and the box goes when the wait ends.
void MessageBoxesTest::aWaitShowsOnlyWhenItLastsAndCanBeStopped() {
    MessageBoxMessages messages;
    // Looks the box up anew at each call and gives null when no progress dialog is the active
    // modal widget.
    const auto waitBox = [] {
        return qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
    };
    // True means go on waiting. The second argument is the time waited so far, rising through 0,
    // 400, 1000 and 1020 in this one wait; at 0 no box may show, by 400 it must.
    QVERIFY(messages.keepWaiting(QStringLiteral("等待"), 0));
    QVERIFY(!waitBox());
    QVERIFY(messages.keepWaiting(QStringLiteral("等待"), 400));
    QProgressDialog *box = waitBox();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("宝物编辑器"));
    // The box found at 400 has to be the one updated here, as the label is read through the same
    // pointer.
    QVERIFY(messages.keepWaiting(QStringLiteral("已等待 1 秒"), 1000));
    QCOMPARE(box->labelText(), QStringLiteral("已等待 1 秒"));
    QPushButton *stop = box->findChild<QPushButton *>();
    QVERIFY(stop);
    QCOMPARE(stop->text(), QStringLiteral("停止等待"));
    stop->click();
    // The click itself returns nothing to the waiting code; the stop is learned from the next
    // call, which gives false.
    QVERIFY(!messages.keepWaiting(QStringLiteral("等待"), 1020));
    messages.waitEnded();
    // Retried while events run, so the box may also close a little after waitEnded() returns.
    QTRY_VERIFY(!waitBox());
    // The next wait starts afresh.
    QVERIFY(messages.keepWaiting(QStringLiteral("等待"), 0));
    messages.waitEnded();
}

// Supplies a main() that creates the QApplication the widgets need. The .moc include follows
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
