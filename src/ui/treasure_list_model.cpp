/*
 * Turns the document's listed records into rows of ready-made text and keeps those rows in step
 * with it. A full reload rebuilds them all, while a change to one record becomes a removed row, a
 * row updated in place or an inserted row, each announced as Qt's model protocol requires. An
 * update in place also notes which columns got new text, and the list view reads that back while
 * the change signal is being delivered. The rows stay ascending by record index, which the search
 * for a changed record's place depends on.
 */
#include "ui/treasure_list_model.h"

#include "data/value_tables.h"
#include "document/treasure_document.h"
#include "ui/enabled_caption.h"
#include "ui/gbk_qt.h"

#include <QCoreApplication>
#include <algorithm>

namespace treasure::ui {

namespace {

QString CaptionOrNumberText(ValueGroup group, std::int32_t value) {
    return QString::fromStdString(CaptionOrNumber(group, value));
}

// The captions of the editors each column mirrors, so that a column reads as the
// control that changes it. Built when asked, so that they are in the language chosen.
std::array<QString, TreasureListModel::ColumnCount> HeaderCaptions() {
    return {
        QStringLiteral("No."),
        QCoreApplication::translate("treasure::ui::TreasureListModel", "启用"),
        QCoreApplication::translate("treasure::ui::TreasureListModel", "名"),
        QCoreApplication::translate("treasure::ui::TreasureListModel", "種類"),
        QCoreApplication::translate("treasure::ui::TreasureListModel", "等级"),
        QCoreApplication::translate("treasure::ui::TreasureListModel", "產地"),
        QCoreApplication::translate("treasure::ui::TreasureListModel", "戰法"),
    };
}

} // namespace

// The document is kept by reference and read again at each rebuild, so it must outlive the model's
// use of it. The closing reload fills the first rows, since the connections only bring later
// changes.
TreasureListModel::TreasureListModel(const TreasureDocument &document, QObject *parent)
    : QAbstractTableModel(parent), m_document(document) {
    connect(&document, &TreasureDocument::recordChanged, this, &TreasureListModel::refreshRecord);
    connect(&document, &TreasureDocument::reloaded, this, &TreasureListModel::reload);
    reload();
}

// The table is flat: a valid parent is a cell, and cells have no children.
int TreasureListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TreasureListModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TreasureListModel::data(const QModelIndex &index, int role) const {
    // Past this check the row and column are in range, so the indexing below needs no test of its
    // own.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = m_rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return row.cells[std::size_t(index.column())];
    case RecordIndexRole:
        return row.record;
    case BiographyRole:
        return row.biography;
    case Qt::TextAlignmentRole:
        if (index.column() == Number)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant TreasureListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return {};
    return HeaderCaptions()[std::size_t(section)];
}

// Texts are reused by comparing stored bytes, not converted text. That holds only while the tables
// and edition are those the previous row was converted with; reload passes no previous row, so it
// converts everything.
TreasureListModel::Row TreasureListModel::buildRow(int index, const Row *previous) const {
    const TreasureRecord &record = m_document.table().records[std::size_t(index)];
    Row row;
    row.record = index;
    row.stored = record;
    auto &cells = row.cells;
    // The number the command-line tool gives the record too.
    cells[Number] = QString::number(index);
    cells[Enabled] = EnabledCaptionText(record.Enabled());
    cells[Name] = previous && previous->stored.Name() == record.Name()
                      ? previous->cells[Name]
                      : StoredToQString(m_document.tables(), m_document.edition(), record.Name());
    cells[Category] = CaptionOrNumberText(ValueGroup::Category, record.Category());
    cells[Grade] = CaptionOrNumberText(ValueGroup::Grade, record.Grade());
    cells[Origin] = CaptionOrNumberText(ValueGroup::Origin, record.Origin());
    cells[Tactic] = CaptionOrNumberText(ValueGroup::Tactic, record.Tactic());
    row.biography =
        previous && previous->stored.Biography() == record.Biography()
            ? previous->biography
            : StoredToQString(m_document.tables(), m_document.edition(), record.Biography());
    return row;
}

void TreasureListModel::reload() {
    // Forgotten before the rows change, so that each rebuilt row reports all its columns as
    // changed.
    m_refreshedRecord = -1;
    beginResetModel();
    m_rows.clear();
    // The indexes must come in ascending order, as refreshRecord searches the rows by bisection.
    for (const int index : m_document.table().usedIndexes())
        m_rows.push_back(buildRow(index));
    endResetModel();
}

void TreasureListModel::refreshRecord(int index) {
    // Guards both the listed test and the record lookup in buildRow.
    if (index < 0 || index >= int(m_document.table().records.size()))
        return;
    // Finds the record's row, or the place where it would go. With rows for records 0, 2 and 5,
    // index 5 gives row 2 and is shown; index 3 also gives row 2 but is not shown, and would be
    // inserted before record 5.
    const auto place =
        std::lower_bound(m_rows.begin(), m_rows.end(), index,
                         [](const Row &row, int record) { return row.record < record; });
    const int row = int(place - m_rows.begin());
    const bool shown = place != m_rows.end() && place->record == index;
    m_refreshedRecord = -1;
    // An add undone leaves its record unlisted again.
    if (!m_document.table().listed.test(std::size_t(index))) {
        if (shown) {
            beginRemoveRows({}, row, row);
            m_rows.erase(place);
            endRemoveRows();
        }
        return;
    }
    if (shown) {
        // Built before the old row is overwritten: buildRow borrows texts from it, and the loop
        // below compares the two cell by cell. A change of grade alone sets only bit 4.
        Row refreshed = buildRow(index, &*place);
        m_refreshedColumns.reset();
        for (std::size_t column = 0; column < refreshed.cells.size(); ++column)
            m_refreshedColumns[column] = refreshed.cells[column] != place->cells[column];
        // Must be set before the signal, because the view asks for refreshedColumns while handling
        // it. The signal goes out even when no cell changed, since a new biography can alter
        // whether the filter accepts the row.
        m_refreshedRecord = index;
        *place = std::move(refreshed);
        emit dataChanged(this->index(row, 0), this->index(row, ColumnCount - 1));
        return;
    }
    beginInsertRows({}, row, row);
    m_rows.insert(place, buildRow(index));
    endInsertRows();
}

QStringList TreasureListModel::CellTexts(Column column) {
    const auto captions = [](ValueGroup group) {
        // A value without an option shows as its number.
        QStringList texts{QStringLiteral("999")};
        for (const ValueOption &option : Options(group))
            texts << QString::fromUtf8(option.caption.data(), qsizetype(option.caption.size()));
        return texts;
    };
    switch (column) {
    case Number:
        // Indexes count from 0, so this is the last slot's number, and no lower one has more
        // digits.
        return {QString::number(TreasureSlots - 1)};
    case Enabled:
        return {EnabledCaptionText(0), EnabledCaptionText(1)};
    case Name:
        // Two bytes a character: a name of the field's width in the widest characters.
        return {QString(int(TreasureRecord::NameSize / 2), QChar(0x9F8D))};
    case Category:
        return captions(ValueGroup::Category);
    case Grade:
        return captions(ValueGroup::Grade);
    case Origin:
        return captions(ValueGroup::Origin);
    case Tactic:
        return captions(ValueGroup::Tactic);
    case ColumnCount:
        break;
    }
    return {};
}

int TreasureListModel::recordIndex(int row) const {
    if (row < 0 || row >= int(m_rows.size()))
        return -1;
    return m_rows[std::size_t(row)].record;
}

// Only the latest refresh is remembered. After record 3 and then record 7 are refreshed in place,
// the row of record 3 reports every column again, which costs extra painting but misses no change.
TreasureListModel::Columns TreasureListModel::refreshedColumns(int row) const {
    if (row >= 0 && row < int(m_rows.size()) &&
        m_rows[std::size_t(row)].record == m_refreshedRecord)
        return m_refreshedColumns;
    return Columns().set();
}

// An index without a row, such as the -1 the panel starts with, is simply not found and gives -1.
int TreasureListModel::rowOfRecord(int index) const {
    const auto found = std::find_if(m_rows.begin(), m_rows.end(),
                                    [index](const Row &row) { return row.record == index; });
    return found == m_rows.end() ? -1 : int(found - m_rows.begin());
}

} // namespace treasure::ui
