/*
 * Supplies the drawing steps the painters share: the paper ground, the soft shadow, a shaded fill
 * and the inked outline. Paper covers the whole canvas, so it has to come first, then the shadow,
 * then the object. PaintShadow restores the painter's state, while PaintPaper and InkShape leave
 * their pen and brush set for whatever is drawn next.
 */
#include "picture_kit.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdint>

namespace treasure::demo {

QPen Ink(double width) {
    return QPen(InkColor, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void PaintPaper(QPainter &p, QColor tone, unsigned seed) {
    QRadialGradient paper(QPointF(38, 30), 90);
    paper.setColorAt(0.0, tone.lighter(108));
    paper.setColorAt(1.0, tone.darker(108));
    p.fillRect(QRectF(0, 0, Canvas, Canvas), paper);

    // Fibres: short faint strokes at places fixed by the seed.
    std::uint32_t state = seed * 2654435761u + 12345u;
    const auto next = [&state](int range) {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat quickly, so nine are dropped before the
        // remainder is taken.
        return static_cast<double>((state >> 9) % static_cast<std::uint32_t>(range));
    };
    QColor fibre = tone.darker(125);
    fibre.setAlpha(70);
    p.setPen(QPen(fibre, 0.7));
    for (int i = 0; i < 14; ++i) {
        const QPointF a(next(96), next(96));
        // Offsets run from -4 to 4 across and -2 to 2 down, so fibres lie mostly flat.
        p.drawLine(a, a + QPointF(next(9) - 4, next(5) - 2));
    }
    p.setPen(QPen(tone.darker(135), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2.5, 2.5, Canvas - 5, Canvas - 5));
}

void PaintShadow(QPainter &p, QPointF centre, double rx, double ry) {
    QRadialGradient shadow(centre, rx);
    shadow.setColorAt(0.0, QColor(60, 40, 20, 90));
    shadow.setColorAt(1.0, QColor(60, 40, 20, 0));
    p.save();
    p.translate(centre);
    // The gradient is round, so a circle is squashed about its centre: rx 26 and ry 5 scale
    // heights by about 0.19. rx must not be zero.
    p.scale(1.0, ry / rx);
    p.translate(-centre);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(centre, rx, rx);
    p.restore();
}

QLinearGradient SideLit(const QRectF &area, QColor color) {
    QLinearGradient g(area.topLeft(), QPointF(area.right(), area.top() + area.height() * 0.4));
    g.setColorAt(0.0, color.lighter(150));
    g.setColorAt(0.35, color);
    g.setColorAt(1.0, color.darker(170));
    return g;
}

void InkShape(QPainter &p, const QPainterPath &path, const QBrush &brush, double inkWidth) {
    p.setPen(Ink(inkWidth));
    p.setBrush(brush);
    p.drawPath(path);
}

} // namespace treasure::demo
