#include "ui/picture_chooser.h"

#include "pictures/picture_archive.h"
#include "ui/fitted_font.h"
#include "ui/picture_preview.h"
#include "ui/picture_usage.h"
#include "ui/thumbnail_delegate.h"
#include "ui/thumbnail_model.h"
#include "ui/thumbnail_view.h"
#include "ui/ui_fonts.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace treasure::ui {

namespace {
constexpr QPoint OpenedAt(48, 40);
constexpr QRect ClosedGeometry(880, 24, 841, 537);
constexpr int Margin = 8;
constexpr int Pitch = 104;
constexpr int DesignColumns = 8;
constexpr QSize ThumbnailSize(97, 97);
// The largest picture a cell takes before it would touch its neighbour.
constexpr QSize LargestThumbnail(Pitch - 4, Pitch - 4);
// Each tile lies this far into its cell, so that a tile of the largest picture stays
// inside it; the grid starts that much nearer the edge, so the tiles keep the
// design's places (Margin + Pitch * column).
constexpr QPoint TileInCell(2, 2);
constexpr QPoint GridOrigin(Margin - TileInCell.x(), Margin - TileInCell.y());
constexpr QRect DesignHideButton(744, 488, 89, 33);
constexpr qreal DesignCaptionPoints = 26.25;

} // namespace

PictureChooser::PictureChooser(QWidget *parent) : QFrame(parent) {
    setObjectName(QStringLiteral("pictureChooser"));
    setGeometry(ClosedGeometry);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(64, 64, 64));
    dark.setColor(QPalette::WindowText, QColor(0, 0, 0));
    setPalette(dark);
    setAutoFillBackground(true);
    // Open, the panel takes the focus so that the keys reach it; it is no stop of the
    // tab key, which reaches its hide button.
    setFocusPolicy(Qt::ClickFocus);
    setAccessibleName(tr("选择宝物图片"));

    m_usage = new PictureUsage(this);
    m_model = new ThumbnailModel(DesignThumbnails, LargestThumbnail, this);
    m_model->setUsage(m_usage);
    m_view = new ThumbnailView(QSize(Pitch, Pitch), GridOrigin, this);
    m_view->setAccessibleName(tr("游戏图片库中的图片"));
    m_delegate = new ThumbnailDelegate(QSize(Pitch, Pitch), TileInCell, ThumbnailSize, m_view);
    m_view->setItemDelegate(m_delegate);
    m_view->setModel(m_model);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { lookedChanged(current); });
    connect(m_view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { choose(index.row()); });
    // A click on the tile that is current already (the treasure's own picture when the
    // panel opens, or the one looked at after the preview was put away) moves nothing,
    // yet looks at it all the same.
    connect(m_view, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (m_dock == Dock::None)
            lookedChanged(index);
    });

    m_preview = new PicturePreview(LargestThumbnail, this);
    m_preview->setPalette(dark);
    m_preview->hide();
    connect(m_preview, &PicturePreview::putAway, this, &PictureChooser::hidePreview);
    connect(m_preview, &PicturePreview::chosen, this, [this] { choose(m_looked); });
    connect(m_preview, &PicturePreview::replaceAsked, this,
            [this] { emit replacePictureAsked(m_looked); });
    connect(m_preview, &PicturePreview::exportAsked, this,
            [this] { emit exportPictureAsked(m_looked); });

    // The design's one-character caption stays; its name and tooltip say what it does.
    m_hideButton = new QPushButton(tr("隐"), this);
    m_hideButton->setObjectName(QStringLiteral("hideButton"));
    m_hideButton->setAccessibleName(tr("关闭图片选择"));
    m_hideButton->setToolTip(tr("关闭图片选择,宝物的图片不变 (Esc)"));
    connect(m_hideButton, &QPushButton::clicked, this, &QWidget::hide);

    layOut(DesignThumbnails);
    hide();
}

int PictureChooser::thumbnailCount() const {
    return m_model->rowCount();
}

int PictureChooser::markedPicture() const {
    return m_model->marked();
}

void PictureChooser::layOut(int count) {
    // The design's eight columns while every picture fits the panel; beyond that a
    // column makes way for the scroll bar and the hide button.
    const int designRows = (DesignThumbnails + DesignColumns - 1) / DesignColumns;
    const bool scrolling = count > DesignColumns * designRows;
    m_columns = scrolling ? DesignColumns - 1 : DesignColumns;
    const QRect inside = contentsRect();
    if (!scrolling) {
        m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_gridRoom = inside;
    } else {
        m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        const int bar = m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                     m_view->verticalScrollBar());
        m_gridRoom =
            QRect(inside.x(), inside.y(), Margin + Pitch * m_columns + bar, inside.height());
    }
    m_view->setGeometry(m_gridRoom);
    placeHideButton(scrolling);
}

void PictureChooser::placeHideButton(bool scrolling) {
    if (!scrolling) {
        m_hideButton->setGeometry(DesignHideButton);
    } else {
        const int left = m_gridRoom.right() + 1 + Margin;
        const int right = DesignHideButton.right();
        m_hideButton->setGeometry(left, DesignHideButton.y(), right - left + 1,
                                  DesignHideButton.height());
    }
    QStyleOptionButton option;
    option.initFrom(m_hideButton);
    option.text = m_hideButton->text();
    const QSize room = m_hideButton->style()
                           ->subElementRect(QStyle::SE_PushButtonContents, &option, m_hideButton)
                           .size();
    m_captionRoom = room;
    if (isVisible())
        fitHideCaption();
    m_hideButton->raise();
}

// Only once the caption is seen: the chooser waits closed, and the fonts it takes
// need not be resolved before it opens.
void PictureChooser::fitHideCaption() {
    if (m_captionRoom == m_fittedRoom)
        return;
    m_fittedRoom = m_captionRoom;
    // The design's size where the caption fits, else the largest that does: the
    // caption must show whole, whatever face stands in for the design's.
    m_hideButton->setFont(FittedFont(LishuFont(DesignCaptionPoints), m_hideButton->text(),
                                     m_captionRoom, FitHeight::Line));
}

void PictureChooser::showEvent(QShowEvent *event) {
    fitHideCaption();
    QFrame::showEvent(event);
}

QPushButton *PictureChooser::replaceButton() const {
    return m_preview->replaceButton();
}

QPushButton *PictureChooser::exportButton() const {
    return m_preview->exportButton();
}

void PictureChooser::setArchive(const PictureArchive &archive, const PictureChanges *changes,
                                bool replaceable) {
    hidePreview();
    m_preview->setReplaceable(replaceable);
    m_model->setArchive(&archive, changes);
    m_looked = -1;
    layOut(thumbnailCount());
    m_view->scrollToTop();
}

void PictureChooser::pictureChanged(int number) {
    m_model->pictureChanged(number);
    if (number == m_looked && m_dock != Dock::None)
        showPreview(m_model->index(number));
}

void PictureChooser::open() {
    move(OpenedAt);
    raise();
    show();
    hidePreview();
    // The keys start from the treasure's own picture; nothing is enlarged until the
    // user looks at one.
    const int marked = m_model->marked();
    const QModelIndex start = marked >= 0 ? m_model->index(marked) : QModelIndex();
    m_previewOnLook = false;
    m_view->setCurrentIndex(start);
    m_previewOnLook = true;
    m_looked = marked;
    if (start.isValid())
        m_view->scrollTo(start);
    setFocus(Qt::OtherFocusReason);
}

void PictureChooser::look(int number) {
    const QModelIndex index = m_model->index(number);
    m_view->setCurrentIndex(index);
    m_view->scrollTo(index);
}

// Whatever made the tile current (a click, a key): the tile looked at is the view's
// current one, and the preview shows its picture.
void PictureChooser::lookedChanged(const QModelIndex &current) {
    m_looked = current.isValid() ? current.row() : -1;
    if (!m_previewOnLook)
        return;
    if (m_looked < 0 || !m_model->data(current, ThumbnailModel::HasPictureRole).toBool()) {
        hidePreview();
        return;
    }
    showPreview(current);
}

void PictureChooser::showPreview(const QModelIndex &looked) {
    if (m_dock == Dock::None) {
        // The edge away from the tile, so that the tile stays where it is, under the
        // pointer that clicked it and for the click that may follow.
        const QRect cell(m_view->viewport()->mapTo(this, m_view->visualRect(looked).topLeft()),
                         QSize(Pitch, Pitch));
        const int band = m_preview->bandHeight();
        const bool fitsAbove = cell.bottom() < m_gridRoom.bottom() + 1 - band;
        const bool fitsBelow = cell.top() >= m_gridRoom.top() + band;
        dock(fitsAbove || (!fitsBelow && cell.center().y() < m_gridRoom.center().y()) ? Dock::Bottom
                                                                                      : Dock::Top);
    }
    m_preview->showPicture(looked.row(), m_model->thumbnail(looked.row()),
                           m_model->usersText(looked.row()));
}

void PictureChooser::hidePreview() {
    dock(Dock::None);
}

// Docks the preview at `edge` and gives the grid the rest of its room. The tiles stay
// where they were on the screen: a band docked at the top moves the grid down by its
// height and scrolls its content by as much.
void PictureChooser::dock(Dock edge) {
    if (edge == m_dock)
        return;
    QScrollBar *bar = m_view->verticalScrollBar();
    const int band = m_preview->bandHeight();
    const int value = bar->value() - (m_dock == Dock::Top ? band : 0);
    m_dock = edge;
    QRect grid = m_gridRoom;
    QRect preview(m_gridRoom.left(), 0, m_gridRoom.width(), band);
    if (m_columns == DesignColumns) // beside the hide button in the design's corner
        preview.setRight(DesignHideButton.left() - Margin);
    switch (edge) {
    case Dock::None:
        m_view->setLeastScrollMaximum(0);
        m_view->setGeometry(grid);
        bar->setValue(value);
        m_preview->hide();
        return;
    case Dock::Bottom:
        grid.setBottom(grid.bottom() - band);
        preview.moveBottom(m_gridRoom.bottom());
        m_view->setLeastScrollMaximum(0);
        m_view->setGeometry(grid);
        bar->setValue(value);
        break;
    case Dock::Top:
        grid.setTop(grid.top() + band);
        preview.moveTop(m_gridRoom.top());
        m_view->setLeastScrollMaximum(value + band);
        m_view->setGeometry(grid);
        bar->setValue(value + band);
        break;
    }
    m_preview->setGeometry(preview);
    m_preview->show();
    m_preview->raise();
    m_hideButton->raise();
}

void PictureChooser::setCurrentPicture(int number) {
    m_model->setMarked(number);
}

void PictureChooser::keyPressEvent(QKeyEvent *event) {
    const int last = thumbnailCount() - 1;
    const int from = m_looked; // -1 before the first look: the keys start at 0
    int to = 0;
    switch (event->key()) {
    case Qt::Key_Escape:
        hide();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        choose(m_looked);
        return;
    case Qt::Key_Left:
        to = std::max(0, from - 1);
        break;
    case Qt::Key_Right:
        to = std::min(last, from + 1);
        break;
    case Qt::Key_Up:
        // Without a row above, the position stays. look() still runs then and brings back a
        // preview that was put away.
        to = from < 0 ? 0 : (from >= m_columns ? from - m_columns : from);
        break;
    case Qt::Key_Down:
        // The check for -1 matters here: adding a row of eight to it would start the keys at 7.
        // From 10 with seven columns, Down goes to 17 if that thumbnail exists.
        to = from < 0 ? 0 : (from + m_columns <= last ? from + m_columns : from);
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = last;
        break;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    if (last >= 0)
        look(to);
}

// Tab from the grid goes on to the preview's buttons while it shows, then the hide
// button: the panel itself is no stop of the tab key, so the window's order would
// start from wherever the panel was made.
bool PictureChooser::focusNextPrevChild(bool next) {
    if (!next || !hasFocus())
        return QFrame::focusNextPrevChild(next);
    for (QPushButton *button : {replaceButton(), exportButton(), m_hideButton})
        if (button->isVisible() && button->isEnabled()) {
            button->setFocus(Qt::TabFocusReason);
            return true;
        }
    return QFrame::focusNextPrevChild(next);
}

void PictureChooser::choose(int number) {
    if (number < 0 ||
        !m_model->data(m_model->index(number), ThumbnailModel::HasPictureRole).toBool())
        return;
    emit pictureChosen(number);
    hide();
}

} // namespace treasure::ui
