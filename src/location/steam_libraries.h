#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace treasure {

// The library folders that Steam's steamapps/libraryfolders.vdf lists, in file order:
// each numbered entry of "libraryfolders", either a block with a "path" (the format
// since 2021) or the path itself (the one before). Other entries, such as
// "contentstatsid", are no libraries. Texts are UTF-8; a damaged file gives what
// could be read of it.
std::vector<std::filesystem::path> ListedSteamLibraries(std::string_view vdfText);

// The library folders an older Steam client keeps in config/config.vdf instead:
// "InstallConfigStore" { "Software" { "Valve" { "Steam" { "BaseInstallFolder_1" "..." } } } },
// in file order. Steam for Windows writes Windows paths there ("D:\\SteamLibrary");
// they come back as written, and are no folders of this machine.
std::vector<std::filesystem::path> ConfiguredSteamLibraries(std::string_view vdfText);

// The game's name a Steam app manifest (steamapps/appmanifest_<id>.acf) gives:
// "AppState" { "name" "..." }. Empty text when there is none.
std::string SteamAppName(std::string_view acfText);

} // namespace treasure
