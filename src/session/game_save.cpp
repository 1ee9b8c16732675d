/*
 * Saves the table alone when no picture is unsaved, and otherwise nests the archive's replacement
 * inside the table's save. The archive is prepared first, placed from a callback the table's save
 * runs, and then either finished or taken back depending on how that save ends.
 */
#include "session/game_save.h"

namespace treasure {

Result<GameSaveReport, GameSaveError> SaveGame(GameSession &game, SaveChoices choices) {
    using File = GameSaveError::File;
    GameSaveReport report;
    if (!game.archiveFile || !game.pictures.hasUnsaved()) {
        Result<SaveReport> saved = game.file->save(game.table, choices.table);
        if (!saved.ok())
            return GameSaveError{saved.error(), File::Table, false, false, {}};
        report.table = std::move(*saved);
        return report;
    }

    ArchiveFile &archive = *game.archiveFile;
    const auto archiveFailed = [&](const Error &error) {
        GameSaveError failed{error, File::Archive, true, false, {}};
        // If the conflicts cannot be read either, the list stays empty and the first error is
        // still the one reported.
        if (error.kind == ErrorKind::ChangedOnDisk)
            if (Result<std::vector<std::int32_t>> both = archive.conflicts(game.pictures);
                both.ok())
                failed.pictureConflicts = std::move(*both);
        return failed;
    };
    Result<ArchiveFile::Prepared> prepared =
        archive.prepare(game.archive, game.pictures, choices.archive);
    if (!prepared.ok())
        return archiveFailed(prepared.error());
    bool placed = false;
    Status archiveStep;
    const auto placeArchive = [&] {
        // The result is also kept outside the callback, since the table's save returns one error
        // for both files.
        archiveStep = archive.place(*prepared, game.archive);
        placed = archiveStep.ok();
        return archiveStep;
    };
    Result<SaveReport> saved = game.file->save(game.table, choices.table, placeArchive);
    if (!saved.ok()) {
        // The step is still ok if the callback never ran, so a failure before it is put down to
        // the table.
        if (!archiveStep.ok())
            return archiveFailed(archiveStep.error());
        GameSaveError failed{saved.error(), File::Table, true, false, {}};
        if (placed)
            failed.archiveWritten = !archive.takeBack(*prepared, game.archive).ok();
        return failed;
    }
    report.table = std::move(*saved);
    report.pictures = archive.finish(*prepared, game.archive, game.pictures);
    return report;
}

} // namespace treasure
