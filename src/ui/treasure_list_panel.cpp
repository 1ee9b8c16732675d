#include "ui/treasure_list_panel.h"

#include "document/treasure_document.h"
#include "ui/treasure_filter_model.h"
#include "ui/treasure_list_model.h"
#include "ui/treasure_list_view.h"
#include "ui/ui_fonts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>
#include <array>

namespace treasure::ui {

TreasureListPanel::TreasureListPanel(const TreasureDocument &document, QWidget *client)
    : QObject(client), m_document(document) {
    buildList(client);
    buildFilter(client);
}

QWidget *TreasureListPanel::listView() const {
    return m_view;
}

void TreasureListPanel::buildList(QWidget *client) {
    m_model = new TreasureListModel(m_document, this);
    m_filter = new TreasureFilterModel(this);
    m_filter->setSourceModel(m_model);
    // The model follows the document by itself; while the rows the view shows move,
    // the view moves its selection with them (a removed current row selects the next
    // one), which is no choice of the user's: marked before the view hears of it.
    const auto moving = [this] { m_movingSelection = true; };
    connect(m_filter, &QAbstractItemModel::modelAboutToBeReset, this, moving);
    connect(m_filter, &QAbstractItemModel::rowsAboutToBeInserted, this, moving);
    connect(m_filter, &QAbstractItemModel::rowsAboutToBeRemoved, this, moving);
    m_view = new TreasureListView(client);
    m_view->setObjectName(QStringLiteral("treasureList"));
    m_view->setAccessibleName(tr("宝物列表"));
    m_view->setGeometry(480, 24, 393, 169);
    m_view->setFont(SongFont(9));
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(18);
    // The header's height is fixed before the model comes, so that the view never
    // measures its captions for a height it would not take.
    QHeaderView *header = m_view->horizontalHeader();
    // The rows' height, or a line of the caption's font with a pixel above and below
    // where that is more: the descenders of a Latin caption (Category) would be cut.
    header->setFixedHeight(std::max(18, QFontMetrics(m_view->font()).height() + 2));
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    // The number column is narrower than the style's least section width.
    header->setMinimumSectionSize(0);
    // The view hears of the model's changes before the panel does (connected first).
    m_view->setModel(m_filter);
    // Once the view has taken the change in, the treasure in the editors is
    // highlighted again (its row may be new).
    const auto moved = [this] {
        m_movingSelection = false;
        if (!m_inHighlight)
            highlightRecord(m_highlighted);
    };
    connect(m_filter, &QAbstractItemModel::modelReset, this, moved);
    connect(m_filter, &QAbstractItemModel::rowsInserted, this, moved);
    connect(m_filter, &QAbstractItemModel::rowsRemoved, this, moved);
    // Tab leaves the list for the next control rather than walking its cells.
    m_view->setTabKeyNavigation(false);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setWordWrap(false);
    // The widths fit the widest text of each column and its caption, and together leave
    // room for the vertical scroll bar, so the list never scrolls sideways. The last
    // column takes any width left over.
    header->setStretchLastSection(true);
    fitColumns();
    // The record follows the selected row, which a click and a key move alike. Not
    // the bare current row: focus alone sets that, without a highlight, and loading it
    // would replace what the user typed for a new treasure.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection &selected) {
                if (m_movingSelection || selected.isEmpty())
                    return;
                const QModelIndex row = selected.indexes().first();
                const int index = row.data(TreasureListModel::RecordIndexRole).toInt();
                if (index != m_highlighted)
                    emit recordSelected(index);
            });
}

// The design's widths, where the window's language fits them: a column whose caption or
// widest text needs more takes it from the columns with room to spare, the most spare
// first and the name's last, so the columns together keep the design's width.
void TreasureListPanel::fitColumns() {
    constexpr std::array<int, TreasureListModel::ColumnCount> Design{28, 52, 96, 52, 52, 40, 52};
    const QFontMetrics metrics(m_view->font());
    // As the view's delegate lays a cell out, with the grid line beside it.
    const int cellMargins =
        2 * (m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1) + 1;
    std::array<int, TreasureListModel::ColumnCount> needed{};
    std::array<int, TreasureListModel::ColumnCount> widths{};
    int excess = 0;
    for (int column = 0; column < TreasureListModel::ColumnCount; ++column) {
        int width = m_view->horizontalHeader()->sectionSizeHint(column);
        for (const QString &text : TreasureListModel::CellTexts(TreasureListModel::Column(column)))
            width = std::max(width, metrics.horizontalAdvance(text) + cellMargins);
        needed[std::size_t(column)] = width;
        widths[std::size_t(column)] = std::max(width, Design[std::size_t(column)]);
        excess += widths[std::size_t(column)] - Design[std::size_t(column)];
    }
    const auto spare = [&](int column) {
        return widths[std::size_t(column)] - needed[std::size_t(column)];
    };
    while (excess > 0) {
        int donor = -1;
        for (int column = 0; column < TreasureListModel::ColumnCount; ++column)
            if (column != TreasureListModel::Name && spare(column) > 0 &&
                (donor < 0 || spare(column) > spare(donor)))
                donor = column;
        if (donor < 0 && spare(TreasureListModel::Name) > 0)
            donor = TreasureListModel::Name;
        if (donor < 0)
            break; // no room anywhere: the columns are as wide as their texts need
        const int given = std::min(excess, spare(donor));
        widths[std::size_t(donor)] -= given;
        excess -= given;
    }
    for (int column = 0; column < TreasureListModel::ColumnCount; ++column)
        m_view->setColumnWidth(column, widths[std::size_t(column)]);
}

// The filter lies over the list, always in sight, where the window's design leaves
// room; the note beside it says when the editors show a treasure it hides.
void TreasureListPanel::buildFilter(QWidget *client) {
    m_filterEdit = new QLineEdit(client);
    m_filterEdit->setObjectName(QStringLiteral("filterEdit"));
    m_filterEdit->setAccessibleName(tr("筛选宝物"));
    m_filterEdit->setGeometry(480, 2, 367, 20);
    m_filterEdit->setPlaceholderText(tr("筛选宝物 (Ctrl+F):名字、种类、列传…"));
    m_filterEdit->setToolTip(
        tr("只列出名字、启用、种类、等级、产地、战法或列传含有这段文字的宝物。\n"
           "Ctrl+F 到这里,↓ 或 Enter 到第一个结果,Esc 清除。"));
    // The clear button comes when the filter can first get text (prepareClearButton).
    m_filterEdit->installEventFilter(this);
    connect(m_filterEdit, &QLineEdit::textChanged, this, &TreasureListPanel::setFilterText);

    m_filterNote = new QLabel(client);
    m_filterNote->setObjectName(QStringLiteral("filterNote"));
    // The top band left of the filter is free of the design's controls: the note takes
    // all of it, ending beside the filter it speaks of, so a long name in a long
    // language still shows whole.
    m_filterNote->setGeometry(8, 4, 465, 18);
    m_filterNote->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette yellow = m_filterNote->palette();
    yellow.setColor(QPalette::WindowText, QColor(255, 255, 0));
    m_filterNote->setPalette(yellow);
    m_filterNote->hide();

    // In the list itself, where the rows would be; rows that come and go with an
    // edit or a load while the filter is set update it.
    m_noMatchNote = new QLabel(m_view->viewport());
    m_noMatchNote->setObjectName(QStringLiteral("noMatchNote"));
    m_noMatchNote->setAlignment(Qt::AlignCenter);
    m_noMatchNote->setWordWrap(true);
    m_noMatchNote->hide();
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_filter, signal, this, &TreasureListPanel::showNoMatchNote);
    connect(m_filter, &QAbstractItemModel::modelReset, this, &TreasureListPanel::showNoMatchNote);
    connect(m_filter, &QAbstractItemModel::layoutChanged, this,
            &TreasureListPanel::showNoMatchNote);
}

// The clear button shows only while the filter holds text, and setting it up looks for
// its icon in the desktop's icon theme and loads Qt's image readers, some 6 ms of the
// start that nothing shows. It is set up once the filter can first get text (the focus
// or a drag over it), while it is still empty, so that it fades in with the first
// character as it always did (the field's room for text is the same with the button
// hidden as without it); text that comes otherwise sets it up as it comes.
void TreasureListPanel::prepareClearButton() {
    if (!m_filterEdit->isClearButtonEnabled())
        m_filterEdit->setClearButtonEnabled(true);
}

void TreasureListPanel::showNoMatchNote() {
    const bool none = !m_filter->filterText().isEmpty() && m_filter->rowCount() == 0;
    if (none) {
        m_noMatchNote->setText(tr("没有宝物含有「%1」").arg(m_filter->filterText()));
        m_noMatchNote->setGeometry(m_view->viewport()->rect().adjusted(4, 4, -4, -4));
    }
    m_noMatchNote->setVisible(none);
}

void TreasureListPanel::showFilterNote() {
    const int row = m_model->rowOfRecord(m_highlighted);
    const bool hidden =
        row >= 0 &&
        !m_filter->mapFromSource(m_model->index(row, TreasureListModel::Number)).isValid();
    if (hidden)
        m_filterNote->setText(
            tr("筛选没有列出编辑器中的「%1」")
                .arg(m_model->index(row, TreasureListModel::Name).data().toString()));
    m_filterNote->setVisible(hidden);
}

void TreasureListPanel::highlightRecord(int recordIndex) {
    m_highlighted = recordIndex;
    m_inHighlight = true;
    const int row = m_model->rowOfRecord(recordIndex);
    const QModelIndex shown =
        row >= 0 ? m_filter->mapFromSource(m_model->index(row, TreasureListModel::Number))
                 : QModelIndex();
    m_movingSelection = true;
    if (shown.isValid()) {
        m_view->setCurrentIndex(shown);
        m_view->reveal(shown);
    } else {
        m_view->selectionModel()->clear();
    }
    m_movingSelection = false;
    m_inHighlight = false;
    showFilterNote();
}

void TreasureListPanel::selectRow(int row) {
    const QModelIndex index = m_filter->index(row, TreasureListModel::Number);
    if (index.isValid())
        m_view->setCurrentIndex(index);
}

void TreasureListPanel::setFilterText(const QString &text) {
    if (!text.isEmpty())
        prepareClearButton(); // text that came without the focus, read aloud say
    if (m_filterEdit->text() != text)
        m_filterEdit->setText(text); // comes back here through textChanged
    m_movingSelection = true;
    m_filter->setFilterText(text);
    m_movingSelection = false;
    showNoMatchNote();
    // The treasure in the editors stays highlighted while the filter shows it.
    highlightRecord(m_highlighted);
}

void TreasureListPanel::showFilter() {
    m_filterEdit->setFocus(Qt::ShortcutFocusReason);
    m_filterEdit->selectAll();
}

void TreasureListPanel::enterResults() {
    m_view->setFocus(Qt::OtherFocusReason);
    selectRow(0);
}

bool TreasureListPanel::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_filterEdit &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::DragEnter))
        prepareClearButton();
    if (watched != m_filterEdit || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Escape:
        setFilterText(QString());
        m_view->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enterResults();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace treasure::ui
