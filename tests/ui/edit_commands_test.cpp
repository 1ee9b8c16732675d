// The add and modify commands: what they store into the table, what they refuse, and
// what the editors show about a text before it is stored.
#include "shown_editor.h"
#include "ui/main_window.h"
#include "ui/option_group.h"
#include "ui/picture_box.h"
#include "ui/picture_chooser.h"
#include "ui/treasure_list_model.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace treasure;
using namespace treasure::ui;
using namespace treasure::uitest;

// Lets addColumn and QFETCH carry an Edition through the data tables. The macro specialises a Qt
// template, so it stands outside any namespace and ahead of the first test that uses the type as a
// column.
Q_DECLARE_METATYPE(treasure::Edition)

namespace {

using Icon = Question::Icon;

// Compared whole in two tests; in addFillsRecord99ThenRefuses() a further line follows it in the
// message, so there it is matched as a prefix.
const QString Added = QStringLiteral("新宝物到位!!");
const QString Saved = QStringLiteral("保存完成!!");

} // namespace

// Each test builds its own ShownEditor, types and clicks as a user would, and then reads the
// result from the messages, the list, the table in memory or the file loaded again. No state
// passes from one test to the next. SampleTreasures() fills records 0, 1, 2 and 5, so row 3 of the
// list is record 5 and record 3 is the one the first add takes.
class EditCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void addThenSaveGivesExactBytes_data();
    void addThenSaveGivesExactBytes();
    void addRefusesAnEmptyName_data();
    void addRefusesAnEmptyName();
    void addFillsRecord99ThenRefuses();
    void removeMakesRoomAndUndoBringsTheTreasureBack();
    void modifyPadsWithBlanks_data();
    void modifyPadsWithBlanks();
    void unchangedTextKeepsItsBytes_data();
    void unchangedTextKeepsItsBytes();
    void textTypedBackAfterAModifyIsStored();
    void modifyAfterAddWritesTheAddedRecord();
    void unstorableCharactersStopTheCommands_data();
    void unstorableCharactersStopTheCommands();
    void byteCountsShowTheFieldSize_data();
    void byteCountsShowTheFieldSize();
    void anEditTouchesOnlyWhatTheUserChanged_data();
    void anEditTouchesOnlyWhatTheUserChanged();
};

// The two rows take the first and the last grade button, one in each edition, so that a mapping
// turned the wrong way round would show in both.
void EditCommandsTest::addThenSaveGivesExactBytes_data() {
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<int>("gradeButton");
    QTest::addColumn<int>("tacticButton");
    // The stored grade runs against the buttons: it is 10 less the button's index, so button 0
    // stores 10 and button 9 stores 1. The tactic is stored as the button's index itself.
    QTest::addColumn<int>("grade");
    // 新宝物 typed in simplified form, as stored: 新寶物 in the Chinese edition, its
    // Japanese form 新宝物 in the Japanese one.
    QTest::addColumn<QByteArray>("name");
    // The screen text can differ from what is typed: the simplified 宝 comes back as 寶 in the
    // Chinese edition.
    QTest::addColumn<QString>("shown");
    QTest::newRow("Japanese, 一等級, 無")
        << Edition::Japanese << 0 << 34 << 10 << QByteArray("\x90\x56\x95\xf3\x95\xa8")
        << QStringLiteral("新宝物");
    QTest::newRow("Chinese, 十等級, 火牛計")
        << Edition::Chinese << 9 << 29 << 1 << QByteArray("\xb7\x73\xc4\x5f\xaa\xab")
        << QStringLiteral("新寶物");
}

// Fills in the whole editor, adds, and checks the add three times over: on the screen, in the
// session, and in the file after a save.
void EditCommandsTest::addThenSaveGivesExactBytes() {
    QFETCH(Edition, edition);
    QFETCH(int, gradeButton);
    QFETCH(int, tacticButton);
    QFETCH(int, grade);
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    ShownEditor editor(edition, SampleTreasures(edition));
    editor.clickRow(3); // record 5, so that the add can be seen to leave it alone
    // The blanks around the name must not reach the record: the expected bytes below have none.
    editor.typeName(QStringLiteral(" 新宝物 "));
    editor.typeBiography(QString());
    editor.checkOption("category", 10);
    editor.checkOption("origin", 1);
    editor.checkOption("grade", gradeButton);
    editor.checkOption("tactic", tacticButton);
    // Enabled, so the message after the add is exactly Added. A treasure that is not enabled gets
    // a further line, as addFillsRecord99ThenRefuses() shows.
    EnabledSelector(*editor.window).setCurrentIndex(1);
    Chooser(*editor.window).open();
    Thumbnail(*editor.window, 12).doubleClick();

    editor.click("addButton");

    QCOMPARE(editor.messages.shown.size(), 1);
    QCOMPARE(editor.messages.shown[0].icon, Icon::Information);
    QCOMPARE(editor.messages.shown[0].text, Added);
    // The first free record, shown in the list and made its current row.
    QCOMPARE(ListModel(*editor.window).rowCount(), 5);
    // Row 3 was record 5 before the add. The rows now stand for records 0, 1, 2, 3 and 5, so the
    // new treasure has that row and record 5 has moved to row 4.
    QCOMPARE(editor.currentRecord(), 3);
    QCOMPARE(editor.cell(3, 2), shown);
    // The editors show the new treasure as it was stored, blanks trimmed.
    QCOMPARE(editor.window->session().selectedIndex(), 3);
    // The double-click on the thumbnail went into the draft, and the draft loaded again after the
    // add still holds it.
    QCOMPARE(editor.window->session().draft().picture, 12);
    QCOMPARE(NameEdit(*editor.window).text(), shown);
    QCOMPARE(Group(*editor.window, "tactic").checkedId(), tacticButton);

    editor.click("saveButton");
    QCOMPARE(editor.messages.shown.size(), 2);
    QCOMPARE(editor.messages.shown[1].icon, Icon::Information);
    QCOMPARE(editor.messages.shown[1].text, Saved);

    // Read back from the file, so the checks below cover what was written and not what the window
    // holds in memory.
    const TreasureTable saved = editor.prefix.load();
    QCOMPARE(saved.usedIndexes(), (std::vector<int>{0, 1, 2, 3, 5}));
    const TreasureRecord &record = saved.records[3];
    // An add fills the rest of the field with zero bytes: six bytes of name are followed by nine
    // zeros to make 15. A modify pads with blanks instead, as modifyPadsWithBlanks() checks.
    QCOMPARE(QByteArray::fromStdString(RecordName(saved, 3)),
             name + QByteArray(15 - name.size(), '\0'));
    // An empty biography is stored as a field of 153 zero bytes.
    QCOMPARE(RecordBiography(saved, 3), std::string(153, '\0'));
    QCOMPARE(record.Grade(), grade);
    QCOMPARE(record.Tactic(), tacticButton);
    QCOMPARE(record.Category(), 10);
    QCOMPARE(record.Origin(), 1);
    QCOMPARE(record.Enabled(), 1);
    QCOMPARE(record.Picture(), 12);
    // The other treasures are saved as they were.
    const TreasureTable before = [&] {
        TestPrefix fresh(edition);
        fresh.writeGame(SampleTreasures(edition));
        return fresh.load();
    }();
    // Record 5 matters most here: it was the one shown when the new values were typed over it.
    for (const int i : {0, 1, 2, 5})
        QVERIFY(saved.records[std::size_t(i)] == before.records[std::size_t(i)]);
}

// Three texts that come to nothing once stored, though only the first is empty as typed.
void EditCommandsTest::addRefusesAnEmptyName_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks only") << QStringLiteral("   ");
    // The Japanese edition stores no one-byte character: this name would be nothing.
    QTest::newRow("tab only") << QStringLiteral("\t");
}

// A refused add must leave the table alone and put the user where the name can be typed.
void EditCommandsTest::addRefusesAnEmptyName() {
    QFETCH(QString, name);
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    editor.typeName(name);
    // Focus is moved away from the name first; otherwise the hasFocus() check below would hold
    // without the command doing anything.
    TreasureList(*editor.window).setFocus();

    editor.click("addButton");

    QCOMPARE(editor.messages.shown.size(), 1);
    QCOMPARE(editor.messages.shown[0].icon, Icon::Critical);
    QCOMPARE(editor.messages.shown[0].text, QStringLiteral("请输入名字!"));
    QVERIFY(NameEdit(*editor.window).hasFocus());
    // The whole refused text is selected, so that the next typing replaces it. For the empty name
    // the selection is empty too.
    QCOMPARE(NameEdit(*editor.window).selectedText(), name);
    QCOMPARE(editor.table().TreasureCount(), 4);
    // Nothing was stored, so there must be nothing to save either.
    QVERIFY(!editor.document->isModified());
}

// Ninety-nine treasures leave record 99 as the only free one. The first add takes it and makes the
// count 100; the second finds no room and must leave record 99 as it is.
void EditCommandsTest::addFillsRecord99ThenRefuses() {
    ShownEditor editor(Edition::Japanese, NumberedTreasures(Edition::Japanese, 99));
    editor.typeName(QStringLiteral("新寶物"));

    editor.click("addButton");
    QCOMPARE(editor.messages.shown.size(), 1);
    // Added from the editors as start-up leaves them, not enabled: the game skips it,
    // and the message says so.
    QVERIFY2(editor.messages.shown[0].text.startsWith(Added + QLatin1Char('\n')) &&
                 editor.messages.shown[0].text.contains(QStringLiteral("没有启用")),
             qPrintable(editor.messages.shown[0].text));
    QCOMPARE(editor.table().TreasureCount(), 100);
    QCOMPARE(ListModel(*editor.window).rowCount(), 100);
    QCOMPARE(editor.currentRecord(), 99);
    // A copy, not a reference: the comparison after the refused add needs the bytes as they were
    // before it.
    const TreasureRecord record99 = editor.table().records[99];

    // A name that could be stored, so the refusal that follows can only come from the full table.
    editor.typeName(QStringLiteral("又一個"));
    editor.click("addButton");
    QCOMPARE(editor.messages.shown.size(), 2);
    QCOMPARE(editor.messages.shown[1].icon, Icon::Information);
    const QString full = editor.messages.shown[1].text;
    QVERIFY2(full.startsWith(QStringLiteral("宝物库已满,大哥大姐慢请吧!!!!\n")), qPrintable(full));
    QVERIFY2(full.contains(QStringLiteral("Delete")), qPrintable(full)); // how to make room
    QVERIFY(editor.table().records[99] == record99);

    // The name is looked at first.
    editor.typeName(QString());
    // Both reasons to refuse hold now, the empty name and the full table, and the message must be
    // the one about the name.
    editor.click("addButton");
    QCOMPARE(editor.messages.shown.last().text, QStringLiteral("请输入名字!"));
}

// Starts from a full table, so that the add after the removal can only go into the slot the
// removal freed.
void EditCommandsTest::removeMakesRoomAndUndoBringsTheTreasureBack() {
    ShownEditor editor(Edition::Japanese, NumberedTreasures(Edition::Japanese, 100));
    // A copy of the whole table, held against the window's after the declined removal and again
    // after the two undos.
    const TreasureTable before = editor.table();
    editor.clickRow(5);
    const QString name = NameEdit(*editor.window).text();
    QTableView &list = TreasureList(*editor.window);
    list.setFocus();

    // Declined, the question names the treasure and nothing changes.
    QTest::keyClick(&list, Qt::Key_Delete);
    QCOMPARE(editor.messages.confirmations.size(), 1);
    QVERIFY2(editor.messages.confirmations[0].contains(QStringLiteral("「%1」").arg(name)),
             qPrintable(editor.messages.confirmations[0]));
    // Declining leaves the records byte for byte as they were, not merely the count.
    QVERIFY(editor.table().records == before.records);

    // From here on questions are answered with yes, so the same key now removes the treasure.
    editor.messages.confirmAnswer = true;
    QTest::keyClick(&list, Qt::Key_Delete);
    QCOMPARE(editor.table().TreasureCount(), 99);
    QCOMPARE(ListModel(*editor.window).rowCount(), 99);
    QVERIFY(
        !IsRecordUsed(TablesFor(Edition::Japanese), Edition::Japanese, editor.table().records[5]));
    // No treasure is selected after a removal; -1 stands for none.
    QCOMPARE(editor.window->session().selectedIndex(), -1);
    QVERIFY(editor.document->isModified());

    // The slot is free for the next add; undoing both gives back every byte.
    editor.typeName(QStringLiteral("新寶物"));
    editor.click("addButton");
    QCOMPARE(editor.messages.shown.last().text, Added);
    QCOMPARE(editor.currentRecord(), 5);
    // The first undo takes back the add, the second the removal. Both worked on record 5, so the
    // order decides what it ends up holding.
    editor.window->session().undo();
    editor.window->session().undo();
    QVERIFY(editor.table().records == before.records);
    // Which records are listed is held apart from their bytes, so equal records alone would not
    // prove that the treasure is back in the list.
    QVERIFY(editor.table().listed == before.listed);
    QCOMPARE(editor.window->session().selectedIndex(), 5);
    // The undos lead back to the state that was loaded, and the document counts as unmodified
    // again.
    QVERIFY(!editor.document->isModified());
    // One redo repeats the removal only, which brings the count from 100 to 99 and leaves no
    // treasure shown.
    editor.window->session().redo();
    QCOMPARE(editor.table().TreasureCount(), 99);

    // Nothing shown, nothing to remove: the command is off.
    QVERIFY(!Part<QAction>(*editor.window, "removeAction").isEnabled());
}

void EditCommandsTest::modifyPadsWithBlanks_data() {
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QByteArray>("name"); // 新宝物 as stored: 新寶物 in the Chinese edition
    QTest::newRow("Japanese") << Edition::Japanese << QByteArray("\x90\x56\x95\xf3\x95\xa8");
    QTest::newRow("Chinese") << Edition::Chinese << QByteArray("\xb7\x73\xc4\x5f\xaa\xab");
}

// A modify pads with blanks where an add pads with zeros. The biography is emptied as well, so its
// whole field shows the padding.
void EditCommandsTest::modifyPadsWithBlanks() {
    QFETCH(Edition, edition);
    QFETCH(QByteArray, name);
    ShownEditor editor(edition, SampleTreasures(edition));
    // Copied before the edit, for the comparison of the opaque text at the end.
    const TreasureRecord before = editor.table().records[0];
    editor.clickRow(0);
    editor.typeName(QStringLiteral("新宝物"));
    editor.typeBiography(QString());
    editor.checkOption("grade", 4); // 五等級

    editor.click("modifyButton");

    // Unlike an add, a modify that succeeds says nothing; the changed cell in the list is what the
    // user sees.
    QCOMPARE(editor.messages.shown.size(), 0);
    QCOMPARE(editor.cell(0, 4), QStringLiteral("五等級"));
    QCOMPARE(editor.currentRecord(), 0);
    QCOMPARE(editor.window->session().selectedIndex(), 0);
    editor.click("saveButton");
    const TreasureTable saved = editor.prefix.load();
    QCOMPARE(QByteArray::fromStdString(RecordName(saved, 0)),
             name + QByteArray(15 - name.size(), ' '));
    // An emptied biography becomes 153 blanks, not zeros.
    QCOMPARE(RecordBiography(saved, 0), std::string(153, ' '));
    // Button 4 stores 10 - 4 = 6.
    QCOMPARE(saved.records[0].Grade(), 6);
    // The part of the record reached through OpaqueText() must come through the edit and the save
    // unchanged.
    QCOMPARE(saved.records[0].OpaqueText(), before.OpaqueText());
}

void EditCommandsTest::unchangedTextKeepsItsBytes_data() {
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");       // what the user types over the name, if anything
    QTest::addColumn<QByteArray>("expected"); // the name field afterwards; empty: as loaded
    QTest::newRow("Shift-JIS name with ASCII letters")
        << Edition::Japanese << 1 << QString() << QByteArray();
    QTest::newRow("Big5 name 九十九髮茄子") << Edition::Chinese << 0 << QString() << QByteArray();
    // Only the fifth character differs from the name as loaded. The twelve bytes of the new name
    // are followed by three blanks to fill the 15 of the field.
    QTest::newRow("Big5 name with one character changed")
        << Edition::Chinese << 0 << QStringLiteral("九十九髮茶子")
        << QByteArray("\xa4\x45\xa4\x51\xa4\x45\xbe\x76\xaf\xf9\xa4\x6c   ");
}

// Only the grade changes in the first two rows, and the text fields must keep their bytes and
// their padding. In the third the name changes and the biography must still stay as loaded.
void EditCommandsTest::unchangedTextKeepsItsBytes() {
    QFETCH(Edition, edition);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QByteArray, expected);
    ShownEditor editor(edition, SampleTreasures(edition));
    // The list skips unused records, so a row number has to be turned into a record index before
    // it can be used on the table.
    const int index = ListModel(*editor.window).recordIndex(row);
    const std::string name = RecordName(editor.table(), index);
    const std::string biography = RecordBiography(editor.table(), index);
    editor.clickRow(row);
    if (!typed.isEmpty())
        editor.typeName(typed);
    // Gives the modify something to store even where no text is typed; button 7 stores 10 - 7 = 3.
    editor.checkOption("grade", 7);

    editor.click("modifyButton");
    editor.click("saveButton");

    const TreasureTable saved = editor.prefix.load();
    // An empty expected value stands for the bytes read before the edit.
    QCOMPARE(RecordName(saved, index), expected.isEmpty() ? name : expected.toStdString());
    QCOMPARE(RecordBiography(saved, index), biography); // zero padding and all
    QCOMPARE(saved.records[std::size_t(index)].Grade(), 3);
}

// A text that the user changes, stores, and then types back as it was loaded is a
// change too: the record must end up holding what the editors show.
void EditCommandsTest::textTypedBackAfterAModifyIsStored() {
    // The trap is in the second modify: measured against the texts first loaded, the typed ones
    // look unchanged, and the record would keep the texts of the first modify.
    ShownEditor editor(Edition::Chinese, SampleTreasures(Edition::Chinese));
    editor.clickRow(0);
    const QString name = NameEdit(*editor.window).text();
    const QString biography = BiographyEdit(*editor.window).toPlainText();
    editor.typeName(QStringLiteral("九十九髮茶子"));
    editor.typeBiography(QStringLiteral("別的列傳"));
    // From here on the stored texts are the new ones, and a change has to be judged against these.
    editor.click("modifyButton");

    editor.typeName(name);
    editor.typeBiography(biography);
    editor.click("modifyButton");

    QCOMPARE(editor.cell(0, 2), name);
    // Moving to another row and back loads the editors from the record, so the checks below see
    // what was stored and not what was typed last.
    editor.clickRow(1);
    editor.clickRow(0);
    QCOMPARE(NameEdit(*editor.window).text(), name);
    QCOMPARE(BiographyEdit(*editor.window).toPlainText(), biography);
}

// An add takes what the editors hold as a new treasure, without a question, and never
// changes the treasure they showed. After it the editors show the new treasure and
// its row is highlighted: the next modify writes it.
void EditCommandsTest::modifyAfterAddWritesTheAddedRecord() {
    ShownEditor editor(Edition::Chinese, SampleTreasures(Edition::Chinese));
    editor.clickRow(1);
    // Taken before any typing, to show after the add and again after the modify that record 1 was
    // not touched.
    const TreasureRecord before = editor.table().records[1];
    editor.typeName(QStringLiteral("新寶物"));
    editor.click("addButton");
    // Typing over record 1 was left unapplied, yet the add raises no question about it.
    QCOMPARE(editor.messages.editQuestions.size(), 0);
    QVERIFY(editor.table().records[1] == before);
    QCOMPARE(editor.currentRecord(), 3);
    QCOMPARE(editor.window->session().selectedIndex(), 3);

    editor.checkOption("grade", 2);
    editor.click("modifyButton");

    // Button 2 stores 10 - 2 = 8, and in record 3: the modify followed the selection that the add
    // had moved.
    QCOMPARE(editor.table().records[3].Grade(), 8);
    QCOMPARE(editor.cell(3, 2), QStringLiteral("新寶物"));
    QVERIFY(editor.table().records[1] == before);
}

// The last column lists the characters the message has to name; those that can be stored, such as
// 茶, are not among them.
void EditCommandsTest::unstorableCharactersStopTheCommands_data() {
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("named");
    QTest::newRow("ASCII letters in a Shift-JIS name")
        << Edition::Japanese << QStringLiteral("AB茶") << QStringList{"A", "B"};
    QTest::newRow("a character GBK lacks, Japanese")
        << Edition::Japanese << QStringLiteral("茶😀") << QStringList{"😀"};
    QTest::newRow("a character GBK lacks, Chinese")
        << Edition::Chinese << QStringLiteral("茶😀碗") << QStringList{"😀"};
}

// Both commands must refuse the same text with a warning, and neither may store a part of it.
void EditCommandsTest::unstorableCharactersStopTheCommands() {
    QFETCH(Edition, edition);
    QFETCH(QString, name);
    QFETCH(QStringList, named);
    ShownEditor editor(edition, SampleTreasures(edition));
    const TreasureTable before = editor.table();
    editor.clickRow(0);
    editor.typeName(name);

    for (const char *command : {"addButton", "modifyButton"}) {
        // Emptied for each command, so that the count of one below belongs to this command alone.
        editor.messages.shown.clear();
        editor.click(command);
        QCOMPARE(editor.messages.shown.size(), 1);
        QCOMPARE(editor.messages.shown[0].icon, Icon::Warning);
        for (const QString &character : named)
            QVERIFY2(editor.messages.shown[0].text.contains(QStringLiteral("「") + character +
                                                            QStringLiteral("」")),
                     qPrintable(editor.messages.shown[0].text));
        QVERIFY(editor.table().records == before.records);
        QCOMPARE(editor.table().TreasureCount(), before.TreasureCount());
    }

    // Once the text is changed, the command stores it.
    editor.typeName(QStringLiteral("茶"));
    editor.messages.shown.clear();
    editor.click("modifyButton");
    QCOMPARE(editor.messages.shown.size(), 0);
    QCOMPARE(editor.cell(0, 2), QStringLiteral("茶"));
}

// The count is in bytes, not characters: four characters of two bytes show 8/15, eight show 16/15.
// A cut falls between characters, so of those eight only seven remain, which is 14 bytes, while
// sixteen ASCII letters are cut to 15.
void EditCommandsTest::byteCountsShowTheFieldSize_data() {
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("over");
    QTest::addColumn<QByteArray>("stored"); // the name field after an add
    QTest::newRow("Shift-JIS, fits")
        << Edition::Japanese << QStringLiteral("初花肩衝") << QStringLiteral("8/15") << false
        << QByteArray("\x8f\x89\x89\xd4\x8c\xa8\x8f\xd5");
    QTest::newRow("Shift-JIS, one byte over: the last character goes")
        << Edition::Japanese << QStringLiteral("一二三四五六七八") << QStringLiteral("16/15")
        << true << QByteArray("\x88\xea\x93\xf1\x8e\x4f\x8e\x6c\x8c\xdc\x98\x5a\x8e\xb5");
    QTest::newRow("Big5, fits") << Edition::Chinese << QStringLiteral("九十九髮茄子")
                                << QStringLiteral("12/15") << false
                                << QByteArray("\xa4\x45\xa4\x51\xa4\x45\xbe\x76\xad\x58\xa4\x6c");
    QTest::newRow("Big5, ASCII counts")
        << Edition::Chinese << QStringLiteral("ABCDEFGHIJKLMNOP") << QStringLiteral("16/15") << true
        << QByteArray("ABCDEFGHIJKLMNO");
}

// Follows a name from the count beside the editor, through the question about a cut, to the bytes
// stored.
void EditCommandsTest::byteCountsShowTheFieldSize() {
    QFETCH(Edition, edition);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QFETCH(bool, over);
    QFETCH(QByteArray, stored);
    // An empty table, so that the add goes into record 0.
    ShownEditor editor(edition, {});
    editor.typeName(name);
    QCOMPARE(Part<QLabel>(*editor.window, "nameByteCount").text(), shown);
    QCOMPARE(Part<QLabel>(*editor.window, "nameByteCount").autoFillBackground(),
             over); // highlighted

    // A name that will be cut is stored only once the user has seen what remains of it.
    editor.messages.confirmAnswer = false;
    editor.click("addButton");
    QCOMPARE(editor.messages.confirmations.size(), over ? 1 : 0);
    if (over) {
        // The question quotes the name as it would be stored. In the Japanese row 8 - 7 = 1
        // character is chopped off, in the Chinese one 16 - 15 = 1.
        QCOMPARE(editor.messages.confirmations[0],
                 QStringLiteral("名：超出部分会被截掉,将存为:\n「") +
                     name.chopped(name.size() - (edition == Edition::Japanese ? 7 : 15)) +
                     QStringLiteral("」\n要截短后增加吗?"));
        // Declined, the add stores nothing and shows no message; the second click, answered with
        // yes, stores the shortened name.
        QCOMPARE(editor.table().TreasureCount(), 0);
        QCOMPARE(editor.messages.shown.size(), 0);
        editor.messages.confirmAnswer = true;
        editor.click("addButton");
    }
    // The seven characters left of the Japanese name take 14 bytes, so one zero byte fills the
    // field.
    QCOMPARE(QByteArray::fromStdString(RecordName(editor.table(), 0)),
             stored + QByteArray(15 - stored.size(), '\0'));
    // Both editions then show the name as it was stored, not as it was typed.
    QCOMPARE(NameEdit(*editor.window).text(),
             over ? name.chopped(name.size() - (edition == Edition::Japanese ? 7 : 15)) : name);
}

// In the first row the bytes of ♪ stand unchanged at the start of the result and only the last
// character is new. In the other two the same typed text is stored in the form of each edition.
void EditCommandsTest::anEditTouchesOnlyWhatTheUserChanged_data() {
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QByteArray>("before"); // the name field as the file holds it
    QTest::addColumn<QString>("typed");     // the name the user leaves in the editor
    QTest::addColumn<QString>("preview");   // what the byte count says will be stored
    QTest::addColumn<QByteArray>("after");  // the name field afterwards, without padding
    QTest::newRow("the game's ♪ kept through an edit beside it")
        << Edition::Japanese << QByteArray("\x81\xF4\x92\x83") << QStringLiteral("♪茶碗")
        << QStringLiteral("♪茶碗") << QByteArray("\x81\xF4\x92\x83\x98\x71");
    QTest::newRow("头发, Japanese")
        << Edition::Japanese << QByteArray("\x92\x83") << QStringLiteral("头发")
        << QStringLiteral("頭髪") << QByteArray("\x93\xAA\x94\xAF");
    QTest::newRow("头发, Chinese")
        << Edition::Chinese << QByteArray("\xAF\xF9") << QStringLiteral("头发")
        << QStringLiteral("頭髮") << QByteArray("\xC0\x59\xBE\x76");
}

void EditCommandsTest::anEditTouchesOnlyWhatTheUserChanged() {
    QFETCH(Edition, edition);
    QFETCH(QByteArray, before);
    QFETCH(QString, typed);
    QFETCH(QString, preview);
    QFETCH(QByteArray, after);
    std::vector<FixtureTreasure> treasures = SampleTreasures(edition);
    // Put in before the editor starts, so that these bytes come to the window by loading and not
    // by typing.
    treasures[0].storedName = before.toStdString();
    ShownEditor editor(edition, treasures);
    editor.clickRow(0);
    editor.typeName(typed);
    // The tool tip must tell what will be stored before the command runs; the cell is compared
    // with the same text afterwards.
    QVERIFY2(Part<QLabel>(*editor.window, "nameByteCount").toolTip().contains(preview),
             qPrintable(Part<QLabel>(*editor.window, "nameByteCount").toolTip()));

    editor.click("modifyButton");
    QCOMPARE(editor.messages.shown.size(), 0);
    const std::string name = RecordName(editor.table(), 0);
    // Takes off the blanks a modify pads with: six bytes of name end at position 5, so six are
    // kept. For a field of blanks alone the search gives npos, and adding 1 to it gives 0, an
    // empty text.
    QCOMPARE(QByteArray::fromStdString(name.substr(0, name.find_last_not_of(' ') + 1)), after);
    QCOMPARE(editor.cell(0, 2), preview);
}

// Makes the QApplication that the widgets need and runs the slots. The moc file is included below
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(EditCommandsTest)
#include "edit_commands_test.moc"
