/*
 * Fixes a window's size to what the screen can hold, frame included, and then centres the framed
 * window in the free area.
 */
#include "ui/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace treasure::ui {

void FitToScreen(QWidget &window, QSize designed) {
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        window.setFixedSize(designed);
        return;
    }
    const QRect available = screen->availableGeometry();
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                   outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (!window.isVisible() || frame.isNull()) {
        const QStyle *style = window.style();
        const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        frame = QMargins(border, style->pixelMetric(QStyle::PM_TitleBarHeight) + border, border,
                         border);
    }
    // With 1366×728 free and margins of 4, 28, 4 and 4 the room is 1358×696, so a 1400×700 design
    // becomes 1358×696.
    const QSize room = available.size().shrunkBy(frame);
    // Too small a window for any use is still a window the user can enlarge the
    // screen for.
    const QSize size = designed.boundedTo(room).expandedTo(QSize(160, 120));
    window.setFixedSize(size);

    QRect placed(QPoint(), size.grownBy(frame));
    placed.moveCenter(available.center());
    // At the 160×120 minimum the window may exceed the free area; centring would then push its
    // title bar off the top, so top and left are clamped.
    placed.moveTop(std::max(placed.top(), available.top()));
    placed.moveLeft(std::max(placed.left(), available.left()));
    window.move(placed.topLeft());
}

} // namespace treasure::ui
