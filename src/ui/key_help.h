#pragma once

#include <QCoreApplication>
#include <QString>

namespace treasure::ui {

// The window's keys and what they do, as the help (F1, the "?" button) lists them:
// a two-column table, in the window's language. Only the keys of this system: on
// Windows there is no Wine prefix to choose again.
class KeyHelp {
    Q_DECLARE_TR_FUNCTIONS(KeyHelp)
public:
    static QString Text();
};

} // namespace treasure::ui
