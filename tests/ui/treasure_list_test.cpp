#include "shown_editor.h"
#include "ui/main_window.h"
#include "ui/option_group.h"
#include "ui/treasure_list_model.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace treasure;
using namespace treasure::ui;
using namespace treasure::uitest;

Q_DECLARE_METATYPE(treasure::Edition)

namespace {

using Model = TreasureListModel;

// Every record used, each with the longest name its edition stores and every caption
// of every group somewhere, so that each column shows the widest text it can get.
std::vector<FixtureTreasure> FullTable() {
    const QString longest = QStringLiteral("一二三四五六七"); // 14 bytes in both editions
    const int tactics[] = {1, 5, 9, 15, 17, 18, 21, 27, 29, 34};
    std::vector<FixtureTreasure> treasures;
    for (int i = 0; i < 100; ++i)
        treasures.push_back({.index = i,
                             .name = longest,
                             .category = i % 36,
                             .grade = 10 - i % 10,
                             .origin = i % 3,
                             .tactic = tactics[i % 10],
                             .enabled = i % 2});
    return treasures;
}

// The records the filter shows, in list order.
QList<int> FilteredRecords(const QTableView &list) {
    QList<int> records;
    const QAbstractItemModel &model = *list.model();
    for (int row = 0; row < model.rowCount(); ++row)
        records.append(model.index(row, 0).data(TreasureListModel::RecordIndexRole).toInt());
    return records;
}

// A treasure of the category 刀劍 and the tactic 突擊, one named in each edition's own
// forms of 九十九髮茄子, and 麺条 as a Japanese file holds it (Shift-JIS 96 CB).
std::vector<FixtureTreasure> FormsTable(Edition edition) {
    const bool japanese = edition == Edition::Japanese;
    std::vector<FixtureTreasure> treasures{
        {.index = 0, .name = QStringLiteral("名刀"), .category = 8, .tactic = 8},
        {.index = 1,
         .name = japanese ? QStringLiteral("九十九髪茄子") : QStringLiteral("九十九髮茄子"),
         .category = 0},
        {.index = 2, .name = QStringLiteral("茶碗"), .category = 3},
    };
    if (japanese) {
        std::string noodles = "\x96\xCB\x8F\xF0";
        noodles.resize(TreasureRecord::NameSize, '\0');
        treasures.push_back({.index = 3, .category = 3, .storedName = noodles});
    }
    return treasures;
}

// The region a widget was painted in, as its paint events came.
class PaintedRegion final : public QObject {
public:
    explicit PaintedRegion(QWidget &widget) { widget.installEventFilter(this); }
    QRegion region;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

void AddEditionRows() {
    QTest::addColumn<Edition>("edition");
    QTest::newRow("Japanese") << Edition::Japanese;
    QTest::newRow("Chinese") << Edition::Chinese;
}

} // namespace

class TreasureListTest : public QObject {
    Q_OBJECT

private slots:
    void rowsShowListedRecords_data();
    void rowsShowListedRecords();
    void columnsFitTheList_data() { AddEditionRows(); }
    void columnsFitTheList();
    void editsChangeOnlyTheirRow();
    void editsRepaintOnlyTheCellsTheyChange();
    void emptyTableListsNothing();
    void filterFindsEveryFormOfACharacter_data();
    void filterFindsEveryFormOfACharacter();
    void filterSaysWhenNothingMatches();
    void filterClearButtonComesWithText();
};

void TreasureListTest::rowsShowListedRecords_data() {
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("letters"); // what the list shows of the name with ASCII letters
    // Letters typed for the Japanese edition are dropped, but letters the file holds
    // are shown there too: the game shows them.
    QTest::newRow("Japanese") << Edition::Japanese << QStringLiteral("ABC茶碗");
    QTest::newRow("Chinese") << Edition::Chinese << QStringLiteral("ABC茶碗");
}

void TreasureListTest::rowsShowListedRecords() {
    QFETCH(Edition, edition);
    QFETCH(QString, letters);
    ShownEditor editor(edition, SampleTreasures(edition));
    Model &model = ListModel(*editor.window);

    // Records 0, 1, 2 and 5: the scattered one has a row of its own, numbered as its record.
    const QList<QStringList> rows{
        {"0", "启用", SampleTreasures(edition)[0].name, "茶入", "一等級", "日本", "無"},
        {"1", "未启用", letters, "茶碗", "二等級", "南蛮", "槍衾"},
        // Values no option stands for show their numbers.
        {"2", "未启用", "謎之品", "40", "11", "7", "31"},
        {"5", "未启用", "火牛角", "香木", "十等級", "明国", "火牛計"},
    };
    const QList<int> records{0, 1, 2, 5};
    QCOMPARE(model.rowCount(), rows.size());
    QCOMPARE(model.columnCount(), int(Model::ColumnCount));
    for (int row = 0; row < rows.size(); ++row) {
        QCOMPARE(model.recordIndex(row), records[row]);
        QCOMPARE(model.rowOfRecord(records[row]), row);
        for (int column = 0; column < Model::ColumnCount; ++column) {
            QCOMPARE(editor.cell(row, column), rows[row][column]);
            QCOMPARE(model.index(row, column).data(Model::RecordIndexRole).toInt(), records[row]);
        }
    }
    QCOMPARE(model.recordIndex(4), -1);
    QCOMPARE(model.rowOfRecord(3), -1);

    const QStringList captions{"No.", "启用", "名", "種類", "等级", "產地", "戰法"};
    for (int column = 0; column < Model::ColumnCount; ++column)
        QCOMPARE(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(),
                 captions[column]);
    QVERIFY(TreasureList(*editor.window).horizontalHeader()->isVisible());
    QVERIFY(!TreasureList(*editor.window).verticalHeader()->isVisible());
}

// Every column is as wide as its widest text and its caption, and the columns together
// leave room for the vertical scroll bar: the list never scrolls sideways.
void TreasureListTest::columnsFitTheList() {
    QFETCH(Edition, edition);
    ShownEditor editor(edition, FullTable());
    QTableView &list = TreasureList(*editor.window);
    QHeaderView &header = *list.horizontalHeader();
    QCOMPARE(list.model()->rowCount(), 100);
    QVERIFY(list.verticalScrollBar()->isVisible());

    const QAbstractItemView &view = list; // where the content's size hint is public
    for (int column = 0; column < Model::ColumnCount; ++column) {
        const QString name = list.model()->headerData(column, Qt::Horizontal).toString();
        QVERIFY2(view.sizeHintForColumn(column) <= list.columnWidth(column), qPrintable(name));
        QVERIFY2(header.sectionSizeHint(column) <= list.columnWidth(column), qPrintable(name));
    }
    QVERIFY2(
        header.length() <= list.viewport()->width(),
        qPrintable(QStringLiteral("%1 > %2").arg(header.length()).arg(list.viewport()->width())));
    QCOMPARE(list.horizontalScrollBar()->maximum(), 0);
    // The columns the list had before the number column keep their widths, but the
    // name's, which gave the number column its room.
    QCOMPARE(list.columnWidth(Model::Enabled), 52);
    QCOMPARE(list.columnWidth(Model::Category), 52);
    QCOMPARE(list.columnWidth(Model::Grade), 52);
    QCOMPARE(list.columnWidth(Model::Origin), 40);
    QVERIFY(list.columnWidth(Model::Tactic) >= 52);
}

// An edit changes its own row (a modify) or inserts one (an add); only a load rebuilds
// the whole list, so the user's place in it survives an edit.
void TreasureListTest::editsChangeOnlyTheirRow() {
    ShownEditor editor(Edition::Chinese, SampleTreasures(Edition::Chinese));
    Model &model = ListModel(*editor.window);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &Model::modelReset);
    QSignalSpy inserted(&model, &Model::rowsInserted);
    QSignalSpy removed(&model, &Model::rowsRemoved);
    QSignalSpy changed(&model, &Model::dataChanged);

    editor.clickRow(3); // record 5
    editor.checkOption("grade", 4);
    editor.click("modifyButton");
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].toModelIndex(), model.index(3, 0));
    QCOMPARE(changed[0][1].toModelIndex(), model.index(3, Model::ColumnCount - 1));
    QCOMPARE(editor.cell(3, Model::Grade), QStringLiteral("五等級"));
    QCOMPARE(resets.size() + inserted.size() + removed.size(), 0);

    // The first free record is 3: its row goes between those of records 2 and 5.
    editor.typeName(QStringLiteral("新寶物"));
    editor.click("addButton");
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted[0][1].toInt(), 3);
    QCOMPARE(inserted[0][2].toInt(), 3);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(resets.size() + removed.size(), 0);
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(editor.cell(3, Model::Number), QStringLiteral("3"));
    QCOMPARE(editor.cell(3, Model::Name), QStringLiteral("新寶物"));
    QCOMPARE(model.rowOfRecord(5), 4);
    QCOMPARE(editor.cell(4, Model::Grade), QStringLiteral("五等級"));
    QCOMPARE(editor.currentRecord(), 3);

    // The row of record 5 moved down: selected there, a modify reaches it.
    editor.clickRow(4);
    QCOMPARE(editor.window->session().selectedIndex(), 5);
    editor.checkOption("grade", 6);
    editor.click("modifyButton");
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed[1][0].toModelIndex().row(), 4);
    QCOMPARE(editor.cell(4, Model::Grade), QStringLiteral("七等級"));

    // Read anew after a save: one reset, the same rows.
    QVERIFY(editor.window->session().save());
    QVERIFY(editor.document->reload().ok());
    QCOMPARE(resets.size(), 1);
    QCOMPARE(model.rowCount(), 5);
}

// Of the row an edit changes, the list paints again only the cells whose text changed.
void TreasureListTest::editsRepaintOnlyTheCellsTheyChange() {
    ShownEditor editor(Edition::Chinese, SampleTreasures(Edition::Chinese));
    QTableView &list = TreasureList(*editor.window);
    editor.clickRow(3); // record 5
    // What the click makes the list paint (the mouse's release comes as an event).
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    PaintedRegion painted(*list.viewport());
    const auto cell = [&list](int column) {
        return list.visualRect(list.model()->index(3, column));
    };

    // Through the session, so that the focus stays on the list (its leaving would paint
    // the highlighted row anew).
    Group(*editor.window, "grade").button(4)->setChecked(true);
    QVERIFY(editor.session->modify());
    QCoreApplication::processEvents();
    QCOMPARE(editor.cell(3, Model::Grade), QStringLiteral("五等級"));
    QVERIFY(painted.region.intersects(cell(Model::Grade)));
    for (const int column : {Model::Number, Model::Name, Model::Category, Model::Tactic})
        QVERIFY2(!painted.region.intersects(cell(column)), qPrintable(QString::number(column)));

    // The name and the tactic at once: their two cells, and what lies between them not.
    painted.region = {};
    editor.session->setName(QStringLiteral("火牛"));
    Group(*editor.window, "tactic").button(0)->setChecked(true);
    QVERIFY(editor.session->modify());
    QCoreApplication::processEvents();
    QCOMPARE(editor.cell(3, Model::Name), QStringLiteral("火牛"));
    QVERIFY(painted.region.intersects(cell(Model::Name)));
    QVERIFY(painted.region.intersects(cell(Model::Tactic)));
    for (const int column : {Model::Category, Model::Grade, Model::Origin})
        QVERIFY2(!painted.region.intersects(cell(column)), qPrintable(QString::number(column)));

    // An edit that changes no text the list shows paints none of it.
    painted.region = {};
    editor.session->setBiography(QStringLiteral("新的列传"));
    QVERIFY(editor.session->modify());
    QCoreApplication::processEvents();
    QVERIFY(painted.region.isEmpty());
}

void TreasureListTest::emptyTableListsNothing() {
    ShownEditor editor(Edition::Japanese, {});
    QCOMPARE(ListModel(*editor.window).rowCount(), 0);
    QVERIFY(TreasureList(*editor.window).isVisible());
    SelectRow(*editor.window, 0); // a click on nothing
    QCOMPARE(editor.window->session().selectedIndex(), -1);
}

void TreasureListTest::filterFindsEveryFormOfACharacter_data() {
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("records");
    for (const Edition edition : {Edition::Japanese, Edition::Chinese}) {
        const char *name = edition == Edition::Japanese ? "Japanese" : "Chinese";
        const auto row = [&](const char *what, const QString &text, QList<int> records) {
            QTest::addRow("%s, %s", name, what) << edition << text << records;
        };
        // Simplified, traditional and Japanese forms of the captions and the names.
        row("刀剑", QStringLiteral("刀剑"), {0});
        row("刀劍", QStringLiteral("刀劍"), {0});
        row("刀剣", QStringLiteral("刀剣"), {0});
        row("突击", QStringLiteral("突击"), {0});
        row("突擊", QStringLiteral("突擊"), {0});
        row("突撃", QStringLiteral("突撃"), {0});
        row("九十九发", QStringLiteral("九十九发"), {1});
        row("九十九髪", QStringLiteral("九十九髪"), {1});
        row("nothing", QStringLiteral("九十九发茶"), {});
    }
    QTest::addRow("Japanese, 麵条 finds 麺条")
        << Edition::Japanese << QStringLiteral("麵条") << QList<int>{3};
}

void TreasureListTest::filterFindsEveryFormOfACharacter() {
    QFETCH(Edition, edition);
    QFETCH(QString, text);
    QFETCH(QList<int>, records);
    ShownEditor editor(edition, FormsTable(edition));
    // The list shows the characters the file holds.
    if (edition == Edition::Japanese)
        QCOMPARE(editor.cell(3, Model::Name), QStringLiteral("麺条"));
    Part<QLineEdit>(*editor.window, "filterEdit").setText(text);
    QCOMPARE(FilteredRecords(TreasureList(*editor.window)), records);
}

// When the filter leaves no row, the list says so in its place, naming what was
// looked for; it follows the rows that edits bring or take away.
void TreasureListTest::filterSaysWhenNothingMatches() {
    ShownEditor editor(Edition::Chinese, FormsTable(Edition::Chinese));
    QLineEdit &filter = Part<QLineEdit>(*editor.window, "filterEdit");
    const QLabel &note = Part<QLabel>(*editor.window, "noMatchNote");
    QVERIFY(!note.isVisible());

    filter.setText(QStringLiteral("沒有這個"));
    QVERIFY(note.isVisible());
    QVERIFY2(note.text().contains(QStringLiteral("「沒有這個」")), qPrintable(note.text()));
    QVERIFY(TreasureList(*editor.window).viewport()->rect().contains(note.geometry()));

    filter.setText(QStringLiteral("九十九"));
    QVERIFY(!note.isVisible());
    // The only treasure found is renamed: the filter now finds nothing.
    editor.clickRow(0);
    QCOMPARE(editor.currentRecord(), 1);
    editor.typeName(QStringLiteral("名物"));
    editor.click("modifyButton");
    QCOMPARE(TreasureList(*editor.window).model()->rowCount(), 0);
    QVERIFY(note.isVisible());
    QVERIFY(note.text().contains(QStringLiteral("「九十九」")));

    filter.clear();
    QVERIFY(!note.isVisible());
    QCOMPARE(TreasureList(*editor.window).model()->rowCount(), 3);
}

// The filter's clear button shows once it holds text, typed or given, and takes the
// text away.
void TreasureListTest::filterClearButtonComesWithText() {
    ShownEditor editor(Edition::Chinese, FormsTable(Edition::Chinese));
    QLineEdit &filter = Part<QLineEdit>(*editor.window, "filterEdit");
    const auto clearButton = [&filter] {
        QToolButton *button = filter.findChild<QToolButton *>();
        return button && button->isVisible() ? button : nullptr;
    };
    QVERIFY(!clearButton());
    QTest::keyClick(editor.window, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(filter.hasFocus());
    QTest::keyClicks(&filter, QStringLiteral("x"));
    QVERIFY(clearButton());
    QTest::mouseClick(clearButton(), Qt::LeftButton);
    QVERIFY(filter.text().isEmpty());
    QCOMPARE(TreasureList(*editor.window).model()->rowCount(), 3);

    // Given without the focus (as a screen reader may give it).
    ShownEditor other(Edition::Chinese, FormsTable(Edition::Chinese));
    QLineEdit &otherFilter = Part<QLineEdit>(*other.window, "filterEdit");
    otherFilter.setText(QStringLiteral("九十九"));
    QToolButton *button = otherFilter.findChild<QToolButton *>();
    QVERIFY(button && button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(otherFilter.text().isEmpty());
}

QTEST_MAIN(TreasureListTest)
#include "treasure_list_test.moc"
