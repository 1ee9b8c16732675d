#pragma once

#include <QImage>
#include <QPixmap>

namespace treasure::ui {

// The window's artwork, built into the program from src/ui/resources (drawn by
// tools/make_artwork at exactly the size the window draws it). Every piece is kept as
// uncompressed pixels (a binary PPM, or a PAM), so that none needs decoding: its
// pixels are taken where the program holds them.

// A piece by its file name ("frame.ppm"); null when the program was built without it.
QPixmap Artwork(const char *name);

// The window's background in the screen's format (Qt's RGB32), kept so by the
// artwork tool: its pixels are not copied. Null when the program was built without it.
QImage BackgroundArtwork();

} // namespace treasure::ui
