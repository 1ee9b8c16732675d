#include "ui/treasure_filter_model.h"

#include "text/search_folding.h"
#include "ui/treasure_list_model.h"

namespace treasure::ui {

TreasureFilterModel::TreasureFilterModel(QObject *parent) : QSortFilterProxyModel(parent) {}

void TreasureFilterModel::setSourceModel(QAbstractItemModel *source) {
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    QSortFilterProxyModel::setSourceModel(source);
    // Without a sort order the proxy appends an inserted row; mapped afresh, an added
    // treasure takes its place in record order. The selection is kept through it.
    if (source)
        connect(source, &QAbstractItemModel::rowsInserted, this, [this] { invalidate(); });
}

void TreasureFilterModel::setFilterText(const QString &text) {
    const QString trimmed = text.trimmed();
    if (trimmed == m_text)
        return;
    m_text = trimmed;
    m_folded = text::FoldedForSearch(m_text.toStdU32String());
    invalidateFilter();
}

bool TreasureFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const {
    if (m_text.isEmpty())
        return true;
    // Not the number column: "1" would find every tenth treasure.
    for (const int column :
         {TreasureListModel::Enabled, TreasureListModel::Name, TreasureListModel::Category,
          TreasureListModel::Grade, TreasureListModel::Origin, TreasureListModel::Tactic}) {
        const QModelIndex cell = sourceModel()->index(sourceRow, column, sourceParent);
        if (holds(cell.data().toString()))
            return true;
    }
    const QModelIndex row = sourceModel()->index(sourceRow, TreasureListModel::Name, sourceParent);
    return holds(row.data(TreasureListModel::BiographyRole).toString());
}

bool TreasureFilterModel::holds(const QString &text) const {
    return text::FoldedForSearch(text.toStdU32String()).find(m_folded) != std::u32string::npos;
}

} // namespace treasure::ui
