#include "location/heroic_games_config.h"

#include <nlohmann/json.hpp>

namespace treasure {

std::vector<std::string> HeroicWinePrefixes(std::string_view json) {
    std::vector<std::string> prefixes;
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
