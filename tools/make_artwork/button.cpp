/*
 * Paints the picture-chooser button, raised or pressed, as an opaque image. DrawButton works from
 * the back forward: a gradient plate, grain over it, then edge lines, cards and studs, so the
 * grain leaves the inner rim and the emblem untouched. DrawCard paints in whatever coordinates the
 * painter has at that moment, which lets the rear cards be tilted by turning the painter. The
 * pressed flag reverses the shading and shifts cards and studs, while the rims stay put.
 */
#include "artwork.h"
#include "lacquer.h"
#include "palette.h"

#include <QPainter>
#include <QPainterPath>

namespace treasure::artwork {

namespace {

constexpr int Width = 109;
constexpr int Height = 29;

// One small picture card: a gold rim around lacquer, with a mountain under a sun.
void DrawCard(QPainter &p, QRectF card, bool front) {
    p.setPen(QPen(front ? GoldLight : Gold, 1.0));
    p.setBrush(front ? LacquerDeep : LacquerRedDark);
    p.drawRect(card);
    if (!front)
        return;
    const QRectF inner = card.adjusted(2, 2, -2, -2);
    QPainterPath hills;
    hills.moveTo(inner.bottomLeft());
    hills.lineTo(inner.left() + inner.width() * 0.35, inner.top() + inner.height() * 0.35);
    hills.lineTo(inner.left() + inner.width() * 0.6, inner.top() + inner.height() * 0.7);
    hills.lineTo(inner.left() + inner.width() * 0.75, inner.top() + inner.height() * 0.5);
    hills.lineTo(inner.bottomRight());
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(GoldGradient(inner));
    p.drawPath(hills);
    p.drawEllipse(QPointF(inner.right() - 2.5, inner.top() + 2.5), 1.8, 1.8);
}

} // namespace

QImage DrawButton(bool pressed) {
    QImage image(Width, Height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels; this fill also remains visible in the corners outside
    // the rounded plate.
    image.fill(LacquerDeep);
    {
        // A red lacquer plate; pressed, it sinks and loses its light.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The half-pixel inset centres the one-pixel outline on pixels 0 to 108 across, which
        // keeps it sharp.
        const QRectF plate(0.5, 0.5, Width - 1, Height - 1);
        QLinearGradient fill(0, 0, 0, Height);
        fill.setColorAt(0.0, pressed ? LacquerRedDark.darker(130) : LacquerRed.lighter(125));
        fill.setColorAt(1.0, pressed ? LacquerRedDark : LacquerRedDark.darker(110));
        p.setPen(QPen(GoldDark, 1));
        p.setBrush(fill);
        p.drawRoundedRect(plate, 3, 3);
    }
    // The grain writes straight into the scan lines, so the first painter has to be finished by
    // the end of its block.
    AddLacquerGrain(image, 2, pressed ? 7 : 5);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plate(0.5, 0.5, Width - 1, Height - 1);
    p.setBrush(Qt::NoBrush);
    if (pressed) {
        p.setPen(QPen(QColor(0, 0, 0, 150), 2));
        p.drawLine(QPointF(3, 2), QPointF(Width - 3, 2));
        p.drawLine(QPointF(2, 3), QPointF(2, Height - 3));
    } else {
        p.setPen(QPen(WithAlpha(GoldLight, 110), 1));
        p.drawLine(QPointF(4, 2.5), QPointF(Width - 4, 2.5));
    }
    p.setPen(QPen(Gold, 1));
    p.drawRoundedRect(plate.adjusted(2, 2, -2, -2), 2, 2);

    // Three picture cards fanned out: "choose a picture". Pressed, they move with the
    // plate by one pixel.
    const QPointF shift = pressed ? QPointF(1, 1) : QPointF(0, 0);
    const double w = 17, h = 13, top = 7;
    // Unpressed, the middle lies at 7 + 6.5 + 1 = 14.5, exactly half the height.
    const QPointF middle = QPointF(Width / 2.0, top + h / 2 + 1) + shift;
    for (double angle : {-12.0, 12.0}) {
        p.save();
        // An angle of 12 moves the card 7.2 pixels right and tilts it clockwise; -12 mirrors that.
        // The front card comes last and covers the inner parts of both.
        p.translate(middle + QPointF(angle * 0.6, -0.5));
        p.rotate(angle);
        DrawCard(p, QRectF(-w / 2, -h / 2, w, h), false);
        p.restore();
    }
    DrawCard(p, QRectF(middle.x() - w / 2, middle.y() - h / 2, w, h), true);

    // Small gold diamonds at both ends, like the studs of a box's fittings.
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    for (double x : {12.0, Width - 12.0}) {
        QPainterPath stud;
        const QPointF c = QPointF(x, Height / 2.0) + shift;
        stud.moveTo(c + QPointF(0, -3.5));
        stud.lineTo(c + QPointF(3.5, 0));
        stud.lineTo(c + QPointF(0, 3.5));
        stud.lineTo(c + QPointF(-3.5, 0));
        stud.closeSubpath();
        p.drawPath(stud);
    }
    return image;
}

} // namespace treasure::artwork
