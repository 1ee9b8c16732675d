#pragma once

#include <QFont>

namespace treasure::ui {

// The window's two design fonts. On a machine without the Windows Chinese fonts
// (Linux) they fall back to an installed CJK face of the same kind, so captions keep
// their Chinese glyphs and roughly their width.
QFont SongFont(qreal pointSize);  // "宋体"
QFont LishuFont(qreal pointSize); // "隶书"

// The font of every other control: the desktop's own, with a Simplified-Chinese face
// behind it for the captions, at the size of a Chinese desktop's default.
QFont UiFont();

} // namespace treasure::ui
