#pragma once

#include <QTableView>

namespace treasure::ui {

// The treasure list's view: rows are what the keys move through. Up and Down,
// Page Up and Page Down, Home and End go from treasure to treasure (Home and End to
// the first and the last), always in the first column, so the list never scrolls
// sideways; Left and Right have nothing to do. While no row is highlighted, the
// first key highlights the current row (the first, when focus alone made it current).
class TreasureListView : public QTableView {
    Q_OBJECT
public:
    explicit TreasureListView(QWidget *parent = nullptr);

    // Scrolls `index` into view now, also right after its row was inserted.
    void reveal(const QModelIndex &index);

protected:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = {}) override;
    void reset() override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void updateGeometries() override;
    void keyPressEvent(QKeyEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    bool m_rowsCame = false; // rows inserted since the scroll range was laid out
};

} // namespace treasure::ui
