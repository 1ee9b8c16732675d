#pragma once

#include <QAbstractItemDelegate>
#include <QSize>

namespace treasure::ui {

// Paints a chooser tile as the design's picture surface: a one-pixel flat frame
// around the picture at its size on the system's window colour (an empty tile at the
// design's size), the frame doubled in the highlight colour on the treasure's current
// picture, a dashed mark inside the edge of the tile looked at (the view's current
// one). Over the picture it adds the picture's number, bottom left, and, top right, a
// mark when a treasure uses it. The tile lies at `offset` in its cell of `cell`.
class ThumbnailDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    ThumbnailDelegate(QSize cell, QPoint offset, QSize emptyTile, QObject *parent = nullptr);

    // Where the tile of a cell at `cell` lies, for a picture of `picture` (none: null).
    QRect tileRect(const QRect &cell, QSize picture) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QSize m_cell;
    QPoint m_offset;
    QSize m_emptyTile;
};

} // namespace treasure::ui
