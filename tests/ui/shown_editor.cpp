#include "shown_editor.h"

#include "ui/editor_session.h"
#include "ui/treasure_editors.h"
#include "ui/treasure_list_model.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace treasure::uitest {

namespace {

// Chinese text arrives from an input method as a committed string.
void Type(QWidget *editor, const QString &text) {
    QInputMethodEvent input;
    input.setCommitString(text);
    QCoreApplication::sendEvent(editor, &input);
}

} // namespace

ShownEditor::ShownEditor(Edition edition, const std::vector<FixtureTreasure> &treasures,
                         int pictures)
    : prefix(edition) {
    prefix.writeRegistry();
    prefix.writeArchive(FixturePictures(pictures));
    prefix.writeTreasures(treasures);
    window = StartEditor(prefix, messages);
    if (!window)
        return;
    window->show();
    window->activateWindow();
    // Focus checks need the active window.
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the window did not become active");
}

ui::TreasureEditors &ShownEditor::editors() {
    return window->editors();
}

const TreasureTable &ShownEditor::table() {
    return window->session().table;
}

void ShownEditor::clickRow(int row) {
    QTableView *list = window->list();
    const QRect cell = list->visualRect(window->listModel().index(row, 2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

void ShownEditor::click(const char *command) {
    auto *button = window->findChild<QPushButton *>(QLatin1String(command));
    if (!button)
        QFAIL(command);
    QTest::mouseClick(button, Qt::LeftButton);
}

void ShownEditor::typeName(const QString &text) {
    editors().Text1->clear();
    Type(editors().Text1, text);
}

void ShownEditor::typeBiography(const QString &text) {
    editors().Text2->clear();
    Type(editors().Text2, text);
}

QString ShownEditor::cell(int row, int column) const {
    return window->listModel().index(row, column).data().toString();
}

int ShownEditor::currentRecord() const {
    return window->listModel().recordIndex(window->list()->currentIndex().row());
}

} // namespace treasure::uitest
