#pragma once

#include "common/edition.h"
#include "common/result.h"

#include <filesystem>
#include <string_view>

namespace treasure::demo {

// Windows-side places of the demo prefix, as its registry records them. The
// Chinese edition's install folder has no final backslash, as some installers write
// it, so that the join of folder and archive path is exercised.
inline constexpr std::string_view DemoDocumentsFolder = "C:\\users\\demo\\Documents";
inline constexpr std::string_view JapaneseInstallFolder = "C:\\KOEI\\Nobunaga12PK\\";
inline constexpr std::string_view ChineseInstallFolder =
    "C:\\Program Files (x86)\\KOEI\\Nobunaga12PK Tc";

// Writes a Wine prefix in which both editions of the game look installed: user.reg
// with the install keys and the documents folder, dosdevices/c: pointing at
// drive_c, each edition's edit-data file with a dozen treasures, and each install
// folder's picture archive. Every run writes the same bytes, so a demo prefix
// already there is completed; a file there that holds anything else (another Wine
// prefix, treasures the user saved into the demo) is refused, nothing is touched.
Status WriteDemoPrefix(const std::filesystem::path &prefix);

// The same paths on this machine, below `prefix`.
std::filesystem::path DemoEditDataFile(const std::filesystem::path &prefix, Edition edition);
std::filesystem::path DemoArchiveFile(const std::filesystem::path &prefix, Edition edition);

} // namespace treasure::demo
