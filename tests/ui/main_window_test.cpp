#include "document/treasure_document.h"
#include "shown_editor.h"
#include "ui/edition_dialog.h"
#include "ui/focus_mark.h"
#include "ui/main_window.h"
#include "ui/option_group.h"
#include "ui/picture_box.h"
#include "ui/picture_chooser.h"
#include "ui/treasure_list_model.h"
#include "ui/ui_language.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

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
    void tabOrderReadsLikeTheWindow();
    void downFromTheTopLoadsTheFirstRow();
    void changedRowIsScrolledIntoView();
    void optionGroupsAreTheValueTables();
    void rowClickFillsEveryEditor_data();
    void rowClickFillsEveryEditor();
    void valuesWithoutOptionLeaveGroupsEmpty();
    void keyHelpListsTheKeys();
    void chooserClickAndDoubleClick();
    void chooserHides();
    void thumbnailWithoutPictureCannotBeChosen();
    void chooserMarksThePicturesTreasuresUse();
    void surfacesWithoutPictureShowTheWindowColour();
    void screenshots_data();
    void screenshots();
};

void MainWindowTest::windowHasItsDesign() {
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    MainWindow &window = *editor.window;
    QCOMPARE(window.objectName(), QStringLiteral("mainWindow"));
    // The caption of the design, then which file is open, as the game names it.
    const QString title = window.windowTitle();
    QVERIFY2(title.startsWith(
                 QStringLiteral("ZelvatraFOR 日文 中文版 12.15   By Morrindel! - 日文版 C:\\")),
             qPrintable(title));
    // And the Wine prefix it is in.
    QVERIFY2(title.contains(QStringLiteral("\\KDATA000.12T - Wine ")), qPrintable(title));
    QVERIFY2(title.endsWith(QStringLiteral("[*]")), qPrintable(title));
    QVERIFY(!window.isWindowModified());
    // On a screen with room (the tests' screen is 1920x1080) the client area is the
    // window's, whole.
    QCOMPARE(Part<QWidget>(window, "clientArea").size(), QSize(894, 577));
    QCOMPARE(window.size(), QSize(894, 577));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    // Where the design puts the controls the user works with.
    const QList<std::pair<const char *, QRect>> places{
        {"nameEdit", {200, 32, 153, 18}},        {"biographyEdit", {200, 56, 273, 113}},
        {"treasureList", {480, 24, 393, 169}},   {"addButton", {720, 200, 153, 25}},
        {"modifyButton", {720, 224, 153, 25}},   {"saveButton", {720, 248, 153, 25}},
        {"enabledSelector", {64, 504, 65, 20}},  {"categoryFrame", {64, 168, 321, 265}},
        {"originFrame", {424, 184, 289, 89}},    {"tacticFrame", {424, 280, 465, 209}},
        {"pictureFrame", {48, 24, 105, 106}},    {"choosePictureButton", {40, 136, 113, 25}},
        {"pictureChooser", {880, 24, 841, 537}}, {"nameLabel", {160, 32, 32, 16}},
        {"biographyLabel", {160, 56, 48, 16}},   {"gradeLabel", {24, 440, 33, 17}},
        {"enabledLabel", {24, 504, 33, 17}},
    };
    for (const auto &[name, geometry] : places) {
        QCOMPARE(Part<QWidget>(window, name).geometry(), geometry);
        // Everything but the chooser, which waits closed beyond the window's right edge.
        QVERIFY2(Part<QWidget>(window, name).isVisibleTo(&window) ==
                     (qstrcmp(name, "pictureChooser") != 0),
                 name);
    }
    // What the window adds to the design lies in room the design leaves free.
    for (const char *added : {"filterEdit", "helpButton", "filterNote"})
        for (const auto &[name, geometry] : places)
            if (qstrcmp(name, "pictureChooser") != 0)
                QVERIFY2(!Part<QWidget>(window, added).geometry().intersects(geometry),
                         qPrintable(QStringLiteral("%1 covers %2").arg(added, name)));
    QCOMPARE(Part<QPushButton>(window, "addButton").text(), QStringLiteral("No.1 增加新宝物"));
    QCOMPARE(Part<QPushButton>(window, "modifyButton").text(), QStringLiteral("No.1-1保存修改"));
    QCOMPARE(Part<QPushButton>(window, "saveButton").text(), QStringLiteral("No.E 保存数据"));
    // Modifying needs a record: none is loaded before the first row click.
    QVERIFY(!Part<QPushButton>(window, "modifyButton").isEnabled());
}

// Tab reads the window as a page: the top band from left to right (the picture
// button, the name, the biography, the filter and its help, the list), then the
// blocks below by their top edge (the categories, the origins, the three commands,
// the tactics, the grades, the enabled selector), and round again. An option group is
// one stop, on its selected option; every stop carries the focus mark.
void MainWindowTest::tabOrderReadsLikeTheWindow() {
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    MainWindow &window = *editor.window;
    editor.clickRow(0);
    editor.checkOption("category", 12);
    editor.checkOption("tactic", 7);
    const QList<QWidget *> expected{&Part<QWidget>(window, "choosePictureButton"),
                                    &NameEdit(window),
                                    &BiographyEdit(window),
                                    &Part<QWidget>(window, "filterEdit"),
                                    &Part<QWidget>(window, "helpButton"),
                                    &TreasureList(window),
                                    Group(window, "category").button(12),
                                    Group(window, "grade").checkedButton(),
                                    &EnabledSelector(window),
                                    Group(window, "origin").checkedButton(),
                                    Group(window, "tactic").button(7),
                                    &Part<QWidget>(window, "addButton"),
                                    &Part<QWidget>(window, "modifyButton"),
                                    &Part<QWidget>(window, "saveButton"),
                                    &Part<QWidget>(window, "choosePictureButton")};
    const auto &mark = Part<FocusMark>(window, "focusMark");
    expected.first()->setFocus(Qt::TabFocusReason);
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY2(focused == expected[i],
                 qPrintable(QStringLiteral("stop %1 is %2 \"%3\"")
                                .arg(i)
                                .arg(focused->objectName())
                                .arg(focused->property("text").toString())));
        QVERIFY(mark.isVisible());
        QCOMPARE(mark.markedWidget(), focused);
        QVERIFY(mark.geometry().contains(
            QRect(focused->mapTo(mark.parentWidget(), QPoint()), focused->size())));
        QTest::keyClick(focused, Qt::Key_Tab);
    }

    // A group with nothing selected is entered on its first option.
    editor.clickRow(2); // its tactic has no option
    QVERIFY(!Group(window, "tactic").checkedButton());
    EnabledSelector(window).setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Group(window, "origin").buttons().first());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Group(window, "tactic").buttons().first());
}

// Focus alone makes the first row current without loading it; the first Down then
// loads row 0, not row 1.
void MainWindowTest::downFromTheTopLoadsTheFirstRow() {
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    QTableView &list = TreasureList(*editor.window);
    Part<QWidget>(*editor.window, "helpButton").setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(list.hasFocus());
    QCOMPARE(editor.session->selectedIndex(), -1);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(editor.session->selectedIndex(), 0);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(editor.session->selectedIndex(), 1);
}

// An add, its undo and its redo show the treasure they changed in the list's view.
void MainWindowTest::changedRowIsScrolledIntoView() {
    ShownEditor editor(Edition::Japanese, NumberedTreasures(Edition::Japanese, 60));
    MainWindow &window = *editor.window;
    QTableView &list = TreasureList(window);
    const auto inView = [&list](int record) {
        const QAbstractItemModel &model = *list.model();
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.index(row, 0).data(TreasureListModel::RecordIndexRole).toInt() == record)
                return list.viewport()->rect().contains(list.visualRect(model.index(row, 0)));
        return false;
    };
    editor.clickRow(0);
    editor.typeName(QStringLiteral("新寶物"));
    editor.click("addButton");
    QCOMPARE(window.session().selectedIndex(), 60);
    QVERIFY(inView(60));

    editor.clickRow(0);
    list.scrollToTop();
    editor.typeName(QStringLiteral("改名"));
    editor.click("modifyButton");
    list.scrollToBottom();
    window.session().undo();
    QCOMPARE(window.session().selectedIndex(), 0);
    QVERIFY(inView(0));
    list.scrollToBottom();
    window.session().redo();
    QVERIFY(inView(0));
}

void MainWindowTest::optionGroupsAreTheValueTables() {
    ShownEditor editor(Edition::Chinese, {});
    const MainWindow &window = *editor.window;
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
    QCOMPARE(ids(&Group(window, "tactic")), tactics);
    QCOMPARE(ids(&Group(window, "category")).size(), 36);
    QCOMPARE(ids(&Group(window, "origin")), (QList<int>{0, 1, 2}));
    QCOMPARE(Group(window, "grade").button(0)->text(), QStringLiteral("一等級"));
    QCOMPARE(Group(window, "grade").button(9)->text(), QStringLiteral("十等級"));
    QCOMPARE(Group(window, "tactic").button(34)->text(), QStringLiteral("無"));
    QCOMPARE(Group(window, "tactic").button(29)->text(), QStringLiteral("火牛計"));
    QCOMPARE(Group(window, "tactic").button(34)->geometry(), QRect(24, 24, 73, 25));
    QCOMPARE(Group(window, "tactic").button(27)->geometry(), QRect(24 + 144, 176, 73, 25));
    QCOMPARE(Group(window, "grade").button(7)->geometry(), QRect(64 + 128, 464, 65, 25));
    QCOMPARE(Group(window, "category").button(35)->geometry(), QRect(40 + 192, 24 + 192, 65, 25));
    // The stored value of the selected grade is 10 - Index.
    Group(window, "grade").button(4)->setChecked(true);
    QCOMPARE(Group(window, "grade").selectedValue(), 6);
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

    editor.clickRow(3); // record 5
    QCOMPARE(window.session().selectedIndex(), 5);
    QCOMPARE(editor.session->draft().picture, 38);
    QCOMPARE(NameEdit(window).text(), QStringLiteral("火牛角"));
    QCOMPARE(BiographyEdit(window).toPlainText(), QStringLiteral("戰場之寶"));
    QCOMPARE(Group(window, "category").checkedId(), 35);
    QCOMPARE(Group(window, "grade").checkedId(), 9);
    QCOMPARE(Group(window, "origin").checkedId(), 2);
    QCOMPARE(Group(window, "tactic").checkedId(), 29);
    QCOMPARE(EnabledSelector(window).currentIndex(), 0);
    QCOMPARE(PictureView(window).image().pixel(5, 5), FixtureColour(38));
    QCOMPARE(PictureView(window).image().pixel(5, 0), qRgb(0, 0, 0)); // upright
    QCOMPARE(PictureView(window).size(),
             QSize(FixturePicture(38).displayWidth + 2, FixturePicture(38).displayHeight + 2));
    QVERIFY(window.findChild<QPushButton *>("modifyButton")->isEnabled());

    editor.clickRow(0);
    QCOMPARE(window.session().selectedIndex(), 0);
    QCOMPARE(NameEdit(window).text(), SampleTreasures(edition)[0].name);
    QCOMPARE(Group(window, "category").checkedId(), 0);
    QCOMPARE(Group(window, "grade").checkedId(), 0);
    QCOMPARE(Group(window, "tactic").checkedId(), 34);
    QCOMPARE(EnabledSelector(window).currentText(), QStringLiteral("启用"));
    QCOMPARE(editor.session->draft().picture, 3);
}

void MainWindowTest::valuesWithoutOptionLeaveGroupsEmpty() {
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    MainWindow &window = *editor.window;
    editor.clickRow(0);
    const QImage shown = PictureView(window).image();

    editor.clickRow(2); // category 40, grade 11, origin 7, tactic 31, enabled 5, picture 500
    QCOMPARE(Group(window, "category").checkedId(), -1);
    QCOMPARE(Group(window, "grade").checkedId(), -1);
    QCOMPARE(Group(window, "origin").checkedId(), -1);
    QCOMPARE(Group(window, "tactic").checkedId(), -1);
    QCOMPARE(EnabledSelector(window).currentIndex(), -1);
    // The picture number is kept, but there is no such picture to show.
    QCOMPARE(editor.session->draft().picture, 500);
    QCOMPARE(PictureView(window).image(), shown);
    QCOMPARE(window.session().selectedIndex(), 2);

    // A group the user sets is stored; the others keep the record's values.
    Group(window, "origin").button(1)->setChecked(true);
    window.session().modify();
    const TreasureRecord &record = editor.document->table().records[2];
    QCOMPARE(record.Origin(), 1);
    QCOMPARE(record.Category(), 40);
    QCOMPARE(record.Grade(), 11);
    QCOMPARE(record.Tactic(), 31);
    QCOMPARE(record.Enabled(), 5);
    QCOMPARE(record.Picture(), 500);
    // A button can be chosen again in a group left empty.
    Group(window, "tactic").button(3)->setChecked(true);
    QCOMPARE(Group(window, "tactic").checkedId(), 3);
}

// F1 and the "?" button show the keys, each with what it does.
void MainWindowTest::keyHelpListsTheKeys() {
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    MainWindow &window = *editor.window;
    QTest::keyClick(&TreasureList(window), Qt::Key_F1);
    QCOMPARE(editor.messages.shown.size(), 1);
    const QString help = editor.messages.shown[0].text;
    for (const char *key : {"Ctrl+F", "Ctrl+S", "Ctrl+Z", "Ctrl+Y", "Delete", "Enter", "Esc", "F1"})
        QVERIFY2(help.contains(QLatin1String(key)), key);
    // Keys and what they do in columns of their own: a tab would leave long keys
    // running into their text.
    QVERIFY(Qt::mightBeRichText(help));
    QVERIFY(!help.contains(QLatin1Char('\t')));
    QVERIFY(help.contains(QStringLiteral("<td style=\"white-space:pre; padding-right:12px\">"
                                         "Ctrl+Shift+Enter</td>")));
    // The "?" button's menu has the same help.
    QTest::mouseClick(&Part<QWidget>(window, "helpButton"), Qt::LeftButton);
    auto &menu = Part<QMenu>(window, "helpMenu");
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QTest::keyClick(&menu, Qt::Key_Down);
    QCOMPARE(menu.activeAction(), &Part<QAction>(menu, "keyHelpAction"));
    QTest::keyClick(&menu, Qt::Key_Return);
    QVERIFY(!menu.isVisible());
    QCOMPARE(editor.messages.shown.size(), 2);
    QCOMPARE(editor.messages.shown[1].text, help);
}

void MainWindowTest::chooserClickAndDoubleClick() {
    ShownEditor editor(Edition::Chinese, SampleTreasures(Edition::Chinese));
    MainWindow &window = *editor.window;
    PictureChooser &chooser = Chooser(window);
    QTest::mouseClick(&Part<QWidget>(window, "choosePictureButton"), Qt::LeftButton);
    QVERIFY(chooser.isVisible());
    QCOMPARE(chooser.pos(), QPoint(48, 40));
    // Above every other control of the window.
    QCOMPARE(chooser.parentWidget()->children().last(), &chooser);

    // The design's hint on the first tile alone.
    QVERIFY(Thumbnail(chooser, 0).toolTip().startsWith(QStringLiteral("双击可确定\n")));
    for (int i = 1; i < chooser.thumbnailCount(); ++i)
        QVERIFY(!Thumbnail(chooser, i).toolTip().contains(QStringLiteral("双击可确定")));
    QCOMPARE(Thumbnail(chooser, 9).pos(), QPoint(8 + 104, 8 + 104));

    // A click looks: the picture shows enlarged in the chooser, nothing is chosen.
    const QImage before = PictureView(window).image();
    Thumbnail(chooser, 5).click();
    QCOMPARE(editor.session->draft().picture, 0);
    QCOMPARE(PictureView(window).image(), before);
    QVERIFY(chooser.isVisible());
    QCOMPARE(chooser.lookedPicture(), 5);
    QVERIFY(Thumbnail(chooser, 5).isFocusMarked());
    const auto &preview = Part<QWidget>(chooser, "picturePreview");
    const auto &enlarged = Part<PictureBox>(chooser, "previewPicture");
    QVERIFY(preview.isVisible());
    QCOMPARE(enlarged.image().pixel(5, 5), FixtureColour(5));
    QCOMPARE(enlarged.image().size(), Thumbnail(chooser, 5).image().size() * 2);
    // The preview never hides the thumbnail looked at.
    QVERIFY(!preview.geometry().intersects(Thumbnail(chooser, 5).rect()));

    // Esc leaves the treasure's picture as it was.
    QTest::keyClick(&chooser, Qt::Key_Escape);
    QVERIFY(!chooser.isVisible());
    QCOMPARE(editor.session->draft().picture, 0);
    QCOMPARE(PictureView(window).image(), before);

    // The keys start from the current picture and move in the grid; Enter chooses.
    chooser.open();
    QCOMPARE(chooser.lookedPicture(), 0);
    QVERIFY(!preview.isVisible());
    const int last = chooser.thumbnailCount() - 1;
    const QList<std::pair<Qt::Key, int>> moves{
        {Qt::Key_Right, 1}, {Qt::Key_Down, 9},   {Qt::Key_Left, 8},    {Qt::Key_Up, 0},
        {Qt::Key_Up, 0},    {Qt::Key_End, last}, {Qt::Key_Down, last}, {Qt::Key_Up, last - 8},
        {Qt::Key_Home, 0},  {Qt::Key_Left, 0}};
    for (const auto &[key, looked] : moves) {
        QTest::keyClick(&chooser, key);
        QCOMPARE(chooser.lookedPicture(), looked);
    }
    QTest::keyClick(&chooser, Qt::Key_Down);
    QTest::keyClick(&chooser, Qt::Key_Right);
    QCOMPARE(enlarged.image().pixel(5, 5), FixtureColour(9));
    QCOMPARE(editor.session->draft().picture, 0);
    QTest::keyClick(&chooser, Qt::Key_Return);
    QVERIFY(!chooser.isVisible());
    QCOMPARE(editor.session->draft().picture, 9);
    QCOMPARE(PictureView(window).image().pixel(5, 5), FixtureColour(9));

    // A double-click chooses and closes.
    chooser.open();
    QCOMPARE(chooser.lookedPicture(), 9);
    Thumbnail(chooser, 7).doubleClick();
    QCOMPARE(editor.session->draft().picture, 7);
    QCOMPARE(PictureView(window).image().pixel(5, 5), FixtureColour(7));
    QVERIFY(!chooser.isVisible());
    // Selecting a treasure replaces the choice with its own picture.
    editor.clickRow(1);
    QCOMPARE(editor.session->draft().picture, 4);
}

void MainWindowTest::chooserHides() {
    ShownEditor editor(Edition::Japanese, {});
    PictureChooser &chooser = Chooser(*editor.window);
    auto *open = &Part<QWidget>(*editor.window, "choosePictureButton");
    QTest::mouseClick(open, Qt::LeftButton);
    QTest::mouseClick(open, Qt::LeftButton); // already open: nothing changes
    QCOMPARE(chooser.pos(), QPoint(48, 40));
    QCOMPARE(Part<QPushButton>(chooser, "hideButton").text(), QStringLiteral("隐"));
    QTest::mouseClick(&Part<QPushButton>(chooser, "hideButton"), Qt::LeftButton);
    QVERIFY(!chooser.isVisible());
    QCOMPARE(editor.session->draft().picture, 0);
}

void MainWindowTest::thumbnailWithoutPictureCannotBeChosen() {
    ShownEditor editor(Edition::Japanese, {}, 20);
    MainWindow &window = *editor.window;
    PictureChooser &chooser = Chooser(window);
    Chooser(window).open();
    QVERIFY(Thumbnail(chooser, 19).hasImage());
    QVERIFY(!Thumbnail(chooser, 20).hasImage());

    Thumbnail(chooser, 25).click();
    Thumbnail(chooser, 25).doubleClick();
    QCOMPARE(editor.session->draft().picture, 0);
    QVERIFY(chooser.isVisible());
    QTest::keyClick(&chooser, Qt::Key_Return); // nothing to choose on 25
    QVERIFY(chooser.isVisible());
    Thumbnail(chooser, 19).doubleClick();
    QCOMPARE(editor.session->draft().picture, 19);
}

// The chooser follows the table: the tiles of the pictures listed treasures use are
// marked and name them; a modify and its undo move the mark.
void MainWindowTest::chooserMarksThePicturesTreasuresUse() {
    ShownEditor editor(Edition::Chinese, SampleTreasures(Edition::Chinese));
    MainWindow &window = *editor.window;
    PictureChooser &chooser = Chooser(window);
    for (const int used : {3, 4, 38})
        QVERIFY2(Thumbnail(chooser, used).isUsed(), qPrintable(QString::number(used)));
    QVERIFY(!Thumbnail(chooser, 9).isUsed());
    const QString name = editor.cell(1, TreasureListModel::Name);
    QVERIFY2(Thumbnail(chooser, 4).toolTip().contains(name), qPrintable(name));

    editor.clickRow(1); // picture 4
    chooser.open();
    Thumbnail(chooser, 9).doubleClick();
    QVERIFY(!Thumbnail(chooser, 9).isUsed()); // chosen, not yet applied
    editor.click("modifyButton");
    QVERIFY(Thumbnail(chooser, 9).isUsed());
    QVERIFY(Thumbnail(chooser, 9).toolTip().contains(name));
    QVERIFY(!Thumbnail(chooser, 4).isUsed());
    QTest::keyClick(&TreasureList(window), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Thumbnail(chooser, 4).isUsed());
    QVERIFY(!Thumbnail(chooser, 9).isUsed());
}

// Where there is no picture to show (an archive that could not be opened), the
// surfaces show the system colour for window backgrounds, not the window's artwork.
void MainWindowTest::surfacesWithoutPictureShowTheWindowColour() {
    ShownEditor editor(Edition::Japanese, {}, 0);
    MainWindow &window = *editor.window;
    Chooser(window).open();
    const QRgb background = QApplication::palette().color(QPalette::Window).rgb();
    for (const QImage &shown : {PictureView(window).grab().toImage(), Thumbnail(window, 0).grab(),
                                Thumbnail(window, 38).grab()})
        QCOMPARE(shown.pixel(shown.rect().center()), background);
}

void MainWindowTest::screenshots_data() {
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("Japanese") << Edition::Japanese << ui_language::SimplifiedChinese
                              << QStringLiteral("main-window-ja.png");
    QTest::newRow("Chinese") << Edition::Chinese << ui_language::SimplifiedChinese
                             << QStringLiteral("main-window-zh.png");
    // The window in each of its languages.
    QTest::newRow("zh_CN") << Edition::Chinese << ui_language::SimplifiedChinese
                           << QStringLiteral("language-zh_CN.png");
    QTest::newRow("zh_TW") << Edition::Chinese << ui_language::TraditionalChinese
                           << QStringLiteral("language-zh_TW.png");
    QTest::newRow("ja") << Edition::Japanese << ui_language::Japanese
                        << QStringLiteral("language-ja.png");
    QTest::newRow("en") << Edition::Japanese << ui_language::English
                        << QStringLiteral("language-en.png");
}

// Not a check: pictures of each edition's window on the demo game, for a person to
// look at.
void MainWindowTest::screenshots() {
#ifdef TREASURE_HAVE_DEMO
    QFETCH(Edition, edition);
    QFETCH(QString, language);
    QFETCH(QString, file);
    QVERIFY(InstallUiLanguage(language));
    const auto ownLanguage = qScopeGuard([] { InstallUiLanguage(ui_language::SimplifiedChinese); });
    QTemporaryDir prefix;
    const fs::path root(prefix.path().toStdU16String());
    const Status written = demo::WriteDemoPrefix(root);
    QVERIFY2(written.ok(), written.ok() ? "" : written.error().message.c_str());
    RecordingMessages messages;
    EditorArguments arguments;
    arguments.edition = edition;
    arguments.prefix = root;
    LaunchPlaces places;
    places.tableFolders = {TablesFolder()};
    const Launch launch = LaunchEditor(arguments, messages, places, {});
    QVERIFY(launch.window);
    MainWindow *window = launch.window.get();
    QCOMPARE(messages.shown.size(), 0);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QTableView &list = TreasureList(*window);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualRect(list.model()->index(1, TreasureListModel::Name)).center());

    const QString folder = QStringLiteral(TREASURE_SCREENSHOT_DIR);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(window->grab().save(folder + QLatin1Char('/') + file));
    Chooser(*window).open();
    QVERIFY(window->grab().save(folder + QStringLiteral("/chooser-") + file));
    // The preview docked below the grid, and above it for a picture low in the grid.
    Thumbnail(*window, 1).click();
    QVERIFY(window->grab().save(folder + QStringLiteral("/chooser-preview-") + file));
    Chooser(*window).open();
    Thumbnail(*window, 23).click();
    QVERIFY(window->grab().save(folder + QStringLiteral("/chooser-preview-low-") + file));

    EditionDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.grab().save(folder + QStringLiteral("/edition-dialog-%1.png").arg(language)));
#else
    QSKIP("the demo game is not built");
#endif
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
