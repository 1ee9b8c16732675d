#pragma once

#include <QImage>
#include <QPixmap>

namespace treasure::ui {

// The window's artwork, built into the program from src/ui/resources (drawn by
// tools/make_artwork at exactly the size the window draws it).

// A small piece, kept as PNG: decoding it costs next to nothing.
QPixmap Artwork(const char *name);

// The window's background, kept as an uncompressed PPM so that it needs no decoding:
// its pixels are taken where the program holds them and converted once to the
// screen's format. Null when the program was built without it.
QImage BackgroundArtwork();

} // namespace treasure::ui
