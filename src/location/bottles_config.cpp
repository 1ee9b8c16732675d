#include "location/bottles_config.h"

#include "location/yaml_node.h"

#include <algorithm>

namespace treasure {

namespace {

// The text of `key` of the file's top-level mapping; empty text without one.
std::string TopLevelText(std::string_view yaml, std::string_view key) {
    const std::optional<YamlNode> file = ParseYaml(yaml);
    return file ? file->text(key) : std::string();
}

} // namespace

std::string BottleName(std::string_view bottleYaml) {
    return TopLevelText(bottleYaml, "Name");
}

std::string CustomBottlesPath(std::string_view dataYaml) {
    return TopLevelText(dataYaml, "custom_bottles_path");
}

std::vector<LibraryBottle> LibraryBottles(std::string_view libraryYaml) {
    std::vector<LibraryBottle> bottles;
    const std::optional<YamlNode> file = ParseYaml(libraryYaml);
    if (!file || file->kind != YamlNode::Kind::Mapping) {
        return bottles;
    }
    // library.yml: one entry per program, by a UUID: {bottle: {name, path}, name, ...}.
    for (const YamlNode &entry : file->children) {
        const YamlNode *bottle = entry.find("bottle");
        if (bottle == nullptr) {
            continue;
        }
        LibraryBottle found{bottle->text("name"), bottle->text("path")};
        if (found.path.empty() ||
            std::any_of(bottles.begin(), bottles.end(),
                        [&](const LibraryBottle &known) { return known.path == found.path; })) {
            continue;
        }
        bottles.push_back(std::move(found));
    }
    return bottles;
}

} // namespace treasure
