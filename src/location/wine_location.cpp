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

constexpr std::string_view ShellFoldersKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr std::string_view ProtonDocumentsFolder = "C:\\users\\steamuser\\Documents";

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
    const auto registry = WineRegistry::Load(m_prefix / "user.reg");
    if (!registry.ok()) {
        return {};
    }
    const RegistryValue *value = registry->Find(keyPath, valueName);
    if (value == nullptr) {
        return {};
    }
    return RegistryText(*value).value_or(std::string());
}

std::string WineLocation::DocumentsFolderOf(const std::filesystem::path &prefix,
                                            const WineRegistry *registry) {
    std::string folder;
    if (registry != nullptr) {
        if (const RegistryValue *value = registry->Find(ShellFoldersKey, "Personal")) {
            folder = RegistryText(*value).value_or(std::string());
        }
    }
    while (!folder.empty() && folder.back() == '\\') {
        folder.pop_back();
    }
    if (folder.empty() && !prefix.empty()) {
        std::error_code ec;
        if (fs::is_directory(prefix / "drive_c" / "users" / "steamuser" / "Documents", ec)) {
            folder = ProtonDocumentsFolder;
        }
    }
    return folder;
}

std::string WineLocation::GetDocumentsFolder() {
    if (m_prefix.empty()) {
        return {};
    }
    const auto registry = WineRegistry::Load(m_prefix / "user.reg");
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
