#include "location/launcher_prefixes.h"

#include "location/bottles_config.h"
#include "location/candidate_list.h"
#include "location/heroic_games_config.h"
#include "location/lutris_game_config.h"
#include "location/steam_libraries.h"
#include "location/utf16.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace treasure {

namespace {

namespace fs = std::filesystem;

using Format = CandidateList::Format;
constexpr std::size_t MaxPerSource = CandidateList::MaxPerSource;

// A library once, however many roads lead to it: ~/.steam/steam is usually a link to
// ~/.local/share/Steam, and libraryfolders.vdf lists the library it lies in.
class SteamLibraries {
public:
    void add(const fs::path &library) {
        std::error_code ec;
        fs::path identity = fs::canonical(library, ec);
        if (ec) {
            identity = library.lexically_normal();
        }
        if (m_seen.insert(identity).second) {
            m_libraries.push_back(library);
        }
    }
    const std::vector<fs::path> &libraries() const { return m_libraries; }

private:
    std::set<fs::path> m_seen;
    std::vector<fs::path> m_libraries;
};

// The libraries a Steam file lists, the first MaxPerSource of them, saying so when
// there are more. Windows paths (a library list from Steam for Windows) name no
// folder here and are passed over.
void AddListedLibraries(CandidateList &list, SteamLibraries &steam, const fs::path &file,
                        const std::vector<fs::path> &listed) {
    if (listed.size() > MaxPerSource) {
        list.looked(file, " (only the first " + std::to_string(MaxPerSource) + " of " +
                              std::to_string(listed.size()) + " libraries)");
    }
    for (std::size_t i = 0; i < listed.size() && i < MaxPerSource; ++i) {
        if (listed[i].is_absolute()) {
            steam.add(listed[i]);
        }
    }
}

// The names of a folder's entries, to look a few hundred of them up without a look at
// the disk each; nothing when the folder holds more than a listing takes (then each is
// looked for on the disk).
std::optional<std::set<std::string>> EntryNames(const fs::path &folder) {
    std::set<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (names.size() >= CandidateList::MaxListedEntries) {
            return std::nullopt;
        }
        names.insert(it->path().filename().native());
    }
    return names;
}

void AddSteam(CandidateList &list) {
    SteamLibraries steam;
    for (const std::string_view root : {".steam/steam", ".local/share/Steam",
                                        ".var/app/com.valvesoftware.Steam/.local/share/Steam",
                                        ".var/app/com.valvesoftware.Steam/data/Steam"}) {
        const fs::path folder = list.home(root);
        steam.add(folder);
        const fs::path libraries = folder / "steamapps" / "libraryfolders.vdf";
        AddListedLibraries(list, steam, libraries,
                           ListedSteamLibraries(list.readSettings(libraries)));
        const fs::path config = folder / "config" / "config.vdf";
        AddListedLibraries(list, steam, config,
                           ConfiguredSteamLibraries(list.readSettings(config)));
    }
    for (const fs::path &library : steam.libraries()) {
        const fs::path compatdata = library / "steamapps" / "compatdata";
        list.looked(compatdata / "*" / "pfx");
        const std::vector<fs::path> games = list.entries(compatdata);
        if (games.empty()) {
            continue;
        }
        const std::optional<std::set<std::string>> manifests = EntryNames(library / "steamapps");
        for (const fs::path &game : games) {
            // The app's manifest lies beside compatdata, named by the same number.
            const fs::path manifest =
                PathFromUtf8("appmanifest_" + PathToUtf8(game.filename()) + ".acf");
            std::string name;
            if (!manifests || manifests->count(manifest.native()) != 0) {
                name = SteamAppName(list.readSettings(library / "steamapps" / manifest));
            }
            if (!list.add(game / "pfx", "Steam", std::move(name))) {
                return;
            }
        }
    }
}

// A bottle is known by the name its bottle.yml gives, which may differ from its
// folder's.
std::string BottleNameOf(CandidateList &list, const fs::path &bottle) {
    std::string name = BottleName(list.readSettings(bottle / "bottle.yml", Format::Yaml));
    return name.empty() ? PathToUtf8(bottle.filename()) : name;
}

// One installation of Bottles, with its data in `data`: its bottles in the folder its
// data.yml names (where Bottles keeps them once told to, when that folder exists),
// then in its own bottles/ folder, then those its library names by their own path.
void AddBottles(CandidateList &list, const fs::path &data) {
    std::vector<fs::path> folders;
    const std::string custom =
        CustomBottlesPath(list.readSettings(data / "data.yml", Format::Yaml));
    std::error_code ec;
    if (!custom.empty() && PathFromUtf8(custom).is_absolute() &&
        fs::is_directory(PathFromUtf8(custom), ec)) {
        folders.push_back(PathFromUtf8(custom));
    }
    folders.push_back(data / "bottles");
    for (const fs::path &bottles : folders) {
        list.looked(bottles / "*");
        for (fs::path &bottle : list.entries(bottles)) {
            std::string name = BottleNameOf(list, bottle);
            if (!list.add(std::move(bottle), "Bottles", std::move(name))) {
                return;
            }
        }
    }
    const std::vector<LibraryBottle> named =
        LibraryBottles(list.readSettings(data / "library.yml", Format::Yaml));
    for (std::size_t i = 0; i < named.size() && i < MaxPerSource; ++i) {
        const fs::path path = PathFromUtf8(named[i].path);
        // Relative paths are bottles of the folders above, already taken.
        if (path.is_absolute() &&
            !list.add(path, "Bottles",
                      named[i].name.empty() ? PathToUtf8(path.filename()) : named[i].name)) {
            return;
        }
    }
}

// A Lutris game's name: its file's "name:" where it has one, else its identifier,
// "game_slug:" or the one the file is named after ("sengoku-12-1650000000.yml").
std::string LutrisGameName(const LutrisGameConfig &config, const fs::path &file) {
    if (!config.name.empty()) {
        return config.name;
    }
    std::string stem = PathToUtf8(file.stem());
    const std::size_t dash = stem.rfind('-');
    if (dash != std::string::npos && dash + 1 < stem.size() &&
        std::all_of(stem.begin() + std::ptrdiff_t(dash) + 1, stem.end(),
                    [](char c) { return c >= '0' && c <= '9'; })) {
        stem.resize(dash);
    }
    return stem;
}

void AddLutris(CandidateList &list) {
    for (const std::string_view folder : {".config/lutris/games", ".local/share/lutris/games",
                                          ".var/app/net.lutris.Lutris/config/lutris/games",
                                          ".var/app/net.lutris.Lutris/data/lutris/games"}) {
        const fs::path games = list.home(folder);
        list.looked(games / "*.yml", " (game: prefix:)");
        for (const fs::path &file : list.entries(games, ".yml")) {
            const LutrisGameConfig config =
                ReadLutrisGameConfig(list.readSettings(file, Format::Yaml));
            if (!config.prefix.empty()) {
                list.addConfigured(config.prefix, "Lutris", LutrisGameName(config, file));
            }
        }
    }
}

// The titles of Heroic's games by app name, from its installed-games files.
std::map<std::string, std::string> HeroicTitles(CandidateList &list, const fs::path &config) {
    std::map<std::string, std::string> titles;
    for (const std::string_view file : {"legendaryConfig/legendary/installed.json",
                                        "gog_store/installed.json", "sideload_apps/library.json"}) {
        AddHeroicTitles(list.readSettings(config / PathFromUtf8(file)), titles);
    }
    return titles;
}

void AddHeroic(CandidateList &list) {
    for (const std::string_view folder :
         {".config/heroic", ".var/app/com.heroicgameslauncher.hgl/config/heroic"}) {
        const fs::path config = list.home(folder);
        const fs::path configs = config / "GamesConfig";
        list.looked(configs / "*.json", " (winePrefix)");
        const std::vector<fs::path> files = list.entries(configs, ".json");
        if (files.empty()) {
            continue;
        }
        const std::map<std::string, std::string> titles = HeroicTitles(list, config);
        for (const fs::path &file : files) {
            const std::string app = PathToUtf8(file.stem());
            const auto title = titles.find(app);
            const std::vector<std::string> prefixes = HeroicWinePrefixes(list.readSettings(file));
            // A game's settings name its own prefix; a file naming hundreds is no such file.
            for (std::size_t i = 0; i < prefixes.size() && i < MaxPerSource; ++i) {
                list.addConfigured(prefixes[i], "Heroic",
                                   title != titles.end() ? title->second : app);
            }
        }
    }
    // Heroic's default folder holds a prefix per game, in newer versions one level
    // further down, below "default".
    const fs::path prefixes = list.home("Games/Heroic/Prefixes");
    list.addEntries(prefixes, "Heroic");
    for (const fs::path &entry : list.entries(prefixes)) {
        std::error_code ec;
        if (!fs::exists(entry / "user.reg", ec) && !fs::exists(entry / "drive_c", ec)) {
            for (fs::path &inner : list.entries(entry)) {
                std::string name = PathToUtf8(inner.filename());
                if (!list.add(std::move(inner), "Heroic", std::move(name))) {
                    return;
                }
            }
        }
    }
}

} // namespace

void AddLauncherPrefixes(CandidateList &list) {
    AddSteam(list);
    AddBottles(list, list.home(".local/share/bottles"));
    AddBottles(list, list.home(".var/app/com.usebottles.bottles/data/bottles"));
    AddLutris(list);
    AddHeroic(list);
    list.addEntries(list.home(".PlayOnLinux/wineprefix"), "PlayOnLinux");
    list.addEntries(list.home(".cxoffice"), "CrossOver");
}

} // namespace treasure
