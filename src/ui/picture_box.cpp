/*
 * Shows one picture inside a thin frame and reports left clicks on it. The setters only store the
 * image and the two marks and ask for a repaint; paintEvent derives everything visible from that
 * state. DrawTreasurePicture leads from a picture number to a shown image: range check, decoding,
 * then setImage, which also sizes the widget.
 */
#include "ui/picture_box.h"

#include "pictures/picture_archive.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

namespace treasure::ui {

PictureBox::PictureBox(QSize outerSize, QSize largestInner, QWidget *parent)
    : QWidget(parent), m_largestInner(largestInner) {
    resize(outerSize);
    // With this attribute Qt paints no background first, so paintEvent has to cover the whole
    // widget itself, even with no image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The system colour for window backgrounds, whatever the container shows behind
    // it (the window's artwork, the chooser's dark grey).
    QPalette own = palette();
    own.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Window));
    setPalette(own);
}

// Proportions are kept when scaling down: 200 by 100 under a limit of 100 by 100 becomes 100 by
// 50.
void PictureBox::setImage(const QImage &image) {
    m_image = image;
    if (m_image.width() > m_largestInner.width() || m_image.height() > m_largestInner.height())
        m_image = m_image.scaled(m_largestInner, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // One pixel of frame on each side of the image.
    resize(m_image.width() + 2, m_image.height() + 2);
    update();
}

// The widget keeps the size the last image gave it.
void PictureBox::clearImage() {
    m_image = QImage();
    update();
}

void PictureBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(inner, palette().color(QPalette::Window));
    if (!m_image.isNull())
        painter.drawImage(inner.topLeft(), m_image);
    // The flat one-pixel frame of a picture surface.
    painter.setPen(m_marked ? palette().color(QPalette::Highlight)
                            : palette().color(QPalette::Shadow));
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, hence the -1 to
    // stay inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_marked)
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    if (m_focusMarked) {
        // Dashes in both the highlight and the background colour show on any picture.
        const QRect mark = rect().adjusted(3, 3, -4, -4);
        // The solid line goes first so that its colour fills the gaps between the dashes.
        painter.setPen(QPen(palette().color(QPalette::Base), 2));
        painter.drawRect(mark);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        painter.drawRect(mark);
    }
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

// Dragging off the surface before letting go cancels the click.
void PictureBox::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

// Qt delivers the first click's release before this event, so clicked comes before doubleClicked.
void PictureBox::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

bool DrawTreasurePicture(const PictureArchive &archive, int number, PictureBox &box) {
    if (number < 0 || number >= archive.PictureCount())
        return false;
    const Result<DecodedPicture> decoded = archive.DecodePicture(number);
    if (!decoded.ok()) {
        box.clearImage();
        return false;
    }
    const DecodedPicture &picture = decoded.value();
    // The view only borrows the decoded buffer, read as rows of four bytes per pixel with no
    // padding.
    const QImage view(reinterpret_cast<const uchar *>(picture.pixels.data()), picture.width,
                      picture.height, picture.width * 4, QImage::Format_RGB32);
    box.setImage(view.copy()); // the decoded pixels go away with `decoded`
    return true;
}

} // namespace treasure::ui
