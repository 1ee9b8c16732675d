#include "shown_editor.h"

#include "ui/option_group.h"
#include "ui/picture_box.h"
#include "ui/picture_chooser.h"
#include "ui/treasure_list_model.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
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
void Type(QWidget &editor, const QString &text) {
    QInputMethodEvent input;
    input.setCommitString(text);
    QCoreApplication::sendEvent(&editor, &input);
}

} // namespace

QLineEdit &NameEdit(const QObject &window) {
    return Part<QLineEdit>(window, "nameEdit");
}

QPlainTextEdit &BiographyEdit(const QObject &window) {
    return Part<QPlainTextEdit>(window, "biographyEdit");
}

ui::OptionGroup &Group(const QObject &window, const char *role) {
    return Part<ui::OptionGroup>(window, (QByteArray(role) + "Group").constData());
}

QComboBox &EnabledSelector(const QObject &window) {
    return Part<QComboBox>(window, "enabledSelector");
}

QTableView &TreasureList(const QObject &window) {
    return Part<QTableView>(window, "treasureList");
}

ui::TreasureListModel &ListModel(const QObject &window) {
    // The view shows it through the filter.
    auto *model = window.findChild<ui::TreasureListModel *>();
    if (!model)
        qFatal("the window has no treasure list model");
    return *model;
}

ui::PictureBox &PictureView(const QObject &window) {
    return Part<ui::PictureBox>(window, "pictureView");
}

ui::PictureChooser &Chooser(const QObject &window) {
    return Part<ui::PictureChooser>(window, "pictureChooser");
}

ui::PictureBox &Thumbnail(const QObject &windowOrChooser, int number) {
    for (ui::PictureBox *box : windowOrChooser.findChildren<ui::PictureBox *>("thumbnail"))
        if (box->property("index").toInt() == number)
            return *box;
    qFatal("the chooser has no thumbnail %d", number);
}

void SelectRow(const ui::MainWindow &window, int row) {
    QTableView &list = TreasureList(window);
    list.setCurrentIndex(list.model()->index(row, ui::TreasureListModel::Name));
}

ShownEditor::ShownEditor(Edition edition, const std::vector<FixtureTreasure> &treasures,
                         int pictures) try
    : prefix(edition) {
    prefix.writeRegistry();
    prefix.writeArchive(FixturePictures(pictures));
    prefix.writeTreasures(treasures);
    launch = StartEditor(prefix, messages);
    document = launch.document.get();
    session = launch.session.get();
    window = launch.window.get();
    if (!window) {
        // Say why, rather than fail later on a window that is not there.
        for (const auto &message : messages.shown)
            qWarning("the editor did not start: %s", qUtf8Printable(message.text));
        return;
    }
    window->show();
    window->activateWindow();
    // Focus checks need the active window.
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the window did not become active");
} catch (const std::exception &e) {
    // QtTest reports an exception without its text.
    qWarning("the test's game could not be made: %s", e.what());
    throw;
}

const TreasureTable &ShownEditor::table() {
    return document->table();
}

void ShownEditor::clickRow(int row) {
    QTableView &list = TreasureList(*window);
    const QRect cell = list.visualRect(list.model()->index(row, ui::TreasureListModel::Name));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
}

void ShownEditor::click(const char *command) {
    QTest::mouseClick(&Part<QPushButton>(*window, command), Qt::LeftButton);
}

void ShownEditor::typeName(const QString &text) {
    NameEdit(*window).clear();
    Type(NameEdit(*window), text);
}

void ShownEditor::typeBiography(const QString &text) {
    BiographyEdit(*window).clear();
    Type(BiographyEdit(*window), text);
}

void ShownEditor::checkOption(const char *role, int index) {
    QAbstractButton *button = Group(*window, role).button(index);
    if (!button)
        qFatal("the %s group has no option %d", role, index);
    button->setChecked(true);
}

void ShownEditor::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : static_cast<QWidget *>(window), key, modifiers);
}

QString ShownEditor::cell(int row, int column) const {
    return TreasureList(*window).model()->index(row, column).data().toString();
}

int ShownEditor::currentRecord() const {
    const QModelIndex current = TreasureList(*window).currentIndex();
    return current.isValid() ? current.data(ui::TreasureListModel::RecordIndexRole).toInt() : -1;
}

} // namespace treasure::uitest
