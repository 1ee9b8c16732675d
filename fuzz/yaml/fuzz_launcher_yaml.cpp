#include "location/bottles_config.h"
#include "location/lutris_game_config.h"
#include "location/yaml_node.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace treasure;

namespace {

// Walks the whole tree, as a reader of any key would, and checks the bounds held.
std::size_t Visit(const YamlNode &node, std::size_t depth) {
    if (depth > MaxYamlDepth + 1) {
        std::abort();
    }
    std::size_t nodes = 1;
    for (const YamlNode &child : node.children) {
        nodes += Visit(child, depth + 1);
    }
    (void)node.find(node.key);
    (void)node.text("prefix");
    return nodes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    if (const auto tree = ParseYaml(input)) {
        if (Visit(*tree, 1) > MaxYamlNodes) {
            std::abort();
        }
    }
    // Behind the section line of a Lutris game, mutations reach its values without
    // first having to make it up.
    (void)ReadLutrisGameConfig(input);
    (void)ReadLutrisGameConfig("game:\n  prefix: " + std::string(input));
    (void)BottleName(input);
    (void)CustomBottlesPath(input);
    (void)LibraryBottles(input);
    return 0;
}
