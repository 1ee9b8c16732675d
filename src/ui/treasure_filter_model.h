#pragma once

#include "common/edition.h"

#include <QSortFilterProxyModel>

namespace treasure::ui {

// The treasure list as the filter leaves it: the rows whose name, one of whose
// captions (enabled, category, grade, origin, tactic) or whose biography holds the
// filter text, in the list's order. The record index role passes through, so a row of this model
// reaches its record as a row of the list model does. Text typed in simplified forms
// finds the edition's forms too (战场 finds 戰場), as typing it into a name stores it.
class TreasureFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TreasureFilterModel(Edition edition, QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *source) override;
    void setFilterText(const QString &text);
    const QString &filterText() const { return m_text; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    bool holds(const QString &text) const;

    Edition m_edition;
    QString m_text;
    QString m_editionText; // m_text in the edition's forms; empty when they are the same
};

} // namespace treasure::ui
