/*
 * Parses the YAML once and copies the prefix and the name out of it.
 */
#include "location/lutris_game_config.h"

#include "location/yaml_node.h"

namespace treasure {

LutrisGameConfig ReadLutrisGameConfig(std::string_view yaml) {
    LutrisGameConfig config;
    const std::optional<YamlNode> file = ParseYaml(yaml);
    if (!file) {
        return config;
    }
    if (const YamlNode *game = file->find("game")) {
        config.prefix = game->text("prefix");
    }
    // The first key with text wins, so "game_slug" counts only when "name" is empty.
    for (const std::string_view key : {"name", "game_slug"}) {
        config.name = file->text(key);
        if (!config.name.empty()) {
            break;
        }
    }
    return config;
}

} // namespace treasure
