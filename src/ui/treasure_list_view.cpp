#include "ui/treasure_list_view.h"

#include "ui/treasure_list_model.h"

#include <QAbstractProxyModel>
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
    // Qt's scrollTo paints the cell again, also where it is in view already (the row
    // highlighted again after an edit of its treasure).
    if (!viewport()->rect().contains(visualRect(index)))
        scrollTo(index);
}

// A refresh of the list model announces its whole row; the view paints again only the
// cells whose text it changed, each run of them announced to the table as a change of
// its own (so that what else the table does with a change, such as telling a screen
// reader, is done for them).
void TreasureListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                   const QList<int> &roles) {
    const auto *proxy = qobject_cast<const QAbstractProxyModel *>(model());
    const auto *list =
        qobject_cast<const TreasureListModel *>(proxy ? proxy->sourceModel() : model());
    if (!list || topLeft.row() != bottomRight.row() || topLeft.parent().isValid()) {
        QTableView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    const int row = proxy ? proxy->mapToSource(topLeft).row() : topLeft.row();
    const TreasureListModel::Columns changed = list->refreshedColumns(row);
    for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
        if (!changed.test(std::size_t(column)))
            continue;
        const int first = column;
        while (column < bottomRight.column() && changed.test(std::size_t(column) + 1))
            ++column;
        QTableView::dataChanged(topLeft.siblingAtColumn(first), topLeft.siblingAtColumn(column),
                                roles);
    }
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
