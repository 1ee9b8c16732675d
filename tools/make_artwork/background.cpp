#include "artwork.h"
#include "lacquer.h"
#include "palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace treasure::artwork {

namespace {

constexpr int Width = 894;
constexpr int Height = 578;
// The window shows 577 rows of the 578; the frame is drawn for what is seen.
constexpr int Seen = 577;

// Gold fittings on the corners, as on a lacquered document box.
void DrawCornerFitting(QPainter &p, QPointF corner, int dx, int dy) {
    QPainterPath path;
    const double l = 30, w = 7;
    path.moveTo(corner);
    path.lineTo(corner + QPointF(dx * l, 0));
    path.lineTo(corner + QPointF(dx * l, dy * 2.5));
    path.lineTo(corner + QPointF(dx * w, dy * w));
    path.lineTo(corner + QPointF(dx * 2.5, dy * l));
    path.lineTo(corner + QPointF(0, dy * l));
    path.closeSubpath();
    p.setPen(QPen(GoldDark, 1));
    p.setBrush(GoldGradient(QRectF(corner, corner + QPointF(dx * l, dy * l)).normalized()));
    p.drawPath(path);
    // A rivet where the fitting bends.
    p.setPen(Qt::NoPen);
    p.setBrush(LacquerDeep);
    p.drawEllipse(corner + QPointF(dx * 4.2, dy * 4.2), 1.6, 1.6);
}

// Blades of autumn grass rising in front of the moon, a favourite of lacquer
// painters: thin tapering strokes in gold.
void DrawGrass(QPainter &p, QPointF root, double height, double lean, int alpha) {
    QPainterPath blade;
    const QPointF tip = root + QPointF(lean, -height);
    const QPointF bend = root + QPointF(lean * 0.15, -height * 0.6);
    blade.moveTo(root + QPointF(-1.6, 0));
    blade.quadTo(bend + QPointF(-1.0, 0), tip);
    blade.quadTo(bend + QPointF(1.2, 0), root + QPointF(1.6, 0));
    blade.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(Gold, alpha));
    p.drawPath(blade);
}

// Overlapping rows of concentric arcs (seigaiha), the blue-sea pattern, in faint
// gold. Drawn on a layer of its own: each scale first clears what it covers, so the
// rows overlap as scales do.
QImage DrawWaves(QSize size, double r) {
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    int row = 0;
    for (double y = r * 0.5; y < size.height() + 2 * r; y += r / 2, ++row) {
        const double shift = (row % 2) ? r : 0;
        for (double x = -2 * r + shift; x < size.width() + 2 * r; x += 2 * r) {
            p.setCompositionMode(QPainter::CompositionMode_Clear);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawEllipse(QPointF(x, y), r, r);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Gold, 1.1));
            for (int ring = 0; ring < 4; ++ring) {
                const double rr = r - 0.6 - ring * r / 4.2;
                p.drawEllipse(QPointF(x, y), rr, rr);
            }
        }
    }
    return layer;
}

} // namespace

QImage DrawBackground() {
    QImage image(Width, Height, QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);

        // Black lacquer, a shade warmer where the light falls from the upper left.
        QLinearGradient base(0, 0, 0, Height);
        base.setColorAt(0.0, QColor(0x1D, 0x16, 0x12));
        base.setColorAt(1.0, QColor(0x0E, 0x0A, 0x09));
        p.fillRect(image.rect(), base);
        QRadialGradient glow(QPointF(260, 120), 520);
        glow.setColorAt(0.0, QColor(0x3A, 0x16, 0x10, 70));
        glow.setColorAt(1.0, QColor(0x3A, 0x16, 0x10, 0));
        p.fillRect(image.rect(), glow);
    }
    AddLacquerGrain(image, 3, 12);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The bottom band is the one wide open area: a sea fading in from the left,
    // and a moon behind grass in the right corner.
    const QRectF sea(140, 538, Width - 150, Seen - 538 - 9);
    const QImage waves = DrawWaves(sea.size().toSize(), 13);
    QImage fade(sea.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    fade.fill(Qt::transparent);
    {
        QPainter f(&fade);
        QLinearGradient along(0, 0, sea.width(), 0);
        along.setColorAt(0.0, QColor(0, 0, 0, 0));
        along.setColorAt(0.4, QColor(0, 0, 0, 70));
        along.setColorAt(1.0, QColor(0, 0, 0, 90));
        f.fillRect(fade.rect(), along);
        QLinearGradient down(0, 0, 0, sea.height());
        down.setColorAt(0.0, QColor(0, 0, 0, 0));
        down.setColorAt(0.5, QColor(0, 0, 0, 255));
        f.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        f.fillRect(fade.rect(), down);
        f.setCompositionMode(QPainter::CompositionMode_SourceIn);
        f.drawImage(0, 0, waves);
    }
    p.drawImage(sea.topLeft(), fade);

    const QPointF moonCentre(806, 522);
    QRadialGradient moon(moonCentre, 30);
    moon.setColorAt(0.0, WithAlpha(GoldLight, 105));
    moon.setColorAt(0.9, WithAlpha(Gold, 85));
    moon.setColorAt(1.0, WithAlpha(Gold, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(moon);
    p.drawEllipse(moonCentre, 30, 30);
    struct Blade {
        double x, height, lean;
    };
    const Blade blades[] = {{700, 46, -14}, {716, 62, 10}, {731, 40, 22},  {752, 70, -8},
                            {768, 55, 18},  {781, 76, 30}, {797, 48, -20}, {812, 68, 12},
                            {829, 58, -26}, {846, 72, 16}, {860, 44, 24},  {872, 60, -12}};
    for (const Blade &b : blades)
        DrawGrass(p, QPointF(b.x, Seen - 10), b.height, b.lean, 150);

    // A double gold rule around the whole window.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(WithAlpha(Gold, 150), 1.2));
    p.drawRect(QRectF(5.5, 5.5, Width - 11, Seen - 11));
    p.setPen(QPen(WithAlpha(GoldDark, 150), 1.0));
    p.drawRect(QRectF(8.5, 8.5, Width - 17, Seen - 17));

    DrawCornerFitting(p, QPointF(3, 3), 1, 1);
    DrawCornerFitting(p, QPointF(Width - 3, 3), -1, 1);
    DrawCornerFitting(p, QPointF(3, Seen - 3), 1, -1);
    DrawCornerFitting(p, QPointF(Width - 3, Seen - 3), -1, -1);
    return image;
}

} // namespace treasure::artwork
