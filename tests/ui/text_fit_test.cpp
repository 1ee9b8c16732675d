// Every text the windows show, in each of the window's languages, measured against the
// room its control gives it: none may be cut. Run once per screen the test registration
// gives (100% and 200%), since text is measured in the fonts at that scale.
#include "shown_editor.h"
#include "text_room.h"
#include "ui/edition_dialog.h"
#include "ui/message_box_messages.h"
#include "ui/picture_chooser.h"
#include "ui/prefix_dialog.h"
#include "ui/session_presenter.h"
#include "ui/treasure_list_model.h"
#include "ui/ui_language.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>

using namespace treasure;
using namespace treasure::ui;
using namespace treasure::uitest;

namespace {

// WCAG's contrast ratio of two colours, 1 to 21.
double ContrastRatio(const QColor &a, const QColor &b) {
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double c) {
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

QString Listed(const QStringList &cuts) {
    return cuts.join(QLatin1Char('\n'));
}

// A question in the program's own message box, measured while it is open and then
// closed with its escape answer.
class MeasuredBoxes : public UserMessages {
public:
    Question::Answer ask(const Question &question) override {
        QTimer::singleShot(0, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                cuts << QStringLiteral("no message box opened");
                return;
            }
            cuts << CutTexts(*box);
            box->reject();
        });
        return m_boxes.ask(question);
    }

    QStringList cuts;

private:
    MessageBoxMessages m_boxes;
};

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { InstallUiLanguage(ui_language::SimplifiedChinese); }

    void windowShowsEveryTextWhole_data() { AddLanguageRows(); }
    void windowShowsEveryTextWhole();
    void windowWithoutPicturesSaysSoWhole_data() { AddLanguageRows(); }
    void windowWithoutPicturesSaysSoWhole();
    void dialogsShowEveryTextWhole_data() { AddLanguageRows(); }
    void dialogsShowEveryTextWhole();
    void questionsShowEveryAnswerWhole_data() { AddLanguageRows(); }
    void questionsShowEveryAnswerWhole();
};

// The window as it starts, with a treasure in the editors that is not enabled (the
// longer caption), the chooser open on a picture looked at, and the filter's notes.
void TextFitTest::windowShowsEveryTextWhole() {
    QFETCH(QString, language);
    QVERIFY(InstallUiLanguage(language));
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    MainWindow &window = *editor.window;
    QVERIFY2(CutTexts(window).isEmpty(), qPrintable(Listed(CutTexts(window))));
    editor.clickRow(3); // record 5: 未启用
    QVERIFY2(CutTexts(window).isEmpty(), qPrintable(Listed(CutTexts(window))));

    PictureChooser &chooser = Chooser(window);
    chooser.open();
    QVERIFY2(CutTexts(chooser).isEmpty(), qPrintable(Listed(CutTexts(chooser))));
    // To picture 3, which record 0 uses: the preview names it. By the keys, which reach
    // the chooser wherever the window has scrolled it.
    QTest::keyClick(&chooser, Qt::Key_Home);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&chooser, Qt::Key_Right);
    QVERIFY(Part<QWidget>(chooser, "picturePreview").isVisible());
    QVERIFY2(CutTexts(chooser).isEmpty(), qPrintable(Listed(CutTexts(chooser))));
    QTest::keyClick(&chooser, Qt::Key_Escape);

    // A name as long as the field holds, in the list and in the filter's note when the
    // filter hides it; then a filter that hides every treasure.
    editor.clickRow(0);
    editor.typeName(QString(7, QChar(0x9F8D)));
    editor.click("modifyButton");
    QVERIFY2(CutTexts(window).isEmpty(), qPrintable(Listed(CutTexts(window))));
    auto &filter = Part<QLineEdit>(window, "filterEdit");
    filter.setText(editor.cell(1, TreasureListModel::Name));
    QVERIFY(Part<QWidget>(window, "filterNote").isVisible());
    QVERIFY2(CutTexts(window).isEmpty(), qPrintable(Listed(CutTexts(window))));
    filter.setText(QStringLiteral("没有这个宝物"));
    QVERIFY(Part<QWidget>(window, "noMatchNote").isVisible());
    QVERIFY2(CutTexts(window).isEmpty(), qPrintable(Listed(CutTexts(window))));
}

void TextFitTest::windowWithoutPicturesSaysSoWhole() {
    QFETCH(QString, language);
    QVERIFY(InstallUiLanguage(language));
    TestPrefix prefix(Edition::Chinese);
    prefix.writeRegistry();
    prefix.writeTreasures(SampleTreasures(Edition::Chinese));
    RecordingMessages messages;
    const Launch launch = StartEditor(prefix, messages);
    QVERIFY(launch.window);
    launch.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(launch.window.get()));
    const auto &note = Part<QLabel>(*launch.window, "noArchiveNote");
    QVERIFY(note.isVisible());
    QVERIFY2(CutTexts(*launch.window).isEmpty(), qPrintable(Listed(CutTexts(*launch.window))));
    // And it can be read: its text against the frame it lies on, as the window paints
    // it, at the contrast asked of text (WCAG's 4.5:1).
    const QImage frame = Part<QWidget>(*launch.window, "pictureFrame").grab().toImage();
    const QColor paper = frame.pixelColor(frame.rect().center() + QPoint(0, 40));
    const double ratio = ContrastRatio(note.palette().color(QPalette::WindowText), paper);
    QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
}

void TextFitTest::dialogsShowEveryTextWhole() {
    QFETCH(QString, language);
    QVERIFY(InstallUiLanguage(language));
    EditionDialog editions;
    editions.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editions));
    QVERIFY2(CutTexts(editions).isEmpty(), qPrintable(Listed(CutTexts(editions))));

    const std::vector<FoundPrefix> prefixes{
        {"/home/player/.local/share/Steam/steamapps/compatdata/1234/pfx",
         {Edition::Japanese, Edition::Chinese},
         "Steam",
         "Game"},
        {"/home/player/.wine", {Edition::Japanese}, {}, {}}};
    PrefixDialog choice(prefixes, 1);
    choice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&choice));
    QVERIFY2(CutTexts(choice).isEmpty(), qPrintable(Listed(CutTexts(choice))));
}

// The questions with the most and the longest answers, in the program's own boxes.
void TextFitTest::questionsShowEveryAnswerWhole() {
    QFETCH(QString, language);
    QVERIFY(InstallUiLanguage(language));
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    MeasuredBoxes boxes;
    SessionPresenter presenter(*editor.document, boxes);
    DiskChange change;
    change.state = DiskState::Changed;
    change.unsavedRecords = 2;
    change.merge.conflicts = {0};
    change.merge.disk = editor.document->table();
    (void)presenter.askDiskChange(change, 1, true);
    (void)presenter.askDiskChange(change, 1, false);
    (void)presenter.askSaveConflict(change.merge);
    (void)presenter.askDiskGone(change);
    (void)presenter.askClose({2, 3, true});
    PendingDraft pending;
    pending.record = 1;
    for (const SettleReason reason :
         {SettleReason::Select, SettleReason::Save, SettleReason::Close})
        (void)presenter.askPending(pending, reason);
    pending.record = -1;
    (void)presenter.askPending(pending, SettleReason::Select);
    QVERIFY2(boxes.cuts.isEmpty(), qPrintable(Listed(boxes.cuts)));
}

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
