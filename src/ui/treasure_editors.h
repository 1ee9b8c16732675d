#pragma once

#include "data/edit_rules.h"
#include "data/treasure_edit.h"
#include "data/treasure_record.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace treasure::ui {

struct EditorSession;
class CaptionFrame;
class OptionGroup;

// The editors of one treasure on the main window: name `Text1`, biography `Text2`,
// the four option groups and the enabled selector `COM_IO`, with their labels and
// frames. They load a record and turn their values into a TreasureEdit; a value the
// editors could not show (no option for it, no enabled item) or a text the user has
// not changed is left out of the edit, so storing it keeps what the record holds.
class TreasureEditors : public QObject {
    Q_OBJECT
public:
    TreasureEditors(EditorSession &session, QWidget *window);

    // Fills every editor from the record.
    void load(const TreasureRecord &record);

    // The editors' values. With `keepUnchangedTexts`, a name or biography that still
    // reads as it did when it was loaded is left out, so its stored bytes survive.
    TreasureEdit edit(int picture, bool keepUnchangedTexts) const;

    // The characters of the name or the biography, as typed, that GBK lacks, once each.
    QStringList unencodable(EditField field) const;

    // The record now holds the texts the editors show, as a modify leaves it: from here
    // on they count as unchanged, and any text typed after counts as a change.
    void textsStored();

    QString nameText() const;
    void selectAllAndFocusName();

    QLineEdit *Text1 = nullptr;
    QPlainTextEdit *Text2 = nullptr;
    OptionGroup *Cmd_LV = nullptr;
    OptionGroup *Cmd_Zol = nullptr;
    OptionGroup *CMD_CD = nullptr;
    OptionGroup *Option1 = nullptr;
    QComboBox *COM_IO = nullptr;
    std::array<QLabel *, 4> labels{}; // `Label1`..`Label4`
    CaptionFrame *Frame1 = nullptr;
    CaptionFrame *Frame2 = nullptr;
    CaptionFrame *Frame3 = nullptr;
    QLabel *nameBytes = nullptr;      // the name's size in the edition's bytes, "n/15"
    QLabel *biographyBytes = nullptr; // the same for the biography, "n/153"

private:
    bool nameChanged() const;
    bool biographyChanged() const;
    void showByteCount(QLabel *label, const QString &text, std::size_t width);

    EditorSession &m_session;
    // The texts as the editors showed them right after the last load.
    QString m_loadedName;
    QString m_loadedBiography;
    bool m_loaded = false;
};

} // namespace treasure::ui
