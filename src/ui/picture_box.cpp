/*
 * Shows one treasure picture in a framed widget. DrawTreasurePicture builds the image and hands it
 * to the box, which keeps a fitted copy and takes its size from it. Every change of image or mark
 * only schedules a repaint; paintEvent then passes the stored state to PaintPictureSurface, a free
 * function that needs no PictureBox and so can draw the same surface elsewhere.
 */
#include "ui/picture_box.h"

#include "pictures/picture_archive.h"
#include "ui/picture_image.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

namespace treasure::ui {

PictureBox::PictureBox(QSize outerSize, QSize largestInner, QWidget *parent)
    : QWidget(parent), m_largestInner(largestInner) {
    resize(outerSize);
    // Qt no longer erases the background before a paint, so the painting must cover every pixel of
    // the widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The system colour for window backgrounds, whatever the container shows behind
    // it (the window's artwork, the chooser's dark grey).
    QPalette own = palette();
    own.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Window));
    setPalette(own);
}

void PictureBox::setImage(const QImage &image) {
    m_image = FittedImage(image, m_largestInner);
    // One pixel of frame on each side: a 96 x 96 image makes the box 98 x 98.
    resize(m_image.width() + 2, m_image.height() + 2);
    update();
}

void PictureBox::clearImage() {
    // The size stays that of the last picture; only the inner area turns blank.
    m_image = QImage();
    update();
}

void PictureBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    PaintPictureSurface(painter, rect(), m_image, palette(), palette().color(QPalette::Window),
                        m_marked, m_focusMarked);
}

void PictureBox::setFocusMarked(bool marked) {
    if (marked == m_focusMarked)
        return;
    m_focusMarked = marked;
    update();
}

void PictureBox::setMarked(bool marked) {
    if (marked == m_marked)
        return;
    m_marked = marked;
    update();
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event) {
    // A release outside the box does not count, so dragging off it cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *event) {
    // Qt delivers a release before and after this event, so clicked() is emitted on both sides of
    // doubleClicked().
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

void PaintPictureSurface(QPainter &painter, const QRect &outer, const QImage &image,
                         const QPalette &palette, const QColor &background, bool marked,
                         bool focusMarked) {
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    painter.fillRect(inner, background);
    if (!image.isNull())
        painter.drawImage(inner.topLeft(), image);
    // The flat one-pixel frame of a picture surface.
    painter.setPen(palette.color(marked ? QPalette::Highlight : QPalette::Shadow));
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, hence the -1.
    painter.drawRect(outer.adjusted(0, 0, -1, -1));
    if (marked)
        painter.drawRect(outer.adjusted(1, 1, -2, -2));
    if (focusMarked) {
        // Dashes in both the highlight and the background colour show on any picture.
        const QRect mark = outer.adjusted(3, 3, -4, -4);
        // The solid line goes first; drawn second, it would cover the dashes.
        painter.setPen(QPen(palette.color(QPalette::Base), 2));
        painter.drawRect(mark);
        painter.setPen(QPen(palette.color(QPalette::Highlight), 2, Qt::DashLine));
        painter.drawRect(mark);
    }
}

bool DrawTreasurePicture(const PictureArchive &archive, int number, PictureBox &box,
                         const PictureChanges *changes) {
    if (number < 0 || number >= archive.PictureCount())
        return false;
    const QImage image = TreasureImage(archive, number, changes);
    if (image.isNull()) {
        box.clearImage();
        return false;
    }
    box.setImage(image);
    return true;
}

} // namespace treasure::ui
