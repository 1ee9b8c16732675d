#pragma once

#include "document/editing_session.h"
#include "document/treasure_document.h"
#include "recording_messages.h"
#include "test_prefix.h"
#include "ui/editor_launch.h"
#include "ui/main_window.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QTableView;

namespace treasure::ui {
class OptionGroup;
class PictureBox;
class PictureChooser;
class ThumbnailDelegate;
class ThumbnailModel;
class TreasureListModel;
} // namespace treasure::ui

namespace treasure::uitest {

// A part of a window found by its object name, as a user's tool would find it. A
// missing part is a broken window: the test program stops and names it.
template <typename T> T &Part(const QObject &window, const char *name) {
    T *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("the window has no part named \"%s\" of the expected type", name);
    return *found;
}

// The window's parts by role.
QLineEdit &NameEdit(const QObject &window);
QPlainTextEdit &BiographyEdit(const QObject &window);
ui::OptionGroup &Group(const QObject &window, const char *role); // "grade", "tactic" ...
QComboBox &EnabledSelector(const QObject &window);
QTableView &TreasureList(const QObject &window);
ui::TreasureListModel &ListModel(const QObject &window);
ui::PictureBox &PictureView(const QObject &window);
ui::PictureChooser &Chooser(const QObject &window);

// A tile of the chooser, found through its view and model as a user's tool finds an
// item of a list: where it lies, what it shows, and the mouse on it.
class ShownThumbnail {
public:
    ShownThumbnail(const ui::PictureChooser &chooser, int number);

    // The tile's top left inside the chooser's frame (where the design's grid puts
    // it while the grid is not scrolled), and the tile in the chooser.
    QPoint pos() const;
    QRect rect() const;
    // The picture the tile shows, decoded now if it was not yet; null for none.
    QImage image() const;
    bool hasImage() const { return !image().isNull(); }
    // Decoded already (painted, looked at or chosen), and still in the cache.
    bool isDecoded() const;
    bool isMarked() const;      // the treasure's current picture
    bool isFocusMarked() const; // the tile looked at
    bool isUsed() const;        // a treasure uses the picture
    QString toolTip() const;
    // Whole in the part of the grid shown; tells nothing about decoding.
    bool isShown() const;
    // The tile as painted.
    QImage grab() const;

    // Scrolls the grid until the tile is shown, as with the wheel.
    void reveal() const;
    // The mouse on the tile, where it is on the screen when the press begins; the
    // pointer stays there for a double-click's second press.
    void click() const;
    void doubleClick() const;

private:
    QRect cell() const; // in the view's viewport
    QPoint target() const;

    const ui::PictureChooser &m_chooser;
    QListView &m_view;
    ui::ThumbnailModel &m_model;
    const ui::ThumbnailDelegate &m_delegate;
    int m_number;
};
ShownThumbnail Thumbnail(const QObject &windowOrChooser, int number);
// The chooser's grid.
QListView &ThumbnailGrid(const QObject &windowOrChooser);

// A data-driven test's rows, one per language of the window, in a column "language"
// that holds its code (UiLanguage).
void AddLanguageRows();

// Makes list row `row` (as the list shows it, filtered or not) the current one, as
// the keys do.
void SelectRow(const ui::MainWindow &window, int row);

// The editor started over a fresh prefix and shown, driven through its controls as
// the user drives it.
struct ShownEditor {
    ShownEditor(Edition edition, const std::vector<FixtureTreasure> &treasures, int pictures = 40);

    const TreasureTable &table();

    void clickRow(int row);
    void click(const char *command); // a push button of the window, by its name
    void typeName(const QString &text);
    void typeBiography(const QString &text);
    void checkOption(const char *role, int index); // e.g. ("grade", 4): 五等級

    QString cell(int row, int column) const;
    int currentRecord() const; // the record of the list's current row

    // Keys to the window, where the focus is (Ctrl+Z on the list ...).
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    TestPrefix prefix;
    RecordingMessages messages;
    ui::Launch launch;
    TreasureDocument *document = nullptr;
    EditingSession *session = nullptr;
    ui::MainWindow *window = nullptr;
};

} // namespace treasure::uitest
