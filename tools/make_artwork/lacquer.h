#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QRectF>

class QImage;

namespace treasure::artwork {

// A polished lacquer surface is never flat: faint horizontal brush marks and a
// little grain. The grain comes from a fixed seed, so the artwork is the same on
// every run.
void AddLacquerGrain(QImage &image, int strength, unsigned seed);

// Gold leaf catches the light from the upper left.
QLinearGradient GoldGradient(const QRectF &area);

// `color` with the given opacity (0..255).
QColor WithAlpha(QColor color, int alpha);

} // namespace treasure::artwork
