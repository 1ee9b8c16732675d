#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace treasure::ui {

// What of a text's height must lie in its room: the font's whole line (a caption
// centred in a button), or only its glyphs (a design's label, lower than the line
// spacing of the faces that stand in for the design's).
enum class FitHeight { Line, Glyphs };

// `design` where `text` shows whole in `room` (each of its lines), else the largest
// quarter point below it that does, down to 6 points. A text's extent follows its size:
// it is measured once at the design's size and the size found is checked once, so no
// more than two fonts are asked for whatever the text.
QFont FittedFont(const QFont &design, const QString &text, QSize room,
                 FitHeight height = FitHeight::Glyphs);

} // namespace treasure::ui
