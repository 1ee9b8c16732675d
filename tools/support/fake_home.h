#pragma once

#include "common/edition.h"
#include "support/wine_prefix_builder.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace treasure {

// A Linux home folder as players' launchers leave it, built below a given folder for
// tests and benchmarks of the search for the game: Steam libraries with their Proton
// prefixes, launchers' settings files naming prefixes, links between them. Failures
// throw, as the prefix builder's do.
class FakeHome {
public:
    // The Windows user Proton runs games as, and so its documents folder.
    static constexpr std::string_view ProtonDocumentsFolder = "C:\\users\\steamuser\\Documents";

    explicit FakeHome(std::filesystem::path root);

    const std::filesystem::path &root() const { return m_root; }
    // A folder below the home, "/"-separated.
    std::filesystem::path path(std::string_view relative) const;

    // A Wine prefix in `folder`, with drive_c and dosdevices/c:.
    WinePrefixBuilder prefix(
        const std::filesystem::path &folder,
        std::string documentsFolder = std::string(WinePrefixBuilder::DefaultDocumentsFolder)) const;
    // A Steam game's Proton prefix: <library>/steamapps/compatdata/<appId>/pfx, with
    // Proton's user and drive Z: leading to "/", as Proton lays them out.
    WinePrefixBuilder protonPrefix(const std::filesystem::path &library,
                                   std::string_view appId) const;

    // <steam>/steamapps/libraryfolders.vdf listing `libraries` as Steam writes it.
    void writeSteamLibraries(const std::filesystem::path &steam,
                             const std::vector<std::filesystem::path> &libraries) const;
    // A Lutris game's settings, ~/.config/lutris/games/<name>.yml, naming `prefix`.
    void writeLutrisGame(std::string_view name, std::string_view prefix) const;
    // Heroic's settings of one game, ~/.config/heroic/GamesConfig/<app>.json.
    void writeHeroicGame(std::string_view app, std::string_view prefix) const;

    // A symbolic link `link` (below the home or absolute) leading to `target`.
    void link(const std::filesystem::path &link, const std::filesystem::path &target) const;

private:
    std::filesystem::path m_root;
};

// One edition of the game as a Steam game of its own, in its own Proton prefix.
struct SteamGame {
    Edition edition;
    WinePrefixBuilder prefix;
    std::string installFolder; // a Windows path, through drive Z:
};

// A Steam Deck's home: Steam in ~/.local/share/Steam, with ~/.steam/steam and
// ~/.steam/root leading to it; a memory card `card` as a second library, listed in
// libraryfolders.vdf; the Japanese edition installed in the internal library and the
// Chinese one on the card, each with its install key and documents folder. Nothing
// else: no WINEPREFIX, no ~/.wine. The edit-data files and archives are the caller's.
std::vector<SteamGame> BuildSteamDeckHome(const FakeHome &home, const std::filesystem::path &card);

} // namespace treasure
