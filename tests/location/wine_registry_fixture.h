#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace treasure::testing {

// The user.reg a real Wine wrote, kept in fixtures/wine/ with a README of how it was
// made. A test that needs it fails without it: skipping would pass a checkout that
// lost it.
inline std::filesystem::path WineFixture() {
    return std::filesystem::path(std::u8string(u8"" TREASURE_WINE_FIXTURE));
}

inline constexpr char FixtureMissing[] = "the Wine registry fixture "
                                         "(tests/location/fixtures/wine/user.reg) is not there";

// The texts the fixture holds, as its README lists them (the DWORD aside: no text).
struct FixtureText {
    std::string_view key;
    std::string_view value;
    std::string text;
};
inline std::vector<FixtureText> FixtureTexts() {
    std::string longPath = "C:\\";
    for (int i = 1; i <= 30; ++i) {
        longPath += (i < 10 ? "folder0" : "folder") + std::to_string(i) + "\\";
    }
    return {
        {"Software\\KOEI\\Nobunaga12PK\\Install", "InstallInfo", "C:\\Games\\Nobunaga12PK\\"},
        {"Software\\KOEI\\Nobunaga12PK Tc\\Install", "InstallInfo", "D:\\遊戲\\寶物 測試"},
        {"Software\\Fixture\\Values", "Empty", ""},
        {"Software\\Fixture\\Values", "Expand", "%USERPROFILE%\\Games\\"},
        {"Software\\Fixture\\Values", "Quoted", "say \"hi\" \\ back\\slash [x]"},
        {"Software\\Fixture\\Values", "Long", longPath},
        {"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "Personal",
         "C:\\users\\root\\Documents"},
        // Names compare without regard to case, as on Windows.
        {"software\\koei\\NOBUNAGA12PK TC\\install", "INSTALLINFO", "D:\\遊戲\\寶物 測試"},
    };
}

// A registry file around the given lines: Wine's header, then one key.
inline std::string RegistryFile(const std::string &valueLines,
                                const std::string &key = "Software\\\\Test") {
    return "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\User\\\\S-1\n\n"
           "#arch=win64\n\n[" +
           key + "] 1797251982\n#time=1dd8bc831362a5e\n" + valueLines + "\n";
}

} // namespace treasure::testing
