/*
 * Lays out a grid of picture boxes in a scroll area and fills them from the archive as their rows
 * come into view. Two indices drive the panel: m_marked, the treasure's current picture, and
 * m_looked, where the keys and the preview are; either is -1 for none. Clicks and keys go through
 * look(), which scrolls, draws and enlarges, while choose() emits the result and hides the panel.
 * buildThumbnails replaces all boxes at once, so whatever refers to a box by index is reset or
 * checked there.
 */
#include "ui/picture_chooser.h"

#include "pictures/picture_archive.h"
#include "ui/picture_box.h"
#include "ui/ui_fonts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace treasure::ui {

namespace {
constexpr QPoint OpenedAt(48, 40);
// The size here holds for the panel's whole life; open() changes only its position.
constexpr QRect ClosedGeometry(880, 24, 841, 537);
constexpr int Margin = 8;
// A full-size picture of 100 pixels plus its frame takes 102 of the 104, which leaves two pixels
// between neighbours.
constexpr int Pitch = 104;
constexpr int DesignColumns = 8;
constexpr QSize ThumbnailSize(97, 97);
// The largest picture a cell takes before it would touch its neighbour.
constexpr QSize LargestThumbnail(Pitch - 4, Pitch - 4);
constexpr QRect DesignHideButton(744, 488, 89, 33);
// The preview shows a picture at twice its size, over the grid's upper half.
constexpr int PreviewScale = 2;
constexpr QSize PreviewPicture(LargestThumbnail.width() * PreviewScale,
                               LargestThumbnail.height() * PreviewScale);
// Works out at 218 by 244. The height holds the framed picture (202), a caption line of 18 and
// three margins of 8: above the picture, between the two and below the caption.
constexpr QSize PreviewSize(PreviewPicture.width() + 2 + 2 * Margin,
                            PreviewPicture.height() + 2 + 3 * Margin + 18);

// The design's size for the button's caption where it fits, else the largest that
// does: the caption must show whole, whatever face stands in for the design's.
QFont FittingCaptionFont(QPushButton &button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    QFont font = LishuFont(26.25);
    // Goes from 26.25 down in steps of 0.75 until both height and width fit. At 6 points the loop
    // ends without measuring, so that is the smallest size returned.
    while (font.pointSizeF() > 6) {
        const QFontMetrics metrics(font);
        if (metrics.height() <= room.height() &&
            metrics.horizontalAdvance(button.text()) <= room.width())
            break;
        font.setPointSizeF(font.pointSizeF() - 0.75);
    }
    return font;
}

} // namespace

PictureChooser::PictureChooser(QWidget *parent) : QFrame(parent) {
    setObjectName(QStringLiteral("pictureChooser"));
    // Size and frame come before the children are built, because placeHideButton lays them out
    // from contentsRect().
    setGeometry(ClosedGeometry);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(64, 64, 64));
    dark.setColor(QPalette::WindowText, QColor(0, 0, 0));
    setPalette(dark);
    setAutoFillBackground(true);
    // Open, the panel takes the focus so that Esc reaches it; it is no stop of the tab
    // key, which reaches its hide button.
    setFocusPolicy(Qt::ClickFocus);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("thumbnailArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_scrollArea->viewport()->setAutoFillBackground(false);
    // Created without a parent; setWidget below hands the grid to the scroll area, which then owns
    // it.
    m_grid = new QWidget;
    m_grid->setObjectName(QStringLiteral("thumbnailGrid"));
    m_scrollArea->setWidget(m_grid);
    // Has to follow setWidget, which turns the background fill on; with it off, the panel's dark
    // grey shows between the thumbnails.
    m_grid->setAutoFillBackground(false);
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &PictureChooser::drawVisibleThumbnails);

    m_hideButton =
        new QPushButton(QCoreApplication::translate("treasure::ui::PictureChooser", "隐"), this);
    m_hideButton->setObjectName(QStringLiteral("hideButton"));
    m_hideButton->setToolTip(
        QCoreApplication::translate("treasure::ui::PictureChooser", "关闭图片选择 (Esc)"));
    connect(m_hideButton, &QPushButton::clicked, this, &QWidget::hide);

    // The preview has to exist before the thumbnails are built, since buildThumbnails hides it and
    // placeHideButton raises it.
    buildPreview();
    buildThumbnails(DesignThumbnails);
    hide();
}

void PictureChooser::buildPreview() {
    // A child of the panel and not of the grid, so it stays in place while the thumbnails scroll.
    m_preview = new QFrame(this);
    m_preview->setObjectName(QStringLiteral("picturePreview"));
    m_preview->setFrameShape(QFrame::Box);
    m_preview->setLineWidth(1);
    m_preview->setAutoFillBackground(true);
    m_preview->resize(PreviewSize);
    // The starting size does not matter: setImage resizes the box to each picture, up to 200 by
    // 200.
    m_previewPicture = new PictureBox(ThumbnailSize, PreviewPicture, m_preview);
    m_previewPicture->setObjectName(QStringLiteral("previewPicture"));
    m_previewPicture->move(Margin, Margin);
    m_previewPicture->setToolTip(tr("单击收起预览,双击选用"));
    m_previewCaption = new QLabel(m_preview);
    m_previewCaption->setObjectName(QStringLiteral("previewCaption"));
    m_previewCaption->setGeometry(Margin, PreviewSize.height() - Margin - 18,
                                  PreviewSize.width() - 2 * Margin, 18);
    QPalette light = m_previewCaption->palette();
    light.setColor(QPalette::WindowText, QColor(255, 255, 0));
    m_previewCaption->setPalette(light);
    // The preview covers thumbnails: a click puts it away, a double-click chooses.
    connect(m_previewPicture, &PictureBox::clicked, m_preview, &QWidget::hide);
    connect(m_previewPicture, &PictureBox::doubleClicked, this, [this] { choose(m_looked); });
    m_preview->hide();
}

// Needs a count of at least 1, because the first box gets the tool tip. Both callers pass
// DesignThumbnails or more.
void PictureChooser::buildThumbnails(int count) {
    for (PictureBox *box : m_thumbnails)
        delete box;
    m_thumbnails.clear();
    // The design's eight columns while every picture fits the panel; beyond that a
    // column makes way for the scroll bar and the hide button.
    const int designRows = (DesignThumbnails + DesignColumns - 1) / DesignColumns;
    // The limit is the design's count rounded up to whole rows of eight, so filling a partly empty
    // last row does not yet cost a column.
    const bool scrolling = count > DesignColumns * designRows;
    m_columns = scrolling ? DesignColumns - 1 : DesignColumns;
    for (int i = 0; i < count; ++i) {
        auto *box = new PictureBox(ThumbnailSize, LargestThumbnail, m_grid);
        box->setObjectName(QStringLiteral("thumbnail"));
        box->setProperty("index", i);
        // Cells are filled row by row: with seven columns, index 9 goes to column 2, row 1, at x
        // 216 and y 112.
        box->move(Margin + Pitch * (i % m_columns), Margin + Pitch * (i / m_columns));
        connect(box, &PictureBox::clicked, this, [this, i] { look(i); });
        connect(box, &PictureBox::doubleClicked, this, [this, i] { choose(i); });
        m_thumbnails.push_back(box);
    }
    // Cleared before the grid is resized: a resize can move the scroll bar, and its signal runs
    // drawVisibleThumbnails, which indexes this vector.
    m_drawn.assign(std::size_t(count), false);
    m_thumbnails.front()->setToolTip(
        QCoreApplication::translate("treasure::ui::PictureChooser", "双击可确定"));
    const int rows = (count + m_columns - 1) / m_columns;
    m_grid->resize(Margin + Pitch * m_columns, Margin + Pitch * rows);
    placeHideButton(scrolling);
    // The mark survives a rebuild when its number still has a box; the new box is given it below.
    // The looked-at index is always dropped, along with the preview that belonged to it.
    if (m_marked >= count)
        m_marked = -1;
    m_looked = -1;
    m_preview->hide();
    if (m_marked >= 0)
        m_thumbnails[std::size_t(m_marked)]->setMarked(true);
}

// Reads the grid's width when scrolling, so the grid must have its new size by now.
void PictureChooser::placeHideButton(bool scrolling) {
    const QRect inside = contentsRect();
    if (!scrolling) {
        m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scrollArea->setGeometry(inside);
        m_hideButton->setGeometry(DesignHideButton);
    } else {
        m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        const int bar = m_scrollArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                           m_scrollArea->verticalScrollBar());
        m_scrollArea->setGeometry(inside.x(), inside.y(), m_grid->width() + bar, inside.height());
        // The button keeps its right edge and gives up width to the scroll bar. With a bar of 16
        // pixels the area ends at 752, so the button runs from 761 to 832 and is 72 wide instead
        // of 89.
        const int left = m_scrollArea->geometry().right() + 1 + Margin;
        const int right = DesignHideButton.right();
        m_hideButton->setGeometry(left, DesignHideButton.y(), right - left + 1,
                                  DesignHideButton.height());
    }
    // The font is fitted to the button's current rectangle, so the geometry has to be set first.
    m_hideButton->setFont(FittingCaptionFont(*m_hideButton));
    m_preview->raise();
    m_hideButton->raise();
}

void PictureChooser::setArchive(const PictureArchive &archive) {
    m_archive = &archive;
    // With fewer pictures than the design's grid, the surplus boxes stay empty and cannot be
    // chosen.
    buildThumbnails(std::max(DesignThumbnails, archive.PictureCount()));
    if (isVisible())
        drawVisibleThumbnails();
}

void PictureChooser::drawVisibleThumbnails() {
    if (!m_archive)
        return;
    // The rows in view and one beyond on either side, so a small scroll shows pictures.
    // Measured on the area itself: its viewport is laid out only once it is shown.
    const QRect seen(0, m_scrollArea->verticalScrollBar()->value(), m_grid->width(),
                     m_scrollArea->height());
    // Scrolled to 520 with an area 535 high, rows 4 to 10 are in view and rows 3 to 11 are drawn;
    // with seven columns that is index 21 up to, but not including, 84.
    const int firstRow = std::max(0, (seen.top() - Margin) / Pitch - 1);
    const int lastRow = (seen.bottom() - Margin) / Pitch + 1;
    const int first = firstRow * m_columns;
    const int end = std::min(thumbnailCount(), (lastRow + 1) * m_columns);
    for (int i = first; i < end; ++i) {
        if (m_drawn[std::size_t(i)])
            continue;
        // Set before drawing and whatever the outcome, so a picture that fails to decode is not
        // tried again on every scroll.
        m_drawn[std::size_t(i)] = true;
        DrawTreasurePicture(*m_archive, i, *m_thumbnails[std::size_t(i)]);
    }
}

// Shown before scrolling, because the scroll area's viewport gets its layout only then.
void PictureChooser::open() {
    move(OpenedAt);
    raise();
    show();
    if (m_marked >= 0) {
        const PictureBox *marked = m_thumbnails[std::size_t(m_marked)];
        // Aims at the middle of a standard thumbnail with half a pitch around it, which brings the
        // whole cell into view whatever size its picture has.
        m_scrollArea->ensureVisible(marked->x() + ThumbnailSize.width() / 2,
                                    marked->y() + ThumbnailSize.height() / 2, Pitch / 2, Pitch / 2);
    }
    // Called directly as well, since the scroll bar signals only when its value changes.
    drawVisibleThumbnails();
    // The keys start from the treasure's own picture; nothing is enlarged until the
    // user looks at one.
    if (m_looked >= 0)
        m_thumbnails[std::size_t(m_looked)]->setFocusMarked(false);
    // Enter straight after opening therefore chooses the current picture again, or does nothing
    // when none is marked.
    m_looked = m_marked;
    if (m_looked >= 0)
        m_thumbnails[std::size_t(m_looked)]->setFocusMarked(true);
    m_preview->hide();
    setFocus(Qt::OtherFocusReason);
}

// The number must be a valid thumbnail index. Scrolling and drawing come before the hasImage()
// test, as a thumbnail that was out of view may not have been decoded yet.
void PictureChooser::look(int number) {
    if (m_looked >= 0)
        m_thumbnails[std::size_t(m_looked)]->setFocusMarked(false);
    m_looked = number;
    PictureBox *looked = m_thumbnails[std::size_t(number)];
    looked->setFocusMarked(true);
    m_scrollArea->ensureVisible(looked->x() + ThumbnailSize.width() / 2,
                                looked->y() + ThumbnailSize.height() / 2, Pitch / 2, Pitch / 2);
    drawVisibleThumbnails();
    if (!m_archive || !looked->hasImage()) {
        m_preview->hide();
        return;
    }
    // Decoded anew instead of taken from the thumbnail, which may have been scaled down to 100
    // pixels.
    DrawTreasurePicture(*m_archive, number, *m_previewPicture);
    const QImage &shown = m_previewPicture->image();
    // A picture of 95 by 95 is shown at 190 by 190. One of 150 by 150 would double to 300, so
    // setImage brings it back to 200. scaled() returns a separate image, so replacing the one
    // `shown` refers to does no harm.
    m_previewPicture->setImage(shown.scaled(shown.size() * PreviewScale, Qt::KeepAspectRatio,
                                            Qt::FastTransformation)); // the pixels kept sharp
    m_previewCaption->setText(tr("图 %1  双击或 Enter 选用,Esc 取消").arg(number));
    // Relies on m_looked being set and on the scrolling being done, since it measures where the
    // thumbnail now stands in the panel.
    placePreview();
    m_preview->show();
}

// Over the half of the panel away from the thumbnail looked at, so it stays in sight;
// at the top, clear of the hide button.
void PictureChooser::placePreview() {
    const PictureBox *looked = m_thumbnails[std::size_t(m_looked)];
    const int centre = looked->mapTo(this, looked->rect().center()).x();
    const QRect inside = contentsRect();
    // With the contents running from x 1 to 839, the preview starts at 613 for a thumbnail left of
    // the centre and at 9 for the others.
    const int left = centre < inside.center().x() ? inside.right() - Margin - PreviewSize.width()
                                                  : inside.left() + Margin;
    m_preview->move(left, inside.top() + Margin);
}

// Moves only the mark; the thumbnail looked at follows when the panel is next opened.
void PictureChooser::setCurrentPicture(int number) {
    if (m_marked >= 0)
        m_thumbnails[std::size_t(m_marked)]->setMarked(false);
    m_marked = number >= 0 && number < thumbnailCount() ? number : -1;
    if (m_marked >= 0)
        m_thumbnails[std::size_t(m_marked)]->setMarked(true);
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

// Accepts -1, which Enter passes when no thumbnail is looked at.
void PictureChooser::choose(int number) {
    if (number < 0 || !m_thumbnails[std::size_t(number)]->hasImage())
        return;
    // Emitted before hiding, so a directly connected slot runs while the panel is still open.
    emit pictureChosen(number);
    hide();
}

} // namespace treasure::ui
