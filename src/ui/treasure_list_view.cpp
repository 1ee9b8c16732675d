#include "ui/treasure_list_view.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace treasure::ui {

namespace {

// The column header. Held at one height (the panel fixes it), it needs no measuring:
// Qt's header measures every caption for its size hint, in bold (the font of a
// highlighted section), only for the table to cut the result to that height, and so
// loads a font that is never drawn.
class ColumnHeader final : public QHeaderView {
public:
    explicit ColumnHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}

    QSize sizeHint() const override {
        if (minimumHeight() != maximumHeight())
            return QHeaderView::sizeHint();
        return {length(), maximumHeight()};
    }
};

} // namespace

TreasureListView::TreasureListView(QWidget *parent) : QTableView(parent) {
    setHorizontalHeader(new ColumnHeader(this));
}

void TreasureListView::reveal(const QModelIndex &index) {
    // A row just inserted is beyond the scroll range until the delayed layout runs;
    // without one, the range stands and laying it out again (the headers measured
    // anew) is the most of what a highlight costs.
    if (m_rowsCame)
        updateGeometries();
    scrollTo(index);
}

void TreasureListView::reset() {
    m_rowsCame = true;
    QTableView::reset();
}

void TreasureListView::rowsInserted(const QModelIndex &parent, int start, int end) {
    m_rowsCame = true;
    QTableView::rowsInserted(parent, start, end);
}

void TreasureListView::updateGeometries() {
    QTableView::updateGeometries();
    m_rowsCame = false;
}

void TreasureListView::keyPressEvent(QKeyEvent *event) {
    // Focus alone makes the first row current without highlighting it: while no row
    // is highlighted, the first move highlights the current row rather than the next.
    const QModelIndex current = currentIndex();
    const bool move = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                      event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    if (move && event->modifiers() == Qt::NoModifier && current.isValid() &&
        !selectionModel()->isSelected(current)) {
        selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex TreasureListView::moveCursor(CursorAction cursorAction,
                                         Qt::KeyboardModifiers modifiers) {
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    if (rows == 0)
        return {};
    const QModelIndex current = currentIndex();
    int row = current.isValid() ? current.row() : -1;
    switch (cursorAction) {
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = rows - 1;
        break;
    case MoveLeft:
    case MoveRight:
    case MovePrevious:
    case MoveNext:
        if (row < 0)
            row = 0;
        break;
    default:
        // Up, Down and the pages as the table moves them; only the column is ours.
        row = QTableView::moveCursor(cursorAction, modifiers).row();
        if (row < 0)
            row = current.isValid() ? current.row() : 0;
        break;
    }
    return model()->index(row, 0, rootIndex());
}

} // namespace treasure::ui
