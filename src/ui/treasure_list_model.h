#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <vector>

namespace treasure::ui {

struct EditorSession;

// The treasure list `MSFLX` over the table: one row per listed record, scattered ones
// included, so a row maps to its record through `recordIndex`, never by arithmetic.
// Columns: 0 empty (hidden), 1 enabled, 2 name, 3 category, 4 grade, 5 origin,
// 6 tactic, 7 empty. The header row has no text.
class TreasureListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 8;

    explicit TreasureListModel(EditorSession &session, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Rebuilds every row from the table.
    void reload();

    int recordIndex(int row) const;   // -1 outside the list
    int rowOfRecord(int index) const; // -1 when the record is not listed

private:
    EditorSession &m_session;
    std::vector<int> m_records;
    std::vector<std::array<QString, ColumnCount>> m_cells; // converted once per reload
};

} // namespace treasure::ui
