/*
 * Builds launcher folders, settings files and links on disk so that a search for the game has
 * something real to find. The settings writers put text together by hand and pass it to
 * WriteFileBytes, while prefixes come from WinePrefixBuilder. BuildSteamDeckHome combines these:
 * it lays out the Steam folders and links first, then gives each game a prefix whose registry
 * points back into its library through drive Z:.
 */
#include "support/fake_home.h"

#include <string>

namespace treasure {

namespace fs = std::filesystem;

namespace {

// Puts a backslash before quotes and backslashes, so a"b becomes "a\"b" with its outer quotes. The
// same escaping serves both the Steam library list and the Heroic JSON.
std::string Quoted(const fs::path &path) {
    std::string text;
    for (const char c : path.string()) {
        if (c == '"' || c == '\\') {
            text += '\\';
        }
        text += c;
    }
    return '"' + text + '"';
}

// A local folder as Proton's Z: drive shows it: "/a/b" is "Z:\a\b".
std::string OnDriveZ(const fs::path &folder) {
    std::string text = "Z:";
    // relative_path() drops the leading "/", which would otherwise come through as a part of its
    // own. The result counts from the root, so the folder must be absolute.
    for (const fs::path &part : folder.relative_path()) {
        text += '\\';
        text += part.string();
    }
    return text;
}

} // namespace

FakeHome::FakeHome(fs::path root) : m_root(std::move(root)) {
    fs::create_directories(m_root);
}

fs::path FakeHome::path(std::string_view relative) const {
    // Going through u8string makes the path read the bytes as UTF-8 whatever the platform's narrow
    // encoding is.
    return m_root / fs::path(std::u8string(relative.begin(), relative.end()));
}

WinePrefixBuilder FakeHome::prefix(const fs::path &folder, std::string documentsFolder) const {
    return WinePrefixBuilder(folder, std::move(documentsFolder));
}

WinePrefixBuilder FakeHome::protonPrefix(const fs::path &library, std::string_view appId) const {
    WinePrefixBuilder prefix(library / "steamapps" / "compatdata" / std::string(appId) / "pfx",
                             std::string(ProtonDocumentsFolder));
    // Without this link localPath() would refuse the Z: install folders that BuildSteamDeckHome
    // records.
    prefix.linkDrive('z', "/");
    return prefix;
}

void FakeHome::writeSteamLibraries(const fs::path &steam,
                                   const std::vector<fs::path> &libraries) const {
    std::string vdf = "\"libraryfolders\"\n{\n";
    // The position in the list becomes the section's key: for {steam, card}, "0" holds steam and
    // "1" holds card.
    for (std::size_t i = 0; i < libraries.size(); ++i) {
        vdf += "\t\"" + std::to_string(i) + "\"\n\t{\n";
        vdf += "\t\t\"path\"\t\t" + Quoted(libraries[i]) + "\n";
        vdf += "\t\t\"label\"\t\t\"\"\n\t\t\"contentid\"\t\t\"4861872432132\"\n";
        vdf += "\t\t\"apps\"\n\t\t{\n\t\t\t\"228980\"\t\t\"250000000\"\n\t\t}\n\t}\n";
    }
    vdf += "}\n";
    WriteFileBytes(steam / "steamapps" / "libraryfolders.vdf", vdf);
}

void FakeHome::writeLutrisGame(std::string_view name, std::string_view prefix) const {
    const std::string yaml = "game:\n  exe: " + std::string(prefix) +
                             "/drive_c/Game/game.exe\n  prefix: " + std::string(prefix) +
                             "\ngame_slug: " + std::string(name) +
                             "\nsystem: {}\nwine:\n  version: lutris-7.2-2-x86_64\n";
    WriteFileBytes(path(".config/lutris/games") / (std::string(name) + ".yml"), yaml);
}

void FakeHome::writeHeroicGame(std::string_view app, std::string_view prefix) const {
    const std::string json = "{\n  \"" + std::string(app) +
                             "\": {\n    \"winePrefix\": " + Quoted(fs::path(std::string(prefix))) +
                             ",\n    \"wineVersion\": {\"type\": \"proton\"}\n  },\n"
                             "  \"version\": \"v0\",\n  \"explicit\": true\n}\n";
    WriteFileBytes(path(".config/heroic/GamesConfig") / (std::string(app) + ".json"), json);
}

void FakeHome::link(const fs::path &link, const fs::path &target) const {
    const fs::path at = link.is_absolute() ? link : m_root / link;
    fs::create_directories(at.parent_path());
    // Throws when something already stands at the link's place, unlike linkDrive(), which replaces
    // an old link. A relative target counts from the link's own folder.
    fs::create_directory_symlink(target, at);
}

// Needs a home without the two Steam links, since link() does not replace them, and absolute paths
// for both the home and the card. The result holds the Japanese game first, then the Chinese one.
std::vector<SteamGame> BuildSteamDeckHome(const FakeHome &home, const fs::path &card) {
    const fs::path steam = home.path(".local/share/Steam");
    fs::create_directories(steam / "steamapps" / "common");
    home.link(".steam/steam", steam);
    home.link(".steam/root", steam);
    fs::create_directories(card / "steamapps" / "common");
    home.writeSteamLibraries(steam, {steam, card});

    std::vector<SteamGame> games;
    const auto install = [&](Edition edition, const fs::path &library, std::string_view appId,
                             std::string_view folder) {
        SteamGame game{edition, home.protonPrefix(library, appId),
                       OnDriveZ(library / "steamapps" / "common" / std::string(folder))};
        // The registry gets the same Z: path the caller receives, so archiveFile(installFolder) on
        // this prefix leads to the library's own folder.
        game.prefix.writeRegistry({{edition, game.installFolder}});
        games.push_back(std::move(game));
    };
    install(Edition::Japanese, steam, "1306270", "NOBUNAGA12PK");
    install(Edition::Chinese, card, "1306280", "NOBUNAGA12PK TC");
    return games;
}

} // namespace treasure
