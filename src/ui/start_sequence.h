#pragma once

#include "common/edition.h"
#include "location/prefix_discovery.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace treasure {
class GameLocation;
struct GamePaths;
} // namespace treasure

namespace treasure::ui {

class TreasureDocument;
class UserMessages;

// What happens between the edition choice and the main window's first appearance:
// the code tables, the game's folders, the picture archive and its pictures, the
// table, the list. A failure the editor cannot work past is told to the user and
// gives no document, and the program ends.
class StartSequence {
public:
    // Whether a missing archive is a start error: where the editor found the game it
    // expects the game's pictures, and their absence means it does not run where the
    // game is; beside a file the user named, no archive only means no pictures.
    enum class MissingArchive { StartError, NoPictures };

    // `tableFolders`: where the code tables may lie, in the order they are looked at
    // (CodeTableFolders).
    StartSequence(UserMessages &messages, std::vector<std::filesystem::path> tableFolders);

    // The open document, its table read; nothing when the program must end.
    std::unique_ptr<TreasureDocument> run(Edition edition, GameLocation &location);
    // The same with the files already known: a file given on the command line, or
    // its archive, needs no location step.
    // `winePrefix`: the prefix the files were found in, if any, to name it to the user.
    std::unique_ptr<TreasureDocument> run(Edition edition, GamePaths paths,
                                          MissingArchive missing = MissingArchive::StartError,
                                          FoundPrefix winePrefix = {});

private:
    UserMessages &m_messages;
    std::vector<std::filesystem::path> m_tableFolders;
};

} // namespace treasure::ui
