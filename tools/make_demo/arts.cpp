// Paintings, sweets, sake and fragrant wood.

#include "painters.h"
#include "picture_kit.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace treasure::demo {

namespace {

// A hanging scroll: brocade mounting, the painting's paper, the roller below.
QRectF HangingScroll(QPainter &p, QColor brocade) {
    // The coordinates are fixed, so a scroll sits at the same place whoever asks for it. The
    // caller gets back the paper's rectangle to paint in, with the pen left gold and the brush
    // left black, so it must set its own before drawing.
    const QRectF mount(26, 6, 44, 80);
    p.setPen(Ink(1.1));
    p.setBrush(SideLit(mount, brocade));
    p.drawRect(mount);
    // The mounting is wider above and below than at the sides. From x 26 to 70 and y 6 to 86 the
    // insets leave paper from x 31 to 65 and y 18 to 72, which is 34 by 54 units; the motifs are
    // placed by offsets from its edges.
    const QRectF picture = mount.adjusted(5, 12, -5, -14);
    p.setBrush(QColor(0xF2, 0xEA, 0xD6));
    p.drawRect(picture);
    p.setBrush(LacquerBlackColor);
    // The roller runs from x 22 to 74, four units past the mounting on either side, and starts one
    // unit above its lower edge so that no gap shows.
    p.drawRoundedRect(QRectF(22, 85, 52, 5), 2, 2);
    p.setPen(QPen(GoldColor, 1.2));
    p.drawLine(QPointF(42, 2), QPointF(48, 6));
    p.drawLine(QPointF(54, 2), QPointF(48, 6));
    return picture;
}

// Ink mountains in washes, paler as they recede.
void InkMountains(QPainter &p, QRectF area) {
    // Saving the painter keeps the clip, pen and brush set here from reaching what the caller
    // draws next. The clip is needed because the slopes run past the paper: the first peak's feet
    // lie 0.8 of the width to either side of a centre at 0.55.
    p.save();
    p.setClipRect(area);
    const double b = area.bottom();
    const double l = area.left();
    struct Peak {
        double x, top, width, grey;
    };
    // The values are fractions of the area, with top measured downwards and width reaching from
    // the centre to one foot. The order is back to front: each next peak is lower and darker and
    // is painted over the ones before it.
    const Peak peaks[] = {{0.55, 0.15, 0.8, 0.35}, {0.2, 0.4, 0.7, 0.6}, {0.75, 0.55, 0.6, 0.85}};
    for (const Peak &k : peaks) {
        QPainterPath m;
        const double cx = l + area.width() * k.x;
        const double w = area.width() * k.width;
        // The outline climbs from the left foot to the summit and comes down as its mirror image.
        // The control points beside the summit share its height, so the two curves meet level
        // there and the top is rounded, not pointed.
        m.moveTo(cx - w, b);
        m.cubicTo(cx - w * 0.4, b - area.height() * 0.3, cx - w * 0.2,
                  area.top() + area.height() * k.top, cx, area.top() + area.height() * k.top);
        m.cubicTo(cx + w * 0.2, area.top() + area.height() * k.top, cx + w * 0.4,
                  b - area.height() * 0.3, cx + w, b);
        m.closeSubpath();
        // A higher grey means darker ink: 0.35, 0.6 and 0.85 give about 144, 104 and 64. The brush
        // below is partly transparent, so a farther ridge still shows through a nearer one.
        const int v = static_cast<int>(40 + (1 - k.grey) * 160);
        p.setPen(QPen(QColor(30, 30, 32, 200), 0.8));
        p.setBrush(QColor(v, v, v + 4, 170));
        p.drawPath(m);
    }
    p.restore();
}

} // namespace

// Variant 0 is the mountain scroll and any other value the moon and bamboo; the brocade colour
// changes with it. The shadow is painted first so that the scroll covers it.
void PaintInkPainting(QPainter &p, int, int variant) {
    PaintShadow(p, QPointF(48, 90), 28, 3);
    const QRectF picture =
        HangingScroll(p, variant == 0 ? QColor(0x5A, 0x4A, 0x32) : QColor(0x34, 0x3E, 0x4A));
    if (variant == 0) {
        InkMountains(p, picture);
    } else {
        // A pale moon over bamboo.
        p.setPen(QPen(QColor(60, 60, 60, 120), 0.8));
        p.setBrush(QColor(0xE0, 0xDC, 0xD0));
        p.drawEllipse(QPointF(picture.center().x() + 6, picture.top() + 12), 7, 7);
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(picture.left() + 12, picture.bottom()),
                   QPointF(picture.left() + 16, picture.top() + 8));
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.4));
        // With the paper at y 18 to 72 this gives leaf pairs at y 40, 50 and 60, ending clear of
        // the lower edge. The small term in x moves the higher pairs to the right, following the
        // lean of the stalk.
        for (double y = picture.top() + 22; y < picture.bottom() - 4; y += 10) {
            const double x = picture.left() + 14 + (picture.bottom() - y) * 0.06;
            p.drawLine(QPointF(x, y), QPointF(x + 12, y - 5));
            p.drawLine(QPointF(x, y + 3), QPointF(x - 8, y - 1));
        }
    }
}

// Variant 0 paints the screen and returns early; any other value falls through to the hanging
// scroll. The shadow above is shared by both.
void PaintColourPainting(QPainter &p, int, int variant) {
    PaintShadow(p, QPointF(48, 86), 40, 4);
    if (variant == 0) {
        // A six-panel folding screen on gold leaf: pine and blue water.
        for (int i = 0; i < 6; ++i) {
            const double x = 8 + i * 13.3;
            // The lean alternates so that neighbours meet at the same height and the top edge
            // zigzags like a folded screen. Panel 0 runs from y 18 down to 21, panel 1 from 21
            // back up to 18. Changing one side alone would open a step at the fold.
            const double lean = (i % 2) ? 3 : 0;
            const QPolygonF panel({QPointF(x, 18 + lean), QPointF(x + 13.3, 18 + 3 - lean),
                                   QPointF(x + 13.3, 82 + 3 - lean), QPointF(x, 82 + lean)});
            QLinearGradient gold(x, 0, x + 13.3, 0);
            // Odd panels start at the gold where even ones end and go on darker, so the folds seem
            // to turn towards and away from the light.
            gold.setColorAt(0.0, (i % 2) ? GoldColor : GoldPale);
            gold.setColorAt(1.0, (i % 2) ? GoldColor.darker(115) : GoldColor);
            p.setPen(Ink(1.0));
            p.setBrush(gold);
            p.drawPolygon(panel);
        }
        // The water is one shape laid over the finished panels so that it flows on across the
        // folds, and its slight transparency lets the gold through.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2A, 0x5A, 0x9A, 200));
        QPainterPath water;
        water.moveTo(8, 70);
        water.cubicTo(30, 60, 50, 76, 88, 64);
        water.lineTo(88, 84);
        water.lineTo(8, 82);
        water.closeSubpath();
        p.drawPath(water);
        p.setPen(QPen(QColor(0x4A, 0x32, 0x22), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(30, 72), QPointF(36, 34));
        p.drawLine(QPointF(34, 46), QPointF(50, 40));
        p.setPen(Qt::NoPen);
        // The foliage comes after the trunk and branch so that it hides their upper ends.
        p.setBrush(QColor(0x2E, 0x6A, 0x3A));
        for (const QPointF c : {QPointF(36, 32), QPointF(28, 40), QPointF(50, 38), QPointF(44, 30)})
            p.drawEllipse(c, 8, 4);
        return;
    }
    // A hanging scroll of a red-crowned crane under a red sun.
    const QRectF picture = HangingScroll(p, QColor(0x7A, 0x2A, 0x2A));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD8, 0x3A, 0x2A));
    p.drawEllipse(QPointF(picture.right() - 9, picture.top() + 9), 5, 5);
    p.setPen(Ink(0.9));
    p.setBrush(QColor(0xFA, 0xFA, 0xF6));
    // The second curve ends on the point where the first began, so the body is closed without a
    // further call. Its offsets count from the paper's upper left corner and move with the scroll.
    QPainterPath crane;
    crane.moveTo(picture.left() + 8, picture.top() + 40);
    crane.cubicTo(picture.left() + 10, picture.top() + 28, picture.left() + 26, picture.top() + 28,
                  picture.left() + 28, picture.top() + 38);
    crane.cubicTo(picture.left() + 22, picture.top() + 44, picture.left() + 12, picture.top() + 46,
                  picture.left() + 8, picture.top() + 40);
    p.drawPath(crane);
    p.setPen(QPen(InkColor, 1.2));
    p.drawLine(QPointF(picture.left() + 24, picture.top() + 32),
               QPointF(picture.left() + 22, picture.top() + 18));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD0, 0x20, 0x20));
    p.drawEllipse(QPointF(picture.left() + 22, picture.top() + 17), 1.8, 1.8);
    p.setPen(QPen(InkColor, 1.0));
    p.drawLine(QPointF(picture.left() + 16, picture.top() + 44),
               QPointF(picture.left() + 16, picture.bottom() - 4));
    // The green mound is painted last because it has to cover the foot of the leg, which ends
    // inside it.
    p.setBrush(QColor(0x3A, 0x6A, 0x3A));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(picture.center().x(), picture.bottom() - 3), 14, 4);
}

void PaintSweets(QPainter &p, int, int variant) {
    PaintShadow(p, QPointF(48, 78), 34, 5);
    if (variant == 0) {
        // Moulded sweets on a black lacquer plate.
        p.setPen(Ink(1.2));
        p.setBrush(SideLit(QRectF(12, 50, 72, 26), LacquerBlackColor));
        p.drawEllipse(QRectF(12, 50, 72, 26));
        const QColor colours[3] = {QColor(0xF0, 0xA8, 0xB8), QColor(0xA8, 0xC8, 0x78),
                                   QColor(0xF4, 0xE8, 0xC8)};
        // The two rear sweets are 26 units apart and 24 wide, which leaves a narrow gap. The front
        // one is last in the list because it overlaps both.
        const QPointF centres[3] = {QPointF(34, 56), QPointF(60, 56), QPointF(47, 64)};
        for (int i = 0; i < 3; ++i) {
            // The gradient's centre is moved up and to the left of the sweet's own, which puts the
            // highlight on that side and the shade at the lower right.
            QRadialGradient g(centres[i] - QPointF(4, 4), 14);
            g.setColorAt(0.0, colours[i].lighter(115));
            g.setColorAt(1.0, colours[i].darker(125));
            p.setPen(Ink(1.0));
            p.setBrush(g);
            p.drawEllipse(centres[i], 12, 8);
            p.setPen(QPen(colours[i].darker(150), 0.9));
            // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
            // This one goes from 20 to 160 degrees, a curve over the top; the dish's band further
            // down starts at 200 and so curves along the bottom.
            p.drawArc(QRectF(centres[i].x() - 6, centres[i].y() - 5, 12, 8), 20 * 16, 140 * 16);
        }
        return;
    }
    // Star-shaped sugar sweets heaped in a white dish.
    p.setPen(Ink(1.2));
    p.setBrush(QColor(0xF4, 0xF4, 0xF0));
    QPainterPath dish;
    dish.moveTo(16, 52);
    dish.cubicTo(20, 80, 76, 80, 80, 52);
    dish.closeSubpath();
    p.drawPath(dish);
    p.setPen(QPen(QColor(0x2A, 0x46, 0x9A), 1.2));
    p.drawArc(QRectF(22, 58, 52, 14), 200 * 16, 140 * 16);
    const QColor colours[4] = {QColor(0xF0, 0x90, 0xA0), QColor(0xF8, 0xF4, 0xE8),
                               QColor(0xF0, 0xD0, 0x60), QColor(0x90, 0xC8, 0xE8)};
    for (int i = 0; i < 16; ++i) {
        // Remainders of fixed steps scatter the sweets without a random generator, so the heap is
        // the same on every run. For i = 4, 54.8 leaves 6.8 and 29.2 leaves 5.2, which puts the
        // centre at (30.8, 47.8). Centres stay between x 24 and 72, inside the dish's rim.
        const QPointF c(24 + std::fmod(i * 13.7, 48.0), 52 - std::fmod(i * 7.3, 12.0) + (i % 3));
        QPainterPath star;
        // Twelve points 30 degrees apart alternate between radius 4.4 and 3.0, which makes six
        // blunt tips. Only the first point starts the path; the others add a line to it.
        for (int k = 0; k < 12; ++k) {
            const double a = k * 3.14159265 / 6;
            const double r = (k % 2) ? 3.0 : 4.4;
            const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r);
            k ? star.lineTo(pt) : star.moveTo(pt);
        }
        star.closeSubpath();
        p.setPen(QPen(colours[i % 4].darker(150), 0.6));
        p.setBrush(colours[i % 4]);
        p.drawPath(star);
    }
}

void PaintSake(QPainter &p, int, int variant) {
    PaintShadow(p, QPointF(48, 84), 34, 5);
    if (variant == 0) {
        // A flask and a shallow red lacquer cup.
        QPainterPath flask;
        // The outline goes down the right side from a neck 8 units wide, round the base and up the
        // left, back to its first point. The blue bands drawn afterwards stop short of it, so they
        // need no clip.
        flask.moveTo(40, 14);
        flask.lineTo(48, 14);
        flask.cubicTo(48, 30, 66, 48, 64, 70);
        flask.cubicTo(62, 84, 28, 84, 26, 70);
        flask.cubicTo(24, 48, 40, 30, 40, 14);
        flask.closeSubpath();
        InkShape(p, flask, SideLit(flask.boundingRect(), QColor(0xD8, 0xCC, 0xB0)));
        p.setPen(QPen(QColor(0x2A, 0x46, 0x9A), 1.6));
        p.drawLine(QPointF(30, 62), QPointF(60, 62));
        p.drawLine(QPointF(29, 66), QPointF(61, 66));
        p.setPen(Ink(1.1));
        p.setBrush(LacquerRedColor);
        QPainterPath cup;
        cup.moveTo(60, 74);
        cup.cubicTo(62, 84, 84, 84, 86, 74);
        cup.closeSubpath();
        p.drawPath(cup);
        // The darker ellipse is as wide as the cup and centred on its rim at y 74, so it reads as
        // the hollow seen from slightly above.
        p.setBrush(LacquerRedColor.darker(140));
        p.drawEllipse(QRectF(60, 71, 26, 6));
        p.setPen(QPen(GoldColor, 1.0));
        p.drawArc(QRectF(66, 72, 14, 3), 0, 180 * 16);
        return;
    }
    // A cask bound with straw rope, its brand on a paper label.
    const QRectF cask(20, 24, 56, 58);
    p.setPen(Ink(1.3));
    p.setBrush(SideLit(cask, QColor(0xC8, 0xAE, 0x7A)));
    p.drawRoundedRect(cask, 8, 8);
    p.setBrush(QColor(0xB8, 0x9E, 0x6A));
    // The lid is centred on the cask's top edge at y 24, half above and half over the body, so it
    // has to be painted after the body.
    p.drawEllipse(QRectF(20, 18, 56, 12));
    p.setPen(QPen(QColor(0x8A, 0x6A, 0x3A), 3.0));
    // The ropes lie at y 40 and 66 to leave room for the label, which fills y 44 to 64 between
    // them.
    for (double y : {40.0, 66.0})
        p.drawLine(QPointF(21, y), QPointF(75, y));
    p.setPen(Ink(1.0));
    p.setBrush(QColor(0xF4, 0xEE, 0xDC));
    p.drawRect(QRectF(40, 44, 16, 20));
    p.setPen(QPen(QColor(0xB0, 0x20, 0x20), 2.0));
    p.drawEllipse(QPointF(48, 54), 5, 5);
}

// Here variant 1 is the case tested for, so the log is what variant 0 and any other value give.
void PaintIncenseWood(QPainter &p, int, int variant) {
    PaintShadow(p, QPointF(48, 80), 36, 5);
    const QColor wood(0x5A, 0x3A, 0x24);
    if (variant == 1) {
        // A lacquer box with gold scattered on its lid, a chip of wood before it.
        const QRectF box(18, 36, 60, 40);
        p.setPen(Ink(1.2));
        p.setBrush(SideLit(box, LacquerBlackColor));
        p.drawRect(box);
        p.setBrush(SideLit(QRectF(16, 30, 64, 10), LacquerBlackColor.lighter(130)));
        p.drawRect(QRectF(16, 30, 64, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(GoldColor);
        // The same remainder method as for the sugar sweets, with ranges that keep the gold on the
        // lid: x from 20 to 78 and y from 32 to 38, within a lid of 16 to 80 by 30 to 40. For i =
        // 6 the dot falls at (29.8, 36.2).
        for (int i = 0; i < 18; ++i)
            p.drawEllipse(QPointF(20 + std::fmod(i * 11.3, 58.0), 32 + std::fmod(i * 3.7, 6.0)),
                          0.9, 0.9);
        p.setPen(QPen(GoldColor, 1.4));
        p.drawLine(QPointF(30, 56), QPointF(66, 56));
        QPainterPath chip;
        chip.moveTo(36, 82);
        chip.cubicTo(40, 76, 56, 76, 62, 80);
        chip.cubicTo(56, 86, 42, 86, 36, 82);
        InkShape(p, chip, SideLit(chip.boundingRect(), wood));
        return;
    }
    // A gnarled log of aloeswood, tied with a purple cord, on a small stand.
    p.setPen(Ink(1.2));
    // One brush serves the stand's top and both feet. The stand comes before the log, whose
    // underside reaches down to about its top edge at y 66.
    p.setBrush(SideLit(QRectF(22, 66, 52, 10), LacquerBlackColor));
    p.drawRect(QRectF(22, 66, 52, 8));
    p.drawRect(QRectF(26, 74, 6, 6));
    p.drawRect(QRectF(64, 74, 6, 6));
    QPainterPath log;
    log.moveTo(12, 54);
    log.cubicTo(14, 40, 30, 36, 46, 40);
    log.cubicTo(60, 34, 80, 36, 86, 46);
    log.cubicTo(88, 56, 80, 64, 66, 62);
    log.cubicTo(52, 68, 26, 68, 12, 54);
    log.closeSubpath();
    InkShape(p, log, SideLit(log.boundingRect(), wood));
    p.setPen(QPen(wood.darker(170), 1.0));
    // Qt fills even an open path with the current brush, so without this each grain line would
    // become a solid patch.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        QPainterPath grain;
        // The ends are 3 units apart from line to line but the control points 4 and 2, so the
        // grain bunches and spreads instead of running parallel.
        grain.moveTo(18, 50 + i * 3);
        grain.cubicTo(36, 42 + i * 4, 60, 56 + i * 2, 82, 46 + i * 3);
        p.drawPath(grain);
    }
    // The cord is painted last so that it lies over the grain, and its second piece begins where
    // the first ends and hangs down in front of the stand.
    p.setPen(QPen(QColor(0x6A, 0x3A, 0x8A), 2.4));
    p.drawLine(QPointF(50, 39), QPointF(52, 66));
    p.drawLine(QPointF(52, 66), QPointF(58, 76));
}

} // namespace treasure::demo
