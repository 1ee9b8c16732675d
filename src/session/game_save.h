#pragma once

#include "common/result.h"
#include "data/edit_data_file.h"
#include "pictures/archive_file.h"
#include "session/game_session.h"

#include <cstdint>
#include <vector>

namespace treasure {

// What saving a game wrote: the table, and the pictures replaced since the last save.
struct GameSaveReport {
    SaveReport table;
    ArchiveSaveReport pictures; // nothing written when no picture was unsaved
};

// Why a save of the game failed, and what it left written.
struct GameSaveError {
    enum class File { Table, Archive };
    Error error;
    File failed = File::Table; // whose step failed
    // The save was to write pictures too.
    bool withPictures = false;
    // Nothing is written unless even taking the archive back failed, after the table
    // could not be written: the archive is then the new one, the table the old one.
    bool archiveWritten = false;
    // The archive's ChangedOnDisk: the pictures another program changed too, which an
    // Overwrite of the archive writes over; empty when pictures no longer fit (their
    // size changed), which nothing can write.
    std::vector<std::int32_t> pictureConflicts;
};

// How each file of a save treats another program's change to it since it was read.
struct SaveChoices {
    IfChangedOnDisk table = IfChangedOnDisk::Merge;
    IfChangedOnDisk archive = IfChangedOnDisk::Merge;
};

// Writes `game`'s table into its edit-data file and the pictures it replaced into its
// archive, as one save: both or neither. The archive is prepared first (its checks, its
// new file and backup beside it, under its lock), then the table (the same, under its
// own lock); the archive is put in place just before the table, and taken back when
// the table's replace fails (EditDataFile::save, ArchiveFile::prepare). On success
// the table and the pictures are as written.
Result<GameSaveReport, GameSaveError> SaveGame(GameSession &game, SaveChoices choices = {});

} // namespace treasure
