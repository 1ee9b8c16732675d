#pragma once

#include "common/edition.h"

#include <QDialog>

class QPushButton;

namespace treasure::ui {

// Asks which edition of the game the file belongs to. Closing it without a
// choice leaves the edition undecided, and the program ends.
class EditionDialog : public QDialog {
    Q_OBJECT
public:
    explicit EditionDialog(QWidget *parent = nullptr);

    Edition chosen() const { return m_chosen; }

    // Shows the dialog modally, centred on the screen, and returns the choice.
    static Edition ask();

private:
    void choose(Edition edition);

    Edition m_chosen = Edition::Undecided;
    QPushButton *m_japaneseButton = nullptr;
    QPushButton *m_chineseButton = nullptr;
};

} // namespace treasure::ui
