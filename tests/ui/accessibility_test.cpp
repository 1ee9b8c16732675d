// The windows as a screen reader meets them: through Qt's accessibility tree, which
// AT-SPI (Orca) and UI Automation (Narrator) read. Every control a user can reach
// has a name in the window's language, every field its label's, and every option
// group and frame says what it groups.
#include "shown_editor.h"
#include "ui/edition_dialog.h"
#include "ui/option_group.h"
#include "ui/picture_chooser.h"
#include "ui/prefix_dialog.h"
#include "ui/ui_language.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

using namespace treasure;
using namespace treasure::ui;
using namespace treasure::uitest;

namespace {

// What a user acts on: it must say what it is.
bool IsControl(const QAccessibleInterface &node) {
    switch (node.role()) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTab:
        return true;
    default:
        return node.state().focusable;
    }
}

QString Describe(const QAccessibleInterface &node) {
    const QObject *object = node.object();
    return QStringLiteral("%1 (%2, role %3)")
        .arg(object ? object->objectName() : QString(),
             object ? QLatin1String(object->metaObject()->className()) : QLatin1String("-"))
        .arg(int(node.role()));
}

// Every control shown below `node` that has no name; the items of lists and tables
// are their data, named by it, and not walked.
void Unnamed(QAccessibleInterface &node, QStringList &found) {
    for (int i = 0; i < node.childCount(); ++i) {
        QAccessibleInterface *child = node.child(i);
        if (!child || child->state().invisible)
            continue;
        if (IsControl(*child) && child->text(QAccessible::Name).trimmed().isEmpty())
            found << Describe(*child);
        const QAccessible::Role role = child->role();
        if (role != QAccessible::List && role != QAccessible::Table && role != QAccessible::Tree)
            Unnamed(*child, found);
    }
}

QStringList UnnamedControls(QWidget &window) {
    QStringList found;
    if (QAccessibleInterface *root = QAccessible::queryAccessibleInterface(&window))
        Unnamed(*root, found);
    else
        found << QStringLiteral("no accessibility tree");
    return found;
}

QString NameOf(QObject &object) {
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(&object);
    return node ? node->text(QAccessible::Name) : QString();
}

// The relation a screen reader names a field by (AT-SPI's labelled-by).
bool IsLabelledBy(QObject &field, QObject &label) {
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(&field);
    if (!node)
        return false;
    for (const auto &[other, relation] : node->relations(QAccessible::Label))
        if (other->object() == &label)
            return true;
    return false;
}

QString DescriptionOf(QObject &object) {
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(&object);
    return node ? node->text(QAccessible::Description) : QString();
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { InstallUiLanguage(ui_language::SimplifiedChinese); }

    void everyControlHasAName_data();
    void everyControlHasAName();
    void fieldsAndGroupsSayWhatTheyAre();
};

void AccessibilityTest::everyControlHasAName_data() {
    AddLanguageRows();
}

void AccessibilityTest::everyControlHasAName() {
    QFETCH(QString, language);
    QVERIFY(InstallUiLanguage(language));
    ShownEditor editor(Edition::Japanese, SampleTreasures(Edition::Japanese));
    MainWindow &window = *editor.window;
    editor.clickRow(0);
    QStringList unnamed = UnnamedControls(window);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));

    // The chooser open, with its preview.
    PictureChooser &chooser = Chooser(window);
    chooser.open();
    QTest::keyClick(&chooser, Qt::Key_Right);
    QVERIFY(Part<QWidget>(chooser, "picturePreview").isVisible());
    unnamed = UnnamedControls(window);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));

    EditionDialog editions;
    editions.show();
    unnamed = UnnamedControls(editions);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));

    PrefixDialog prefixes({{"/home/player/.wine", {Edition::Japanese}, {}, {}},
                           {"/home/player/Games/pfx", {Edition::Japanese}, "Lutris", "Game"}},
                          0);
    prefixes.show();
    unnamed = UnnamedControls(prefixes);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
}

// A field is named by its label, as the eye reads it; an option is heard with the
// group it belongs to, and the frame around a group is named by its caption.
void AccessibilityTest::fieldsAndGroupsSayWhatTheyAre() {
    ShownEditor editor(Edition::Chinese, SampleTreasures(Edition::Chinese));
    MainWindow &window = *editor.window;
    const QList<std::pair<QWidget *, const char *>> fields{
        {&NameEdit(window), "nameLabel"},
        {&BiographyEdit(window), "biographyLabel"},
        {&EnabledSelector(window), "enabledLabel"},
        {static_cast<QWidget *>(Group(window, "grade").buttons().first()), "gradeLabel"}};
    for (const auto &[field, label] : fields) {
        QCOMPARE(Part<QLabel>(window, label).buddy(), field);
        QVERIFY2(IsLabelledBy(*field, Part<QLabel>(window, label)), label);
    }
    // The text fields take their labels' words as their names.
    QCOMPARE(NameOf(NameEdit(window)), Part<QLabel>(window, "nameLabel").text());
    QCOMPARE(NameOf(BiographyEdit(window)), Part<QLabel>(window, "biographyLabel").text());
    QCOMPARE(NameOf(TreasureList(window)), QStringLiteral("宝物列表"));
    QCOMPARE(NameOf(Part<QLineEdit>(window, "filterEdit")), QStringLiteral("筛选宝物"));

    for (const auto &[role, caption] : {std::pair{"category", "種類"}, std::pair{"origin", "產地"},
                                        std::pair{"tactic", "戰法"}, std::pair{"grade", "等级"}}) {
        for (QAbstractButton *option : Group(window, role).buttons()) {
            QCOMPARE(NameOf(*option), option->text());
            QCOMPARE(DescriptionOf(*option), QString::fromUtf8(caption));
        }
    }
    for (const auto &[frame, caption] :
         {std::pair{"categoryFrame", "種類"}, std::pair{"originFrame", "產地"},
          std::pair{"tacticFrame", "戰法"}})
        QCOMPARE(NameOf(Part<QWidget>(window, frame)), QString::fromUtf8(caption));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
