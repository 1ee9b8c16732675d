#pragma once

#include <QSortFilterProxyModel>

namespace treasure::ui {

// The treasure list as the filter leaves it: the rows whose name, one of whose
// captions (enabled, category, grade, origin, tactic) or whose biography holds the
// filter text, in the list's order. The record index role passes through, so a row of this model
// reaches its record as a row of the list model does.
class TreasureFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TreasureFilterModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *source) override;
    void setFilterText(const QString &text);
    const QString &filterText() const { return m_text; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString m_text;
};

} // namespace treasure::ui
