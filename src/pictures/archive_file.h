#pragma once

#include "common/path_text.h"
#include "common/result.h"
#include "data/edit_data_file.h"
#include "data/file_lock.h"
#include "data/save_steps.h"
#include "pictures/picture_archive.h"
#include "pictures/picture_changes.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace treasure {

// What a save of the archive did besides writing its pictures.
struct ArchiveSaveReport {
    // The pictures whose pixels it wrote, ascending; empty when nothing was unsaved, and
    // then nothing was written at all.
    std::vector<std::int32_t> written;
    // Another program had written the archive since it was read: the pictures this
    // save did not write are kept as that program left them. A front end shows them
    // anew.
    bool changedOnDisk = false;
    // That program's version, which this save replaced, is kept as backupPath().
    bool keptOtherVersion = false;
    // The save is done, but something went wrong after the new file was in place
    // (moving the older backups on, reading the archive again).
    std::vector<std::string> warnings;
};

// The picture archive "Grp\KAhou.N12" as a file that is written: the pictures a run
// replaced go into it as the edit-data file's table goes into that file (EditDataFile),
// with the same guarantees. Its layout never changes: every byte but the colours of the
// pixels shown of the pictures written is copied as the disk holds it.
//
// A symbolic link given as the path is resolved once, when the object is made: the
// lock ("<file>.lock"), the temporary files and the backups lie beside the file it
// points to, and the link stays a link.
class ArchiveFile {
public:
    // Backups kept besides "<name>.bak": "<name>.bak.1" (the newest) to ".bak.9".
    static constexpr int OlderBackups = 9;
    // `steps` take the renames of each save (SaveSteps): a test passes its own to
    // fail one.
    explicit ArchiveFile(std::filesystem::path path, const SaveSteps &steps = SaveSteps::System());

    const std::filesystem::path &path() const { return m_path; }
    const std::filesystem::path &target() const { return m_target; }
    // Generation 0 is "<name>.bak", 1 to OlderBackups the older ones.
    std::filesystem::path backupPath(int generation = 0) const;

    // Writes the pictures `changes` holds unsaved into the archive, which `archive` read
    // from this file: under the file's lock, the disk's archive is read again and must
    // pass the reader's checks (a damaged archive is never written); each picture to be
    // written must have the size it had, and its shown rows what they held when this run
    // read or last saved them. Another program's change to other pictures is kept, since
    // only these pictures' pixels are written; a change to one of these is a conflict
    // (ErrorKind::ChangedOnDisk, naming them) unless `ifChanged` is Overwrite. Refuse
    // refuses any change since the read. Then a new file is written beside the archive,
    // flushed, and put in its place.
    //
    // `archive` lets go of the file just before the replace (Windows replaces no file
    // that is open) and reads it again after, the replaced file or, when the save failed,
    // the old one. After a save `changes` holds the pictures as written.
    //
    // Backups: the first save of this object, and every save that replaces another
    // program's version, keep the file as the disk held it as "<name>.bak"; older ones
    // move a generation on only after the new file is in place. On failure the archive
    // and every backup are as they were, and the error names the file and the reason.
    Result<ArchiveSaveReport> save(PictureArchive &archive, PictureChanges &changes,
                                   IfChangedOnDisk ifChanged = IfChangedOnDisk::Merge);

    // save() in steps, for the archive saved as one with the edit-data file: prepare()
    // makes every check and writes the new file and the backup copy beside the archive,
    // under its lock, which the result holds; nothing is renamed, and a result dropped
    // unplaced removes what it wrote. place() puts the new file in place with the old
    // one kept aside; then takeBack() puts the old one back (the other file failed), or
    // finish() completes the save as save() would. `archive` is let go of for the
    // renames and read again after each step. A result with nothing unsaved does
    // nothing at any step.
    class Prepared {
    public:
        Prepared();
        ~Prepared();
        Prepared(Prepared &&) noexcept;
        Prepared &operator=(Prepared &&) noexcept;
        // Whether there is anything to write.
        bool writes() const { return m_parts != nullptr; }

    private:
        friend class ArchiveFile;
        struct Parts;
        std::unique_ptr<Parts> m_parts;
    };
    Result<Prepared> prepare(const PictureArchive &archive, const PictureChanges &changes,
                             IfChangedOnDisk ifChanged) const;
    Status place(Prepared &prepared, PictureArchive &archive);
    // The pictures of `changes` not saved that another program changed too in the
    // archive as the disk now holds it: what a Merge save refuses to write, for a front
    // end to name before it offers Overwrite.
    Result<std::vector<std::int32_t>> conflicts(const PictureChanges &changes) const;
    Status takeBack(Prepared &prepared, PictureArchive &archive);
    ArchiveSaveReport finish(Prepared &prepared, PictureArchive &archive, PictureChanges &changes);

    // As EditDataFile's: how long a save waits for another program's save of the
    // archive, and what it asks meanwhile.
    void setLockPatience(std::chrono::milliseconds patience) { m_lockPatience = patience; }
    void setLockWait(FileLock::KeepWaiting keepWaiting) { m_keepWaiting = std::move(keepWaiting); }

private:
    Error notSaved(const Error &err) const;

    std::filesystem::path m_path;
    std::filesystem::path m_target;
    const SaveSteps *m_steps;
    bool m_backupMade = false;
    std::chrono::milliseconds m_lockPatience{10000};
    FileLock::KeepWaiting m_keepWaiting;
};

} // namespace treasure
