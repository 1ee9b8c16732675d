#include "ui/focus_mark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace treasure::ui {

namespace {
constexpr int Ring = 2; // pixels outside the control, so nothing of it is covered
} // namespace

FocusMark::FocusMark(QWidget *area, QWidget *excluded)
    : QWidget(area), m_area(area), m_excluded(excluded) {
    setObjectName(QStringLiteral("focusMark"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusMark::follow(QWidget *focused) {
    if (m_marked)
        m_marked->removeEventFilter(this);
    const bool ours = focused && focused != this && m_area->isAncestorOf(focused) &&
                      !(m_excluded && (focused == m_excluded || m_excluded->isAncestorOf(focused)));
    m_marked = ours ? focused : nullptr;
    if (!m_marked) {
        hide();
        return;
    }
    // A control that moves or changes size (a thumbnail's picture) takes the ring along.
    m_marked->installEventFilter(this);
    place();
    raise();
    // Never over the open chooser, which hides the control the focus is on.
    if (m_excluded && m_excluded->isVisible())
        stackUnder(m_excluded);
    show();
}

void FocusMark::place() {
    const QRect control(m_marked->mapTo(m_area, QPoint()), m_marked->size());
    setGeometry(control.adjusted(-Ring, -Ring, Ring, Ring));
    // Only the ring is ours: whatever lies under its inside shows and stays clickable.
    setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(Ring, Ring, -Ring, -Ring))));
    update();
}

bool FocusMark::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_marked && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        place();
    if (watched == m_marked && event->type() == QEvent::Hide)
        hide();
    return QWidget::eventFilter(watched, event);
}

void FocusMark::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The highlight colour with a light edge inside reads on the dark frames and on
    // the light controls alike.
    painter.fillRect(rect(), palette().color(QPalette::Highlight));
    painter.setPen(QColor(255, 255, 255));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

} // namespace treasure::ui
