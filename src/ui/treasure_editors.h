#pragma once

#include "data/edit_rules.h"
#include "data/treasure_edit.h"
#include "data/treasure_record.h"
#include "text/stored_text.h"
#include "text/stored_text_edit.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace treasure::ui {

class TreasureDocument;
class OptionGroup;

// The editors of one treasure on the main window: the name and biography, the four
// option groups and the enabled selector, with their labels, frames and byte counts.
// They load a record and turn their values into a TreasureEdit; a value the editors
// could not show (no option for it, no enabled item) or a text the user has not
// changed is left out of the edit, so storing it keeps what the record holds. The
// widgets are the window's children, found by their object names.
class TreasureEditors : public QObject {
    Q_OBJECT
public:
    TreasureEditors(const TreasureDocument &document, QWidget *window);

    // Fills every editor from the record.
    void load(const TreasureRecord &record);

    // The editors' values. With `keepUnchangedTexts`, a name or biography that still
    // reads as it did when it was loaded is left out, so its stored bytes survive.
    // A text given keeps the stored bytes of every character loaded with it that the
    // user left in place (text::EditStoredText): only what was typed is converted.
    TreasureEdit edit(int picture, bool keepUnchangedTexts) const;

    // The characters of the name or the biography, as typed, that no code of the
    // edition holds, once each.
    QStringList unencodable(EditField field) const;
    // The typed characters of a text stored as others (头 as 頭), for the refusals.
    std::vector<text::TypedConversion> typedConversions(EditField field) const;

    QString nameText() const;
    // The name as the editors showed it right after the last load.
    QString loadedName() const { return m_loadedName; }
    void selectAllAndFocusName();

    // Shows "未启用", as start-up leaves the selector.
    void resetEnabledSelector();

    // The editors' places in the window's tab order, each option group as the list of
    // its buttons in reading order (the group takes the tab key on its selected one).
    struct TabStops {
        QWidget *name = nullptr;
        QWidget *biography = nullptr;
        QList<QWidget *> category;
        QList<QWidget *> origin;
        QList<QWidget *> tactic;
        QList<QWidget *> grade;
        QWidget *enabled = nullptr;
    };
    TabStops tabStops() const;

private:
    void buildNameEditor(QWidget *window);
    void buildOptionGroups(QWidget *window);
    void buildBiographyEditor(QWidget *window);
    void buildEnabledSelector(QWidget *window);
    void buildByteCounts(QWidget *window);
    bool nameChanged() const;
    bool biographyChanged() const;
    text::StoredTextEdit editedText(EditField field) const;
    void showByteCount(EditField field);

    const TreasureDocument &m_document;
    QLineEdit *m_nameEdit = nullptr;
    QPlainTextEdit *m_biographyEdit = nullptr;
    OptionGroup *m_gradeGroup = nullptr;
    OptionGroup *m_categoryGroup = nullptr;
    OptionGroup *m_originGroup = nullptr;
    OptionGroup *m_tacticGroup = nullptr;
    QComboBox *m_enabledSelector = nullptr;
    QLabel *m_nameBytes = nullptr;      // the name's size in the edition's bytes, "n/15"
    QLabel *m_biographyBytes = nullptr; // the same for the biography, "n/153"
    // The texts of the record last loaded or stored, each character with its bytes.
    text::StoredText m_storedName;
    text::StoredText m_storedBiography;
    // The texts as the editors showed them right after the last load.
    QString m_loadedName;
    QString m_loadedBiography;
    bool m_loaded = false;
};

} // namespace treasure::ui
