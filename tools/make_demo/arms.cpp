// Arms and armour: blades, polearms, bows, guns, the horse, armour and helmets.

#include "painters.h"
#include "picture_kit.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace treasure::demo {

namespace {

// Long things lie along the diagonal: drawn level along x from -44 to 44, then
// turned about the canvas centre.
void AlongDiagonal(QPainter &p, double degrees) {
    // The order matters: moving first makes (0, 0) the canvas centre, and the turn then happens
    // about it. Negative degrees lift the right-hand end, because y grows downwards. The change
    // stays on the painter, so callers wrap it in save and restore.
    p.translate(48, 48);
    p.rotate(degrees);
}

// Braid wound round a grip or a shaft: a row of small diamonds.
void Binding(QPainter &p, double from, double to, double half, QColor color) {
    p.setPen(QPen(color.darker(160), 0.8));
    p.setBrush(color);
    // A diamond starts wherever x is still short of the end, so the last one may run past it: from
    // -41 to -20 gives five, the last reaching from -21 to -16.
    for (double x = from; x < to; x += 5) {
        QPainterPath d;
        d.moveTo(x, 0);
        d.lineTo(x + 2.5, -half);
        d.lineTo(x + 5, 0);
        d.lineTo(x + 2.5, half);
        d.closeSubpath();
        p.drawPath(d);
    }
}

// Light runs across the blade, from pale at -half to dark at +half, in the painter's own
// coordinates, so it turns with the weapon. Parts lying outside that range keep the nearest end
// colour.
QLinearGradient Steel(double half) {
    QLinearGradient g(0, -half, 0, half);
    g.setColorAt(0.0, QColor(0xF4, 0xF6, 0xF8));
    g.setColorAt(0.5, SteelColor);
    g.setColorAt(1.0, QColor(0x7E, 0x86, 0x8E));
    return g;
}

} // namespace

// The shadow is painted before the turn, so it stays level on the ground while the sword tilts.
// Variant 0 is the bare blade; any other value gives the sheathed sword.
void PaintSword(QPainter &p, int, int variant) {
    PaintShadow(p, QPointF(50, 80), 36, 4);
    p.save();
    AlongDiagonal(p, -38);
    if (variant == 0) {
        // A bare blade with its gentle curve, a round guard and a bound grip.
        QPainterPath blade;
        // The upper edge runs out to the tip at (44, -10) and the lower edge returns. Both bend
        // upwards, which gives the curve; the straight end at x -10 meets the collar.
        blade.moveTo(-10, -2.8);
        blade.cubicTo(10, -4.5, 30, -6.5, 44, -10);
        blade.cubicTo(40, -5, 30, -1, 10, 1.8);
        blade.lineTo(-10, 2.6);
        blade.closeSubpath();
        InkShape(p, blade, Steel(4), 1.1);
        // The temper line along the edge.
        p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 200), 0.9));
        p.drawLine(QPointF(-8, 1.0), QPointF(30, -2.5));
        p.setPen(Ink(1.1));
        p.setBrush(QColor(0xB8, 0x96, 0x4A));
        p.drawRect(QRectF(-14, -3.5, 4, 7));
        p.setBrush(QColor(0x2C, 0x26, 0x22));
        // The guard is a narrow ellipse, as a disc looks nearly edge on. It spans x -19 to -13 and
        // so overlaps the collar, which starts at -14; the grip, drawn next, covers its left edge.
        p.drawEllipse(QPointF(-16, 0), 3, 9);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF0, 0xEC, 0xE0));
        // The pale grip goes down first, so that it shows in the gaps between the diamonds of the
        // binding. Their half height of 3.4 stays just inside the grip's 3.6.
        p.drawRoundedRect(QRectF(-42, -3.6, 24, 7.2), 2, 2);
        Binding(p, -41, -20, 3.4, QColor(0x26, 0x2E, 0x4C));
    } else {
        // A slung sword in its red lacquer scabbard with gold fittings.
        QPainterPath sheath;
        sheath.moveTo(-12, -4);
        sheath.cubicTo(10, -6, 30, -8.5, 44, -12);
        sheath.lineTo(45, -6.5);
        sheath.cubicTo(30, -2.5, 10, 0.5, -12, 4);
        sheath.closeSubpath();
        InkShape(p, sheath, SideLit(QRectF(-12, -12, 57, 16), LacquerRedColor), 1.2);
        p.setPen(Ink(1.0));
        p.setBrush(GoldColor);
        // The bands climb with the scabbard's curve: the top is at -5.8 for x 0 and at -7.72 for x
        // 16. A new band position follows the same slope.
        for (double x : {0.0, 16.0})
            p.drawRect(QRectF(x, -5.8 - x * 0.12, 4, 9));
        p.drawRect(QRectF(40, -12.8, 5, 7));
        p.drawEllipse(QPointF(-15, 0), 3, 8.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF0, 0xEC, 0xE0));
        p.drawRoundedRect(QRectF(-42, -3.6, 25, 7.2), 2, 2);
        Binding(p, -41, -20, 3.4, QColor(0x5A, 0x1A, 0x16));
    }
    // This drops the turn together with the pen and brush set since the save, so the caller gets
    // its own coordinates back.
    p.restore();
}

void PaintSpear(QPainter &p, int, int variant) {
    PaintShadow(p, QPointF(46, 84), 32, 4);
    p.save();
    AlongDiagonal(p, -56);
    // A black lacquer shaft with gold bands.
    p.setPen(Ink(1.0));
    p.setBrush(SideLit(QRectF(-50, -2.2, 70, 4.4), LacquerBlackColor));
    p.drawRect(QRectF(-50, -2.2, 72, 4.4));
    p.setBrush(GoldColor);
    // The band at x 20 reaches to 23, hiding the shaft's end at 22 and meeting the blade where it
    // begins.
    for (double x : {-46.0, 14.0, 20.0})
        p.drawRect(QRectF(x, -2.8, 3, 5.6));
    QPainterPath blade;
    blade.moveTo(23, -2.6);
    blade.lineTo(30, -3.4);
    blade.lineTo(49, 0);
    blade.lineTo(30, 3.4);
    blade.lineTo(23, 2.6);
    blade.closeSubpath();
    // The blade is 3.4 wide on either side of the axis, and the gradient gets the same half width
    // so that the full range from pale to dark falls on it.
    InkShape(p, blade, Steel(3.4), 1.0);
    if (variant == 1) {
        // The cross-bladed spear: a crescent crossing below the point.
        QPainterPath cross;
        // The outline runs from the upper root to the tip at (36, -17), back through (33, 0) on
        // the axis and out to the mirrored tip at (36, 17). A change to one arm needs the same
        // change with y negated in the other. The gradient's half width of 17 matches this reach.
        cross.moveTo(29, -2);
        cross.cubicTo(26, -8, 30, -14, 36, -17);
        cross.cubicTo(33, -12, 33, -6, 33, 0);
        cross.cubicTo(33, 6, 33, 12, 36, 17);
        cross.cubicTo(30, 14, 26, 8, 29, 2);
        cross.closeSubpath();
        InkShape(p, cross, Steel(17), 1.0);
    }
    p.restore();
}

void PaintHorse(QPainter &p, int, int variant) {
    // The head and neck of a horse in profile, facing left.
    const QColor coat = variant == 0 ? QColor(0x2A, 0x22, 0x20) : QColor(0xB8, 0xB4, 0xAE);
    // Despite its name this path holds the neck and the ear; the muzzle and cheek are in the next
    // one. The neck ends at y 92.
    QPainterPath head;
    head.moveTo(56, 92);
    head.cubicTo(52, 70, 46, 52, 50, 30);
    head.lineTo(52, 16); // ear
    head.lineTo(57, 26);
    head.cubicTo(66, 28, 76, 40, 82, 56);
    head.cubicTo(86, 68, 88, 82, 86, 92);
    head.closeSubpath();
    QPainterPath face;
    face.moveTo(52, 30);
    face.cubicTo(40, 30, 24, 46, 16, 58);
    face.cubicTo(12, 64, 16, 70, 24, 70);
    face.cubicTo(30, 70, 36, 66, 44, 62);
    face.cubicTo(50, 60, 54, 60, 58, 64);
    face.lineTo(60, 40);
    face.closeSubpath();
    // Joining the two overlapping paths gives a single silhouette, so no outline crosses the
    // cheek. The same path later serves as the clip for the dapples.
    const QPainterPath horse = head.united(face);
    QLinearGradient light(20, 30, 80, 80);
    // QColor scales brightness by a percentage, so the dark coat needs a far larger factor to show
    // any light: 42 becomes about 80 at 190, while the grey goes from 184 to about 206 at 112.
    light.setColorAt(0.0, coat.lighter(variant == 0 ? 190 : 112));
    light.setColorAt(1.0, coat.darker(variant == 0 ? 110 : 135));
    InkShape(p, horse, light, 1.4);
    if (variant == 1) {
        // Dapples of a grey.
        p.save();
        // The clip trims dapples that spill over the edge of the neck. The restore below lifts it
        // again, since the mane reaches beyond the silhouette.
        p.setClipPath(horse);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x6E, 0x6E, 0x72, 90));
        // The remainders scatter the spots without a random generator, so the picture repeats
        // exactly. They fall within x 54 to 84 and y 44 to 90; for i = 3, 41.1 leaves 11.1 and
        // 51.9 leaves 5.9, giving (65.1, 49.9).
        for (int i = 0; i < 16; ++i)
            p.drawEllipse(QPointF(54 + std::fmod(i * 13.7, 30.0), 44 + std::fmod(i * 17.3, 46.0)),
                          2.6, 2.0);
        p.restore();
    }
    // The mane along the neck.
    p.setPen(Qt::NoPen);
    p.setBrush(variant == 0 ? QColor(0x10, 0x0C, 0x0A) : QColor(0x5A, 0x56, 0x52));
    QPainterPath mane;
    mane.moveTo(57, 24);
    mane.cubicTo(70, 30, 80, 44, 86, 62);
    mane.lineTo(82, 64);
    mane.cubicTo(76, 48, 68, 36, 56, 32);
    mane.closeSubpath();
    p.drawPath(mane);
    // Eye, nostril and a red bridle.
    p.setBrush(variant == 0 ? QColor(0xE8, 0xD8, 0xB0) : InkColor);
    p.drawEllipse(QPointF(42, 41), 2.2, 1.8);
    p.setPen(Ink(1.2));
    p.drawPoint(QPointF(20, 60));
    p.setPen(QPen(QColor(0xB0, 0x28, 0x20), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The cheek strap and the lowest strap share the end point (44, 64), so moving one means
    // moving the other.
    p.drawLine(QPointF(52, 30), QPointF(44, 64));
    p.drawLine(QPointF(26, 50), QPointF(50, 46));
    p.drawLine(QPointF(28, 66), QPointF(44, 64));
    p.setPen(QPen(GoldColor, 1.0));
    p.setBrush(GoldColor);
    p.drawEllipse(QPointF(46, 47), 2, 2);
}

void PaintBow(QPainter &p, int, int variant) {
    PaintShadow(p, QPointF(48, 88), 30, 3);
    // The long bow, gripped below its middle, and its string.
    QPainterPath bow;
    bow.moveTo(40, 6);
    bow.cubicTo(60, 22, 62, 70, 40, 90);
    p.setPen(QPen(InkColor, 4.2, Qt::SolidLine, Qt::RoundCap));
    // The curve is open, and a brush would fill the area between the bow and its string.
    p.setBrush(Qt::NoBrush);
    p.drawPath(bow);
    // The same curve is stroked again with a narrower pen. The 4.2 ink line under the 2.6 colour
    // leaves a dark rim of 0.8 on either side.
    p.setPen(QPen(variant == 0 ? QColor(0x6A, 0x2A, 0x1E) : LacquerBlackColor, 2.6, Qt::SolidLine,
                  Qt::RoundCap));
    p.drawPath(bow);
    p.setPen(QPen(QColor(0xF0, 0xE6, 0xC8), 0.8));
    p.drawLine(QPointF(40, 7), QPointF(40, 89));
    // Rattan bindings and the grip.
    p.setPen(QPen(QColor(0xD8, 0xC0, 0x80), 2.2));
    for (double t : {0.12, 0.3, 0.7, 0.86})
        p.drawPoint(bow.pointAtPercent(t));
    p.setPen(QPen(QColor(0xE8, 0xE0, 0xD0), 4.0));
    // The fraction is measured along the curve from its first point, the upper tip, so 0.58 lies a
    // little below the middle. The bindings above are placed in the same way.
    const QPointF grip = bow.pointAtPercent(0.58);
    p.drawLine(grip - QPointF(0, 4), grip + QPointF(0, 4));
    // Arrows: white-feathered, or a quiver of them.
    const int arrows = variant == 0 ? 2 : 4;
    for (int i = 0; i < arrows; ++i) {
        const double x = 62 + i * 5;
        // Every second arrow starts 4 lower, so the feathers do not line up: the tops are at 10,
        // 14, 10, 14.
        const double top = 10 + (i % 2) * 4;
        p.setPen(QPen(QColor(0x9A, 0x7A, 0x4A), 1.4));
        p.drawLine(QPointF(x, top), QPointF(x - 4, 86));
        p.setPen(Ink(0.9));
        p.setBrush(i % 2 ? QColor(0x3A, 0x30, 0x2A) : QColor(0xF4, 0xF2, 0xEA));
        p.drawPolygon(QPolygonF({QPointF(x, top + 2), QPointF(x - 3, top + 12),
                                 QPointF(x - 0.5, top + 16), QPointF(x + 2.5, top + 4)}));
    }
    if (variant == 1) {
        // The quiver is painted after the arrows and hides their lower shafts. With four arrows
        // the ends lie at x 58 to 73 and y 86, inside its 56 to 78 and above its bottom at 88.
        const QRectF quiver(56, 50, 22, 38);
        p.setPen(Ink(1.2));
        p.setBrush(SideLit(quiver, QColor(0x5A, 0x3A, 0x22)));
        p.drawRoundedRect(quiver, 3, 3);
        p.setPen(QPen(GoldColor, 1.4));
        p.drawLine(QPointF(56, 58), QPointF(78, 58));
        p.drawLine(QPointF(56, 80), QPointF(78, 80));
    }
}

void PaintGun(QPainter &p, int category, int variant) {
    // 12 the matchlock, 13 a percussion-cap gun, 14 the short pistol.
    const bool pistol = category == 14;
    PaintShadow(p, QPointF(48, 78), pistol ? 26 : 38, 4);
    p.save();
    AlongDiagonal(p, pistol ? -20 : -30);
    if (pistol)
        p.scale(1.3, 1.3);
    // This is the x of the barrel's end, from which the stock, barrel and bands take their
    // lengths. The barrel starts at -16, so its width is muzzle + 16.
    const double muzzle = pistol ? 24 : 46;
    const QColor wood = variant == 0 ? WoodColor : QColor(0x6A, 0x32, 0x22);
    // Stock: a long fore-end under the barrel and the butt, curved down for a pistol.
    QPainterPath stock;
    // Both kinds share the top edge and the fore-end. Each branch below draws its own butt and has
    // to finish at (-10, 4), where the common underside takes over.
    stock.moveTo(muzzle - 6, -1);
    stock.lineTo(-16, -1.5);
    if (pistol) {
        stock.cubicTo(-22, -2, -26, 2, -30, 12);
        stock.lineTo(-22, 14);
        stock.cubicTo(-20, 8, -16, 5, -10, 4);
    } else {
        stock.lineTo(-30, -2);
        stock.lineTo(-46, 1);
        stock.lineTo(-46, 9);
        stock.lineTo(-32, 5);
        stock.lineTo(-10, 4);
    }
    stock.lineTo(muzzle - 6, 3);
    stock.closeSubpath();
    InkShape(p, stock, SideLit(QRectF(-46, -2, muzzle + 40, 12), wood), 1.1);
    // The barrel, dark iron with brass bands.
    p.setPen(Ink(1.0));
    p.setBrush(SideLit(QRectF(-16, -4, muzzle + 16, 4), IronColor));
    p.drawRect(QRectF(-16, -4.2, muzzle + 16, 3.6));
    p.setBrush(GoldColor);
    // The bands scale with the barrel: at 42 and 20.7 on a long gun, at 20 and 10.8 on the pistol.
    for (double x : {muzzle - 4, muzzle * 0.45})
        p.drawRect(QRectF(x, -4.6, 2.2, 4.4));
    // The lock: a serpentine holding the match, or a hammer over a cap.
    if (category == 12) {
        p.setBrush(GoldColor);
        p.drawRect(QRectF(-14, 0, 10, 3));
        QPainterPath serpentine;
        serpentine.moveTo(-12, 1);
        // The arm ends at (-6, -8), where the match begins and its glowing tip is painted. These
        // three places have to move together.
        serpentine.cubicTo(-16, -4, -12, -9, -6, -8);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(GoldColor.darker(130), 1.8));
        p.drawPath(serpentine);
        p.setPen(QPen(QColor(0x8A, 0x6A, 0x40), 1.2));
        QPainterPath match;
        match.moveTo(-6, -8);
        match.cubicTo(4, -14, -20, -16, -26, -6);
        match.cubicTo(-30, 2, -36, 6, -40, 12);
        p.drawPath(match);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE8, 0x60, 0x20));
        p.drawEllipse(QPointF(-6, -8), 1.4, 1.4);
    } else {
        // Any category other than 12 gets this lock, the pistol included.
        p.setBrush(SteelColor);
        p.drawRect(QRectF(-15, 0, 10, 3));
        QPainterPath hammer;
        hammer.moveTo(-13, 1);
        hammer.lineTo(-15, -6);
        hammer.lineTo(-10, -7);
        hammer.lineTo(-9, -3);
        hammer.closeSubpath();
        InkShape(p, hammer, SteelColor, 0.9);
    }
    // Trigger.
    p.setPen(QPen(GoldColor.darker(130), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(-16, 4), QPointF(-17, 8));
    p.restore();
}

void PaintArmour(QPainter &p, int, int variant) {
    PaintShadow(p, QPointF(48, 88), 30, 4);
    // Shoulder guards behind the cuirass.
    const QColor lacing = variant == 0 ? QColor(0x2C, 0x3E, 0x6E) : QColor(0xA8, 0x2A, 0x22);
    for (int side : {-1, 1}) {
        // The guards mirror each other about x 48, covering 10 to 30 and 66 to 86. The cuirass,
        // painted later, overlaps their inner edges.
        const QRectF guard(side < 0 ? 10 : 66, 20, 20, 34);
        p.setPen(Ink(1.1));
        p.setBrush(LacquerBlackColor);
        p.drawRect(guard);
        p.setPen(QPen(lacing, 2.0));
        // The rows start 4 below the top edge and stop short of the bottom: 24, 30, 36, 42 and 48.
        for (double y = guard.top() + 4; y < guard.bottom(); y += 6)
            p.drawLine(QPointF(guard.left() + 1.5, y), QPointF(guard.right() - 1.5, y));
    }
    QPainterPath cuirass;
    cuirass.moveTo(28, 18);
    cuirass.cubicTo(38, 24, 58, 24, 68, 18);
    cuirass.lineTo(70, 30);
    cuirass.cubicTo(72, 46, 68, 58, 66, 66);
    cuirass.lineTo(30, 66);
    cuirass.cubicTo(28, 58, 24, 46, 26, 30);
    cuirass.closeSubpath();
    if (variant == 0) {
        // The southern-barbarian cuirass: smooth iron with a ridge down the middle.
        InkShape(p, cuirass, SideLit(cuirass.boundingRect(), QColor(0x5A, 0x5E, 0x64)));
        p.setPen(QPen(QColor(0xE0, 0xE4, 0xEA, 180), 1.4));
        p.drawLine(QPointF(48, 24), QPointF(48, 64));
        p.setPen(QPen(GoldColor, 1.6));
        p.drawLine(QPointF(30, 60), QPointF(66, 60));
    } else {
        InkShape(p, cuirass, LacquerBlackColor);
        p.save();
        // The laces are drawn from x 20 to 76, wider than the body, and the clip cuts them to its
        // curved sides.
        p.setClipPath(cuirass);
        p.setPen(QPen(lacing, 2.4));
        for (double y = 30; y < 66; y += 6)
            p.drawLine(QPointF(20, y), QPointF(76, y));
        p.restore();
        p.setPen(QPen(GoldColor, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(48, 44), 5, 5);
    }
    // Tassets hanging below, laced in the same colour.
    for (int i = 0; i < 4; ++i) {
        // Four plates of 11 fill x 26 to 70 without gaps, centred on 48, and hang from y 67, just
        // below the cuirass's edge at 66.
        const QRectF plate(26 + i * 11, 67, 11, 20);
        p.setPen(Ink(1.0));
        p.setBrush(LacquerBlackColor);
        p.drawRect(plate);
        p.setPen(QPen(lacing, 1.8));
        for (double y = plate.top() + 4; y < plate.bottom(); y += 5)
            p.drawLine(QPointF(plate.left() + 1, y), QPointF(plate.right() - 1, y));
    }
}

void PaintHelmet(QPainter &p, int, int variant) {
    PaintShadow(p, QPointF(48, 86), 34, 4);
    // The neck guard flares out in layers below the bowl.
    for (int layer = 3; layer >= 0; --layer) {
        const double w = 26 + layer * 4, y = 56 + layer * 6;
        QPainterPath lame;
        lame.moveTo(48 - w, y + 6);
        lame.cubicTo(48 - w + 4, y - 8, 48 + w - 4, y - 8, 48 + w, y + 6);
        lame.lineTo(48 + w - 2, y + 10);
        lame.cubicTo(48 + w - 8, y, 48 - w + 8, y, 48 - w + 2, y + 10);
        lame.closeSubpath();
        InkShape(p, lame, variant == 0 ? LacquerBlackColor : QColor(0x6A, 0x22, 0x1C), 1.0);
    }
    // The bowl with its riveted ridges.
    QPainterPath bowl;
    bowl.moveTo(24, 60);
    bowl.cubicTo(22, 30, 74, 30, 72, 60);
    bowl.closeSubpath();
    InkShape(p, bowl, SideLit(bowl.boundingRect(), QColor(0x3A, 0x36, 0x34)));
    p.setPen(QPen(QColor(0x9A, 0x96, 0x90), 0.9));
    // Each ridge keeps 0.4 of its distance from the centre line at the top, so the lines draw
    // together towards the crown: the one with its foot at 32 starts at 41.6, and the one at 48 is
    // upright.
    for (double x : {32.0, 40.0, 48.0, 56.0, 64.0})
        p.drawLine(QPointF(48 + (x - 48) * 0.4, 38), QPointF(x, 59));
    p.setPen(Ink(1.0));
    p.setBrush(GoldColor);
    p.drawEllipse(QPointF(48, 37), 3, 2);
    // Turn-backs at the sides, gilt edged.
    for (int side : {-1, 1}) {
        QPainterPath back;
        back.moveTo(48 + side * 22, 58);
        back.lineTo(48 + side * 32, 52);
        back.lineTo(48 + side * 30, 64);
        back.closeSubpath();
        p.setPen(QPen(GoldColor, 1.2));
        p.setBrush(variant == 0 ? LacquerBlackColor : QColor(0x6A, 0x22, 0x1C));
        p.drawPath(back);
    }
    // The crest: a crescent moon, or two tall horns.
    p.setPen(Ink(1.0));
    // One gradient spans the whole crest in canvas coordinates, so both horns are lit as a single
    // piece, the left one paler than the right.
    QLinearGradient gold(QPointF(20, 4), QPointF(76, 44));
    gold.setColorAt(0.0, GoldPale);
    gold.setColorAt(1.0, GoldColor.darker(120));
    p.setBrush(gold);
    if (variant == 0) {
        QPainterPath moon;
        // Both curves join the same two tips. The lower sinks to y 42.5 in the middle and the
        // upper to 35, which leaves a crescent 7.5 thick there.
        moon.moveTo(14, 20);
        moon.cubicTo(28, 50, 68, 50, 82, 20);
        moon.cubicTo(66, 40, 30, 40, 14, 20);
        moon.closeSubpath();
        p.drawPath(moon);
    } else {
        for (int side : {-1, 1}) {
            QPainterPath horn;
            horn.moveTo(48 + side * 4, 44);
            horn.cubicTo(48 + side * 18, 40, 48 + side * 26, 24, 48 + side * 22, 6);
            horn.cubicTo(48 + side * 20, 22, 48 + side * 14, 34, 48 + side * 3, 38);
            horn.closeSubpath();
            p.drawPath(horn);
        }
    }
    // The boss is painted last, with the crest's gold still set, and covers the place where the
    // crest meets the bowl.
    p.drawEllipse(QPointF(48, 44), 4, 3);
}

void PaintCannon(QPainter &p, int, int variant) {
    PaintShadow(p, QPointF(48, 84), 38, 4);
    // A bronze or iron barrel on a wooden carriage with two wheels.
    const QColor metal = variant == 0 ? QColor(0x9A, 0x74, 0x3A) : IronColor;
    p.save();
    p.translate(48, 52);
    // The barrel is drawn level about its own origin and tilted here, so the muzzle at x 38 points
    // up to the right.
    p.rotate(-14);
    QPainterPath barrel;
    barrel.moveTo(-34, -9);
    barrel.lineTo(38, -6);
    barrel.lineTo(38, 6);
    barrel.lineTo(-34, 9);
    // The curve bulges to x -40 and rounds off the breech, in agreement with the left edge of the
    // lighting rectangle below.
    barrel.cubicTo(-42, 9, -42, -9, -34, -9);
    InkShape(p, barrel, SideLit(QRectF(-40, -9, 78, 18), metal), 1.2);
    p.setPen(QPen(metal.darker(150), 2.0));
    for (double x : {-22.0, 8.0, 34.0})
        p.drawLine(QPointF(x, -8), QPointF(x, 8));
    p.setPen(Ink(1.0));
    p.setBrush(InkColor);
    p.drawEllipse(QPointF(38, 0), 2, 5);
    // The tilt ends here, because the carriage and wheels are given in plain canvas coordinates.
    // Painted after the barrel, they stand in front of it.
    p.restore();
    QPainterPath carriage;
    carriage.moveTo(14, 62);
    carriage.lineTo(72, 60);
    carriage.lineTo(72, 70);
    carriage.lineTo(18, 74);
    carriage.closeSubpath();
    InkShape(p, carriage, SideLit(carriage.boundingRect(), WoodColor), 1.1);
    for (const QPointF c : {QPointF(30, 74), QPointF(62, 72)}) {
        p.setPen(Ink(1.4));
        p.setBrush(WoodColor.darker(120));
        p.drawEllipse(c, 10, 10);
        p.setPen(QPen(WoodColor.lighter(130), 1.2));
        for (int spoke = 0; spoke < 6; ++spoke) {
            // Six spokes lie 60 degrees apart. Spoke 1 ends at about (4, 6.93) from the hub; the
            // length of 8 stays inside the wheel's radius of 10, and the gold hub covers the point
            // where they meet.
            const double a = spoke * 3.14159265 / 3;
            p.drawLine(c, c + QPointF(std::cos(a) * 8, std::sin(a) * 8));
        }
        p.setPen(Ink(1.0));
        p.setBrush(GoldColor);
        p.drawEllipse(c, 2.4, 2.4);
    }
}

} // namespace treasure::demo
