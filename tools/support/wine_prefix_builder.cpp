/*
 * Creates a Wine prefix on disk and translates Windows paths into local ones by following its
 * drive links. The constructor makes drive_c and its link; later calls add drives, the registry
 * and game files. Edit-data and archive paths are Windows paths joined first and then resolved by
 * localPath(), so their drive must be linked before they are asked for. All file contents end up
 * in WriteFileBytes.
 */
#include "support/wine_prefix_builder.h"

#include "location/game_location.h"

#include <cctype>
#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace treasure {

namespace fs = std::filesystem;

namespace {

// The letter is lowered so that "C:" and "c:" find the same link.
fs::path DriveLink(const fs::path &root, char letter) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
#ifdef _WIN32
    // Windows cannot name the link: C: is drive_c there, as Wine takes it without one.
    if (lower == 'c')
        return root / "drive_c";
#endif
    return root / "dosdevices" / (std::string(1, lower) + ":");
}

fs::path Utf8Path(std::string_view text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

} // namespace

void WriteFileBytes(const fs::path &file, FileBytes bytes) {
    // A bare file name has no parent, and create_directories would be given an empty path.
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, is still
    // caught by the check below.
    out.close();
    if (!out)
        throw fs::filesystem_error("cannot write", file,
                                   std::error_code(errno, std::generic_category()));
}

WinePrefixBuilder::WinePrefixBuilder(fs::path root, std::string documentsFolder)
    : m_root(std::move(root)), m_documentsFolder(std::move(documentsFolder)) {
    fs::create_directories(m_root / "drive_c");
#ifndef _WIN32
    linkDrive('c', "../drive_c");
#endif
}

void WinePrefixBuilder::linkDrive(char letter, const fs::path &target) const {
    const fs::path link = DriveLink(m_root, letter);
    fs::create_directories(link.parent_path());
    // A link left by an earlier build of the same prefix, or by Wine.
    if (fs::is_symlink(fs::symlink_status(link)))
        fs::remove(link);
    fs::create_directory_symlink(target, link);
}

// For "C:\Games\Grp" the link's target "../drive_c" is joined to <root>/dosdevices and normalised
// to <root>/drive_c, then Games and Grp are appended. The file itself need not exist. "C:" alone
// gives the drive's folder, while "C:Games" is refused because a backslash must follow the colon.
fs::path WinePrefixBuilder::localPath(std::string_view windowsPath) const {
    if (windowsPath.size() < 2 || windowsPath[1] != ':' ||
        !std::isalpha(static_cast<unsigned char>(windowsPath[0])) ||
        (windowsPath.size() > 2 && windowsPath[2] != '\\'))
        throw std::invalid_argument("not a Windows drive path: " + std::string(windowsPath));
    const fs::path link = DriveLink(m_root, windowsPath[0]);
    fs::path local;
    // symlink_status looks at the link itself, so a drive whose target is missing still resolves.
    if (fs::is_symlink(fs::symlink_status(link))) {
        const fs::path target = fs::read_symlink(link);
        local = target.is_relative() ? (link.parent_path() / target).lexically_normal() : target;
    } else if (link.filename() == "drive_c") {
        local = link;
    } else {
        throw std::invalid_argument("the prefix has no drive " + std::string(windowsPath, 0, 2));
    }

    std::string_view rest = windowsPath.substr(2);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\\');
        const std::string_view part = rest.substr(0, end);
        // Empty parts come from the leading backslash and from doubled ones, and add nothing to
        // the path.
        if (!part.empty())
            local /= Utf8Path(part);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return local;
}

void WinePrefixBuilder::writeRegistry(const std::vector<GameInstall> &installs,
                                      const std::vector<UserRegValue> &more,
                                      std::string_view note) const {
    std::vector<UserRegValue> values;
    for (const GameInstall &install : installs) {
        const EditionPaths paths = PathsFor(install.edition);
        values.push_back(
            {std::string(paths.registryKey), std::string(paths.registryValue), install.folder});
    }
    values.push_back({"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                      "Personal", m_documentsFolder});
    // Added last, so values for the Shell Folders key placed first in `more` share the section
    // just opened by "Personal".
    values.insert(values.end(), more.begin(), more.end());
    writeRegistryBytes(WriteUserReg(values, note));
}

void WinePrefixBuilder::writeRegistryBytes(FileBytes bytes) const {
    // Replaces the whole file, so a later call discards what writeRegistry() wrote.
    WriteFileBytes(registryFile(), bytes);
}

fs::path WinePrefixBuilder::editDataFile(Edition edition) const {
    return localPath(JoinWindowsPath(m_documentsFolder, PathsFor(edition).editDataRelative));
}

void WinePrefixBuilder::writeEditData(Edition edition, FileBytes bytes) const {
    WriteFileBytes(editDataFile(edition), bytes);
}

fs::path WinePrefixBuilder::archiveFile(std::string_view installFolder) const {
    return localPath(JoinWindowsPath(installFolder, ArchiveRelativePath));
}

void WinePrefixBuilder::writeArchive(std::string_view installFolder, FileBytes bytes) const {
    WriteFileBytes(archiveFile(installFolder), bytes);
}

} // namespace treasure
