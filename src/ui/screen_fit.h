#pragma once

#include <QSize>

class QWidget;

namespace treasure::ui {

// Gives a top-level window of `designed` client size its designed size where the
// screen's free area (without panels and docks) has room, else as large as fits,
// title bar included; then centres it there. Before the window is shown, a title bar
// and borders of the style's size stand in for the window system's frame.
void FitToScreen(QWidget &window, QSize designed);

} // namespace treasure::ui
