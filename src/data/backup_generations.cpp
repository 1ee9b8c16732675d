#include "data/backup_generations.h"

#include "common/error_kinds.h"
#include "common/path_text.h"
#include "data/regular_file.h"

#include <system_error>

namespace treasure {

namespace fs = std::filesystem;

namespace {

bool IsFileOrLink(fs::file_type type) {
    return type == fs::file_type::regular || type == fs::file_type::symlink;
}

bool NameIsFree(const fs::path &path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() == fs::file_type::not_found;
}

} // namespace

BackupGenerations::BackupGenerations(fs::path newest, int older, const SaveSteps &steps)
    : m_newest(std::move(newest)), m_older(older), m_steps(steps) {}

fs::path BackupGenerations::path(int generation) const {
    fs::path backup = m_newest;
    if (generation > 0)
        backup += "." + std::to_string(generation);
    return backup;
}

Status BackupGenerations::checkObstacles() const {
    for (int generation = 0; generation <= m_older; ++generation) {
        std::error_code ec;
        const fs::file_type type = fs::symlink_status(path(generation), ec).type();
        if (type == fs::file_type::not_found)
            return {}; // the move stops here
        if (!IsFileOrLink(type)) {
            const std::string reason = "it is in the way of the backup copies and is not a file";
            // Nothing is wrong with the data: the folder holds something a save cannot move.
            return Error{QuotedPath(path(generation)) + ": " + reason, ErrorKind::Io,
                         path(generation), reason};
        }
    }
    return {};
}

Status BackupGenerations::prepare(const RegularFile &source) {
    std::error_code ec;
    m_prepared = std::make_unique<AtomicFileWriter>(m_newest);
    const fs::file_status status = fs::status(source.path(), ec);
    if (Status err = m_prepared->create(ec ? std::nullopt : std::optional(status.permissions()));
        !err.ok())
        return err;
    m_prepared->takeOwnerOf(source.path());
    if (Status err = m_prepared->appendTailOf(source, 0); !err.ok())
        return err;
    return m_prepared->finish();
}

Status BackupGenerations::prepare(std::span<const std::uint8_t> bytes) {
    m_prepared = std::make_unique<AtomicFileWriter>(m_newest);
    if (Status err = m_prepared->create(std::nullopt); !err.ok())
        return err;
    if (Status err = m_prepared->write(bytes); !err.ok())
        return err;
    return m_prepared->finish();
}

Status BackupGenerations::shift() {
    m_taken.clear();
    m_dropped.clear();
    if (!m_prepared)
        return {};
    const auto take = [&](const SaveStep &step) {
        Status status = m_steps.take(step);
        if (status.ok())
            m_taken.push_back(step);
        return status;
    };
    int free = 0;
    while (free <= m_older && !NameIsFree(path(free)))
        ++free;
    Status status;
    if (free > m_older) {
        // Set aside rather than removed, so that a save that fails later gives it back;
        // its name is one of a temporary file, which the next save removes when this
        // one never got to it.
        free = m_older;
        m_dropped = AtomicFileWriter::FreshTemporaryName(m_newest);
        status = take({SaveStep::Kind::DropOldestBackup, path(free), m_dropped});
    }
    for (int generation = free; status.ok() && generation > 0; --generation)
        status = take({SaveStep::Kind::MoveBackup, path(generation - 1), path(generation)});
    if (status.ok())
        status = m_prepared->replace(m_steps, SaveStep::Kind::PlaceBackup);
    if (!status.ok()) {
        undo();
        return status;
    }
    m_taken.push_back({SaveStep::Kind::PlaceBackup, m_prepared->temporaryPath(), m_newest});
    // Durable before the file itself is replaced: after a power cut the file as it
    // was is at "<name>.bak" or still at its own name.
    AtomicFileWriter::SyncFolderOf(m_newest);
    return {};
}

void BackupGenerations::undo() {
    // From the last step back. The first that cannot be taken back ends the undo:
    // the next would rename onto the name it left taken and replace what is there.
    // What is not taken back stays where the steps put it: at one of the names, the
    // generations one on, or the oldest at a temporary name.
    for (auto step = m_taken.rbegin(); step != m_taken.rend(); ++step) {
        const Status undone = step->kind == SaveStep::Kind::PlaceBackup
                                  ? m_prepared->takeBack(m_steps)
                                  : m_steps.take({SaveStep::Kind::Undo, step->to, step->from});
        if (!undone.ok())
            break;
    }
    m_taken.clear();
    m_dropped.clear();
    // Removes the copy where the undo took it back to its temporary name; left at
    // "<name>.bak" otherwise, where it is a copy of the file the save left in place.
    m_prepared.reset();
}

std::vector<std::string> BackupGenerations::finish() {
    std::vector<std::string> warnings;
    if (!m_dropped.empty())
        if (Status removed = m_steps.take({SaveStep::Kind::RemoveDropped, m_dropped, {}});
            !removed.ok())
            warnings.push_back("the oldest backup copy was not removed: " +
                               removed.error().message);
    m_taken.clear();
    m_dropped.clear();
    m_prepared.reset();
    return warnings;
}

} // namespace treasure
