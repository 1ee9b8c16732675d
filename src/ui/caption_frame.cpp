#include "ui/caption_frame.h"

#include <QPainter>

namespace treasure::ui {

namespace {
const QColor FrameBackground(37, 41, 41);
const QColor CaptionColour(255, 255, 0);
const QColor EdgeDark(16, 18, 18);
const QColor EdgeLight(120, 128, 128);
} // namespace

CaptionFrame::CaptionFrame(const QString &caption, const QFont &captionFont, QWidget *parent)
    : QFrame(parent), m_caption(caption), m_captionFont(captionFont) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Painted, not a label: a screen reader hears the caption as the frame's name.
    setAccessibleName(caption);
}

void CaptionFrame::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), FrameBackground);

    painter.setFont(m_captionFont);
    const QFontMetrics metrics(m_captionFont);
    const int lineY = metrics.height() / 2;
    const QRect captionRect(8, 0, metrics.horizontalAdvance(m_caption) + 4, metrics.height());

    // An etched edge: a dark line with a light one beside it, broken by the caption.
    const QRect edge = rect().adjusted(0, lineY, -2, -2);
    // The edge stops short to leave room for the shifted light line: in a width of 100 the dark
    // one reaches from x 0 to 98, the light one from 1 to 99.
    painter.setPen(EdgeDark);
    painter.drawRect(edge);
    painter.setPen(EdgeLight);
    painter.drawRect(edge.translated(1, 1));
    painter.fillRect(captionRect, FrameBackground);

    painter.setPen(CaptionColour);
    painter.drawText(captionRect, Qt::AlignCenter, m_caption);
}

} // namespace treasure::ui
