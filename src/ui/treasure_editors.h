#pragma once

#include "data/edit_rules.h"
#include "document/treasure_draft.h"

#include <QList>
#include <QObject>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace treasure {
class EditingSession;
}

namespace treasure::ui {

class OptionGroup;

// The editors of one treasure on the main window: the name and biography, the four
// option groups and the enabled selector, with their labels, frames and byte counts.
// They show the editing session's draft and pass on what the user types and picks;
// they hold nothing of their own. A value the draft holds as none (no option stands
// for it) shows no option selected. The widgets are the window's children, found by
// their object names.
class TreasureEditors : public QObject {
    Q_OBJECT
public:
    TreasureEditors(EditingSession &session, QWidget *window);

    // Shows these fields of the session's draft anew; the others are left as they are,
    // so a text that did not change is not laid out again.
    void show(DraftFields fields);
    // Puts the focus on a field, its text selected (after a refused edit).
    void focusField(EditField field);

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
    void fitLabels(QWidget *window);
    void passOn(OptionGroup *group, EditField field);
    void showGroup(OptionGroup *group, std::optional<std::int32_t> value);
    void showByteCount(EditField field);

    EditingSession &m_session;
    QLineEdit *m_nameEdit = nullptr;
    QPlainTextEdit *m_biographyEdit = nullptr;
    OptionGroup *m_gradeGroup = nullptr;
    OptionGroup *m_categoryGroup = nullptr;
    OptionGroup *m_originGroup = nullptr;
    OptionGroup *m_tacticGroup = nullptr;
    QComboBox *m_enabledSelector = nullptr;
    QLabel *m_nameBytes = nullptr;      // the name's size in the edition's bytes, "n/15"
    QLabel *m_biographyBytes = nullptr; // the same for the biography, "n/153"
    bool m_showing = false; // the editors are being given the draft: no typing of the user's
};

} // namespace treasure::ui
