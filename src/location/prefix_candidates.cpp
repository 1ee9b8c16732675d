#include "location/prefix_candidates.h"

#include "location/bounded_file.h"
#include "location/heroic_games_config.h"
#include "location/lutris_game_config.h"
#include "location/steam_libraries.h"
#include "location/utf16.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string_view>

namespace treasure {

namespace {

namespace fs = std::filesystem;

// Launchers' settings files are small (a libraryfolders.vdf or a game's config is a
// few KiB); anything larger is no settings file, and reading it would cost the
// search its bounds.
constexpr std::uintmax_t MaxSettingsFile = 1024u * 1024;

// A source of prefixes (a Steam library list, a launcher's folder) gives at most
// this many: real ones hold tens, and the search at start must stay quick.
constexpr std::size_t MaxPerSource = 256;

fs::path EnvironmentPath(const char *name) {
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0' ? fs::path(value) : fs::path();
}

// The entries of `folder` in name order, the first MaxPerSource of them; `extension`
// given, only files ending in it. `more` counts those left out.
std::vector<fs::path> Entries(const fs::path &folder, std::string_view extension,
                              std::size_t &more) {
    std::vector<fs::path> entries;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path &entry = it->path();
        if (extension.empty() || entry.extension() == extension) {
            entries.push_back(entry);
        }
    }
    std::sort(entries.begin(), entries.end());
    more = entries.size() > MaxPerSource ? entries.size() - MaxPerSource : 0;
    entries.resize(entries.size() - more);
    return entries;
}

class CandidateList {
public:
    explicit CandidateList(fs::path home) : m_home(std::move(home)) {}

    fs::path home(std::string_view relative) const { return m_home / relative; }

    void note(std::string place) { m_result.searched.push_back(std::move(place)); }
    void looked(const fs::path &place, std::string_view what = {}) {
        note(PathToUtf8(place) + std::string(what));
    }

    void add(fs::path folder, std::string launcher = {}, std::string name = {}) {
        m_result.folders.push_back({std::move(folder), std::move(launcher), std::move(name)});
    }

    // A launcher's settings file, or empty text when it cannot be read; one that is
    // too large to be one is passed over with a line saying so.
    std::string readSettings(const fs::path &file) {
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(file, ec);
        if (!ec && size > MaxSettingsFile) {
            looked(file, " (passed over: " + std::to_string(size / 1024) +
                             " KiB, larger than any settings file)");
            return {};
        }
        auto text = ReadBoundedFile(file, MaxSettingsFile);
        return text.ok() ? std::move(*text) : std::string();
    }

    // The entries of `folder` (see Entries), saying so when some are left out.
    std::vector<fs::path> entries(const fs::path &folder, std::string_view extension = {}) {
        std::size_t more = 0;
        std::vector<fs::path> found = Entries(folder, extension, more);
        if (more > 0) {
            looked(folder, " (only the first " + std::to_string(MaxPerSource) + " entries; " +
                               std::to_string(more) + " more passed over)");
        }
        return found;
    }

    // A prefix a launcher's settings name: "~/" is the home folder; a relative path
    // has nothing it could be relative to and names no prefix.
    void addConfigured(std::string_view text, std::string launcher, std::string name) {
        fs::path folder;
        if (text == "~" || text.substr(0, 2) == "~/") {
            folder = m_home / PathFromUtf8(text.substr(std::min<std::size_t>(text.size(), 2)));
        } else {
            folder = PathFromUtf8(text);
        }
        if (folder.is_absolute()) {
            add(std::move(folder), std::move(launcher), std::move(name));
        }
    }

    // Every entry of `folder`, as bottles of `launcher`, which keeps one per folder
    // and knows it by the folder's name.
    void addEntries(const fs::path &folder, const std::string &launcher) {
        looked(folder / "*");
        for (fs::path &entry : entries(folder)) {
            std::string name = PathToUtf8(entry.filename());
            add(std::move(entry), launcher, std::move(name));
        }
    }

    PrefixCandidates take() { return std::move(m_result); }

private:
    fs::path m_home;
    PrefixCandidates m_result;
};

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

void AddSteam(CandidateList &list) {
    SteamLibraries steam;
    for (const std::string_view root : {".steam/steam", ".local/share/Steam",
                                        ".var/app/com.valvesoftware.Steam/.local/share/Steam",
                                        ".var/app/com.valvesoftware.Steam/data/Steam"}) {
        const fs::path folder = list.home(root);
        steam.add(folder);
        const fs::path vdfFile = folder / "steamapps" / "libraryfolders.vdf";
        const std::vector<fs::path> listed = ListedSteamLibraries(list.readSettings(vdfFile));
        if (listed.size() > MaxPerSource) {
            list.looked(vdfFile, " (only the first " + std::to_string(MaxPerSource) + " of " +
                                     std::to_string(listed.size()) + " libraries)");
        }
        for (std::size_t i = 0; i < listed.size() && i < MaxPerSource; ++i) {
            if (listed[i].is_absolute()) {
                steam.add(listed[i]);
            }
        }
    }
    for (const fs::path &library : steam.libraries()) {
        const fs::path compatdata = library / "steamapps" / "compatdata";
        list.looked(compatdata / "*" / "pfx");
        for (const fs::path &game : list.entries(compatdata)) {
            // The app's manifest lies beside compatdata, named by the same number.
            const std::string manifest = "appmanifest_" + PathToUtf8(game.filename()) + ".acf";
            std::string name =
                SteamAppName(list.readSettings(library / "steamapps" / PathFromUtf8(manifest)));
            list.add(game / "pfx", "Steam", std::move(name));
        }
    }
}

// A bottle is known by the name its bottle.yml gives, which may differ from its
// folder's.
void AddBottles(CandidateList &list, const fs::path &bottles) {
    list.looked(bottles / "*");
    for (fs::path &bottle : list.entries(bottles)) {
        std::string name = YamlTopLevelValue(list.readSettings(bottle / "bottle.yml"), "Name");
        if (name.empty()) {
            name = PathToUtf8(bottle.filename());
        }
        list.add(std::move(bottle), "Bottles", std::move(name));
    }
}

// A Lutris game's name: its file's "name:" where it has one, else its identifier,
// "game_slug:" or the one the file is named after ("sengoku-12-1650000000.yml").
std::string LutrisGameName(std::string_view yaml, const fs::path &file) {
    for (const std::string_view key : {"name", "game_slug"}) {
        std::string name = YamlTopLevelValue(yaml, key);
        if (!name.empty()) {
            return name;
        }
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
            const std::string text = list.readSettings(file);
            const std::string prefix = LutrisGamePrefix(text);
            if (!prefix.empty()) {
                list.addConfigured(prefix, "Lutris", LutrisGameName(text, file));
            }
        }
    }
}

void AddHeroic(CandidateList &list) {
    for (const std::string_view folder :
         {".config/heroic/GamesConfig",
          ".var/app/com.heroicgameslauncher.hgl/config/heroic/GamesConfig"}) {
        const fs::path configs = list.home(folder);
        list.looked(configs / "*.json", " (winePrefix)");
        for (const fs::path &file : list.entries(configs, ".json")) {
            for (const std::string &prefix : HeroicWinePrefixes(list.readSettings(file))) {
                list.addConfigured(prefix, "Heroic", PathToUtf8(file.stem()));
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
                list.add(std::move(inner), "Heroic", std::move(name));
            }
        }
    }
}

} // namespace

SearchHome SearchHome::FromEnvironment() {
    return {EnvironmentPath("HOME"), EnvironmentPath("WINEPREFIX")};
}

PrefixCandidates ListPrefixCandidates(const SearchHome &home) {
    CandidateList list(home.home);
    if (!home.winePrefix.empty()) {
        list.looked(home.winePrefix, " (WINEPREFIX)");
        list.add(home.winePrefix);
    } else {
        list.note("WINEPREFIX (not set)");
    }
    if (home.home.empty()) {
        // Without a home every other place is unknown.
        list.note("HOME (not set)");
        return list.take();
    }
    list.looked(list.home(".wine"));
    list.add(list.home(".wine"));
    AddSteam(list);
    AddBottles(list, list.home(".local/share/bottles/bottles"));
    AddBottles(list, list.home(".var/app/com.usebottles.bottles/data/bottles/bottles"));
    AddLutris(list);
    AddHeroic(list);
    list.addEntries(list.home(".PlayOnLinux/wineprefix"), "PlayOnLinux");
    list.addEntries(list.home(".cxoffice"), "CrossOver");
    return list.take();
}

} // namespace treasure
