#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace treasure {

// The Wine prefixes a Heroic GamesConfig file names: "winePrefix" of each game's
// settings ({"<app>": {"winePrefix": "/home/me/Games/Heroic/Prefixes/default/X",
// ...}}), in the order of the games' app names. Nothing from a file that is not JSON.
std::vector<std::string> HeroicWinePrefixes(std::string_view json);

// Adds the games' titles that one of Heroic's installed-games files gives, by app name
// (a GamesConfig file's name), keeping titles already known:
//   legendaryConfig/legendary/installed.json  {"<app>": {"title": "...", ...}, ...}
//   sideload_apps/library.json                {"games": [{"app_name": "<app>", "title": "..."}]}
//   gog_store/installed.json                  {"installed": [{"appName": "<app>",
//                                                             "install_path": "..."}]}
// The last holds no titles; Heroic names a game's folder after its title, so the
// install folder's name stands for it. Nothing from a file that is not JSON.
void AddHeroicTitles(std::string_view json, std::map<std::string, std::string> &titles);

} // namespace treasure
