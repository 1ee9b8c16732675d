#pragma once

#include "common/result.h"
#include "data/atomic_file_writer.h"
#include "data/backup_generations.h"
#include "data/save_steps.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace treasure {

class RegularFile;

// The writing half of a save, for any file that is saved as the edit-data file is:
// once the caller holds the file's lock (FileLock) and has decided what to write
// (its change check, DiskState), the new file is written to a temporary file of its
// own beside the target, the file as the disk holds it is kept as the newest backup,
// and the new file takes the old one's place. At every step, and after a failure
// or the end of the process at any of them, the file as it was and every backup but
// the oldest are at names the user looks at: the backups move on and the copy
// becomes "<name>.bak" while the file is still the old one, and only then is it
// replaced; a failure takes the moves back.
//
//   Result<FileLock> lock = FileLock::Acquire(target, patience);
//   FileCommit::RemoveLeftovers(target);
//   ... open the file (RegularFile), compare it with what was read, decide ...
//   FileCommit commit(target, 9);
//   commit.checkBackupNames();
//   commit.newFile().create(permissions); ... write(...), appendTailOf(...) ... finish();
//   commit.keepBackupOf(current);  // when this save keeps one
//   Result<std::vector<std::string>> warnings = commit.commit();
class FileCommit {
public:
    // Backups are "<target>.bak" and "<target>.bak.1" to ".bak.<olderBackups>".
    FileCommit(std::filesystem::path target, int olderBackups,
               const SaveSteps &steps = SaveSteps::System());

    // The backup of `target` of that generation (0 is "<target>.bak").
    static std::filesystem::path BackupPath(const std::filesystem::path &target, int generation);

    // Removes what interrupted saves of `target` left: the temporary files of the
    // file and of its backups. Only under the target's lock.
    static void RemoveLeftovers(const std::filesystem::path &target);

    // Whether the backups can move on (BackupGenerations::checkObstacles).
    Status checkBackupNames() const { return m_backups.checkObstacles(); }

    // The new file, for the caller to create, write and finish before commit().
    AtomicFileWriter &newFile() { return m_writer; }

    // This save keeps the file as it is now as the newest backup: a copy made now.
    Status keepBackupOf(const RegularFile &current);
    // The same from bytes kept of a file that is gone.
    Status keepBackupOf(std::span<const std::uint8_t> bytes);

    // Moves the backups on (when one is kept) and puts the finished new file in
    // place. On failure nothing has changed but what the system would not let be
    // taken back (see BackupGenerations::shift), and the error names the step. The
    // save is done when this succeeds; the warnings say what went wrong after that.
    Result<std::vector<std::string>> commit();

    // commit() in two halves, for the first of two files saved as one: place() moves
    // the backups on and puts the new file in place as commit() does, with the file
    // as it was kept at a temporary name meanwhile (SaveStep::Kind::HoldReplaced).
    // Then either takeBack() (the other file could not be saved) puts the file as it
    // was back and the backups where they were, or finish() drops what was kept and
    // gives commit()'s warnings. On failure place() has changed nothing, as commit().
    Status place();
    Status takeBack();
    std::vector<std::string> finish();

private:
    const SaveSteps &m_steps;
    std::filesystem::path m_target;
    AtomicFileWriter m_writer;
    BackupGenerations m_backups;
    std::filesystem::path m_held; // the file as it was, while place() is not finished
};

} // namespace treasure
