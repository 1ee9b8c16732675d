#include "location/game_location.h"

namespace treasure {

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

} // namespace

EditionPaths PathsFor(Edition edition) {
    switch (edition) {
    case Edition::Japanese:
        return {"\\KOEI\\Nobunaga12\\EDIT\\SETDATA\\KDATA000.12T",
                "Software\\KOEI\\Nobunaga12PK\\Install", "InstallInfo"};
    case Edition::Chinese:
        return {"\\KOEI\\Nobunaga12 Tc\\EDIT\\SETDATA\\KDATA000.12T",
                "Software\\KOEI\\Nobunaga12PK Tc\\Install", "InstallInfo"};
    }
    return {};
}

std::string JoinWindowsPath(std::string_view folder, std::string_view relative) {
    while (!relative.empty() && IsSeparator(relative.front())) {
        relative.remove_prefix(1);
    }
    if (folder.empty()) {
        return std::string(relative);
    }
    // The install folder comes from the registry with or without a final backslash;
    // either way the result has exactly one between the folder and the rest.
    while (!folder.empty() && IsSeparator(folder.back())) {
        folder.remove_suffix(1);
    }
    std::string joined(folder);
    joined += '\\';
    joined += relative;
    return joined;
}

GamePaths LocateGame(GameLocation &location, Edition edition) {
    const EditionPaths editionPaths = PathsFor(edition);
    GamePaths paths;
    paths.documentsFolder = location.GetDocumentsFolder();
    paths.InstallFolder = location.ReadRegistryString(HkeyCurrentUser, editionPaths.registryKey,
                                                      editionPaths.registryValue);
    if (editionPaths.editDataRelative.empty()) {
        return paths;
    }
    // Without a documents folder the text is the relative path alone, and there is no
    // file on this machine to name: the caller reports it rather than creating the
    // game's folders wherever the current folder happens to be.
    if (paths.documentsFolder.empty()) {
        paths.EditDataPath = std::string(editionPaths.editDataRelative);
    } else {
        paths.EditDataPath = JoinWindowsPath(paths.documentsFolder, editionPaths.editDataRelative);
        paths.editDataFile = location.ToLocalPath(paths.EditDataPath);
    }
    // Likewise without an install folder there is no archive to open.
    if (!paths.InstallFolder.empty()) {
        paths.archivePath = JoinWindowsPath(paths.InstallFolder, ArchiveRelativePath);
        paths.archiveFile = location.ToLocalPath(paths.archivePath);
    }
    return paths;
}

} // namespace treasure
