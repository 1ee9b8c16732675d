#include "ui/thumbnail_delegate.h"

#include "ui/picture_box.h"
#include "ui/thumbnail_model.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace treasure::ui {

namespace {

// The number is small and sits on a dark band, so it reads on any picture.
constexpr int NumberPixels = 11;
constexpr QColor NumberBand(0, 0, 0, 170);
constexpr QColor NumberText(255, 255, 255);
// The "used" mark: a green disc with a white tick, in a white ring that shows on dark
// and light pictures alike.
constexpr int MarkSide = 14;
constexpr QColor MarkFill(32, 150, 60);
constexpr QColor MarkLine(255, 255, 255);
// Both stay inside the frames and the dashed mark, which take the tile's outer 5 pixels.
constexpr int Inset = 5;

void PaintNumber(QPainter &painter, const QRect &room, const QString &number, const QFont &base) {
    QFont font = base;
    font.setPixelSize(NumberPixels);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const QRect band(room.left(), room.bottom() - metrics.height() + 1,
                     metrics.horizontalAdvance(number) + 6, metrics.height());
    painter.fillRect(band, NumberBand);
    painter.setFont(font);
    painter.setPen(NumberText);
    painter.drawText(band, Qt::AlignCenter, number);
}

void PaintUsedMark(QPainter &painter, const QRect &room) {
    const QRectF disc(room.right() + 1 - MarkSide, room.top(), MarkSide, MarkSide);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(MarkLine, 1.5));
    painter.setBrush(MarkFill);
    painter.drawEllipse(disc);
    QPainterPath tick;
    tick.moveTo(disc.left() + 3.5, disc.center().y());
    tick.lineTo(disc.left() + 6, disc.bottom() - 4);
    tick.lineTo(disc.right() - 3.5, disc.top() + 4);
    painter.setPen(QPen(MarkLine, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
    painter.restore();
}

} // namespace

ThumbnailDelegate::ThumbnailDelegate(QSize cell, QPoint offset, QSize emptyTile, QObject *parent)
    : QAbstractItemDelegate(parent), m_cell(cell), m_offset(offset), m_emptyTile(emptyTile) {}

QRect ThumbnailDelegate::tileRect(const QRect &cell, QSize picture) const {
    const QSize size = picture.isEmpty() ? m_emptyTile : picture + QSize(2, 2);
    return QRect(cell.topLeft() + m_offset, size);
}

void ThumbnailDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const {
    const QImage image = index.data(Qt::DecorationRole).value<QImage>();
    const QRect tile = tileRect(option.rect, image.size());
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const bool looked = view && view->currentIndex() == index;
    // The system colour for window backgrounds, whatever the chooser shows around it.
    PaintPictureSurface(*painter, tile, image, option.palette,
                        QGuiApplication::palette().color(QPalette::Window),
                        index.data(ThumbnailModel::MarkedRole).toBool(), looked);
    if (image.isNull())
        return;
    const QRect room = tile.adjusted(Inset, Inset, -Inset, -Inset);
    PaintNumber(*painter, room, index.data(Qt::DisplayRole).toString(), option.font);
    if (index.data(ThumbnailModel::UsedRole).toBool())
        PaintUsedMark(*painter, room);
}

QSize ThumbnailDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const {
    return m_cell;
}

} // namespace treasure::ui
