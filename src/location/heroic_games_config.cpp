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

} // namespace

std::vector<std::string> HeroicWinePrefixes(std::string_view json) {
    std::vector<std::string> prefixes;
    if (NestsTooDeep(json)) {
        return prefixes;
    }
    // Without exceptions: a damaged file is "discarded", not an error to handle.
    const nlohmann::json file = nlohmann::json::parse(json, nullptr, false);
    if (!file.is_object()) {
        return prefixes;
    }
    const auto take = [&prefixes](const nlohmann::json &settings) {
        const auto prefix = settings.find("winePrefix");
        if (prefix != settings.end() && prefix->is_string() &&
            !prefix->get_ref<const std::string &>().empty()) {
            prefixes.push_back(prefix->get<std::string>());
        }
    };
    take(file);
    for (const nlohmann::json &settings : file) {
        if (settings.is_object()) {
            take(settings);
        }
    }
    return prefixes;
}

} // namespace treasure
