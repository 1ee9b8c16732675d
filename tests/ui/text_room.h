#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace treasure::uitest {

// Every text `root` and the widgets in it show, measured against the room its control
// gives it in the control's own font, as the style lays the control out: a label's
// contents, a button's or an option's caption room, a frame's caption, a header
// section, a selector's field, a text field's placeholder, a list cell. What does not
// fit is returned as "object name (class): «text» needs N px, has M px"; nothing for
// a window whose texts all show whole. Hidden widgets are passed over, and so are
// texts that are the game's data (a treasure's name in a field the player types in).
// A tooltip only has to fit the screen.
QStringList CutTexts(const QWidget &root);

} // namespace treasure::uitest
