#pragma once

#include "common/edition.h"
#include "ui/editor_arguments.h"
#include "ui/prefix_choice.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QSettings;

namespace treasure::ui {

class MainWindow;
class TreasureDocument;
class UserMessages;

// What the launch asks the user, through dialogs in the program and answered
// directly in tests.
struct LaunchQuestions {
    std::function<std::optional<Edition>()> edition; // none when the user chose none
    AskForPrefix prefix;
};

// The open document and its window; the window goes first.
struct Launch {
    Launch();
    Launch(std::unique_ptr<TreasureDocument> opened, int exitCode);
    Launch(Launch &&) noexcept;
    Launch &operator=(Launch &&) noexcept;
    ~Launch();

    std::unique_ptr<TreasureDocument> document;
    std::unique_ptr<MainWindow> window; // filled, not shown; none when the program ends
    int exitCode = 0;                   // when there is no window
};

// From the command line to the window: the edition (asked unless given); then the
// files given, or those of the game in the Wine prefix given, or in the one prefix
// found that holds the edition (of several, the one remembered or asked for). When
// no prefix holds the game, the user is told every place searched. An edit-data file
// given without its archive takes the pictures of the game found, if any.
Launch LaunchEditor(const EditorArguments &arguments, UserMessages &messages, QSettings &settings,
                    const std::vector<std::filesystem::path> &tableFolders,
                    const LaunchQuestions &questions);

} // namespace treasure::ui
