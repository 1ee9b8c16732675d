#include "ui/prefix_dialog.h"

#include "ui/path_qt.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace treasure::ui {

namespace {

QString EditionsText(const std::vector<Edition> &editions) {
    QStringList names;
    for (const Edition edition : editions)
        names << (edition == Edition::Japanese ? QStringLiteral("日文版")
                                               : QStringLiteral("中文版"));
    return names.join(QStringLiteral(", "));
}

} // namespace

PrefixDialog::PrefixDialog(const std::vector<FoundPrefix> &prefixes, QWidget *parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("选择游戏"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("有几个 Wine 前缀装有这个游戏。请选择要编辑的一个(以后会记住这个选择):"),
        this));

    m_prefixList = new QTreeWidget(this);
    m_prefixList->setColumnCount(2);
    m_prefixList->setHeaderLabels({QStringLiteral("Wine 前缀"), QStringLiteral("版本")});
    m_prefixList->setRootIsDecorated(false);
    m_prefixList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    for (const FoundPrefix &found : prefixes) {
        auto *row = new QTreeWidgetItem(m_prefixList);
        row->setText(0, PathToQString(found.prefix));
        row->setText(1, EditionsText(found.editions));
    }
    if (m_prefixList->topLevelItemCount() > 0)
        m_prefixList->setCurrentItem(m_prefixList->topLevelItem(0));
    layout->addWidget(m_prefixList);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_prefixList, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_prefixList, &QTreeWidget::currentItemChanged, this,
            [this] { m_buttons->button(QDialogButtonBox::Ok)->setEnabled(chosen().has_value()); });
    resize(720, 300);
}

std::optional<std::size_t> PrefixDialog::chosen() const {
    const int row = m_prefixList->indexOfTopLevelItem(m_prefixList->currentItem());
    if (row < 0)
        return std::nullopt;
    return static_cast<std::size_t>(row);
}

std::optional<std::size_t> PrefixDialog::ask(const std::vector<FoundPrefix> &prefixes) {
    PrefixDialog dialog(prefixes);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

} // namespace treasure::ui
