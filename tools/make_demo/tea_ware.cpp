// Tea utensils: the most prized treasures of the period, worth a province.

#include "painters.h"
#include "picture_kit.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace treasure::demo {

namespace {

// A vessel symmetric about x = 48, given as (half width, y) points from the mouth
// down to the foot; the outline is smoothed through them.
QPainterPath Vessel(std::initializer_list<QPointF> profile) {
    const std::vector<QPointF> pts(profile);
    QPainterPath path;
    path.moveTo(48 - pts.front().x(), pts.front().y());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const QPointF a = i ? pts[i - 1] : pts[0];
        const QPointF b = pts[i];
        const double midY = (a.y() + b.y()) / 2;
        path.cubicTo(48 + a.x(), midY, 48 + b.x(), midY, 48 + b.x(), b.y());
    }
    for (std::size_t i = pts.size(); i-- > 0;) {
        const QPointF a = pts[std::min(i + 1, pts.size() - 1)];
        const QPointF b = pts[i];
        const double midY = (a.y() + b.y()) / 2;
        path.cubicTo(48 - a.x(), midY, 48 - b.x(), midY, 48 - b.x(), b.y());
    }
    path.closeSubpath();
    return path;
}

// Glaze that ran down in the kiln: a darker band with a wavy lower edge.
void GlazeRun(QPainter &p, const QPainterPath &body, double top, double bottom, QColor color) {
    QPainterPath run;
    run.moveTo(0, top);
    run.lineTo(96, top);
    for (double x = 96; x >= 0; x -= 8)
        run.lineTo(x, bottom + 5 * std::sin(x * 0.7) + ((static_cast<int>(x) / 8) % 3) * 3);
    run.closeSubpath();
    p.save();
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    color.setAlpha(150);
    p.setBrush(color);
    p.drawPath(run);
    p.restore();
}

void IvoryLid(QPainter &p, QRectF lid) {
    p.setPen(Ink(1.1));
    p.setBrush(SideLit(lid, QColor(0xF2, 0xEA, 0xD6)));
    p.drawEllipse(lid);
    p.drawEllipse(QPointF(lid.center().x(), lid.top() + 1), 2.2, 1.6);
}

} // namespace

void PaintTeaCaddy(QPainter &p, int, int variant) {
    PaintShadow(p, QPointF(48, 82), 26, 5);
    const QPainterPath body =
        variant == 0 ? Vessel({{8, 30}, {9, 38}, {19, 56}, {20, 66}, {14, 78}, {10, 82}})
                     : Vessel({{8, 28}, {10, 33}, {22, 38}, {21, 60}, {17, 76}, {12, 82}});
    const QColor glaze = variant == 0 ? QColor(0x7A, 0x4A, 0x22) : QColor(0x5E, 0x3A, 0x1E);
    InkShape(p, body, SideLit(body.boundingRect(), glaze));
    GlazeRun(p, body, 0, variant == 0 ? 58 : 54, glaze.darker(190));
    // The unglazed foot shows the clay.
    QPainterPath foot;
    foot.addRect(0, 74, 96, 10);
    p.save();
    p.setClipPath(body);
    p.fillPath(foot, QColor(0xC4, 0x9A, 0x6C));
    p.restore();
    p.setPen(Ink(1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    IvoryLid(p, QRectF(39, 25, 18, 6));
}

void PaintTeaJar(QPainter &p, int, int variant) {
    PaintShadow(p, QPointF(48, 86), 30, 5);
    const QPainterPath body = Vessel({{9, 18}, {11, 24}, {29, 42}, {27, 64}, {18, 82}, {15, 86}});
    const QColor glaze = variant == 0 ? QColor(0x9C, 0x7A, 0x42) : QColor(0x5A, 0x4A, 0x36);
    InkShape(p, body, SideLit(body.boundingRect(), glaze));
    GlazeRun(p, body, 0, 46, variant == 0 ? QColor(0x5C, 0x6A, 0x3A) : QColor(0x2A, 0x22, 0x1C));
    p.setPen(Ink(1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    // Four lugs on the shoulder for the cords that tie the lid cloth.
    p.setBrush(glaze.darker(140));
    for (double x : {24.0, 38.0, 58.0, 72.0})
        p.drawRoundedRect(QRectF(x - 3, 30 + std::abs(48 - x) * 0.2, 6, 5), 2, 2);
    if (variant == 1) {
        // A brocade cover over the mouth, tied with a cord.
        QPainterPath cloth;
        cloth.moveTo(32, 28);
        cloth.cubicTo(30, 12, 66, 12, 64, 28);
        cloth.cubicTo(58, 31, 38, 31, 32, 28);
        InkShape(p, cloth, QColor(0x8E, 0x24, 0x24));
        p.setPen(QPen(GoldColor, 1.6));
        p.drawLine(QPointF(34, 25), QPointF(62, 25));
        p.drawLine(QPointF(62, 25), QPointF(68, 36));
        p.drawLine(QPointF(62, 25), QPointF(72, 33));
    } else {
        IvoryLid(p, QRectF(37, 14, 22, 7));
    }
}

void PaintKettle(QPainter &p, int, int variant) {
    PaintShadow(p, QPointF(48, 82), 34, 5);
    QPainterPath body;
    if (variant == 0) {
        body = Vessel({{14, 30}, {22, 36}, {30, 56}, {24, 76}, {14, 80}});
    } else {
        // The flat "spider" kettle: low and wide, with a flange at the waist.
        body = Vessel({{14, 44}, {30, 50}, {40, 60}, {32, 66}, {26, 76}, {14, 78}});
    }
    InkShape(p, body, SideLit(body.boundingRect(), IronColor));
    // Cast iron is rough: a scatter of darker pits.
    p.save();
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x22, 0x24, 120));
    for (int i = 0; i < 40; ++i) {
        const double x = 14 + std::fmod(i * 37.3, 68.0);
        const double y = 32 + std::fmod(i * 23.7, 48.0);
        p.drawEllipse(QPointF(x, y), 0.9, 0.9);
    }
    p.restore();
    const double lugY = variant == 0 ? 42 : 55;
    const double lugX = variant == 0 ? 26 : 32;
    p.setPen(QPen(IronColor.darker(160), 2.2));
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1})
        p.drawEllipse(QPointF(48 + side * lugX, lugY), 4, 5);
    // The lid, of bronze-coloured iron, and its knob.
    const double lidY = variant == 0 ? 27 : 41;
    p.setPen(Ink(1.2));
    p.setBrush(SideLit(QRectF(33, lidY, 30, 8), QColor(0x6B, 0x56, 0x3A)));
    p.drawEllipse(QRectF(33, lidY, 30, 8));
    p.setBrush(QColor(0x6B, 0x56, 0x3A).darker(130));
    p.drawEllipse(QPointF(48, lidY + 2), 3.5, 2.5);
}

void PaintTeaBowl(QPainter &p, int, int variant) {
    PaintShadow(p, QPointF(48, 78), 28, 5);
    QPainterPath body;
    if (variant == 0) {
        body = Vessel({{30, 40}, {29, 56}, {22, 70}, {12, 74}, {12, 79}});
    } else {
        // Tenmoku: a cone on a small foot.
        body = Vessel({{32, 38}, {26, 54}, {14, 68}, {9, 72}, {9, 78}});
    }
    const QColor glaze = variant == 0 ? QColor(0x26, 0x20, 0x1E) : QColor(0x1A, 0x16, 0x18);
    InkShape(p, body, SideLit(body.boundingRect(), glaze));
    const double rim = variant == 0 ? 30 : 32;
    const QRectF mouth(48 - rim, (variant == 0 ? 40 : 38) - 7, 2 * rim, 14);
    // Looking into the bowl: the glaze pools darker; tenmoku shows its starry spots.
    QRadialGradient inside(mouth.center(), rim);
    inside.setColorAt(0.0, variant == 0 ? QColor(0x3A, 0x2E, 0x28) : QColor(0x10, 0x1A, 0x26));
    inside.setColorAt(1.0, glaze.darker(140));
    p.setPen(Ink(1.3));
    p.setBrush(inside);
    p.drawEllipse(mouth);
    if (variant == 1) {
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 11; ++i) {
            const double a = i * 2.4;
            const QPointF c = mouth.center() +
                              QPointF(std::cos(a) * (6 + i * 1.9), std::sin(a) * (1.5 + i * 0.42));
            QRadialGradient spot(c, 2.6);
            spot.setColorAt(0.0, QColor(0x9E, 0xE6, 0xF0));
            spot.setColorAt(0.6, QColor(0x3C, 0x6E, 0xC8, 180));
            spot.setColorAt(1.0, QColor(0x3C, 0x6E, 0xC8, 0));
            p.setBrush(spot);
            p.drawEllipse(c, 2.6, 1.8);
        }
    } else {
        // A touch of red-brown where the black raku glaze thins at the rim.
        p.setPen(QPen(QColor(0x7A, 0x3A, 0x22, 160), 1.2));
        p.drawArc(mouth.adjusted(1, 1, -1, -1), 200 * 16, 100 * 16);
    }
}

void PaintFlowerVase(QPainter &p, int, int variant) {
    PaintShadow(p, QPointF(48, 86), 18, 4);
    if (variant == 0) {
        // A section of bamboo with a window cut into it, and a camellia.
        const QRectF tube(38, 34, 20, 52);
        InkShape(
            p,
            [&] {
                QPainterPath t;
                t.addRoundedRect(tube, 2, 2);
                return t;
            }(),
            SideLit(tube, QColor(0xB8, 0xA0, 0x5C)));
        p.setPen(Ink(1.1));
        for (double y : {50.0, 72.0})
            p.drawLine(QPointF(38, y), QPointF(58, y));
        p.setBrush(QColor(0x4A, 0x3A, 0x22));
        p.drawRoundedRect(QRectF(42, 38, 12, 9), 4, 4);
        // Leaves and the flower in the window.
        p.setBrush(QColor(0x2E, 0x5A, 0x2E));
        p.drawEllipse(QRectF(30, 30, 14, 7));
        p.drawEllipse(QRectF(50, 26, 16, 7));
        QRadialGradient bloom(QPointF(47, 30), 9);
        bloom.setColorAt(0.0, QColor(0xE0, 0x50, 0x50));
        bloom.setColorAt(1.0, QColor(0x9A, 0x16, 0x1E));
        p.setBrush(bloom);
        p.drawEllipse(QPointF(47, 29), 8, 7);
        p.setPen(Qt::NoPen);
        p.setBrush(GoldPale);
        p.drawEllipse(QPointF(47, 28), 2.5, 2);
        return;
    }
    // A bronze vase with a wide flat mouth, and a branch of plum blossom.
    const QPainterPath body = Vessel({{22, 30}, {6, 34}, {5, 52}, {14, 72}, {13, 82}, {10, 86}});
    InkShape(p, body, SideLit(body.boundingRect(), QColor(0x5E, 0x6E, 0x52)));
    p.setPen(QPen(QColor(0x3A, 0x2A, 0x20), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 30), QPointF(64, 12));
    p.drawLine(QPointF(57, 21), QPointF(72, 20));
    p.drawLine(QPointF(48, 30), QPointF(34, 16));
    p.setPen(Ink(0.8));
    p.setBrush(QColor(0xF6, 0xF0, 0xF0));
    for (const QPointF c :
         {QPointF(64, 12), QPointF(72, 20), QPointF(34, 16), QPointF(41, 23), QPointF(60, 17)})
        p.drawEllipse(c, 3, 3);
}

void PaintTeaScoop(QPainter &p, int, int variant) {
    p.save();
    if (variant == 1) {
        // The bamboo tube the scoop is kept in, standing behind it.
        PaintShadow(p, QPointF(62, 84), 12, 3);
        const QRectF tube(54, 14, 14, 70);
        p.setPen(Ink(1.3));
        p.setBrush(SideLit(tube, QColor(0xC6, 0xAE, 0x72)));
        p.drawRoundedRect(tube, 2, 2);
        p.drawLine(QPointF(54, 40), QPointF(68, 40));
        p.setBrush(QColor(0xF4, 0xEE, 0xDC));
        p.drawRect(QRectF(57, 48, 8, 22));
        p.setPen(QPen(InkColor, 1.2));
        for (double y : {52.0, 57.0, 62.0, 66.0})
            p.drawLine(QPointF(61, y), QPointF(61 + (static_cast<int>(y) % 3) - 1, y + 2.5));
        p.translate(-10, 4);
    }
    PaintShadow(p, QPointF(48, 70), 34, 4);
    p.translate(48, 52);
    p.rotate(-32);
    p.scale(1.0, 1.7);
    // A thin strip of bamboo, bent up at the tip, with its node in the middle.
    QPainterPath scoop;
    scoop.moveTo(-38, -1.6);
    scoop.lineTo(26, -2.2);
    scoop.cubicTo(34, -2.6, 38, -6, 40, -8);
    scoop.cubicTo(42, -4, 38, 3, 26, 2.6);
    scoop.lineTo(-38, 1.6);
    scoop.closeSubpath();
    InkShape(p, scoop, SideLit(QRectF(-38, -8, 80, 11), QColor(0xC8, 0xA8, 0x66)), 0.8);
    p.setPen(Ink(1.2));
    p.drawLine(QPointF(-2, -2.2), QPointF(-2, 2.2));
    p.restore();
}

void PaintIncenseBurner(QPainter &p, int, int variant) {
    PaintShadow(p, QPointF(48, 82), 26, 4);
    const QColor glaze = variant == 0 ? QColor(0x8C, 0xB4, 0x9A) : QColor(0xE8, 0xEC, 0xEE);
    // Three feet, then the round body, then a pierced lid with smoke above.
    p.setPen(Ink(1.2));
    p.setBrush(glaze.darker(120));
    for (double x : {30.0, 46.0, 62.0})
        p.drawRoundedRect(QRectF(x, 70, 5, 11), 2, 2);
    const QPainterPath body = Vessel({{24, 48}, {25, 56}, {20, 70}, {12, 74}});
    InkShape(p, body, SideLit(body.boundingRect(), glaze));
    if (variant == 1) {
        p.setPen(QPen(QColor(0x2A, 0x46, 0x9A), 1.4));
        p.drawArc(QRectF(28, 52, 40, 14), 200 * 16, 140 * 16);
        for (double x : {34.0, 48.0, 62.0})
            p.drawEllipse(QPointF(x, 62), 2.5, 2.5);
    }
    QPainterPath lid;
    lid.moveTo(26, 48);
    lid.cubicTo(28, 30, 68, 30, 70, 48);
    lid.closeSubpath();
    InkShape(p, lid, SideLit(lid.boundingRect(), glaze.lighter(105)));
    p.setBrush(glaze.darker(170));
    p.setPen(Qt::NoPen);
    for (double x : {38.0, 48.0, 58.0})
        p.drawEllipse(QPointF(x, 41), 2, 2);
    p.setPen(Ink(1.1));
    p.setBrush(GoldColor);
    p.drawEllipse(QPointF(48, 32), 3, 2.5);
    QPainterPath smoke;
    smoke.moveTo(48, 29);
    smoke.cubicTo(40, 22, 56, 18, 48, 12);
    smoke.cubicTo(42, 8, 52, 4, 56, 6);
    p.setPen(QPen(QColor(0x70, 0x70, 0x78, 150), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smoke);
}

void PaintWaterJar(QPainter &p, int, int variant) {
    PaintShadow(p, QPointF(48, 84), 28, 5);
    const QPainterPath body = variant == 0 ? Vessel({{20, 34}, {22, 50}, {21, 76}, {19, 84}})
                                           : Vessel({{24, 34}, {22, 56}, {18, 78}, {17, 84}});
    const QColor glaze = variant == 0 ? QColor(0xD8, 0xD0, 0xC0) : QColor(0x9A, 0x72, 0x4E);
    InkShape(p, body, SideLit(body.boundingRect(), glaze));
    // Brushed iron-oxide grasses on the white glaze, or ash glaze running down.
    if (variant == 0) {
        p.setPen(QPen(QColor(0x6A, 0x3A, 0x22), 1.6, Qt::SolidLine, Qt::RoundCap));
        for (double x : {36.0, 42.0, 50.0, 57.0})
            p.drawLine(QPointF(x, 78), QPointF(x + (x - 46) * 0.4, 56 - std::fmod(x, 7)));
    } else {
        GlazeRun(p, body, 0, 50, QColor(0x6E, 0x7A, 0x4A));
        p.setPen(Ink(1.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(body);
    }
    // A black lacquer lid with a gold rim.
    const double rim = variant == 0 ? 20 : 24;
    p.setPen(QPen(GoldColor, 1.4));
    p.setBrush(SideLit(QRectF(48 - rim, 29, 2 * rim, 10), LacquerBlackColor));
    p.drawEllipse(QRectF(48 - rim - 1, 29, 2 * rim + 2, 10));
    p.setPen(Ink(1.0));
    p.setBrush(GoldColor);
    p.drawEllipse(QPointF(48, 33), 4, 2);
}

} // namespace treasure::demo
