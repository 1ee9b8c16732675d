/*
 * Builds the window's fonts as ordered lists of families, through one helper that gives them all
 * the same weight and smoothing; the first installed family supplies a glyph before the later ones
 * are tried.
 */
#include "ui/ui_fonts.h"

#include <QGuiApplication>
#include <QStringList>

namespace treasure::ui {

namespace {

QFont DesignFont(const QStringList &families, qreal pointSize) {
    QFont font;
    font.setFamilies(families);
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
