#pragma once

#include "common/result.h"
#include "data/atomic_file_writer.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace treasure {

class RegularFile;

// The backups of a file: "<name>.bak" (generation 0, the newest) to "<name>.bak.N".
// A new backup is made in two steps so that a failed save changes none of them:
// prepare() puts the bytes beside them under a temporary name while the save can
// still fail, and commit() moves the generations on and puts the new one in place
// only after the new file is. Generations are never overwritten: each moves one on,
// and only the oldest of a full set is dropped.
class BackupGenerations {
public:
    BackupGenerations(std::filesystem::path newest, int older);
    BackupGenerations(const BackupGenerations &) = delete;
    BackupGenerations &operator=(const BackupGenerations &) = delete;

    std::filesystem::path path(int generation) const;

    // Whether the next move can run: it touches the generations up to the first free
    // name (all of them when none is free), and each of those must be a file or a
    // link. A folder or anything else at a name the move never reaches is no
    // obstacle. The error names the obstacle and says what to do.
    Status checkObstacles() const;

    // Keeps `source` as it is now for the next commit(): a new name of the same file
    // where the system allows (no copy, holes kept), else a flushed copy. A file that
    // has other names is copied, since those names may change it later.
    Status prepare(const RegularFile &source);
    // The same for a file that is gone, from the bytes kept of it.
    Status prepare(std::span<const std::uint8_t> bytes);

    // After the new file is in place: moves the generations one on and puts the
    // prepared backup in as generation 0. The save is done whatever happens here, so
    // what fails comes back as warnings, not as an error.
    std::vector<std::string> commit();

private:
    std::filesystem::path m_newest;
    int m_older;
    std::unique_ptr<AtomicFileWriter> m_prepared;
};

} // namespace treasure
