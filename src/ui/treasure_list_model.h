#pragma once

#include "data/treasure_record.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <array>
#include <bitset>
#include <vector>

namespace treasure {
class TreasureDocument;
}

namespace treasure::ui {

// The treasure list over the document's table: one row per listed record, scattered
// ones included, in record order. It follows the document by itself: a changed
// record changes its row, a table read anew every row. A row reaches its record through
// `recordIndex` or the RecordIndexRole of any of its cells, never by arithmetic. The texts are
// converted once, when a row is built, not on every paint.
class TreasureListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Number, Enabled, Name, Category, Grade, Origin, Tactic, ColumnCount };
    // The record index (an int) behind every cell of a row.
    static constexpr int RecordIndexRole = Qt::UserRole + 1;
    // The record's biography as text (any cell of its row), for the filter: the list
    // has no column for it.
    static constexpr int BiographyRole = Qt::UserRole + 2;

    explicit TreasureListModel(const TreasureDocument &document, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Rebuilds every row from the table, for when the whole table changes (a load).
    void reload();
    // Brings the row of one record up to date after an add, a modify or their undo: a
    // record already listed changes in place, a newly listed one gets a row of its
    // own, one no longer listed loses its row.
    void refreshRecord(int index);

    // Every text a column's cells can show, the widest of its kind among them: the
    // captions of its values and the number shown for a value without one; for the
    // name, a name as wide as the field holds.
    static QStringList CellTexts(Column column);

    int recordIndex(int row) const;   // -1 outside the list
    int rowOfRecord(int index) const; // -1 when the record is not listed

    // The columns whose text the latest refresh of `row` changed: a refresh announces
    // its whole row (dataChanged from the first column to the last), and the view
    // paints again only these. Every column for a row no refresh changed since it was
    // built.
    using Columns = std::bitset<ColumnCount>;
    Columns refreshedColumns(int row) const;

private:
    struct Row {
        int record = -1;
        std::array<QString, ColumnCount> cells;
        QString biography;
        TreasureRecord stored; // what the row was built from
    };

    // A row for record `index`; texts whose bytes are those of `previous` (the row as it
    // was) are taken from it rather than converted again.
    Row buildRow(int index, const Row *previous = nullptr) const;

    const TreasureDocument &m_document;
    std::vector<Row> m_rows;    // ascending by record
    int m_refreshedRecord = -1; // the record the latest refresh changed in place
    Columns m_refreshedColumns;
};

} // namespace treasure::ui
