#pragma once

#include <string>
#include <string_view>

namespace treasure {

// What a Lutris game's file (~/.config/lutris/games/<slug>-<time>.yml) says of the
// game, as Lutris writes it with PyYAML's safe_dump:
//
//   game:
//     exe: "/home/me/Games/\u4FE1\u9577\u306E\u91CE\u671B12/drive_c/..."
//     prefix: "/home/me/Games/\u4FE1\u9577\u306E\u91CE\u671B12"
//   system: {}
//   wine:
//     version: lutris-7.2-2-x86_64
//
// The prefix is the game section's "prefix"; the name a top-level "name" or
// "game_slug", where a file has one (Lutris keeps the name in its database, so most
// have neither). Empty texts for what is not there, and for a file that is not YAML.
struct LutrisGameConfig {
    std::string prefix;
    std::string name;
};

LutrisGameConfig ReadLutrisGameConfig(std::string_view yaml);

} // namespace treasure
