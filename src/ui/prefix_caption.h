#pragma once

#include "location/prefix_discovery.h"

#include <QString>

namespace treasure::ui {

// A Wine prefix as the player knows it: the launcher and the game's (or bottle's)
// name where the launcher gives them, and the folder, e.g.
// "Steam「Sengoku Strategy 12」 /home/deck/.local/share/Steam/steamapps/compatdata/…/pfx".
QString PrefixCaption(const FoundPrefix &prefix);

// The launcher and name alone ("Steam「…」", "Bottles「…」"), or "Wine" for a prefix
// no launcher keeps.
QString LauncherCaption(const FoundPrefix &prefix);

} // namespace treasure::ui
