#pragma once

#include <QSortFilterProxyModel>
#include <string>

namespace treasure::ui {

// The treasure list as the filter leaves it: the rows whose name, one of whose
// captions (enabled, category, grade, origin, tactic) or whose biography holds the
// filter text, in the list's order. The record index role passes through, so a row of this model
// reaches its record as a row of the list model does. A text holds the filter text in
// any form of its characters, by the text module's rule (text::FoldedForSearch):
// 刀剑, 刀劍 and 刀剣 all find 刀劍, ﾀﾞ finds ダ, in both editions.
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
    bool holds(const QString &text) const;

    QString m_text;
    std::u32string m_folded; // m_text folded for the search
};

} // namespace treasure::ui
