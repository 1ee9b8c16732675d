#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace treasure {

// The Wine prefixes a Heroic GamesConfig file names: "winePrefix" of each game's
// settings ({"<app>": {"winePrefix": "/home/me/Games/Heroic/Prefixes/default/X",
// ...}}), in file order. Nothing from a file that is not JSON.
std::vector<std::string> HeroicWinePrefixes(std::string_view json);

} // namespace treasure
