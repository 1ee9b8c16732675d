#include "ui/treasure_filter_model.h"

#include "text/typed_text_converter.h"
#include "ui/treasure_list_model.h"

namespace treasure::ui {

namespace {

// `text` as typing it into a name would store it in `edition`, form by form.
QString InEditionForms(Edition edition, const QString &text) {
    const std::u32string typed = text.toStdU32String();
    const std::vector<std::u32string> forms = text::TypedTextConverter::For(edition).convert(
        typed, std::vector<bool>(typed.size(), true));
    std::u32string converted;
    for (const std::u32string &form : forms)
        converted += form.substr(0, 1);
    return QString::fromStdU32String(converted);
}

} // namespace

TreasureFilterModel::TreasureFilterModel(Edition edition, QObject *parent)
    : QSortFilterProxyModel(parent), m_edition(edition) {}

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
    m_editionText = InEditionForms(m_edition, m_text);
    if (m_editionText == m_text)
        m_editionText.clear();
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
    return text.contains(m_text, Qt::CaseInsensitive) ||
           (!m_editionText.isEmpty() && text.contains(m_editionText, Qt::CaseInsensitive));
}

} // namespace treasure::ui
