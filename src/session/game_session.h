#pragma once

#include "common/edition.h"
#include "common/result.h"
#include "data/edit_data_file.h"
#include "data/treasure_table.h"
#include "location/game_location.h"
#include "pictures/picture_archive.h"
#include "session/game_prefix.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace treasure {

struct CodeTables;

// Files named by the user (a copy kept outside the game, say). The edit-data file
// must exist: saving would otherwise make a new file of a mistyped name.
struct NamedGameFiles {
    std::filesystem::path editData;
    std::optional<std::filesystem::path> archive; // none: no pictures
};

// The game where the editor finds it: in this Wine prefix, else in the one the prefix
// search settles on (GamePrefixSearch). A missing edit-data file there is an empty
// table, since the game writes it only on its first save, but its folder must exist.
struct LocatedGame {
    std::optional<std::filesystem::path> prefix;
    // Of several prefixes holding the edition, the one the user chose before.
    std::optional<std::filesystem::path> remembered;
};

using GameSource = std::variant<NamedGameFiles, LocatedGame>;

// Everything a front end works on: the edition, its code tables, where the files
// are, the picture archive (or why there is none), the file and its table as read.
struct GameSession {
    Edition edition = Edition::Japanese;
    std::shared_ptr<const CodeTables> tables;
    GamePaths paths;
    FoundGame located; // where the game was found; empty for named files
    PictureArchive archive;
    std::optional<Error> noArchive; // why `archive` is not open
    std::unique_ptr<EditDataFile> file;
    TreasureTable table;
};

// Where the game's files are for `source`: the paths, and the prefix they lie in.
// For named files nothing is looked up. Fails with a message for the user when the
// game cannot be found (no prefix, several and none chosen, no documents folder).
Result<FoundGame> LocateGameFiles(Edition edition, const GameSource &source,
                                  const SearchHome &home = SearchHome::FromEnvironment());

// Opens the game's files for `edition`: the code tables from `tableFolders`, the
// files of `source`, the archive (its failure is kept in `noArchive`, not an error:
// the table can be edited without pictures), the edit-data file and its table.
// Fails with a message for the user when the tables are incomplete, the game cannot
// be found, or the table cannot be read.
Result<GameSession> OpenGameSession(Edition edition, const GameSource &source,
                                    const std::vector<std::filesystem::path> &tableFolders,
                                    const SearchHome &home = SearchHome::FromEnvironment());

} // namespace treasure
