/*
 * Shows the found prefixes as a modal list and hands back the position of the picked one. The
 * constructor adds one row per entry in the order given and the list is never sorted, so a row
 * number is also an index into the caller's vector. Ask builds the dialog on the stack, runs it
 * and reads chosen() before the widgets go away. The same chosen() decides whether the OK button
 * is enabled each time the current row changes.
 */
#include "ui/prefix_dialog.h"

#include "document/path_qt.h"
#include "ui/edition_caption.h"
#include "ui/main_window.h"
#include "ui/prefix_caption.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace treasure::ui {

namespace {

// A free function has no tr(), so the translation context is spelled out to find the separator
// among the dialog's own texts. One edition gives its caption alone, none gives an empty cell.
QString EditionsText(const std::vector<Edition> &editions) {
    QStringList names;
    for (const Edition edition : editions)
        names << EditionCaption(edition);
    return names.join(QCoreApplication::translate("treasure::ui::PrefixDialog", "、"));
}

} // namespace

PrefixDialog::PrefixDialog(const std::vector<FoundPrefix> &prefixes,
                           std::optional<std::size_t> current, QWidget *parent)
    : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("treasure::ui::PrefixDialog", "选择游戏"));
    auto *layout = new QVBoxLayout(this);
    // The choice is remembered; the label says how to make it again.
    auto *explanation = new QLabel(
        tr("有几个 Wine 前缀装有这个游戏。请选择要编辑的一个。\n"
           "下次启动时会直接打开这里选的前缀;要重新选择,在编辑器窗口按 %1,"
           "或者用 --choose-prefix 启动编辑器。")
            .arg(QKeySequence(MainWindow::ChoosePrefixKey).toString(QKeySequence::NativeText)),
        this);
    explanation->setObjectName(QStringLiteral("prefixExplanation"));
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    m_prefixList = new QTreeWidget(this);
    m_prefixList->setObjectName(QStringLiteral("prefixList"));
    m_prefixList->setAccessibleName(tr("装有这个游戏的 Wine 前缀"));
    explanation->setBuddy(m_prefixList);
    m_prefixList->setColumnCount(3);
    m_prefixList->setHeaderLabels({tr("启动器与游戏"), tr("版本"), tr("Wine 前缀")});
    m_prefixList->setRootIsDecorated(false);
    m_prefixList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_prefixList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    for (const FoundPrefix &found : prefixes) {
        auto *row = new QTreeWidgetItem(m_prefixList);
        row->setText(0, LauncherCaption(found));
        row->setText(1, EditionsText(found.editions));
        row->setText(2, PathToQString(found.prefix));
        row->setToolTip(2, PathToQString(found.prefix));
    }
    // An index past the end falls back to the first row: with 3 prefixes, a current of 5 starts at
    // row 0.
    const int start = current && *current < prefixes.size() ? int(*current) : 0;
    // With an empty list the count 0 is not above start 0, so no row becomes current and chosen()
    // returns nothing.
    if (m_prefixList->topLevelItemCount() > start)
        m_prefixList->setCurrentItem(m_prefixList->topLevelItem(start));
    layout->addWidget(m_prefixList);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("prefixButtons"));
    // In the dialog's language, whatever Qt translations are installed.
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("打开"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_prefixList, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_prefixList, &QTreeWidget::currentItemChanged, this,
            [this] { m_buttons->button(QDialogButtonBox::Ok)->setEnabled(chosen().has_value()); });
    resize(820, 320);
}

std::optional<std::size_t> PrefixDialog::chosen() const {
    // Without a current item the lookup gives -1, which must be caught before the cast to an
    // unsigned index.
    const int row = m_prefixList->indexOfTopLevelItem(m_prefixList->currentItem());
    if (row < 0)
        return std::nullopt;
    return static_cast<std::size_t>(row);
}

std::optional<std::size_t> PrefixDialog::Ask(const std::vector<FoundPrefix> &prefixes,
                                             std::optional<std::size_t> current) {
    PrefixDialog dialog(prefixes, current);
    // A row stays current even when the user cancels, so the dialog's result has to be checked
    // before chosen() is read.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

} // namespace treasure::ui
