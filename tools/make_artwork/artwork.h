#pragma once

#include <QImage>

namespace treasure::artwork {

// Each piece at exactly the size the window gives it; the window draws them unscaled.

// 894 x 578: the main window's background. Yellow labels and dark frames sit on it,
// so it stays deep and quiet where they are.
QImage DrawBackground();

// 256 x 256: the window icon, a gold crest on black lacquer.
QImage DrawIcon();

// 103 x 104: the border around the 97 x 97 picture placed at (3, 4).
QImage DrawFrame();

// 109 x 29: the text-less button that opens the picture chooser.
QImage DrawButton(bool pressed);

} // namespace treasure::artwork
