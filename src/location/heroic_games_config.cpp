#include "location/heroic_games_config.h"

#include <nlohmann/json.hpp>

namespace treasure {

namespace {

// A game's config nests three levels; the parser would build a node for every open
// bracket of a file of nothing but brackets, so such a file is refused unread.
constexpr int MaxJsonDepth = 32;

bool NestsTooDeep(std::string_view json) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxJsonDepth) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// The file's top-level object; an empty value for a file that is not a JSON object.
nlohmann::json ParseObject(std::string_view json) {
    if (NestsTooDeep(json)) {
        return {};
    }
    // Without exceptions: a damaged file is "discarded", not an error to handle.
    nlohmann::json file = nlohmann::json::parse(json, nullptr, false);
    return file.is_object() ? std::move(file) : nlohmann::json();
}

// The text of `object`'s `key`; empty text when it is missing or no text.
std::string Text(const nlohmann::json &object, const char *key) {
    if (!object.is_object()) {
        return {};
    }
    const auto value = object.find(key);
    return value != object.end() && value->is_string() ? value->get<std::string>() : std::string();
}

// The last part of a folder's path, however many separators end it.
std::string FolderName(std::string path) {
    while (!path.empty() && (path.back() == '/' || path.back() == '\\')) {
        path.pop_back();
    }
    return path.substr(path.find_last_of("/\\") + 1);
}

void AddTitle(std::map<std::string, std::string> &titles, std::string app, std::string title) {
    if (!app.empty() && !title.empty()) {
        titles.emplace(std::move(app), std::move(title));
    }
}

} // namespace

std::vector<std::string> HeroicWinePrefixes(std::string_view json) {
    std::vector<std::string> prefixes;
    const nlohmann::json file = ParseObject(json);
    const auto take = [&prefixes](const nlohmann::json &settings) {
        std::string prefix = Text(settings, "winePrefix");
        if (!prefix.empty()) {
            prefixes.push_back(std::move(prefix));
        }
    };
    take(file);
    for (const nlohmann::json &settings : file) {
        take(settings);
    }
    return prefixes;
}

void AddHeroicTitles(std::string_view json, std::map<std::string, std::string> &titles) {
    const nlohmann::json file = ParseObject(json);
    const auto games = file.find("games");
    const auto installed = file.find("installed");
    if (games != file.end() && games->is_array()) {
        for (const nlohmann::json &game : *games) {
            AddTitle(titles, Text(game, "app_name"), Text(game, "title"));
        }
    } else if (installed != file.end() && installed->is_array()) {
        for (const nlohmann::json &game : *installed) {
            AddTitle(titles, Text(game, "appName"), FolderName(Text(game, "install_path")));
        }
    } else {
        for (const auto &[app, game] : file.items()) {
            AddTitle(titles, app, Text(game, "title"));
        }
    }
}

} // namespace treasure
