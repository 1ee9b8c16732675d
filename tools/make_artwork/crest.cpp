#include "artwork.h"
#include "lacquer.h"
#include "palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace treasure::artwork {

namespace {

constexpr int Size = 256;

// The wish-granting jewel (hoju): a treasure that stands for all treasures. Round
// below, drawn up to a point that flicks to one side.
QPainterPath JewelPath(QPointF centre, double r) {
    QPainterPath path;
    const double cx = centre.x(), cy = centre.y();
    path.moveTo(cx + 0.08 * r, cy - 1.55 * r);
    path.cubicTo(cx + 0.35 * r, cy - 1.0 * r, cx + 1.05 * r, cy - 0.75 * r, cx + 1.0 * r, cy);
    path.cubicTo(cx + 0.98 * r, cy + 0.62 * r, cx + 0.55 * r, cy + 0.98 * r, cx, cy + 0.98 * r);
    path.cubicTo(cx - 0.55 * r, cy + 0.98 * r, cx - 0.98 * r, cy + 0.62 * r, cx - 1.0 * r, cy);
    path.cubicTo(cx - 1.02 * r, cy - 0.8 * r, cx - 0.25 * r, cy - 1.05 * r, cx + 0.08 * r,
                 cy - 1.55 * r);
    path.closeSubpath();
    return path;
}

} // namespace

QImage DrawIcon() {
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // A black lacquer plaque with a gold edge.
    const QRectF plaque(8, 8, Size - 16, Size - 16);
    QRadialGradient lacquer(QPointF(96, 80), 220);
    lacquer.setColorAt(0.0, QColor(0x33, 0x1A, 0x14));
    lacquer.setColorAt(1.0, LacquerDeep);
    p.setPen(QPen(GoldGradient(plaque), 6));
    p.setBrush(lacquer);
    p.drawRoundedRect(plaque, 34, 34);
    p.setPen(QPen(WithAlpha(GoldDark, 200), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plaque.adjusted(9, 9, -9, -9), 26, 26);

    // The crest: a ring around the jewel, in gold with lacquer lines cut into it,
    // as crests are drawn.
    const QPointF centre(128, 128);
    const QRectF crestArea(centre.x() - 92, centre.y() - 92, 184, 184);
    p.setPen(Qt::NoPen);
    p.setBrush(GoldGradient(crestArea));
    QPainterPath ring;
    ring.addEllipse(centre, 92, 92);
    ring.addEllipse(centre, 78, 78);
    p.drawPath(ring);

    const QPointF jewelCentre(128, 144);
    const QPainterPath jewel = JewelPath(jewelCentre, 50);
    p.drawPath(jewel);
    // The inner outline and the swirl of light that make it a jewel.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(LacquerDeep, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(JewelPath(jewelCentre, 37));
    QPainterPath swirl;
    swirl.moveTo(jewelCentre + QPointF(-16, 10));
    swirl.cubicTo(jewelCentre + QPointF(-18, -14), jewelCentre + QPointF(10, -20),
                  jewelCentre + QPointF(12, -2));
    swirl.cubicTo(jewelCentre + QPointF(14, 12), jewelCentre + QPointF(-2, 14),
                  jewelCentre + QPointF(-2, 2));
    p.drawPath(swirl);

    return image;
}

} // namespace treasure::artwork
