/*
 * Runs the steps of a save in an order that can be reversed: the backups shift first, then the new
 * file replaces the target, and a failed replacement undoes the shift. commit() does this in one
 * go. place() also keeps the present file under a held name, so that takeBack() can reverse the
 * save later or finish() can drop the held file. m_held links these halves: after place()
 * succeeds, an empty m_held means that no file was held.
 */
#include "data/file_commit.h"

namespace treasure {

namespace fs = std::filesystem;

namespace {

fs::path NewestBackup(const fs::path &target) {
    fs::path backup = target;
    backup += ".bak";
    return backup;
}

} // namespace

// Only a reference to `steps` is kept, so the object behind it must outlive this one.
FileCommit::FileCommit(fs::path target, int olderBackups, const SaveSteps &steps)
    : m_steps(steps), m_target(target), m_writer(target),
      m_backups(NewestBackup(target), olderBackups, steps) {}

// The temporary object is given `generation` as its number of older backups, so the one asked for
// is the last it covers: 3 asks a set of ".bak" to ".bak.3" for its last path.
fs::path FileCommit::BackupPath(const fs::path &target, int generation) {
    return BackupGenerations(NewestBackup(target), generation).path(generation);
}

void FileCommit::RemoveLeftovers(const fs::path &target) {
    AtomicFileWriter::RemoveStaleTemporaries(target);
    AtomicFileWriter::RemoveStaleTemporaries(NewestBackup(target));
}

Status FileCommit::keepBackupOf(const RegularFile &current) {
    return m_backups.prepare(current);
}

Status FileCommit::keepBackupOf(std::span<const std::uint8_t> bytes) {
    return m_backups.prepare(bytes);
}

Result<std::vector<std::string>> FileCommit::commit() {
    if (Status moved = m_backups.shift(); !moved.ok()) {
        const Error &err = moved.error();
        return Error{"the backup copies could not be moved on: " + err.message, err.kind, err.path,
                     err.reason};
    }
    if (Status replaced = m_writer.replace(m_steps); !replaced.ok()) {
        m_backups.undo();
        return replaced.error();
    }
    // The new file is in place by now, so what goes wrong from here on comes back as warnings, not
    // as an error.
    return m_backups.finish();
}

Status FileCommit::place() {
    if (Status moved = m_backups.shift(); !moved.ok()) {
        const Error &err = moved.error();
        return Error{"the backup copies could not be moved on: " + err.message, err.kind, err.path,
                     err.reason};
    }
    // At a temporary name of the file's: an interrupted save leaves it to the next
    // save's clean-up, and the file as it was is in the backups or at its own name.
    std::error_code ec;
    if (fs::exists(m_target, ec)) {
        const fs::path held = AtomicFileWriter::FreshTemporaryName(m_target);
        if (Status kept = m_steps.take({SaveStep::Kind::HoldReplaced, m_target, held});
            !kept.ok()) {
            m_backups.undo();
            return kept;
        }
        // Set only after the step succeeded, since takeBack() and finish() act on whatever name
        // stands here.
        m_held = held;
    }
    if (Status replaced = m_writer.replace(m_steps); !replaced.ok()) {
        if (!m_held.empty())
            (void)m_steps.take({SaveStep::Kind::RemoveHeld, m_held, {}});
        m_held.clear();
        m_backups.undo();
        return replaced.error();
    }
    return {};
}

Status FileCommit::takeBack() {
    // The held file goes back over the new one; the new file is then gone, which is
    // what a save that did not happen leaves.
    if (!m_held.empty()) {
        // A failure returns before m_held is cleared and the backups are undone, so the held
        // file's name is not forgotten.
        if (Status back = m_steps.take({SaveStep::Kind::Undo, m_held, m_target}); !back.ok())
            return back;
        AtomicFileWriter::SyncFolderOf(m_target);
    } else if (Status back = m_writer.takeBack(m_steps); !back.ok()) {
        return back;
    }
    m_held.clear();
    m_backups.undo();
    return {};
}

std::vector<std::string> FileCommit::finish() {
    std::vector<std::string> warnings;
    if (!m_held.empty())
        if (Status removed = m_steps.take({SaveStep::Kind::RemoveHeld, m_held, {}}); !removed.ok())
            warnings.push_back("a copy of the file as it was was not removed: " +
                               removed.error().message);
    // Cleared even when the removal failed: the warning is the only report, and a later call does
    // not try again.
    m_held.clear();
    std::vector<std::string> more = m_backups.finish();
    warnings.insert(warnings.end(), more.begin(), more.end());
    return warnings;
}

} // namespace treasure
