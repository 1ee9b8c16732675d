#pragma once

#include "common/edition.h"
#include "session/game_session.h"
#include "ui/editor_arguments.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSettings;

namespace treasure {
class EditingSession;
class TreasureDocument;
} // namespace treasure

namespace treasure::ui {

class MainWindow;
class SessionPresenter;
class UserMessages;

// What the player is asked to pick when the game is not where the editor looks.
enum class GamePick {
    GameFolder, // the game's folder, with Grp\KAhou.N12 in it: the pictures
    EditData,   // the edit-data file KDATA000.12T
};
// The pick, or nothing when the player picked none.
using GamePicker = std::function<std::optional<std::filesystem::path>(Edition, GamePick)>;

// What the launch asks the user, through dialogs in the program and answered
// directly in tests.
struct LaunchQuestions {
    std::function<std::optional<Edition>()> edition; // none when the user chose none
    PrefixChoice prefix;
    // Without it, a game not found or without its pictures is only told.
    GamePicker pick;
};

// Where the launch finds and keeps things of its own.
struct LaunchPlaces {
    // Where the code tables may lie, in the order they are looked at (CodeTableFolders).
    std::vector<std::filesystem::path> tableFolders;
    // The choice among several prefixes (RememberedPrefixes; the command line reads it too).
    std::filesystem::path prefixChoices;
    // Recovery copies of unsaved changes (RecoveryCopy).
    std::filesystem::path recoveryFolder;
    // Where the game's folder is looked for when the registry names none, after the
    // one the player picked before: the current folder, the program's own.
    std::vector<std::filesystem::path> gameFolders;
    // What the editor remembers from one start to the next (the window's language,
    // the game's folder or edit-data file picked); none: nothing is remembered.
    QSettings *settings = nullptr;
};

// The open document, the editing session over it and its window; each goes before
// the one it works on.
struct Launch {
    Launch();
    Launch(Launch &&) noexcept;
    Launch &operator=(Launch &&) noexcept;
    ~Launch();

    std::unique_ptr<TreasureDocument> document;
    std::unique_ptr<SessionPresenter> presenter;
    std::unique_ptr<EditingSession> session;
    std::unique_ptr<MainWindow> window; // filled, not shown; none when the program ends
    int exitCode = 0;                   // when there is no window

private:
    void close();
};

// From the command line to the window: the edition (asked unless given); then the
// game opened as the command line says (OpenGameSession: the files given, or the
// game in the Wine prefix given, or in the one prefix found that holds the edition —
// of several, the one remembered or asked for); a recovery copy of the last run's
// unsaved changes offered. A failure is told to the user and gives no window, but
// where the player can mend it: a file another program holds is asked about until it
// opens or the player gives up; a game that is not found, or whose pictures are
// missing, lets the player pick its edit-data file or its folder, remembered per
// edition and used at the next start when the game is again not found.
Launch LaunchEditor(const EditorArguments &arguments, UserMessages &messages,
                    const LaunchPlaces &places, const LaunchQuestions &questions);

} // namespace treasure::ui
