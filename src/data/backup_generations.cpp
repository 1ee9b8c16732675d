#include "data/backup_generations.h"

#include "common/error_kinds.h"
#include "common/path_text.h"
#include "data/regular_file.h"

#include <system_error>

namespace treasure {

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path &path) {
    return "\"" + PathText(path) + "\"";
}

bool IsFileOrLink(fs::file_type type) {
    return type == fs::file_type::regular || type == fs::file_type::symlink;
}

} // namespace

BackupGenerations::BackupGenerations(fs::path newest, int older)
    : m_newest(std::move(newest)), m_older(older) {}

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
        if (!IsFileOrLink(type))
            return Error{Quoted(path(generation)) +
                             " is in the way of the backup copies: it is not a file. Move or "
                             "remove it, then save again",
                         ErrorKind::BadData};
    }
    return {};
}

Status BackupGenerations::prepare(const RegularFile &source) {
    // A copy, not a second name: another program that looks at the file meanwhile
    // would take a second name for a hard link the user made.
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

std::vector<std::string> BackupGenerations::commit() {
    std::vector<std::string> warnings;
    if (!m_prepared)
        return warnings;
    const auto warn = [&](const std::string &what, const std::error_code &ec) {
        warnings.push_back(what + ": " + ec.message() +
                           "; the older backups were left as they were");
    };
    int free = 0;
    std::error_code ec;
    while (free <= m_older && fs::symlink_status(path(free), ec).type() != fs::file_type::not_found)
        ++free;
    if (free > m_older) {
        free = m_older;
        if (!fs::remove(path(free), ec) || ec) {
            warn(Quoted(path(free)) + " could not be removed", ec);
            m_prepared.reset();
            return warnings;
        }
    }
    for (int generation = free; generation > 0; --generation) {
        fs::rename(path(generation - 1), path(generation), ec);
        if (ec) {
            warn(Quoted(path(generation - 1)) + " could not be renamed", ec);
            m_prepared.reset();
            return warnings;
        }
    }
    if (Status err = m_prepared->replace(); !err.ok())
        warnings.push_back("the backup copy could not be put in place: " + err.error().message);
    m_prepared.reset();
    return warnings;
}

} // namespace treasure
