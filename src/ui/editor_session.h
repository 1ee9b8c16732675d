#pragma once

#include "codec/code_tables.h"
#include "common/edition.h"
#include "data/edit_data_file.h"
#include "data/treasure_table.h"
#include "location/game_location.h"
#include "location/prefix_discovery.h"
#include "pictures/picture_archive.h"

#include <memory>
#include <optional>
#include <string>

namespace treasure::ui {

// Everything the editor holds about the game being edited, for the whole run: the
// edition, its code tables, where the files are, the open picture archive and the
// table in memory.
struct EditorSession {
    explicit EditorSession(Edition chosen);

    Edition edition;
    std::shared_ptr<const CodeTables> tables; // loaded once at start, never changed
    GamePaths paths;
    // The Wine prefix the game's file was found in, with what its launcher calls it;
    // an empty folder when the file was named or the game runs without Wine.
    FoundPrefix winePrefix;
    PictureArchive archive;
    // Why the archive is not open, worded for the user; empty when it is.
    std::string archiveProblem;
    std::optional<EditDataFile> file;
    TreasureTable table;
};

} // namespace treasure::ui
