#include "ui/ui_fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace treasure::ui {

namespace {

// The generic names the font database lists for fontconfig's aliases (the desktop's
// family where no desktop theme names one). They have no face of their own: in a
// list of families Qt passes over them to the next one, after searching the
// system's fallbacks for them (some 3 ms of the start).
bool IsGenericName(const QString &family) {
    for (const char *generic : {"Sans Serif", "Serif", "Monospace"})
        if (family.compare(QLatin1StringView(generic), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The families asked for that are installed, in their order; all of them when none
// is. A family the font database lacks is matched against the system's fallbacks
// each time a font of it is first resolved, a query of the system's font
// configuration per size and script, only to end at the next family named: without
// it the same faces are chosen at once.
QStringList InstalledFamilies(const QStringList &families) {
    const QStringList installed = QFontDatabase::families();
    QStringList kept;
    for (const QString &family : families)
        if (installed.contains(family, Qt::CaseInsensitive) && !IsGenericName(family))
            kept.append(family);
    return kept.isEmpty() ? families : kept;
}

QFont DesignFont(const QStringList &families, qreal pointSize) {
    QFont font;
    font.setFamilies(InstalledFamilies(families));
    font.setPointSizeF(pointSize);
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

QFont SongFont(qreal pointSize) {
    // One face under its Chinese and its English name, since a system may know it by either.
    return DesignFont({QStringLiteral("宋体"), QStringLiteral("SimSun"),
                       QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")},
                      pointSize);
}

QFont LishuFont(qreal pointSize) {
    return DesignFont({QStringLiteral("隶书"), QStringLiteral("LiSu"),
                       QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")},
                      pointSize);
}

QFont UiFont() {
    const QFont desktop = QGuiApplication::font();
    return DesignFont(
        {desktop.family(), QStringLiteral("Microsoft YaHei"), QStringLiteral("Noto Sans CJK SC")},
        9);
}

} // namespace treasure::ui
