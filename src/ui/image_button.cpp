/*
 * A button that paints itself from a normal and a pressed picture, centred in its area, or as a
 * plain outlined box when there is none to show. The focus frame is drawn last so that it lies on
 * top of either.
 */
#include "ui/image_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace treasure::ui {

ImageButton::ImageButton(const QPixmap &normal, const QPixmap &pressed, QWidget *parent)
    : QAbstractButton(parent), m_normal(normal), m_pressed(pressed) {
    setFocusPolicy(Qt::StrongFocus);
}

QSize ImageButton::sizeHint() const {
    // The size is in logical pixels, so a picture made for a high-density screen does not enlarge
    // the button; 113 by 25 serves when there is no picture.
    return m_normal.isNull() ? QSize(113, 25) : m_normal.deviceIndependentSize().toSize();
}

void ImageButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // Without a pressed picture the normal one stays while the button is held down.
    const QPixmap &picture = isDown() && !m_pressed.isNull() ? m_pressed : m_normal;
    if (picture.isNull()) {
        // Without its artwork the button still looks like one.
        painter.fillRect(rect(), palette().color(QPalette::Button));
        painter.setPen(palette().color(isDown() ? QPalette::Light : QPalette::Shadow));
        // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
        // height; without the -1 its right and bottom edges would be cut off.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    } else {
        // The picture is centred; the parts beyond the button's edges are not seen.
        QRect place(QPoint(), picture.deviceIndependentSize().toSize());
        place.moveCenter(rect().center());
        painter.drawPixmap(place.topLeft(), picture);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace treasure::ui
