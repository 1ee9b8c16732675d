#pragma once

#include "common/result.h"

#include <filesystem>

namespace treasure {

// One change of a name on the disk that a save makes once its temporary files are
// complete. A save is these steps and nothing else from there on, so that a test
// can fail any one of them, or end the process just before it, and see that nothing
// is lost.
struct SaveStep {
    enum class Kind {
        DropOldestBackup, // the oldest generation to a temporary name, removed at the end
        MoveBackup,       // generation n to n + 1
        PlaceBackup,      // the copy of the file as it was to "<name>.bak"
        Replace,          // the new file in place of the old one
        RemoveDropped,    // the dropped oldest generation removed (`to` is empty)
        Undo,             // a rename taken back after a later step failed
        // Two files saved as one (FileCommit::place): the first one's old file kept at
        // a second name while the second is saved, so that its replace can be taken
        // back; a hard link, or a copy where the file system has none.
        HoldReplaced,
        RemoveHeld, // that second name removed once both are saved (`to` is empty)
    };
    Kind kind;
    std::filesystem::path from;
    std::filesystem::path to;
};

// Takes the steps of a save. The system's (System()) renames, replacing what is at
// the new name, and removes; a test passes its own to a save's constructor, and
// hands the steps it lets through to the system's.
class SaveSteps {
public:
    virtual ~SaveSteps() = default;

    // Takes `step`. An error names both paths and the system's reason; on Windows a
    // file another program holds open (a virus scanner, a sync client) is waited for
    // about a second, then reported as ErrorKind::Locked.
    virtual Status take(const SaveStep &step) const = 0;

    static const SaveSteps &System();
};

} // namespace treasure
