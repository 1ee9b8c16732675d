#pragma once

#include "codec/code_tables.h"
#include "common/edition.h"
#include "common/result.h"
#include "data/atomic_file_writer.h"
#include "data/disk_state.h"
#include "data/file_lock.h"
#include "data/file_suspicion.h"
#include "data/save_steps.h"
#include "data/table_merge.h"
#include "data/treasure_table.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace treasure {

// What a save does when the file on the disk is no longer what this object loaded
// or last saved: another program (or another copy of this one) changed it.
enum class IfChangedOnDisk {
    Refuse, // the save fails (ErrorKind::ChangedOnDisk) and writes nothing
    Merge,  // treasures only one side changed are merged (see save()); else as Refuse
    // The user chose this side's version of what both sides changed: merged as Merge,
    // with this side's version of the treasures (and the header) changed on both.
    Overwrite,
};

// What a save did besides writing the table it was given.
struct SaveReport {
    // What the file now holds. After a merge it holds the other program's treasures
    // too: the caller adopts this table, or its next save would take them out again.
    TreasureTable table;
    // Records taken from the other program's version (ascending); empty unless the
    // file had changed on the disk and the save merged (or overwrote).
    std::vector<int> mergedRecords;
    // Records both sides changed, each differently, where an Overwrite save wrote this
    // side's version (ascending); headerOverwritten likewise for the header.
    std::vector<int> overwrittenRecords;
    bool headerOverwritten = false;
    // What the save found on the disk: AsKnown, Changed (then merged or overwritten),
    // Emptied or Missing (then written back).
    DiskState found = DiskState::AsKnown;
    // The other program's version, which this save replaced (by a merge or an
    // overwrite), is kept as backupPath().
    bool keptOtherVersion = false;
    // The save is done, but something the user may want to know went wrong after the
    // new file was in place (removing the oldest backup).
    std::vector<std::string> warnings;
};

// The edit-data file "KDATA000.12T": reads it into a TreasureTable and saves the
// table back without losing a byte the editor does not own.
//
// A symbolic link given as the path is resolved once, when the object is made: the
// lock, the temporary files and the backups all lie beside the file it points to,
// and the link stays a link.
//
// Errors carry a kind (common/result.h): a front end decides from it what to offer.
// ChangedOnDisk: another program changed the file and the save could not merge (or
// was told not to); the message names the treasures changed on both sides. Locked:
// another program holds the lock past the patience. ReadOnly: the file or its folder
// may not be written. NotFound, BadData (not an edit-data file, a folder, a load that
// failed), Io (the system failed a read or write), Cancelled (the lock wait was
// stopped by its callback).
//
// Every open of the file refuses what is not a regular file without waiting for it
// (RegularFile): a pipe put at its name never blocks a load, a look at the disk or a
// save.
class EditDataFile {
public:
    // Backups kept besides "<name>.bak": "<name>.bak.1" (the newest) to ".bak.9".
    static constexpr int OlderBackups = 9;
    // `steps` take the renames of each save (SaveSteps): a test passes its own to
    // fail or stop a save at any of them. They must outlive this object.
    explicit EditDataFile(std::filesystem::path path, const SaveSteps &steps = SaveSteps::System());

    // The path as given, and the file it names (the same unless it is a link).
    const std::filesystem::path &path() const { return m_path; }
    const std::filesystem::path &target() const { return m_target; }

    // Reads the header and the 100 records; counts and lists the used records;
    // writes the reading filler into records whose name field is empty. A missing
    // file gives an empty table and is not created; a short file fills what it holds.
    // Only the table's bytes are read and kept, however large the file: the bytes
    // after it are copied by each save straight from the disk.
    Status LoadTreasureTable(const CodeTables &tables, Edition edition, TreasureTable &table);

    // What the last load found odd about the file; nothing before a load.
    const FileSuspicion &suspicion() const { return m_suspicion; }

    // When the file has other names (hard links), a sentence that says so: a save
    // puts a new file under this name only, and the other names keep the old one.
    // Front ends show it before the first save. Nothing otherwise.
    std::optional<std::string> hardLinkWarning() const;
    // How many names the file has (1 unless it has hard links; 0 when it cannot be
    // told).
    std::uintmax_t hardLinkCount() const;

    // Writes header, 100 records and the file's bytes after the table, unchanged
    // (holes stay holes where the system tells them), to a new temporary file beside
    // it, flushes it and puts it in place of the old one, all under the file's lock.
    // Before anything is written it refuses a file the system would not let the user
    // write and a save after a load that failed (it would replace treasures that were
    // never read).
    //
    // When the file was changed on the disk since it was loaded or last saved,
    // the table as read, as on the disk and `table` are compared (MergeTables).
    // Refuse fails with ErrorKind::ChangedOnDisk. Merge, when no treasure was
    // changed on both sides and the header on at most one, writes the union and
    // reports the records it took from the disk; otherwise it fails with
    // ErrorKind::ChangedOnDisk, naming the records changed on both sides. Overwrite
    // writes the union too, with this side's version of what both sides changed,
    // and reports both lists. The caller adopts the report's table. A file emptied
    // or removed since is written back from `table`, whatever `ifChanged` says.
    //
    // Backups: the first save of this object, and every save that replaces another
    // program's version (merge or overwrite), keep the file as the disk held it as
    // "<name>.bak" (FileCommit). A failed save leaves the file and every generation
    // as it was, as far as the system lets renames be taken back, and never moves
    // the file as it was, nor any generation but the oldest, off the names; only the
    // names the move will touch can stop a save (a folder at ".bak.9" stops none
    // that never reaches ".bak.9"). The error names the file and the reason.
    Result<SaveReport> save(const TreasureTable &table,
                            IfChangedOnDisk ifChanged = IfChangedOnDisk::Merge);

    // save() of the table with another file saved as one with it (the picture
    // archive): `alongside` runs once the new file and its backup copy are written,
    // just before anything of this file is renamed, and puts the other file in place.
    // Its failure fails the save with this file as it was. The caller takes the other
    // file back when the save fails after `alongside` succeeded.
    using Alongside = std::function<Status()>;
    Result<SaveReport> save(const TreasureTable &table, IfChangedOnDisk ifChanged,
                            const Alongside &alongside);

    // save() for a caller that keeps its own table as it is: a file changed on the
    // disk is refused, since a merged file would differ from the caller's table.
    Status SaveTreasureTable(const TreasureTable &table);

    // Compares the part of the file this editor reads and writes with what it loaded
    // or last saved; the bytes after the table belong to the game, which may write
    // them at any time, and a save copies them as they are. A file that cannot be
    // read is an error; before a load the file is taken as known.
    Result<DiskState> diskState() const;

    // What a Merge save would do now, without writing: lets a front end name the
    // treasures before it asks. An error when the file cannot be read.
    Result<TableMerge> mergeWithDisk(const TreasureTable &table) const;
    // mergeWithDisk() for a front end that takes the other program's changes into its
    // table without saving: when the merge is clean, the file as the disk now holds
    // it becomes the one this object knows (diskState() and the next save compare
    // with it), and the next save keeps it as the backup, as a merged save would.
    Result<TableMerge> takeDiskChanges(const TreasureTable &table);

    // The table as loaded or last saved (or as taken from the disk by
    // takeDiskChanges): what a table in memory differs from is unsaved.
    const TreasureTable &knownTable() const { return m_knownTable; }

    bool existedAtLoad() const { return m_existedAtLoad; }
    std::filesystem::path backupPath() const;
    // Generation 0 is backupPath(), 1 to OlderBackups the older ones.
    std::filesystem::path backupPath(int generation) const;

    // How long a save waits while another program saves the same file, and what it
    // asks between the short steps of that wait (FileLock::KeepWaiting): a window
    // shows the wait and can stop it.
    void setLockPatience(std::chrono::milliseconds patience) { m_lockPatience = patience; }
    void setLockWait(FileLock::KeepWaiting keepWaiting) { m_keepWaiting = std::move(keepWaiting); }

private:
    // What a save decided before it writes anything: the first half of save().
    struct SavePlan;
    Result<SavePlan> planSave(const TreasureTable &table, IfChangedOnDisk ifChanged) const;
    // Writes what the plan decided and adopts it: the second half of save().
    Result<SaveReport> commitSave(SavePlan &plan, const Alongside &alongside);

    DiskState compareWithKnown(bool exists, const std::vector<std::uint8_t> &now) const;
    Result<TreasureTable> readDiskTable(std::vector<std::uint8_t> *bytes = nullptr) const;

    std::filesystem::path m_path;
    std::filesystem::path m_target; // m_path with a link resolved, once
    bool m_existedAtLoad = false;
    bool m_knownExists = false;                 // as loaded or last saved
    std::vector<std::uint8_t> m_knownBytes;     // its first TableBytes bytes, or fewer
    TreasureTable m_knownTable;                 // the table as loaded or last saved
    std::shared_ptr<const CodeTables> m_tables; // for reading the disk's table again
    Edition m_edition = Edition::Japanese;
    FileSuspicion m_suspicion;
    bool m_backupMade = false;
    bool m_otherVersionTaken = false; // takeDiskChanges() took one since the last save
    bool m_loadAttempted = false;
    bool m_loadFailed = false; // a save would then replace treasures it never read
    const SaveSteps *m_steps;
    std::chrono::milliseconds m_lockPatience{10000};
    FileLock::KeepWaiting m_keepWaiting;
};

} // namespace treasure
