/*
 * Scales a font down so that a text fits a room given in pixels. The text is measured at the
 * design's size, the tighter of the width and height ratios sets the new point size, and a second
 * measurement decides on one further step down.
 */
#include "ui/fitted_font.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace treasure::ui {

namespace {

constexpr qreal Step = 0.25;
constexpr qreal Smallest = 6;

QSizeF Extent(const QFont &font, const QString &text, FitHeight height) {
    const QFontMetricsF metrics(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    qreal width = 0;
    qreal glyphs = 0;
    for (const QString &line : lines) {
        const QRectF ink = metrics.tightBoundingRect(line);
        // Ink can reach past the advance, as a slanted last letter does, so the wider of the two
        // counts.
        width = std::max({width, metrics.horizontalAdvance(line), ink.width()});
        glyphs = std::max(glyphs, ink.height());
    }
    const qreal lineHeight = height == FitHeight::Line ? metrics.height() : glyphs;
    return {width, lineHeight + metrics.lineSpacing() * qreal(lines.size() - 1)};
}

bool Fits(const QSizeF &extent, QSize room) {
    // Whole pixels, as the text is laid out.
    return std::ceil(extent.width()) <= room.width() && std::ceil(extent.height()) <= room.height();
}

} // namespace

QFont FittedFont(const QFont &design, const QString &text, QSize room, FitHeight height) {
    const QSizeF designed = Extent(design, text, height);
    // An empty extent must return here, as both its sides are divisors below.
    if (text.isEmpty() || Fits(designed, room) || designed.isEmpty())
        return design;
    const qreal scale =
        std::min(room.width() / designed.width(), room.height() / designed.height());
    // 12 points at scale 0.8 give 9.6, floored to 9.5; the 1e-6 keeps rounding error from costing
    // a whole step. At the 6 point floor the text may still overflow.
    const qreal points =
        std::max(Smallest, std::floor(design.pointSizeF() * scale / Step + 1e-6) * Step);
    QFont font = design;
    font.setPointSizeF(points);
    // Hinting may make the smaller size a pixel wider than its share: one step less then.
    if (points - Step >= Smallest && !Fits(Extent(font, text, height), room))
        font.setPointSizeF(points - Step);
    return font;
}

} // namespace treasure::ui
