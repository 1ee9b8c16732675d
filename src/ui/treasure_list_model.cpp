#include "ui/treasure_list_model.h"

#include "data/value_tables.h"
#include "ui/editor_session.h"
#include "ui/gbk_qt.h"

#include <algorithm>

namespace treasure::ui {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString CaptionOrNumberText(ValueGroup group, std::int32_t value) {
    return QString::fromStdString(CaptionOrNumber(group, value));
}

} // namespace

TreasureListModel::TreasureListModel(EditorSession &session, QObject *parent)
    : QAbstractTableModel(parent), m_session(session) {}

int TreasureListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_records.size());
}

int TreasureListModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TreasureListModel::data(const QModelIndex &index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= int(m_cells.size()))
        return {};
    return m_cells[std::size_t(index.row())][std::size_t(index.column())];
}

QVariant TreasureListModel::headerData(int, Qt::Orientation, int role) const {
    if (role == Qt::DisplayRole)
        return QString();
    return {};
}

void TreasureListModel::reload() {
    beginResetModel();
    m_records = m_session.table.usedIndexes();
    m_cells.assign(m_records.size(), {});
    for (std::size_t row = 0; row < m_records.size(); ++row) {
        const TreasureRecord &record = m_session.table.records[std::size_t(m_records[row])];
        auto &cells = m_cells[row];
        cells[1] = FromUtf8(EnabledCaption(record.Enabled()));
        cells[2] = StoredToQString(*m_session.tables, m_session.edition, record.Name());
        cells[3] = CaptionOrNumberText(ValueGroup::Category, record.Category());
        cells[4] = CaptionOrNumberText(ValueGroup::Grade, record.Grade());
        cells[5] = CaptionOrNumberText(ValueGroup::Origin, record.Origin());
        cells[6] = CaptionOrNumberText(ValueGroup::Tactic, record.Tactic());
    }
    endResetModel();
}

int TreasureListModel::recordIndex(int row) const {
    if (row < 0 || row >= int(m_records.size()))
        return -1;
    return m_records[std::size_t(row)];
}

int TreasureListModel::rowOfRecord(int index) const {
    const auto found = std::find(m_records.begin(), m_records.end(), index);
    return found == m_records.end() ? -1 : int(found - m_records.begin());
}

} // namespace treasure::ui
