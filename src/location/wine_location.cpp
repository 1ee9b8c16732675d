#include "location/wine_location.h"

#include "location/case_fold.h"
#include "location/utf16.h"
#include "location/wine_registry.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace treasure {

namespace {

namespace fs = std::filesystem;

// The user Proton runs every game as.
constexpr std::string_view ProtonUser = "steamuser";

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

bool IsDriveLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The parts below the drive, with "." dropped and ".." taken back as Windows does it
// (never above the drive's root).
std::vector<std::string_view> SplitParts(std::string_view rest) {
    std::vector<std::string_view> parts;
    while (!rest.empty()) {
        std::size_t end = 0;
        while (end < rest.size() && !IsSeparator(rest[end])) {
            ++end;
        }
        const std::string_view part = rest.substr(0, end);
        rest.remove_prefix(end < rest.size() ? end + 1 : end);
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
            continue;
        }
        parts.push_back(part);
    }
    return parts;
}

bool Exists(const fs::path &path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

std::string TrimmedFolder(std::string folder) {
    while (!folder.empty() && folder.back() == '\\') {
        folder.pop_back();
    }
    return folder;
}

std::string TextOf(const WineRegistry *registry, std::string_view key, std::string_view name) {
    const RegistryValue *value = registry != nullptr ? registry->find(key, name) : nullptr;
    return value != nullptr ? RegistryText(*value).value_or(std::string()) : std::string();
}

// The Windows user whose profile the prefix's programs run in, a folder of
// drive_c/users: the one named after the user running Wine (Wine names it after USER),
// else Proton's, else the only one there besides Public. Empty text when none is.
std::string ProfileUser(const fs::path &prefix) {
    const fs::path users = prefix / "drive_c" / "users";
    std::error_code ec;
    const char *running = std::getenv("USER");
    for (const std::string_view user :
         {std::string_view(running != nullptr ? running : ""), ProtonUser}) {
        if (!user.empty() && fs::is_directory(users / PathFromUtf8(user), ec)) {
            return std::string(user);
        }
    }
    std::string only;
    fs::directory_iterator it(users, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = PathToUtf8(it->path().filename());
        if (EqualIgnoringCase(name, "Public") || !it->is_directory(ec)) {
            continue;
        }
        if (!only.empty()) {
            return {}; // several: none is more the user's than another
        }
        only = std::move(name);
    }
    return only;
}

// A shell folder as "User Shell Folders" records it ("%USERPROFILE%\Documents"), with
// the profile put in; empty text when it names any other variable.
std::string ExpandProfile(std::string_view folder, const std::string &user) {
    constexpr std::string_view Profile = "%USERPROFILE%";
    if (user.empty() || folder.size() < Profile.size() ||
        !EqualIgnoringAsciiCase(folder.substr(0, Profile.size()), Profile)) {
        return folder.find('%') == std::string_view::npos ? std::string(folder) : std::string();
    }
    const std::string_view rest = folder.substr(Profile.size());
    if (rest.find('%') != std::string_view::npos) {
        return {};
    }
    return "C:\\users\\" + user + std::string(rest);
}

} // namespace

std::optional<std::filesystem::path> WineLocation::FindIgnoringCase(const fs::path &folder,
                                                                    std::string_view name) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    std::optional<fs::path> found;
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        fs::path entry = it->path().filename();
        if (EqualIgnoringCase(PathToUtf8(entry), name) && (!found || entry < *found)) {
            found = std::move(entry);
        }
    }
    return found;
}

WineLocation::WineLocation(std::filesystem::path prefix) : m_prefix(std::move(prefix)) {}

std::filesystem::path WineLocation::DefaultPrefix() {
    if (const char *prefix = std::getenv("WINEPREFIX"); prefix != nullptr && *prefix != '\0') {
        return prefix;
    }
    if (const char *home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return fs::path(home) / ".wine";
    }
    return {};
}

std::string WineLocation::readUserString(std::string_view keyPath,
                                         std::string_view valueName) const {
    if (m_prefix.empty() || keyPath.empty()) {
        return {};
    }
    const auto registry = WineRegistry::LoadKeys(m_prefix / "user.reg", {keyPath}, {valueName});
    return registry.ok() ? TextOf(&*registry, keyPath, valueName) : std::string();
}

std::vector<std::string_view> WineLocation::DocumentsFolderKeys() {
    return {ShellFoldersKey, UserShellFoldersKey};
}

std::string WineLocation::DocumentsFolderOf(const std::filesystem::path &prefix,
                                            const WineRegistry *registry) {
    std::string folder = TrimmedFolder(TextOf(registry, ShellFoldersKey, DocumentsFolderValue));
    if (!folder.empty() || prefix.empty()) {
        return folder;
    }
    const std::string user = ProfileUser(prefix);
    folder = TrimmedFolder(
        ExpandProfile(TextOf(registry, UserShellFoldersKey, DocumentsFolderValue), user));
    if (!folder.empty() || user.empty()) {
        return folder;
    }
    // What Wine makes of the profile when it first needs the documents folder.
    std::error_code ec;
    if (fs::is_directory(prefix / "drive_c" / "users" / PathFromUtf8(user) / "Documents", ec)) {
        return "C:\\users\\" + user + "\\Documents";
    }
    return {};
}

std::string WineLocation::GetDocumentsFolder() {
    if (m_prefix.empty()) {
        return {};
    }
    const auto registry = WineRegistry::LoadKeys(m_prefix / "user.reg", DocumentsFolderKeys(),
                                                 {DocumentsFolderValue});
    return DocumentsFolderOf(m_prefix, registry.ok() ? &*registry : nullptr);
}

std::string WineLocation::ReadRegistryString(std::uint32_t root, std::string_view keyPath,
                                             std::string_view valueName) {
    if (root != HkeyCurrentUser) {
        return {};
    }
    return readUserString(keyPath, valueName);
}

std::filesystem::path WineLocation::ToLocalPath(std::string_view windowsPath) {
    // "\\?\C:\..." is the same drive path without Windows' length limit.
    if (windowsPath.substr(0, 4) == "\\\\?\\") {
        windowsPath.remove_prefix(4);
    }
    if (m_prefix.empty() || windowsPath.size() < 2 || !IsDriveLetter(windowsPath[0]) ||
        windowsPath[1] != ':' || windowsPath.find('\0') != std::string_view::npos) {
        return {};
    }
    const char drive = static_cast<char>(windowsPath[0] | 0x20); // lower case
    fs::path root;
#ifndef _WIN32
    root = m_prefix / "dosdevices" / (std::string(1, drive) + ":");
#endif
    // Wine makes C: its drive_c when the link is missing; Windows cannot name the link.
    if (drive == 'c' && (root.empty() || !Exists(root))) {
        root = m_prefix / "drive_c";
    } else if (root.empty()) {
        return {};
    }
    std::vector<fs::path> parts;
    for (const std::string_view part : SplitParts(windowsPath.substr(2))) {
        parts.push_back(PathFromUtf8(part));
    }
    // Most paths exist as written, so the longest part that does is looked for from
    // the end: one look for a path that exists, not one per folder on the way.
    std::size_t exact = parts.size() + 1; // how many leading parts exist as written
    fs::path local = root;
    for (std::size_t n = parts.size() + 1; n-- > 0;) {
        fs::path candidate = root;
        for (std::size_t i = 0; i < n; ++i) {
            candidate /= parts[i];
        }
        if (Exists(candidate)) {
            exact = n;
            local = std::move(candidate);
            break;
        }
    }
    if (exact > parts.size()) {
        // Not even the drive: the rest is kept as written.
        for (const fs::path &part : parts) {
            local /= part;
        }
        return local;
    }
    // Below it each part is looked up, the exact name first, then without regard to
    // case; below the first part that does not exist at all the rest is kept as written.
    bool resolving = true;
    for (std::size_t i = exact; i < parts.size(); ++i) {
        if (resolving && i > exact && Exists(local / parts[i])) {
            local /= parts[i];
            continue;
        }
        if (resolving) {
            if (auto found = FindIgnoringCase(local, PathToUtf8(parts[i]))) {
                local /= *found;
                continue;
            }
            resolving = false;
        }
        local /= parts[i];
    }
    return local;
}

} // namespace treasure
