#include "ui/thumbnail_view.h"

#include <QScrollBar>
#include <algorithm>

namespace treasure::ui {

ThumbnailView::ThumbnailView(QSize cell, QPoint origin, QWidget *parent) : QListView(parent) {
    setObjectName(QStringLiteral("thumbnailView"));
    // List mode with wrapping is an icon grid whose layout is one position per tile;
    // icon mode would keep a rectangle per tile in a tree for moving them about.
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setMovement(QListView::Static);
    setResizeMode(QListView::Fixed);
    setGridSize(cell);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setSingleStep(cell.height() / 4);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    // The chooser's own colour shows between the tiles.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setViewportMargins(origin.x(), origin.y(), 0, 0);
}

void ThumbnailView::setLeastScrollMaximum(int maximum) {
    m_leastScrollMaximum = maximum;
    updateGeometries();
}

void ThumbnailView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                const QList<int> &roles) {
    // QListView's list mode would lay every tile out again for any change; the tiles'
    // sizes never change, so painting the changed ones again is all there is to do.
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void ThumbnailView::updateGeometries() {
    QListView::updateGeometries();
    QScrollBar *bar = verticalScrollBar();
    if (m_leastScrollMaximum > bar->maximum())
        bar->setMaximum(m_leastScrollMaximum);
}

} // namespace treasure::ui
