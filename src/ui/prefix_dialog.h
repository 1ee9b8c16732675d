#pragma once

#include "location/prefix_discovery.h"

#include <QDialog>
#include <optional>
#include <vector>

class QTreeWidget;
class QDialogButtonBox;

namespace treasure::ui {

// Asks in which of several Wine prefixes that hold the game the editor works: each
// prefix's launcher and game, the editions it holds and its folder; the one open now
// (else the first) chosen to begin with.
class PrefixDialog : public QDialog {
    Q_OBJECT
public:
    PrefixDialog(const std::vector<FoundPrefix> &prefixes, std::optional<std::size_t> current,
                 QWidget *parent = nullptr);

    // The row chosen, or nothing while none is.
    std::optional<std::size_t> chosen() const;

    QTreeWidget *prefixList() const { return m_prefixList; }
    QDialogButtonBox *buttons() const { return m_buttons; }

    // Shows the dialog modally; nothing when it is closed without a choice.
    static std::optional<std::size_t> Ask(const std::vector<FoundPrefix> &prefixes,
                                          std::optional<std::size_t> current);

private:
    QTreeWidget *m_prefixList = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

} // namespace treasure::ui
