#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPen>
#include <QPointF>
#include <QRectF>

class QBrush;
class QPainter;
class QPainterPath;

namespace treasure::demo {

// Every treasure is drawn on a 96 x 96 canvas; the picture's own size scales it.
inline constexpr double Canvas = 96;

// The painters share a sober palette: ink, paper, gold and the glazes and woods of
// the objects themselves.
inline const QColor InkColor{0x2B, 0x21, 0x1B};
inline const QColor GoldColor{0xC8, 0x9E, 0x45};
inline const QColor GoldPale{0xEC, 0xD3, 0x8A};
inline const QColor IronColor{0x4A, 0x4A, 0x4C};
inline const QColor SteelColor{0xC9, 0xCF, 0xD4};
inline const QColor WoodColor{0x8A, 0x5A, 0x32};
inline const QColor LacquerBlackColor{0x1E, 0x17, 0x14};
inline const QColor LacquerRedColor{0x9A, 0x2A, 0x22};

// The outline every object gets, like a brush line.
QPen Ink(double width = 1.4);

// Warm paper with a few fibres and a thin frame line; `seed` varies the fibres.
void PaintPaper(QPainter &p, QColor tone, unsigned seed);

// A soft shadow on which an object stands.
void PaintShadow(QPainter &p, QPointF centre, double rx, double ry);

// A fill lit from the upper left: `color` lighter on that side, darker on the other.
QLinearGradient SideLit(const QRectF &area, QColor color);

// Draws `path` filled with `brush` and outlined in ink.
void InkShape(QPainter &p, const QPainterPath &path, const QBrush &brush, double inkWidth = 1.4);

} // namespace treasure::demo
