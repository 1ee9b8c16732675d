#pragma once

#include "codec/code_tables.h"
#include "common/edition.h"
#include "common/result.h"
#include "data/file_suspicion.h"
#include "data/treasure_table.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace treasure {

// What a save does when the file on the disk is no longer what this object loaded
// or last saved: another program (or another copy of this one) changed it.
enum class IfChangedOnDisk {
    Refuse,    // the save fails and writes nothing
    Overwrite, // the user chose to replace the other program's change
};

// Whether the file on the disk is still what this object loaded or last saved.
enum class DiskState {
    AsKnown,
    Changed, // other bytes, or a file where none was
    Missing, // removed since; a save puts it back, losing nothing of another program's
};

// The edit-data file "KDATA000.12T": reads it into a TreasureTable and saves the
// table back without losing a byte the editor does not own.
class EditDataFile {
public:
    // Backups kept besides "<name>.bak": "<name>.bak.1" (the newest) to ".bak.9".
    static constexpr int OlderBackups = 9;
    explicit EditDataFile(std::filesystem::path path);

    const std::filesystem::path &path() const { return m_path; }

    // Reads the header and the 100 records; counts and lists the used records;
    // writes the reading filler into records whose name field is empty. A missing
    // file gives an empty table and is not created; a short file fills what it holds.
    // The file's bytes are remembered for the backup and the changed-on-disk check.
    Status LoadTreasureTable(const CodeTables &tables, Edition edition, TreasureTable &table);

    // What the last load found odd about the file; nothing before a load.
    const FileSuspicion &suspicion() const { return m_suspicion; }

    // Writes header, 100 records and the file's bytes after the table, unchanged,
    // to a new temporary file beside it, flushes it and puts it in place of the old
    // one, all under the file's lock. Before anything is written it refuses a file
    // the system would not let the user write, a save after a load that failed (it
    // would replace treasures that were never read) and, unless told to overwrite, a
    // file changed on the disk since it was loaded or last saved. The first save of
    // this object keeps the file as it was loaded as "<name>.bak", after moving older
    // backups one generation on. On failure the old file is untouched and the error
    // names the file and the reason.
    Status SaveTreasureTable(const TreasureTable &table,
                             IfChangedOnDisk ifChanged = IfChangedOnDisk::Refuse);

    // Compares the part of the file this editor reads and writes with what it loaded
    // or last saved; the bytes after the table belong to the game, which may write
    // them at any time, and a save copies them as they are. A file that cannot be
    // read is an error; before a load the file is taken as known.
    Result<DiskState> diskState() const;

    bool existedAtLoad() const { return m_existedAtLoad; }
    std::filesystem::path backupPath() const;
    // Generation 0 is backupPath(), 1 to OlderBackups the older ones.
    std::filesystem::path backupPath(int generation) const;

    // Runs when the new file is complete on the disk under the name it is given,
    // just before it replaces the old one; an error stops the save there. Lets a
    // test interrupt or slow the save at the point where a crash or a second save
    // would matter most.
    // How long a save waits while another program saves the same file.
    void setLockPatience(std::chrono::milliseconds patience) { m_lockPatience = patience; }

    using BeforeReplace = std::function<Status(const std::filesystem::path &temporary)>;
    void setBeforeReplace(BeforeReplace hook) { m_beforeReplace = std::move(hook); }

private:
    Status writeBackup(const std::filesystem::path &target, bool targetExists);

    std::filesystem::path m_path;
    bool m_existedAtLoad = false;
    std::vector<std::uint8_t> m_loadedBytes; // the whole file as loaded, for the backup
    bool m_knownExists = false;              // as loaded or last saved
    std::vector<std::uint8_t> m_knownTable;  // its first TableBytes bytes, or fewer
    FileSuspicion m_suspicion;
    bool m_backupMade = false;
    bool m_loadAttempted = false;
    bool m_loadFailed = false; // a save would then replace treasures it never read
    BeforeReplace m_beforeReplace;
    std::chrono::milliseconds m_lockPatience{10000};
};

} // namespace treasure
