#pragma once

namespace treasure {

// Whether a file on the disk is still what a program loaded or last saved of it: of
// the edit-data file (EditDataFile::diskState), and of any other file saved the same
// way.
enum class DiskState {
    AsKnown,
    Changed, // other bytes, or a file where none was
    // Still there but holding nothing of what it is for (empty, or shorter than its
    // content and only zero bytes): another program cut it off or wrote nothing into
    // it. Nothing of another program's is in it to keep: a save writes it back.
    Emptied,
    Missing, // removed since; a save puts it back, losing nothing of another program's
};

} // namespace treasure
