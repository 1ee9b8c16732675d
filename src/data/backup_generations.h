#pragma once

#include "common/result.h"
#include "data/atomic_file_writer.h"
#include "data/save_steps.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace treasure {

class RegularFile;

// The backups of a file: "<name>.bak" (generation 0, the newest) to "<name>.bak.N".
// A new backup is made so that the file as it was, and every generation but the
// oldest, are at one of the names the user looks at whenever the save fails or the
// process ends: prepare() writes the copy beside them under a temporary name while
// the save can still fail; shift() moves the generations on and puts the copy in as
// generation 0 while the file itself is still the old one; only then is the file
// replaced, and finish() drops the oldest. Generations are never overwritten: each
// moves one on, and only the oldest of a full set is dropped.
class BackupGenerations {
public:
    BackupGenerations(std::filesystem::path newest, int older,
                      const SaveSteps &steps = SaveSteps::System());
    BackupGenerations(const BackupGenerations &) = delete;
    BackupGenerations &operator=(const BackupGenerations &) = delete;

    std::filesystem::path path(int generation) const;

    // Whether the next move can run: it touches the generations up to the first free
    // name (all of them when none is free), and each of those must be a file or a
    // link. A folder or anything else at a name the move never reaches is no
    // obstacle. The error names the obstacle.
    Status checkObstacles() const;

    // Keeps `source` as it is now for shift(): a flushed copy, never a second name (a
    // program that looks at the file meanwhile would take it for a hard link the user
    // made).
    Status prepare(const RegularFile &source);
    // The same for a file that is gone, from the bytes kept of it.
    Status prepare(std::span<const std::uint8_t> bytes);

    // Moves the generations one on (the oldest of a full set to a temporary name)
    // and puts the prepared copy in as generation 0. When a step fails, the steps
    // taken are taken back as far as the system lets, and the error names the step;
    // either way no generation but the oldest leaves the names. Nothing when nothing
    // was prepared.
    Status shift();
    // Takes a shift() back: the file it backs up was not replaced after all.
    void undo();
    // After the file was replaced: removes the oldest generation that shift() set
    // aside. What fails comes back as a warning (the save is done; the next save
    // removes it with the other leftovers).
    std::vector<std::string> finish();

private:
    std::filesystem::path m_newest;
    int m_older;
    const SaveSteps &m_steps;
    std::unique_ptr<AtomicFileWriter> m_prepared;
    std::vector<SaveStep> m_taken;   // the renames of the last shift(), in order
    std::filesystem::path m_dropped; // where shift() set the oldest aside; empty if not
};

} // namespace treasure
