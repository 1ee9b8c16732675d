#include "ui/treasure_list_view.h"

namespace treasure::ui {

TreasureListView::TreasureListView(QWidget *parent) : QTableView(parent) {}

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
