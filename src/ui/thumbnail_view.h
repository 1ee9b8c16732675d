#pragma once

#include <QListView>

namespace treasure::ui {

// The chooser's grid: a list view that lays its tiles out left to right in rows of
// cells of `cell`, the first at `origin` in the view, and scrolls by pixels. Its
// tiles never change size, so a tile that changes (decoded, marked, used) is only
// painted again, never laid out again, and the layout costs the same for any number
// of tiles (a list of flow positions; no per-item geometry as icon mode keeps).
// It takes no focus: the chooser holds it and gives the keys their meaning.
class ThumbnailView : public QListView {
    Q_OBJECT
public:
    ThumbnailView(QSize cell, QPoint origin, QWidget *parent);

    // The vertical scroll bar goes at least this far, past the last row if need be, so
    // that the chooser can shift the grid's content by a band it docks above it and
    // keep every tile where it was on the screen. 0: as far as the rows go.
    void setLeastScrollMaximum(int maximum);

protected:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles) override;
    void updateGeometries() override;

private:
    int m_leastScrollMaximum = 0;
};

} // namespace treasure::ui
