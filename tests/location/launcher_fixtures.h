#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace treasure::testing {

// A file of fixtures/ (launchers' files as the launchers write them, each folder with
// a README of how its files arose), read where it lies in the sources.
inline std::filesystem::path LocationFixture(std::string_view relative) {
    return std::filesystem::path(std::u8string(u8"" TREASURE_LOCATION_FIXTURES)) /
           std::filesystem::path(std::u8string(relative.begin(), relative.end()));
}

inline std::string ReadFixture(std::string_view relative) {
    std::ifstream in(LocationFixture(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The launchers' files name the home they were written in, /home/player.
inline constexpr std::string_view FixtureHome = "/home/player";

// `text` with the fixture's home replaced by `home`.
inline std::string InHome(std::string text, const std::filesystem::path &home) {
    const std::string replacement = home.string();
    for (std::size_t at = text.find(FixtureHome); at != std::string::npos;
         at = text.find(FixtureHome, at + replacement.size())) {
        text.replace(at, FixtureHome.size(), replacement);
    }
    return text;
}

// fixtures/launchers/home/ copied into `home`, its paths naming `home`.
inline void InstallLauncherHome(const std::filesystem::path &home) {
    namespace fs = std::filesystem;
    const fs::path from = LocationFixture("launchers/home");
    for (const auto &entry : fs::recursive_directory_iterator(from)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const fs::path to = home / fs::relative(entry.path(), from);
        fs::create_directories(to.parent_path());
        std::ifstream in(entry.path(), std::ios::binary);
        std::ofstream(to, std::ios::binary)
            << InHome(std::string(std::istreambuf_iterator<char>(in), {}), home);
    }
}

} // namespace treasure::testing
