/*
 * Looks the caption up through the translator at each call; a value other than Japanese, Undecided
 * included, gets the Chinese caption.
 */
#include "ui/edition_caption.h"

#include <QCoreApplication>

namespace treasure::ui {

QString EditionCaption(Edition edition) {
    return edition == Edition::Japanese
               ? QCoreApplication::translate("treasure::ui::EditionCaption", "日文版")
               : QCoreApplication::translate("treasure::ui::EditionCaption", "中文版");
}

} // namespace treasure::ui
