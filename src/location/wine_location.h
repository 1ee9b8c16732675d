#pragma once

#include "location/game_location.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace treasure {

class WineRegistry;

// The Windows side of a Wine or Proton prefix, seen from Linux: HKEY_CURRENT_USER is
// the prefix's user.reg, the documents folder is what Wine recorded as the user's
// "Personal" shell folder, and drive letters are the prefix's dosdevices links.
// Every call reads the files afresh and nothing is ever written into the prefix.
class WineLocation final : public GameLocation {
public:
    // An empty prefix is no prefix: every lookup comes back empty.
    explicit WineLocation(std::filesystem::path prefix);

    // The folder WINEPREFIX names, else ~/.wine; empty when neither is set.
    static std::filesystem::path DefaultPrefix();

    const std::filesystem::path &prefix() const { return m_prefix; }

    // The keys of HKEY_CURRENT_USER that record the user's shell folders: as they are
    // ("Shell Folders"), and as the system is to make them ("User Shell Folders").
    static constexpr std::string_view ShellFoldersKey =
        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
    static constexpr std::string_view UserShellFoldersKey =
        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
    // Those two, as WineRegistry::LoadKeys takes them, and their value that is the
    // documents folder.
    static std::vector<std::string_view> DocumentsFolderKeys();
    static constexpr std::string_view DocumentsFolderValue = "Personal";

    // The entry of `folder` whose name equals `name` (UTF-8) apart from case, as
    // Windows would find it; of several (possible on Linux) the smallest name, so that
    // the choice does not depend on listing order. Nothing when there is none.
    static std::optional<std::filesystem::path>
    FindIgnoringCase(const std::filesystem::path &folder, std::string_view name);

    // The documents folder of `prefix` as a Windows path without a trailing
    // backslash, found as Wine finds it, from `registry` (its user.reg with at least
    // the keys above, or nothing when that could not be read): the user's "Personal"
    // shell folder; Wine records it there only once a program has asked for it, so
    // else the one "User Shell Folders" gives ("%USERPROFILE%\Documents", the profile
    // being C:\users\<user>); else, when the registry has neither (a Proton prefix
    // that has not run a program yet), the profile's own Documents folder where it
    // exists. The profile's user is the one the folder drive_c/users/ is named after:
    // USER's (as Wine names it), else Proton's steamuser, else the only one besides
    // Public. Else empty text.
    static std::string DocumentsFolderOf(const std::filesystem::path &prefix,
                                         const WineRegistry *registry);

    std::string GetDocumentsFolder() override;
    // Only HKEY_CURRENT_USER is read (the only root the editor asks for); texts only:
    // a value of any other type gives empty text.
    std::string ReadRegistryString(std::uint32_t root, std::string_view keyPath,
                                   std::string_view valueName) override;
    // Only drive paths ("X:\..."); anything else gives an empty path. Parts that do not
    // exist are kept as written, so a file still to be created gets a sensible path.
    std::filesystem::path ToLocalPath(std::string_view windowsPath) override;

private:
    std::string readUserString(std::string_view keyPath, std::string_view valueName) const;

    std::filesystem::path m_prefix;
};

} // namespace treasure
