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

FileCommit::FileCommit(fs::path target, int olderBackups, const SaveSteps &steps)
    : m_steps(steps), m_writer(target), m_backups(NewestBackup(target), olderBackups, steps) {}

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
    return m_backups.finish();
}

} // namespace treasure
