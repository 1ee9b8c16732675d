#pragma once

#include "common/edition.h"
#include "support/user_reg.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace treasure {

// Bytes to write into a file, from whichever container the caller holds them in.
class FileBytes {
public:
    FileBytes(std::string_view bytes) : m_data(bytes.data()), m_size(bytes.size()) {}
    FileBytes(const std::string &bytes) : FileBytes(std::string_view(bytes)) {}
    FileBytes(const std::vector<std::uint8_t> &bytes)
        : m_data(reinterpret_cast<const char *>(bytes.data())), m_size(bytes.size()) {}

    const char *data() const { return m_data; }
    std::size_t size() const { return m_size; }

private:
    const char *m_data;
    std::size_t m_size;
};

// Writes `bytes` to `file`, creating its folders, replacing what was there.
void WriteFileBytes(const std::filesystem::path &file, FileBytes bytes);

// Where an edition of the game is installed, as its install key records it.
struct GameInstall {
    Edition edition;
    std::string folder; // a Windows path
};

// A Wine prefix as the editor meets it, built in a given folder for tests and demo
// data: drive_c with dosdevices/c: leading to it, user.reg with the documents folder,
// the install keys and any other values, and the game's files where those name
// them. Each part is written only when asked for, so a test can leave any of them
// out or damage it. Failures throw: std::filesystem::filesystem_error naming the
// path and the system's reason, std::invalid_argument for a path no drive holds.
class WinePrefixBuilder {
public:
    static constexpr std::string_view DefaultDocumentsFolder = "C:\\users\\tester\\Documents";

    // Creates `root` with drive_c and the link dosdevices/c: -> ../drive_c, as Wine
    // lays out a new prefix. `documentsFolder` is a Windows path.
    explicit WinePrefixBuilder(std::filesystem::path root,
                               std::string documentsFolder = std::string(DefaultDocumentsFolder));

    const std::filesystem::path &root() const { return m_root; }
    const std::string &documentsFolder() const { return m_documentsFolder; }

    // dosdevices/<letter>: leading to `target`, replacing a link already there. A
    // relative target counts from dosdevices/, as in the links Wine makes.
    void linkDrive(char letter, const std::filesystem::path &target) const;

    // A Windows path such as "C:\Games\Grp" on this machine: through the drive's link,
    // each part in the case it is given. The drive must have a link.
    std::filesystem::path localPath(std::string_view windowsPath) const;

    // user.reg: an install key for each of `installs`, the documents folder as the
    // user's "Personal" shell folder, then `more`. `note` becomes a comment line.
    void writeRegistry(const std::vector<GameInstall> &installs,
                       const std::vector<UserRegValue> &more = {},
                       std::string_view note = {}) const;
    // user.reg holding exactly `bytes`: a file a real Wine wrote, or a damaged one.
    void writeRegistryBytes(FileBytes bytes) const;
    std::filesystem::path registryFile() const { return m_root / "user.reg"; }

    // The edition's edit-data file, below the documents folder.
    std::filesystem::path editDataFile(Edition edition) const;
    void writeEditData(Edition edition, FileBytes bytes) const;

    // The picture archive, below an install folder (a Windows path).
    std::filesystem::path archiveFile(std::string_view installFolder) const;
    void writeArchive(std::string_view installFolder, FileBytes bytes) const;

private:
    std::filesystem::path m_root;
    std::string m_documentsFolder;
};

} // namespace treasure
