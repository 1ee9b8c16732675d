/*
 * Parses a Steam text file whole into a VdfNode tree, then walks down it by key to the folders or
 * the name wanted. What is returned is copied out, so nothing points into the tree, which is gone
 * when the call ends. A missing key, or an entry of the wrong shape, leads to an empty result or
 * is passed over.
 */
#include "location/steam_libraries.h"

#include "location/case_fold.h"
#include "location/utf16.h"
#include "location/vdf_node.h"

#include <algorithm>

namespace treasure {

namespace {

bool IsNumber(std::string_view text) {
    // all_of is true for an empty range, so an empty key has to be refused first.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::vector<std::filesystem::path> ListedSteamLibraries(std::string_view vdfText) {
    const VdfNode file = ParseVdf(vdfText);
    std::vector<std::filesystem::path> libraries;
    const VdfNode *folders = file.find("libraryfolders");
    if (folders == nullptr) {
        return libraries;
    }
    for (const VdfNode &entry : folders->children) {
        if (!IsNumber(entry.key)) {
            continue;
        }
        // A plain entry serves as its own "path", so one test covers both formats.
        const VdfNode *path = entry.block ? entry.find("path") : &entry;
        if (path != nullptr && !path->block && !path->value.empty()) {
            libraries.push_back(PathFromUtf8(path->value));
        }
    }
    return libraries;
}

std::vector<std::filesystem::path> ConfiguredSteamLibraries(std::string_view vdfText) {
    const VdfNode file = ParseVdf(vdfText);
    const VdfNode *steam = &file;
    for (const std::string_view key : {"InstallConfigStore", "Software", "Valve", "Steam"}) {
        steam = steam->block ? steam->find(key) : nullptr;
        if (steam == nullptr) {
            return {};
        }
    }
    std::vector<std::filesystem::path> libraries;
    constexpr std::string_view Prefix = "BaseInstallFolder_";
    for (const VdfNode &entry : steam->children) {
        // The size test comes first, so the digits are never empty: "BaseInstallFolder_12" passes
        // with "12".
        if (!entry.block && !entry.value.empty() && entry.key.size() > Prefix.size() &&
            EqualIgnoringAsciiCase(std::string_view(entry.key).substr(0, Prefix.size()), Prefix) &&
            IsNumber(std::string_view(entry.key).substr(Prefix.size()))) {
            libraries.push_back(PathFromUtf8(entry.value));
        }
    }
    return libraries;
}

std::string SteamAppName(std::string_view acfText) {
    const VdfNode file = ParseVdf(acfText);
    const VdfNode *state = file.find("AppState");
    const VdfNode *name = state != nullptr && state->block ? state->find("name") : nullptr;
    return name != nullptr && !name->block ? name->value : std::string();
}

} // namespace treasure
