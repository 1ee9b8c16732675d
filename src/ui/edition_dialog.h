#pragma once

#include "common/edition.h"

#include <QDialog>
#include <optional>

class QPushButton;

namespace treasure::ui {

// Asks which edition of the game the file belongs to. Closing it without a
// choice chooses none, and the program ends.
class EditionDialog : public QDialog {
    Q_OBJECT
public:
    explicit EditionDialog(QWidget *parent = nullptr);

    std::optional<Edition> chosen() const { return m_chosen; }

    // Shows the dialog modally, centred on the screen, and returns the choice.
    static std::optional<Edition> Ask();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void choose(Edition edition);

    std::optional<Edition> m_chosen;
    QPushButton *m_japaneseButton = nullptr;
    QPushButton *m_chineseButton = nullptr;
};

} // namespace treasure::ui
