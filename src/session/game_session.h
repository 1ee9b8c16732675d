#pragma once

#include "common/edition.h"
#include "common/result.h"
#include "data/edit_data_file.h"
#include "data/treasure_table.h"
#include "location/game_location.h"
#include "pictures/archive_file.h"
#include "pictures/picture_archive.h"
#include "pictures/picture_changes.h"
#include "session/game_prefix.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace treasure {

struct CodeTables;

// Asks the user to pick one of several prefixes that hold the edition: its index, or
// nothing when the user picks none. `current` is the one chosen before, when it is
// among them (asked again, the user starts from the prefix open now).
using PrefixChoice = std::function<std::optional<std::size_t>(
    const std::vector<FoundPrefix> &prefixes, std::optional<std::size_t> current)>;

// The game where the editor finds it: in this Wine prefix, else in the one the prefix
// search settles on (GamePrefixSearch). A missing edit-data file there is an empty
// table, since the game writes it only on its first save, but its folder must exist.
struct LocatedGame {
    // This prefix, searching nowhere else.
    std::optional<std::filesystem::path> prefix;
    // Where the choice among several prefixes is remembered (RememberedPrefixes), so
    // that the editor and the command line work on the copy the player plays; empty:
    // nowhere.
    std::filesystem::path choices;
    // Ask even where a choice was remembered.
    bool askAgain = false;
    // Asked when several prefixes hold the edition and none is remembered; the answer
    // is remembered. Without it, that is a failure of its own kind (NeedsChoice).
    PrefixChoice choose;
    // Where the game's folder is looked for when the registry names none, in order
    // (a folder the player picked before, the current folder, the program's own): the
    // first that holds Grp\KAhou.N12 is taken (FindInstallFolder).
    std::vector<std::filesystem::path> installFolders;
};

// Files named by the user (a copy kept outside the game, say). The edit-data file
// must exist: saving would otherwise make a new file of a mistyped name.
struct NamedGameFiles {
    std::filesystem::path editData;
    std::optional<std::filesystem::path> archive;
    // Without `archive`: the pictures of the game found there, if it is found; the
    // file is edited without pictures otherwise.
    std::optional<LocatedGame> archiveFrom;
};

using GameSource = std::variant<NamedGameFiles, LocatedGame>;

// Everything a front end works on: the edition, its code tables, where the files
// are, the picture archive (or why there is none), the file and its table as read.
struct GameSession {
    Edition edition = Edition::Japanese;
    std::shared_ptr<const CodeTables> tables;
    GamePaths paths;
    FoundGame located; // where the game was found; an empty prefix for named files
    PictureArchive archive;
    std::optional<Error> noArchive; // why `archive` is not open
    // Where the game was located, its pictures belong with it: their absence says the
    // game is not where it was looked for. Beside a named file it only means no pictures.
    bool archiveExpected = false;
    std::unique_ptr<EditDataFile> file;
    TreasureTable table;
    // The pictures replaced since the archive was read, and the archive as a file that
    // is written (none when it is not open): SaveGame writes them with the table.
    PictureChanges pictures;
    std::unique_ptr<ArchiveFile> archiveFile;
};

// The step of opening a game that failed, for the front ends to word.
enum class OpenStep {
    Locate,   // finding the game: no prefix holds it, several and none chosen, no documents folder
    Tables,   // the code tables beside the program are missing or incomplete
    EditData, // the edit-data file cannot be read, or is not one (the error names it)
};

struct OpenError {
    OpenStep step = OpenStep::Locate;
    Error error;
    // Locate, when no prefix holds the game: every place looked in, as a message
    // lists them.
    std::vector<std::string> places;
    // Locate, when several hold it and none was chosen (NeedsChoice, or Cancelled when
    // the user was asked and picked none).
    std::vector<FoundPrefix> candidates;
    // Tables: the files that are missing, short or cannot be read.
    std::vector<std::string> tableFiles;
};

// Where the game's files are for `source`: the paths, and the prefix they lie in.
// For named files nothing is looked up, unless `archiveFrom` asks for the game's
// pictures (then a game that is not found only leaves the archive out).
Result<FoundGame, OpenError>
LocateGameFiles(Edition edition, const GameSource &source,
                const SearchHome &home = SearchHome::FromEnvironment());

// Opens the archive below `installFolder` for a session opened without its pictures,
// and takes the folder as the game's install folder. On failure the session is as it
// was.
Status OpenGameArchive(GameSession &session, const std::filesystem::path &installFolder);

// Opens the game's files for `edition`: the files of `source`, the code tables from
// `tableFolders`, the archive (its failure is kept in `noArchive`, not an error: the
// table can be edited without pictures), the edit-data file and its table. The one
// way the editor and the command line open a game.
Result<GameSession, OpenError>
OpenGameSession(Edition edition, const GameSource &source,
                const std::vector<std::filesystem::path> &tableFolders,
                const SearchHome &home = SearchHome::FromEnvironment());

} // namespace treasure
