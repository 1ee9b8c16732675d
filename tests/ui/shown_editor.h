#pragma once

#include "document/editing_session.h"
#include "document/treasure_document.h"
#include "recording_messages.h"
#include "test_prefix.h"
#include "ui/editor_launch.h"
#include "ui/main_window.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTableView;

namespace treasure::ui {
class OptionGroup;
class PictureBox;
class PictureChooser;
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
ui::PictureBox &Thumbnail(const QObject &windowOrChooser, int number);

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
