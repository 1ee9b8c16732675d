// An editing session as a person has it: moving through the list with the keys, edits
// that are never dropped without a question, undo and redo down to the byte, cuts
// confirmed before they are stored, a chooser that reaches every picture, the filter.
#include "shown_editor.h"
#include "ui/main_window.h"
#include "ui/option_group.h"
#include "ui/picture_box.h"
#include "ui/picture_chooser.h"
#include "ui/treasure_list_model.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTest>

using namespace treasure;
using namespace treasure::ui;
using namespace treasure::uitest;

Q_DECLARE_METATYPE(treasure::Edition)
Q_DECLARE_METATYPE(treasure::ui::Question::Answer)

namespace {

// The question about edits not yet applied names the treasure they belong to.
QString EditQuestion(const QString &treasure) {
    return QStringLiteral("「%1」的修改尚未应用。\n应用到「%1」、放弃修改,还是取消?").arg(treasure);
}

// The table as the file would hold it: every record's bytes, the listed records and
// their count.
struct TableState {
    std::array<TreasureRecord, TreasureSlots> records;
    std::bitset<TreasureSlots> listed;
    std::int16_t count;
    friend bool operator==(const TableState &, const TableState &) = default;
};

TableState StateOf(const TreasureTable &table) {
    return {table.records, table.listed, table.TreasureCount()};
}

// Chinese text arrives from an input method as a committed string.
void Type(QWidget &editor, const QString &text) {
    QInputMethodEvent input;
    input.setCommitString(text);
    QCoreApplication::sendEvent(&editor, &input);
}

void Key(QWidget &widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&widget, key, modifiers);
}

} // namespace

class SessionTest : public QObject {
    Q_OBJECT

private slots:
    void keysLoadTheTreasureTheyHighlight();
    void keyboardSelectionThenModifyWritesThatRecord();
    void rowChangeAsksAboutUnappliedEdits_data();
    void rowChangeAsksAboutUnappliedEdits();
    void onlyRealEditsCountAsUnapplied();
    void closeCountsUnappliedEditsAsUnsaved_data();
    void closeCountsUnappliedEditsAsUnsaved();
    void undoAndRedoRestoreExactBytes();
    void undoOfAnAddTakesItsRowAway();
    void cutIsConfirmedBeforeAModifyStoresIt_data();
    void cutIsConfirmedBeforeAModifyStoresIt();
    void chooserReachesTheLastPictureOfALargeArchive();
    void chooserMarksTheCurrentPictureAndClosesWithEsc();
    void filterFindsByNameOrCaption();
    void commandsExplainThemselves();
};

// Every key that moves through the list loads the treasure it highlights; End goes to
// the last treasure without turning the list sideways.
void SessionTest::keysLoadTheTreasureTheyHighlight() {
    ShownEditor editor(Edition::Chinese, NumberedTreasures(Edition::Chinese, 30));
    QTableView &list = TreasureList(*editor.window);
    list.setFocus();
    editor.clickRow(0);
    struct Step {
        Qt::Key key;
        int record; // -1: somewhere further down, as many rows as a page holds
    };
    const Step steps[] = {
        {Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1},        {Qt::Key_End, 29},
        {Qt::Key_Up, 28},  {Qt::Key_Home, 0}, {Qt::Key_PageDown, -1},
    };
    for (const Step &step : steps) {
        Key(list, step.key);
        const int record = editor.window->session().selectedIndex();
        if (step.record >= 0)
            QCOMPARE(record, step.record);
        else
            QVERIFY2(record > 2, qPrintable(QString::number(record)));
        QCOMPARE(editor.currentRecord(), record);
        QCOMPARE(NameEdit(*editor.window).text(), QStringLiteral("寶物%1").arg(record));
        QCOMPARE(list.horizontalScrollBar()->value(), 0);
        QCOMPARE(list.horizontalHeader()->offset(), 0);
    }
    Key(list, Qt::Key_Right);
    QCOMPARE(list.horizontalHeader()->offset(), 0);
    QCOMPARE(editor.messages.editQuestions.size(), 0);
}

void SessionTest::keyboardSelectionThenModifyWritesThatRecord() {
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    const TreasureRecord first = editor.table().records[0];
    editor.clickRow(0);
    Key(TreasureList(*editor.window), Qt::Key_Down);
    Key(TreasureList(*editor.window), Qt::Key_Down);
    editor.checkOption("grade", 4);
    editor.click("modifyButton");

    QCOMPARE(editor.table().records[2].Grade(), 6);
    QVERIFY(editor.table().records[0] == first);
    QCOMPARE(editor.currentRecord(), 2); // the highlight stays with the record
    QCOMPARE(editor.cell(2, TreasureListModel::Grade), QStringLiteral("五等級"));
}

void SessionTest::rowChangeAsksAboutUnappliedEdits_data() {
    QTest::addColumn<Question::Answer>("answer");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("shownAfter"); // the record the editors show
    QTest::addColumn<bool>("typedKept"); // the name editor still shows the typed name
    QTest::addColumn<bool>("stored");    // record 0 holds the edits
    using Choice = Question::Answer;
    QTest::newRow("cancel, click") << Choice::Cancel << false << 0 << true << false;
    QTest::newRow("cancel, key") << Choice::Cancel << true << 0 << true << false;
    QTest::newRow("discard") << Choice::Discard << false << 1 << false << false;
    QTest::newRow("apply, click") << Choice::Apply << false << 1 << false << true;
    QTest::newRow("apply, key") << Choice::Apply << true << 1 << false << true;
}

void SessionTest::rowChangeAsksAboutUnappliedEdits() {
    QFETCH(Question::Answer, answer);
    QFETCH(bool, byKey);
    QFETCH(int, shownAfter);
    QFETCH(bool, typedKept);
    QFETCH(bool, stored);
    ShownEditor editor(Edition::Chinese, SampleTreasures(Edition::Chinese));
    const QString firstName = editor.cell(0, TreasureListModel::Name);
    const QString secondName = editor.cell(1, TreasureListModel::Name);
    const TreasureRecord first = editor.table().records[0];
    editor.clickRow(0);
    editor.typeName(QStringLiteral("新名字"));
    editor.checkOption("grade", 4);
    editor.messages.editAnswer = answer;

    if (byKey)
        Key(TreasureList(*editor.window), Qt::Key_Down);
    else
        editor.clickRow(1);
    QCoreApplication::processEvents(); // a cancelled click moves the highlight back

    QCOMPARE(editor.messages.editQuestions, QStringList{EditQuestion(firstName)});
    QCOMPARE(editor.window->session().selectedIndex(), shownAfter);
    QCOMPARE(editor.currentRecord(), shownAfter);
    QCOMPARE(NameEdit(*editor.window).text(), typedKept ? QStringLiteral("新名字") : secondName);
    QCOMPARE(editor.cell(0, TreasureListModel::Name),
             stored ? QStringLiteral("新名字") : firstName);
    QCOMPARE(editor.table().records[0].Grade() == 6, stored);
    if (!stored)
        QVERIFY(editor.table().records[0] == first);
    QCOMPARE(editor.window->isWindowModified(), stored);
}

// Loading, typing the text back as it was, or choosing the picture the treasure has
// is no edit; a changed option, text or picture is.
void SessionTest::onlyRealEditsCountAsUnapplied() {
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    MainWindow &window = *editor.window;
    QVERIFY(!window.session().isPending());        // nothing shown yet
    editor.typeName(QStringLiteral("新しい宝物")); // a treasure still to be added: typed work
    QVERIFY(window.session().isPending());
    editor.typeName(QString()); // typed back as the editors were
    QVERIFY(!window.session().isPending());

    editor.clickRow(1); // a name stored with bytes the editor cannot show
    QVERIFY(editor.messages.editQuestions.isEmpty());
    QVERIFY(!window.session().isPending());
    const QString name = NameEdit(window).text();
    editor.typeName(QStringLiteral("別"));
    QVERIFY(window.session().isPending());
    editor.typeName(name);
    QVERIFY(!window.session().isPending());

    editor.checkOption("origin", 2);
    QVERIFY(window.session().isPending());
    editor.checkOption("origin", 1);
    QVERIFY(!window.session().isPending());

    Chooser(window).open();
    Thumbnail(window, 9).doubleClick();
    QVERIFY(window.session().isPending());
    Chooser(window).open();
    Thumbnail(window, 4).doubleClick(); // record 1's own picture
    QVERIFY(!window.session().isPending());

    editor.clickRow(2); // values no option stands for stay as they are
    QVERIFY(!window.session().isPending());
    QCOMPARE(editor.messages.editQuestions.size(), 0);
}

void SessionTest::closeCountsUnappliedEditsAsUnsaved_data() {
    QTest::addColumn<Question::Answer>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("gradeOnDisk");
    using Choice = Question::Answer;
    QTest::newRow("cancel") << Choice::Cancel << false << 10;
    QTest::newRow("discard") << Choice::Discard << true << 10;
    QTest::newRow("save applies, then saves") << Choice::Save << true << 6;
}

void SessionTest::closeCountsUnappliedEditsAsUnsaved() {
    QFETCH(Question::Answer, answer);
    QFETCH(bool, closed);
    QFETCH(int, gradeOnDisk);
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    editor.messages.answer = answer;
    editor.clickRow(0);
    editor.checkOption("grade", 4); // never applied with the modify button

    QCOMPARE(editor.window->close(), closed);

    QCOMPARE(editor.messages.questions, 1);
    QCOMPARE(editor.prefix.load().records[0].Grade(), gradeOnDisk);
}

// Undo gives back every byte a command changed, the listed flag and TreasureCount
// included; undoing back to the save clears the unsaved mark; redo gives back the
// edits exactly; the keys reach them from the list.
void SessionTest::undoAndRedoRestoreExactBytes() {
    ShownEditor editor(Edition::Chinese, SampleTreasures(Edition::Chinese));
    MainWindow &window = *editor.window;
    QTableView &list = TreasureList(window);
    const TableState loaded = StateOf(editor.table());
    const QString secondName = editor.cell(1, TreasureListModel::Name);

    editor.clickRow(1); // a name with ASCII before its characters, blank padded
    editor.typeName(QStringLiteral("茶碗改"));
    editor.click("modifyButton");
    editor.clickRow(0);
    editor.typeName(QStringLiteral("新寶物"));
    editor.click("addButton");
    QCOMPARE(editor.messages.editQuestions.size(), 0); // an add asks nothing: record 0 stays
    const TableState edited = StateOf(editor.table());
    QVERIFY(edited.listed.test(3));
    QVERIFY(window.isWindowModified());
    QVERIFY(editor.document->isModified());

    list.setFocus();
    Key(list, Qt::Key_Z, Qt::ControlModifier);
    Key(list, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(StateOf(editor.table()) == loaded);
    QVERIFY(!window.isWindowModified());
    QVERIFY(!editor.document->isModified());
    QCOMPARE(ListModel(window).rowCount(), 4);
    QCOMPARE(editor.cell(1, TreasureListModel::Name), secondName);
    Key(list, Qt::Key_Z, Qt::ControlModifier); // nothing left to undo
    QVERIFY(StateOf(editor.table()) == loaded);

    Key(list, Qt::Key_Y, Qt::ControlModifier);
    Key(list, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(StateOf(editor.table()) == edited);
    QCOMPARE(editor.currentRecord(), 3);
    QCOMPARE(window.session().selectedIndex(), 3);
    QCOMPARE(NameEdit(window).text(), QStringLiteral("新寶物"));

    // The saved file is the new clean state.
    Key(list, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(editor.messages.shown.last().text, QStringLiteral("保存完成!!"));
    QVERIFY(!window.isWindowModified());
    Key(list, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(window.isWindowModified());
    QVERIFY(!editor.table().listed.test(3));
    Key(list, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(!window.isWindowModified());
    QVERIFY(StateOf(editor.prefix.load()) == edited);
}

void SessionTest::undoOfAnAddTakesItsRowAway() {
    ShownEditor editor(Edition::Japanese, {});
    MainWindow &window = *editor.window;
    editor.typeName(QStringLiteral("新宝物"));
    editor.click("addButton");
    QCOMPARE(ListModel(window).rowCount(), 1);
    QCOMPARE(window.session().selectedIndex(), 0);

    window.session().undo();
    QCOMPARE(ListModel(window).rowCount(), 0);
    QCOMPARE(window.session().selectedIndex(), -1);
    QCOMPARE(editor.table().TreasureCount(), 0);
    QVERIFY(!Part<QPushButton>(window, "modifyButton").isEnabled());
    // The editors still hold the treasure, ready to be added again.
    QCOMPARE(NameEdit(window).text(), QStringLiteral("新宝物"));
    window.session().redo();
    QCOMPARE(ListModel(window).rowCount(), 1);
    QCOMPARE(editor.currentRecord(), 0);
}

void SessionTest::cutIsConfirmedBeforeAModifyStoresIt_data() {
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("Japanese") << Edition::Japanese << QStringLiteral("一二三四五六七八")
                              << QStringLiteral("一二三四五六七");
    QTest::newRow("Chinese") << Edition::Chinese << QStringLiteral("一二三四五六七八")
                             << QStringLiteral("一二三四五六七");
}

void SessionTest::cutIsConfirmedBeforeAModifyStoresIt() {
    QFETCH(Edition, edition);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    ShownEditor editor(edition, SampleTreasures(edition));
    editor.clickRow(0);
    const TreasureRecord before = editor.table().records[0];
    editor.typeName(typed);

    editor.messages.confirmAnswer = false;
    editor.click("modifyButton");
    QCOMPARE(editor.messages.confirmations.size(), 1);
    QVERIFY2(editor.messages.confirmations[0].contains(QStringLiteral("「") + stored +
                                                       QStringLiteral("」")),
             qPrintable(editor.messages.confirmations[0]));
    QVERIFY(editor.table().records[0] == before);
    QCOMPARE(NameEdit(*editor.window).text(), typed); // still the user's to change

    editor.messages.confirmAnswer = true;
    editor.click("modifyButton");
    QCOMPARE(editor.cell(0, TreasureListModel::Name), stored);
    QCOMPARE(NameEdit(*editor.window).text(), stored);
    QVERIFY(!editor.window->session().isPending());
}

void SessionTest::chooserReachesTheLastPictureOfALargeArchive() {
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese), 400);
    MainWindow &window = *editor.window;
    PictureChooser &chooser = Chooser(window);
    QCOMPARE(chooser.thumbnailCount(), 400);
    QTest::mouseClick(&Part<QWidget>(window, "choosePictureButton"), Qt::LeftButton);
    QVERIFY(chooser.isVisible());

    // Only what is in view (and a row either side) is decoded on opening.
    QCoreApplication::processEvents(); // the painting
    int drawn = 0;
    for (int i = 0; i < chooser.thumbnailCount(); ++i)
        drawn += Thumbnail(chooser, i).isDecoded() ? 1 : 0;
    QVERIFY2(drawn > 0 && drawn <= 49, qPrintable(QString::number(drawn)));
    QVERIFY(!Thumbnail(chooser, 399).isDecoded());

    QScrollBar &bar = *ThumbnailGrid(chooser).verticalScrollBar();
    bar.setValue(bar.maximum());
    QCoreApplication::processEvents();
    const ShownThumbnail last = Thumbnail(chooser, 399);
    QVERIFY(last.isDecoded());
    QCOMPARE(last.image().pixel(5, 5), FixtureColour(399));
    QVERIFY(last.isShown());
    // The hide button covers no thumbnail and its caption shows whole.
    auto &hide = Part<QPushButton>(chooser, "hideButton");
    QVERIFY(!hide.geometry().intersects(ThumbnailGrid(chooser).geometry()));
    QStyleOptionButton option;
    option.initFrom(&hide);
    const QRect room = hide.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &hide);
    QVERIFY(QFontMetrics(hide.font()).height() <= room.height());
    QVERIFY(QFontMetrics(hide.font()).horizontalAdvance(hide.text()) <= room.width());

    last.doubleClick();
    QVERIFY(!chooser.isVisible());
    QCOMPARE(window.session().draft().picture, 399);
    editor.typeName(QStringLiteral("新宝物"));
    editor.click("addButton");
    QCOMPARE(editor.table().records[3].Picture(), 399);
    QVERIFY(editor.messages.shown.last().text.startsWith(QStringLiteral("新宝物到位!!")));
}

void SessionTest::chooserMarksTheCurrentPictureAndClosesWithEsc() {
    ShownEditor editor(Edition::Chinese, SampleTreasures(Edition::Chinese), 72);
    MainWindow &window = *editor.window;
    PictureChooser &chooser = Chooser(window);
    editor.clickRow(3); // picture 38
    chooser.open();
    QCOMPARE(chooser.markedPicture(), 38);
    QVERIFY(Thumbnail(chooser, 38).isMarked());
    Thumbnail(chooser, 70).reveal();
    Thumbnail(chooser, 70).click(); // looked at only
    QCOMPARE(chooser.markedPicture(), 38);
    Key(chooser, Qt::Key_Escape);
    QVERIFY(!chooser.isVisible());
    QCOMPARE(window.session().draft().picture, 38);

    chooser.open();
    Thumbnail(chooser, 70).reveal();
    Thumbnail(chooser, 70).doubleClick();
    QCOMPARE(chooser.markedPicture(), 70);
    QVERIFY(!Thumbnail(chooser, 38).isMarked());
    QCOMPARE(window.session().draft().picture, 70);
    QVERIFY(!chooser.isVisible());
    // A picture the treasure cannot show leaves nothing marked.
    editor.messages.editAnswer = Question::Answer::Discard;
    editor.clickRow(2); // picture 500
    QCOMPARE(chooser.markedPicture(), -1);
}

void SessionTest::filterFindsByNameOrCaption() {
    ShownEditor editor(Edition::Chinese, SampleTreasures(Edition::Chinese));
    MainWindow &window = *editor.window;
    auto &filter = Part<QLineEdit>(window, "filterEdit");
    // In sight from the start, saying how to reach it and what it searches.
    QVERIFY(filter.isVisible());
    QVERIFY(filter.placeholderText().contains(QStringLiteral("Ctrl+F")));
    QVERIFY(filter.toolTip().contains(QStringLiteral("列传")));
    Key(TreasureList(window), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(filter.hasFocus());

    struct Case {
        QString text;
        QList<int> records;
    };
    const QList<Case> cases{
        {QStringLiteral("九十九"), {0}},       // a name
        {QStringLiteral("茶入"), {0}},         // a category caption
        {QStringLiteral("火牛"), {5}},         // a name and a tactic caption
        {QStringLiteral("未启用"), {1, 2, 5}}, // the enabled caption: 5 reads as not
        {QStringLiteral("一等級"), {0}},       // a grade caption
        {QStringLiteral("三肩衝"), {0}},       // a biography
        {QStringLiteral("戰場"), {5}},         // a biography
        {QStringLiteral("战场"), {5}},         // typed simplified, stored traditional
        {QStringLiteral("一等级"), {0}},       // the same in a caption
        {QStringLiteral("沒有這個"), {}},      // nothing
        {QStringLiteral(" "), {0, 1, 2, 5}},   // blanks alone filter nothing
    };
    for (const Case &c : cases) {
        filter.clear();
        Type(filter, c.text);
        QList<int> shown;
        const QAbstractItemModel &model = *TreasureList(window).model();
        for (int row = 0; row < model.rowCount(); ++row)
            shown.append(model.index(row, 0).data(TreasureListModel::RecordIndexRole).toInt());
        QCOMPARE(shown, c.records);
    }

    // Down in the filter goes to its first result and loads it; a row of the filtered
    // list is its own record, for the selection and the modify.
    filter.clear();
    Type(filter, QStringLiteral("火牛"));
    Key(filter, Qt::Key_Down);
    QVERIFY(TreasureList(window).hasFocus());
    QCOMPARE(window.session().selectedIndex(), 5);
    editor.checkOption("grade", 4);
    editor.click("modifyButton");
    QCOMPARE(editor.table().records[5].Grade(), 6);
    QCOMPARE(editor.currentRecord(), 5);

    // A filter that hides the treasure in the editors says so beside them.
    auto &note = Part<QLabel>(window, "filterNote");
    QVERIFY(!note.isVisible());
    filter.clear();
    Type(filter, QStringLiteral("茶入"));
    QVERIFY(note.isVisible());
    QVERIFY2(note.text().contains(QStringLiteral("「火牛角」")), qPrintable(note.text()));
    Key(filter, Qt::Key_Return);
    QCOMPARE(window.session().selectedIndex(), 0);
    QVERIFY(!note.isVisible());

    // Esc empties the filter, which stays in sight; the treasure shown stays highlighted.
    Key(filter, Qt::Key_Escape);
    QVERIFY(filter.isVisible());
    QVERIFY(filter.text().isEmpty());
    QCOMPARE(TreasureList(window).model()->rowCount(), 4);
    QCOMPARE(editor.currentRecord(), 0);
    QCOMPARE(TreasureList(window).currentIndex().row(), 0);
}

void SessionTest::commandsExplainThemselves() {
    ShownEditor editor(Edition::Japanese, {});
    for (const char *name : {"addButton", "modifyButton", "saveButton", "choosePictureButton",
                             "nameByteCount", "biographyByteCount", "hideButton"})
        QVERIFY2(!Part<QWidget>(*editor.window, name).toolTip().isEmpty(), name);
    QStringList captions;
    const QAbstractItemModel &model = *TreasureList(*editor.window).model();
    for (int column = 0; column < model.columnCount(); ++column)
        captions.append(model.headerData(column, Qt::Horizontal).toString());
    QCOMPARE(captions,
             (QStringList{QStringLiteral("No."), QStringLiteral("启用"), QStringLiteral("名"),
                          QStringLiteral("種類"), QStringLiteral("等级"), QStringLiteral("產地"),
                          QStringLiteral("戰法")}));
}

QTEST_MAIN(SessionTest)
#include "session_test.moc"
