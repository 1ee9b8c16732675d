#include "location/steam_libraries.h"
#include "location/vdf_node.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace treasure;

namespace {

// Walks the whole tree, as a reader of any key would.
std::size_t Visit(const VdfNode &node) {
    std::size_t seen = node.key.size() + node.value.size();
    for (const VdfNode &child : node.children) {
        seen += Visit(child);
    }
    (void)node.find(node.key);
    return seen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    (void)Visit(ParseVdf(input));
    // Behind the key Steam's list starts with, mutations reach the library entries
    // without first having to make it up.
    const std::string inLibraryFolders = "\"libraryfolders\"\n{\n" + std::string(input);
    (void)ListedSteamLibraries(input);
    (void)ListedSteamLibraries(inLibraryFolders);
    (void)ConfiguredSteamLibraries(input);
    (void)SteamAppName(input);
    return 0;
}
