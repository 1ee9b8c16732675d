/*
 * Drives a running editor for the tests: it looks up widgets by object name or type, sends them
 * input or sets their state, and reads back what they show. A ShownEditor fills a fresh prefix,
 * launches the editor over it and keeps plain pointers into the launch result, which its later
 * methods use. Lookups go through Part, which stops the program when a widget is missing, so
 * callers get references without checking. Tile helpers accept either the window or the chooser
 * and read the grid's view, model and delegate afresh on each call, so a ShownThumbnail follows
 * scrolling and changed marks.
 */
#include "shown_editor.h"

#include "ui/option_group.h"
#include "ui/picture_box.h"
#include "ui/picture_chooser.h"
#include "ui/thumbnail_delegate.h"
#include "ui/thumbnail_model.h"
#include "ui/treasure_list_model.h"
#include "ui/ui_language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace treasure::uitest {

namespace {

// Chinese text arrives from an input method as a committed string.
void Type(QWidget &editor, const QString &text) {
    // sendEvent delivers before it returns, so the event can live on the stack and the editor
    // already holds the text on the next line.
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
    // "grade" looks up "gradeGroup". The temporary byte array lives until the whole return
    // expression ends, so the pointer stays valid throughout the search.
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

namespace {

const ui::PictureChooser &ChooserOf(const QObject &windowOrChooser) {
    // A chooser passed in is used directly; anything else is searched for one, so tests can pass
    // whichever they hold.
    if (const auto *chooser = qobject_cast<const ui::PictureChooser *>(&windowOrChooser))
        return *chooser;
    return Chooser(windowOrChooser);
}

} // namespace

QListView &ThumbnailGrid(const QObject &windowOrChooser) {
    return Part<QListView>(ChooserOf(windowOrChooser), "thumbnailView");
}

ShownThumbnail Thumbnail(const QObject &windowOrChooser, int number) {
    return ShownThumbnail(ChooserOf(windowOrChooser), number);
}

// m_view has to stay declared ahead of m_model and m_delegate: members initialise in declaration
// order, and both are read from the view.
ShownThumbnail::ShownThumbnail(const ui::PictureChooser &chooser, int number)
    : m_chooser(chooser), m_view(ThumbnailGrid(chooser)),
      m_model(*qobject_cast<ui::ThumbnailModel *>(m_view.model())),
      m_delegate(*qobject_cast<const ui::ThumbnailDelegate *>(m_view.itemDelegate())),
      m_number(number) {
    if (number < 0 || number >= m_model.rowCount())
        qFatal("the chooser has no tile %d", number);
}

QRect ShownThumbnail::cell() const {
    return m_view.visualRect(m_model.index(m_number));
}

QRect ShownThumbnail::rect() const {
    // The tile's place in its cell depends on the picture's size, so asking for it decodes the
    // picture, unlike cell(). The result is then moved from viewport to chooser coordinates.
    const QRect tile = m_delegate.tileRect(cell(), image().size());
    return QRect(m_view.viewport()->mapTo(&m_chooser, tile.topLeft()), tile.size());
}

QPoint ShownThumbnail::pos() const {
    return rect().topLeft() - m_chooser.contentsRect().topLeft();
}

QImage ShownThumbnail::image() const {
    return m_model.thumbnail(m_number);
}

bool ShownThumbnail::isDecoded() const {
    return m_model.isDecoded(m_number);
}

bool ShownThumbnail::isMarked() const {
    return m_model.index(m_number).data(ui::ThumbnailModel::MarkedRole).toBool();
}

bool ShownThumbnail::isFocusMarked() const {
    return m_view.currentIndex() == m_model.index(m_number);
}

bool ShownThumbnail::isUsed() const {
    return m_model.index(m_number).data(ui::ThumbnailModel::UsedRole).toBool();
}

QString ShownThumbnail::toolTip() const {
    return m_model.index(m_number).data(Qt::ToolTipRole).toString();
}

// The cell holds the tile, whatever the size of its picture: asking decodes nothing.
bool ShownThumbnail::isShown() const {
    return m_view.viewport()->rect().contains(cell());
}

QImage ShownThumbnail::grab() const {
    // The delegate's rectangle is already in viewport coordinates, which is what grabbing from the
    // viewport expects.
    return m_view.viewport()->grab(m_delegate.tileRect(cell(), image().size())).toImage();
}

void ShownThumbnail::reveal() const {
    m_view.scrollTo(m_model.index(m_number));
}

// The middle of the tile, where the mouse goes; a tile out of sight is a broken test.
QPoint ShownThumbnail::target() const {
    const QPoint middle = cell().center();
    // Only the middle has to be in view, so a tile cut off at the edge can be clicked although
    // isShown() is false for it.
    if (!m_view.viewport()->rect().contains(middle))
        qFatal("tile %d is out of sight: reveal() it first", m_number);
    return middle;
}

void ShownThumbnail::click() const {
    QTest::mouseClick(m_view.viewport(), Qt::LeftButton, {}, target());
}

void ShownThumbnail::doubleClick() const {
    QWidget *surface = m_view.viewport();
    // The point is fixed once, before the first press. Converting it back for each event keeps the
    // pointer still on the screen even if the first click moves the viewport.
    const QPoint screen = surface->mapToGlobal(target());
    // A double-click reaches a widget as a click and then the second press.
    QTest::mouseClick(surface, Qt::LeftButton, {}, surface->mapFromGlobal(screen));
    QTest::mouseDClick(surface, Qt::LeftButton, {}, surface->mapFromGlobal(screen));
    // Ends the second press, so the button is not left held down.
    QTest::mouseRelease(surface, Qt::LeftButton, {}, surface->mapFromGlobal(screen));
}

void AddLanguageRows() {
    QTest::addColumn<QString>("language");
    for (const QString &language : ui::UiLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void SelectRow(const ui::MainWindow &window, int row) {
    QTableView &list = TreasureList(window);
    // Sets the current index without a mouse event, so the row need not be scrolled into view as
    // it must for clickRow().
    list.setCurrentIndex(list.model()->index(row, ui::TreasureListModel::Name));
}

ShownEditor::ShownEditor(Edition edition, const std::vector<FixtureTreasure> &treasures,
                         int pictures) try
    : prefix(edition) {
    // The game's files have to exist before StartEditor reads the prefix. messages is declared
    // ahead of launch and so outlives the editor that reports to it.
    prefix.writeRegistry();
    prefix.writeArchive(FixturePictures(pictures));
    prefix.writeTreasures(treasures);
    launch = StartEditor(prefix, messages);
    // launch keeps ownership; these three pointers are valid only as long as it holds its objects.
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
    // The members are already destroyed when this handler runs, so it may use only the exception,
    // not prefix or messages.
    throw;
}

const TreasureTable &ShownEditor::table() {
    return document->table();
}

void ShownEditor::clickRow(int row) {
    QTableView &list = TreasureList(*window);
    // visualRect answers in viewport coordinates, and the viewport is what receives the mouse. The
    // row counts as the list shows it, after filtering.
    const QRect cell = list.visualRect(list.model()->index(row, ui::TreasureListModel::Name));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
}

void ShownEditor::click(const char *command) {
    QTest::mouseClick(&Part<QPushButton>(*window, command), Qt::LeftButton);
}

void ShownEditor::typeName(const QString &text) {
    // A committed string is inserted at the cursor, so the old name is cleared first. An empty
    // text therefore leaves the editor empty.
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
    // Checking emits toggled but not clicked, and checking the option already chosen emits
    // nothing.
    button->setChecked(true);
}

void ShownEditor::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Without a focused widget the key goes to the window itself.
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : static_cast<QWidget *>(window), key, modifiers);
}

QString ShownEditor::cell(int row, int column) const {
    return TreasureList(*window).model()->index(row, column).data().toString();
}

int ShownEditor::currentRecord() const {
    const QModelIndex current = TreasureList(*window).currentIndex();
    // The record comes from the model's role, not the row number: with a filter that leaves only
    // record 5, the current row is 0 and this returns 5. No current row gives -1.
    return current.isValid() ? current.data(ui::TreasureListModel::RecordIndexRole).toInt() : -1;
}

} // namespace treasure::uitest
