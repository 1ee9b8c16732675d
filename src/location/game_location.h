#pragma once

#include "common/edition.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace treasure {

// The predefined registry root the editor reads from.
inline constexpr std::uint32_t HkeyCurrentUser = 0x80000001;

// Where the game's files are on this machine: the user's documents folder and the
// registry, on Windows through the Windows API, elsewhere in a Wine/Proton prefix.
// Texts are UTF-8; paths in them are Windows paths as the game knows them.
class GameLocation {
public:
    virtual ~GameLocation() = default;

    // The documents folder without a trailing backslash, or empty text.
    virtual std::string GetDocumentsFolder() = 0;

    // The value's text without its terminator; empty text when the key path is
    // empty, the key or value is missing, or the value holds fewer than 2 bytes.
    // REG_EXPAND_SZ comes back unexpanded; the type is not tested.
    virtual std::string ReadRegistryString(std::uint32_t root, std::string_view keyPath,
                                           std::string_view valueName) = 0;

    // A Windows path as a path of this machine: itself on Windows; in a Wine prefix
    // through dosdevices/<drive>: with each part matched case-insensitively.
    virtual std::filesystem::path ToLocalPath(std::string_view windowsPath) = 0;
};

// The platform's own: the Windows API on Windows; elsewhere the Wine prefix named by
// WINEPREFIX, else ~/.wine.
std::unique_ptr<GameLocation> CreatePlatformLocation();

// What depends on the edition.
struct EditionPaths {
    std::string_view editDataRelative; // begins with a backslash
    std::string_view registryKey;
    std::string_view registryValue;
};
EditionPaths PathsFor(Edition edition);

// The archive's path below the install folder.
inline constexpr std::string_view ArchiveRelativePath = "Grp\\KAhou.N12";

// Everything start-up needs to find the game's files.
struct GamePaths {
    std::string documentsFolder; // Windows text
    std::string EditDataPath;    // Windows text: documents folder + relative path
    std::string InstallFolder;   // Windows text, as read from the registry
    std::string archivePath;     // Windows text: install folder, one separator, Grp\KAhou.N12
    std::filesystem::path editDataFile; // on this machine
    std::filesystem::path archiveFile;  // on this machine; empty when InstallFolder is empty
};

GamePaths LocateGame(GameLocation &location, Edition edition);

// Joins a Windows folder and a relative path with exactly one backslash.
std::string JoinWindowsPath(std::string_view folder, std::string_view relative);

} // namespace treasure
