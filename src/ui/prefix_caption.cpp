/*
 * Builds the captions for a prefix; the longer one is the shorter plus a space and the folder.
 */
#include "ui/prefix_caption.h"

#include "document/path_qt.h"

#include <QCoreApplication>

namespace treasure::ui {

QString LauncherCaption(const FoundPrefix &prefix) {
    // Without a launcher the prefix's name is left out, even if it has one.
    if (prefix.launcher.empty())
        return QStringLiteral("Wine");
    QString caption = QString::fromStdString(prefix.launcher);
    if (!prefix.name.empty())
        caption += QCoreApplication::translate("treasure::ui::PrefixCaption", "「%1」")
                       .arg(QString::fromStdString(prefix.name));
    return caption;
}

QString PrefixCaption(const FoundPrefix &prefix) {
    return LauncherCaption(prefix) + QLatin1Char(' ') + PathToQString(prefix.prefix);
}

} // namespace treasure::ui
