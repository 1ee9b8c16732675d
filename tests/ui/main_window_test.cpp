#include "shown_editor.h"
#include "ui/edition_dialog.h"
#include "ui/editor_session.h"
#include "ui/main_window.h"
#include "ui/option_group.h"
#include "ui/picture_box.h"
#include "ui/picture_chooser.h"
#include "ui/start_sequence.h"
#include "ui/treasure_editors.h"
#include "ui/treasure_list_model.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#ifdef TREASURE_HAVE_DEMO
#include "demo_prefix.h"
#endif

using namespace treasure;
using namespace treasure::ui;
using namespace treasure::uitest;
namespace fs = std::filesystem;

Q_DECLARE_METATYPE(treasure::Edition)

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void windowHasItsDesign();
    void optionGroupsAreTheValueTables();
    void listShowsListedRecords_data();
    void listShowsListedRecords();
    void emptyTableListsNothing();
    void rowClickFillsEveryEditor_data();
    void rowClickFillsEveryEditor();
    void valuesWithoutOptionLeaveGroupsEmpty();
    void chooserClickAndDoubleClick();
    void chooserHides();
    void thumbnailWithoutPictureCannotBeChosen();
    void surfacesWithoutPictureShowTheWindowColour();
    void screenshots_data();
    void screenshots();
};

void MainWindowTest::windowHasItsDesign() {
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    MainWindow &window = *editor.window;
    QCOMPARE(window.objectName(), QStringLiteral("Form1"));
    QCOMPARE(window.windowTitle(), QStringLiteral("ZelvatraFOR 日文 中文版 12.15   By Morrindel!"));
    QCOMPARE(window.centralWidget()->size(), QSize(894, 577));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    // Where the design puts the controls the user works with.
    const QList<std::pair<QString, QRect>> places{
        {"Text1", {200, 32, 153, 18}},     {"Text2", {200, 56, 273, 113}},
        {"MSFLX", {480, 24, 393, 169}},    {"Command4", {720, 200, 153, 25}},
        {"Command5", {720, 224, 153, 25}}, {"Command6", {720, 248, 153, 25}},
        {"COM_IO", {64, 504, 65, 20}},     {"Frame1", {64, 168, 321, 265}},
        {"Frame2", {424, 184, 289, 89}},   {"Frame3", {424, 280, 465, 209}},
        {"Picture10", {48, 24, 105, 106}}, {"Command1", {40, 136, 113, 25}},
        {"Picture3", {880, 24, 841, 537}},
    };
    for (const auto &[name, geometry] : places) {
        auto *widget = window.findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(widget->geometry(), geometry);
    }
    QCOMPARE(window.findChild<QPushButton *>("Command4")->text(),
             QStringLiteral("No.1 增加新宝物"));
    QCOMPARE(window.findChild<QPushButton *>("Command5")->text(), QStringLiteral("No.1-1保存修改"));
    QCOMPARE(window.findChild<QPushButton *>("Command6")->text(), QStringLiteral("No.E 保存数据"));
    QVERIFY(!window.chooser()->isVisible());
    // Modifying needs a record: none is loaded before the first row click.
    QVERIFY(!window.findChild<QPushButton *>("Command5")->isEnabled());
}

void MainWindowTest::optionGroupsAreTheValueTables() {
    ShownEditor editor(Edition::Chinese, {});
    TreasureEditors &editors = editor.window->editors();
    const auto ids = [](const OptionGroup *group) {
        QList<int> result;
        for (QAbstractButton *button : group->buttons())
            result.append(group->id(button));
        return result;
    };
    QList<int> tactics;
    for (int i = 0; i < 30; ++i)
        tactics.append(i);
    tactics.append(34);
    QCOMPARE(ids(editors.Option1), tactics);
    QCOMPARE(ids(editors.Cmd_Zol).size(), 36);
    QCOMPARE(ids(editors.CMD_CD), (QList<int>{0, 1, 2}));
    QCOMPARE(editors.Cmd_LV->button(0)->text(), QStringLiteral("一等級"));
    QCOMPARE(editors.Cmd_LV->button(9)->text(), QStringLiteral("十等級"));
    QCOMPARE(editors.Option1->button(34)->text(), QStringLiteral("無"));
    QCOMPARE(editors.Option1->button(29)->text(), QStringLiteral("火牛計"));
    QCOMPARE(editors.Option1->button(34)->geometry(), QRect(24, 24, 73, 25));
    QCOMPARE(editors.Option1->button(27)->geometry(), QRect(24 + 144, 176, 73, 25));
    QCOMPARE(editors.Cmd_LV->button(7)->geometry(), QRect(64 + 128, 464, 65, 25));
    QCOMPARE(editors.Cmd_Zol->button(35)->geometry(), QRect(40 + 192, 24 + 192, 65, 25));
    // The stored value of the selected grade is 10 - Index.
    editors.Cmd_LV->button(4)->setChecked(true);
    QCOMPARE(editors.Cmd_LV->selectedValue(), 6);
}

void MainWindowTest::listShowsListedRecords_data() {
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("letters"); // what the list shows of the name with ASCII letters
    QTest::newRow("Japanese") << Edition::Japanese << QStringLiteral("茶碗");
    QTest::newRow("Chinese") << Edition::Chinese << QStringLiteral("ABC茶碗");
}

void MainWindowTest::listShowsListedRecords() {
    QFETCH(Edition, edition);
    QFETCH(QString, letters);
    ShownEditor editor(edition, SampleTreasures(edition));
    TreasureListModel &model = editor.window->listModel();

    // Records 0, 1, 2 and 5: the scattered one has a row of its own.
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 8);
    QCOMPARE(model.recordIndex(3), 5);
    const QStringList first{
        "", "启用", SampleTreasures(edition)[0].name, "茶入", "一等級", "日本", "無", ""};
    const QStringList second{"", "未启用", letters, "茶碗", "二等級", "南蛮", "槍衾", ""};
    // Values no option stands for show their numbers.
    const QStringList odd{"", "未启用", "謎之品", "40", "11", "7", "31", ""};
    const QStringList last{"", "未启用", "火牛角", "香木", "十等級", "明国", "火牛計", ""};
    const QList<QStringList> rows{first, second, odd, last};
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < 8; ++column)
            QCOMPARE(editor.cell(row, column), rows[row][column]);

    for (int column = 0; column < 8; ++column)
        QCOMPARE(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), QString());
    QVERIFY(editor.window->list()->isColumnHidden(0));
    QVERIFY(!editor.window->list()->verticalHeader()->isVisible());
}

void MainWindowTest::emptyTableListsNothing() {
    ShownEditor editor(Edition::Japanese, {});
    QCOMPARE(editor.window->listModel().rowCount(), 0);
    QVERIFY(editor.window->list()->isVisible());
    editor.window->selectRow(0); // a click on nothing
    QCOMPARE(editor.window->SelectedIndex(), -1);
}

void MainWindowTest::rowClickFillsEveryEditor_data() {
    QTest::addColumn<Edition>("edition");
    QTest::newRow("Japanese") << Edition::Japanese;
    QTest::newRow("Chinese") << Edition::Chinese;
}

void MainWindowTest::rowClickFillsEveryEditor() {
    QFETCH(Edition, edition);
    ShownEditor editor(edition, SampleTreasures(edition));
    MainWindow &window = *editor.window;
    TreasureEditors &editors = window.editors();

    editor.clickRow(3); // record 5
    QCOMPARE(window.SelectedIndex(), 5);
    QCOMPARE(window.CurrentPicture(), 38);
    QCOMPARE(editors.Text1->text(), QStringLiteral("火牛角"));
    QCOMPARE(editors.Text2->toPlainText(), QStringLiteral("戰場之寶"));
    QCOMPARE(editors.Cmd_Zol->checkedId(), 35);
    QCOMPARE(editors.Cmd_LV->checkedId(), 9);
    QCOMPARE(editors.CMD_CD->checkedId(), 2);
    QCOMPARE(editors.Option1->checkedId(), 29);
    QCOMPARE(editors.COM_IO->currentIndex(), 0);
    QCOMPARE(window.picture()->image().pixel(5, 5), FixtureColour(38));
    QCOMPARE(window.picture()->image().pixel(5, 0), qRgb(0, 0, 0)); // upright
    QCOMPARE(window.picture()->size(),
             QSize(FixturePicture(38).displayWidth + 2, FixturePicture(38).displayHeight + 2));
    QVERIFY(window.findChild<QPushButton *>("Command5")->isEnabled());

    editor.clickRow(0);
    QCOMPARE(window.SelectedIndex(), 0);
    QCOMPARE(editors.Text1->text(), SampleTreasures(edition)[0].name);
    QCOMPARE(editors.Cmd_Zol->checkedId(), 0);
    QCOMPARE(editors.Cmd_LV->checkedId(), 0);
    QCOMPARE(editors.Option1->checkedId(), 34);
    QCOMPARE(editors.COM_IO->currentText(), QStringLiteral("启用"));
    QCOMPARE(window.CurrentPicture(), 3);
}

void MainWindowTest::valuesWithoutOptionLeaveGroupsEmpty() {
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    MainWindow &window = *editor.window;
    TreasureEditors &editors = window.editors();
    editor.clickRow(0);
    const QImage shown = window.picture()->image();

    editor.clickRow(2); // category 40, grade 11, origin 7, tactic 31, enabled 5, picture 500
    QCOMPARE(editors.Cmd_Zol->checkedId(), -1);
    QCOMPARE(editors.Cmd_LV->checkedId(), -1);
    QCOMPARE(editors.CMD_CD->checkedId(), -1);
    QCOMPARE(editors.Option1->checkedId(), -1);
    QCOMPARE(editors.COM_IO->currentIndex(), -1);
    // The picture number is kept, but there is no such picture to show.
    QCOMPARE(window.CurrentPicture(), 500);
    QCOMPARE(window.picture()->image(), shown);
    QCOMPARE(window.SelectedIndex(), 2);

    // A group the user sets is stored; the others keep the record's values.
    editors.CMD_CD->button(1)->setChecked(true);
    window.modifyTreasure();
    const TreasureRecord &record = window.session().table.records[2];
    QCOMPARE(record.Origin(), 1);
    QCOMPARE(record.Category(), 40);
    QCOMPARE(record.Grade(), 11);
    QCOMPARE(record.Tactic(), 31);
    QCOMPARE(record.Enabled(), 5);
    QCOMPARE(record.Picture(), 500);
    // A button can be chosen again in a group left empty.
    editors.Option1->button(3)->setChecked(true);
    QCOMPARE(editors.Option1->checkedId(), 3);
}

void MainWindowTest::chooserClickAndDoubleClick() {
    ShownEditor editor(Edition::Chinese, SampleTreasures(Edition::Chinese));
    MainWindow &window = *editor.window;
    PictureChooser &chooser = *window.chooser();
    QTest::mouseClick(window.findChild<QWidget *>("Command1"), Qt::LeftButton);
    QVERIFY(chooser.isVisible());
    QCOMPARE(chooser.pos(), QPoint(48, 40));
    // Above every other control of the window.
    QCOMPARE(chooser.parentWidget()->children().last(), &chooser);

    QCOMPARE(chooser.thumbnail(0)->toolTip(), QStringLiteral("双击可确定"));
    for (int i = 1; i < PictureChooser::ThumbnailCount; ++i)
        QVERIFY(chooser.thumbnail(i)->toolTip().isEmpty());
    QCOMPARE(chooser.thumbnail(9)->pos(), QPoint(8 + 104, 8 + 104));

    QTest::mouseClick(chooser.thumbnail(5), Qt::LeftButton);
    QCOMPARE(window.CurrentPicture(), 5);
    QCOMPARE(window.picture()->image().pixel(5, 5), FixtureColour(5));
    QVERIFY(chooser.isVisible());

    QTest::mouseDClick(chooser.thumbnail(7), Qt::LeftButton);
    QCOMPARE(window.CurrentPicture(), 7);
    QCOMPARE(window.picture()->image().pixel(5, 5), FixtureColour(7));
    QVERIFY(!chooser.isVisible());
    // Selecting a treasure replaces the choice with its own picture.
    editor.clickRow(1);
    QCOMPARE(window.CurrentPicture(), 4);
}

void MainWindowTest::chooserHides() {
    ShownEditor editor(Edition::Japanese, {});
    PictureChooser &chooser = *editor.window->chooser();
    auto *open = editor.window->findChild<QWidget *>("Command1");
    QTest::mouseClick(open, Qt::LeftButton);
    QTest::mouseClick(open, Qt::LeftButton); // already open: nothing changes
    QCOMPARE(chooser.pos(), QPoint(48, 40));
    QCOMPARE(chooser.hideButton()->text(), QStringLiteral("隐"));
    QTest::mouseClick(chooser.hideButton(), Qt::LeftButton);
    QVERIFY(!chooser.isVisible());
    QCOMPARE(editor.window->CurrentPicture(), 0);
}

void MainWindowTest::thumbnailWithoutPictureCannotBeChosen() {
    ShownEditor editor(Edition::Japanese, {}, 20);
    MainWindow &window = *editor.window;
    PictureChooser &chooser = *window.chooser();
    window.chooser()->open();
    QVERIFY(chooser.thumbnail(19)->hasImage());
    QVERIFY(!chooser.thumbnail(20)->hasImage());

    QTest::mouseClick(chooser.thumbnail(25), Qt::LeftButton);
    QTest::mouseDClick(chooser.thumbnail(25), Qt::LeftButton);
    QCOMPARE(window.CurrentPicture(), 0);
    QVERIFY(chooser.isVisible());
    QTest::mouseClick(chooser.thumbnail(19), Qt::LeftButton);
    QCOMPARE(window.CurrentPicture(), 19);
}

// Where there is no picture to show (an archive that could not be opened), the
// surfaces show the system colour for window backgrounds, not the window's artwork.
void MainWindowTest::surfacesWithoutPictureShowTheWindowColour() {
    ShownEditor editor(Edition::Japanese, {}, 0);
    MainWindow &window = *editor.window;
    window.chooser()->open();
    const QRgb background = QApplication::palette().color(QPalette::Window).rgb();
    for (QWidget *surface : {static_cast<QWidget *>(window.picture()),
                             static_cast<QWidget *>(window.chooser()->thumbnail(0)),
                             static_cast<QWidget *>(window.chooser()->thumbnail(38))}) {
        const QImage shown = surface->grab().toImage();
        QCOMPARE(shown.pixel(shown.rect().center()), background);
    }
}

void MainWindowTest::screenshots_data() {
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("file");
    QTest::newRow("Japanese") << Edition::Japanese << QStringLiteral("main-window-ja.png");
    QTest::newRow("Chinese") << Edition::Chinese << QStringLiteral("main-window-zh.png");
}

// Not a check: pictures of each edition's window on the demo game, for a person to
// look at.
void MainWindowTest::screenshots() {
#ifdef TREASURE_HAVE_DEMO
    QFETCH(Edition, edition);
    QFETCH(QString, file);
    QTemporaryDir prefix;
    const fs::path root(prefix.path().toStdU16String());
    const Status written = demo::WriteDemoPrefix(root);
    QVERIFY2(!written, written ? written->message.c_str() : "");
    RecordingMessages messages;
    WineLocation location(root);
    const auto window = StartSequence(messages, {TablesFolder()}).run(edition, location);
    QVERIFY(window);
    QCOMPARE(messages.shown.size(), 0);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QTableView *list = window->list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(window->listModel().index(1, 2)).center());

    const QString folder = QStringLiteral(TREASURE_SCREENSHOT_DIR);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(window->grab().save(folder + QLatin1Char('/') + file));
    window->chooser()->open();
    QVERIFY(window->grab().save(folder + QStringLiteral("/chooser-") + file));

    EditionDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.grab().save(folder + QStringLiteral("/edition-dialog.png")));
#else
    QSKIP("the demo game is not built");
#endif
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
