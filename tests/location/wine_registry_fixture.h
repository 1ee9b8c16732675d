#pragma once

#include <filesystem>
#include <string>

namespace treasure::testing {

// The user.reg a real Wine wrote; tests that need it skip when it is not checked out
// beside the repository.
inline std::filesystem::path WineFixture() {
    return std::filesystem::path(std::u8string(u8"" TREASURE_WINE_FIXTURE));
}

inline constexpr char FixtureMissing[] =
    "the Wine registry fixture (shared/fixtures/wine/user.reg beside the repository) is "
    "not there";

// A registry file around the given lines: Wine's header, then one key.
inline std::string RegistryFile(const std::string &valueLines,
                                const std::string &key = "Software\\\\Test") {
    return "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\User\\\\S-1\n\n"
           "#arch=win64\n\n[" +
           key + "] 1797251982\n#time=1dd8bc831362a5e\n" + valueLines + "\n";
}

} // namespace treasure::testing
