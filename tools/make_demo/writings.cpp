// Books of every subject: a stitched volume or a handscroll, its cover in the
// subject's colour and marked with the subject's emblem.

#include "painters.h"
#include "picture_kit.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace treasure::demo {

namespace {

struct Subject {
    int category;
    QColor cover;
};

// Indigo, persimmon, moss, plum and the other dyes of book covers.
constexpr int SubjectCount = 13;
const Subject Subjects[SubjectCount] = {
    {17, QColor(0x2A, 0x3A, 0x6A)}, {18, QColor(0x8A, 0x5A, 0x2A)}, {19, QColor(0x4A, 0x5E, 0x34)},
    {20, QColor(0x3A, 0x3A, 0x3E)}, {21, QColor(0x2E, 0x2A, 0x3A)}, {23, QColor(0x24, 0x4E, 0x6A)},
    {24, QColor(0x7A, 0x4A, 0x32)}, {25, QColor(0x6A, 0x6E, 0x2E)}, {26, QColor(0x9A, 0x6A, 0x1E)},
    {27, QColor(0x5A, 0x2E, 0x5A)}, {28, QColor(0x7A, 0x1E, 0x1E)}, {29, QColor(0x3A, 0x4A, 0x5A)},
    {30, QColor(0x4E, 0x6A, 0x5A)},
};

QColor CoverFor(int category) {
    for (const Subject &s : Subjects)
        if (s.category == category)
            return s.cover;
    return Subjects[0].cover;
}

// The subject's emblem, in gold, centred on `c` within about 8 units.
void Emblem(QPainter &p, int category, QPointF c) {
    p.save();
    p.translate(c);
    p.setPen(QPen(GoldPale, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (category) {
    case 17: // swordsmanship: a sword
        p.drawLine(QPointF(-6, 6), QPointF(6, -6));
        p.drawLine(QPointF(-6, 2), QPointF(-2, 6));
        break;
    case 18: // horsemanship: a horseshoe
        p.drawArc(QRectF(-6, -6, 12, 12), -30 * 16, 240 * 16);
        break;
    case 19: // archery: an arrow
        p.drawLine(QPointF(-7, 7), QPointF(7, -7));
        p.drawLine(QPointF(7, -7), QPointF(2, -6));
        p.drawLine(QPointF(7, -7), QPointF(6, -2));
        break;
    case 20: // gunnery: a ball and its flash
        p.setBrush(GoldPale);
        p.drawEllipse(QPointF(-2, 2), 4, 4);
        p.drawLine(QPointF(3, -3), QPointF(7, -7));
        p.drawLine(QPointF(4, 0), QPointF(8, 0));
        p.drawLine(QPointF(0, -4), QPointF(0, -8));
        break;
    case 21: // the ninja's art: a four-pointed star
        p.setBrush(GoldPale);
        p.drawPolygon(QPolygonF({QPointF(0, -8), QPointF(2, -2), QPointF(8, 0), QPointF(2, 2),
                                 QPointF(0, 8), QPointF(-2, 2), QPointF(-8, 0), QPointF(-2, -2)}));
        break;
    case 23: // the navy: a wave
        p.drawArc(QRectF(-8, -4, 10, 10), 0, 180 * 16);
        p.drawArc(QRectF(-2, -4, 10, 10), 0, 180 * 16);
        p.drawLine(QPointF(-8, 5), QPointF(8, 5));
        break;
    case 24: // building: a roof
        p.drawPolyline(QPolygonF({QPointF(-8, 0), QPointF(0, -7), QPointF(8, 0)}));
        p.drawRect(QRectF(-5, 0, 10, 7));
        break;
    case 25: // farming: an ear of rice
        p.drawLine(QPointF(0, 8), QPointF(2, -6));
        for (int i = 0; i < 3; ++i) {
            p.drawEllipse(QPointF(-2.5, 2 - i * 4), 1.8, 1.2);
            p.drawEllipse(QPointF(4, 3 - i * 4), 1.8, 1.2);
        }
        break;
    case 26: // trade: a coin with its square hole
        p.drawEllipse(QPointF(0, 0), 7, 7);
        p.drawRect(QRectF(-2.5, -2.5, 5, 5));
        break;
    case 27: // learning: the globe the missionaries brought
        p.drawEllipse(QPointF(0, 0), 7, 7);
        p.drawEllipse(QRectF(-3.5, -7, 7, 14));
        p.drawLine(QPointF(-7, 0), QPointF(7, 0));
        break;
    case 28: // strategy: a commander's war fan
        p.setBrush(GoldPale);
        p.drawEllipse(QPointF(0, -2), 6, 6);
        p.drawLine(QPointF(0, 4), QPointF(0, 9));
        break;
    case 29: // chronicles: a banner
        p.drawLine(QPointF(-5, 8), QPointF(-5, -8));
        p.setBrush(GoldPale);
        p.drawRect(QRectF(-5, -8, 10, 6));
        break;
    default: // medicine: a gourd
        p.drawEllipse(QPointF(0, 3), 5, 5);
        p.drawEllipse(QPointF(0, -5), 3, 3);
        break;
    }
    p.restore();
}

// Brush strokes standing for the title, too small to read.
void TitleStrokes(QPainter &p, QRectF slip) {
    p.setPen(QPen(InkColor, 1.2, Qt::SolidLine, Qt::RoundCap));
    for (double y = slip.top() + 3; y < slip.bottom() - 3; y += 5) {
        const double indent = std::fmod(y * 1.7, 2.0);
        p.drawLine(QPointF(slip.center().x() - 2 + indent, y),
                   QPointF(slip.center().x() + 2, y + 2));
    }
}

void StitchedBook(QPainter &p, int category) {
    const QColor cover = CoverFor(category);
    PaintShadow(p, QPointF(50, 84), 34, 5);
    // A second volume under the first, a little turned.
    p.save();
    p.translate(50, 50);
    p.rotate(8);
    p.setPen(Ink(1.1));
    p.setBrush(QColor(0xF0, 0xE8, 0xD4));
    p.drawRect(QRectF(-28, -34, 58, 72));
    p.setBrush(cover.darker(125));
    p.drawRect(QRectF(-29, -36, 58, 72));
    p.restore();
    const QRectF book(18, 12, 56, 72);
    p.setPen(Ink(1.3));
    p.setBrush(SideLit(book, cover));
    p.drawRect(book);
    // Japanese books are sewn on the right edge through four holes.
    p.setPen(QPen(QColor(0xE8, 0xE0, 0xC8), 1.2));
    const double seam = book.right() - 6;
    p.drawLine(QPointF(seam, book.top()), QPointF(seam, book.bottom()));
    for (int i = 0; i < 4; ++i) {
        const double y = book.top() + 10 + i * 17;
        p.drawLine(QPointF(seam, y), QPointF(book.right(), y));
    }
    const QRectF slip(book.left() + 6, book.top() + 6, 12, 40);
    p.setPen(Ink(0.9));
    p.setBrush(QColor(0xF6, 0xF0, 0xE0));
    p.drawRect(slip);
    TitleStrokes(p, slip);
    Emblem(p, category, QPointF(book.left() + 32, book.bottom() - 14));
}

void Handscroll(QPainter &p, int category) {
    const QColor cover = CoverFor(category);
    PaintShadow(p, QPointF(48, 78), 40, 5);
    // Unrolled paper to the right with a few lines of writing, the roll at the left.
    const QRectF paper(30, 34, 58, 36);
    p.setPen(Ink(1.1));
    p.setBrush(QColor(0xF4, 0xEC, 0xD6));
    p.drawRect(paper);
    p.setPen(QPen(InkColor, 1.1, Qt::SolidLine, Qt::RoundCap));
    for (double x = paper.right() - 6; x > paper.left() + 20; x -= 6)
        p.drawLine(QPointF(x, paper.top() + 5),
                   QPointF(x, paper.top() + 14 + std::fmod(x * 2.3, 14.0)));
    p.save();
    p.translate(paper.left() + 10, paper.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(cover);
    p.drawEllipse(QPointF(0, 0), 8, 8);
    Emblem(p, category, QPointF(0, 0));
    p.restore();
    const QRectF roll(10, 30, 20, 44);
    p.setPen(Ink(1.2));
    p.setBrush(SideLit(roll, cover));
    p.drawRoundedRect(roll, 8, 4);
    p.setBrush(GoldColor);
    p.drawRect(QRectF(16, 26, 8, 4));
    p.drawRect(QRectF(16, 74, 8, 4));
    // The cord that ties it.
    p.setPen(QPen(GoldPale, 1.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath cord;
    cord.moveTo(20, 52);
    cord.cubicTo(6, 60, 14, 76, 8, 86);
    p.drawPath(cord);
}

} // namespace

void PaintBook(QPainter &p, int category, int variant) {
    if (variant == 0)
        StitchedBook(p, category);
    else
        Handscroll(p, category);
}

} // namespace treasure::demo
