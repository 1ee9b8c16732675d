#pragma once

#include "common/edition.h"
#include "ui/editor_launch.h"

#include <QCoreApplication>
#include <filesystem>
#include <optional>

namespace treasure::ui {

// The system's file dialog for the game's folder or its edit-data file, when the
// editor did not find them (LaunchQuestions::pick).
class GameFilePicker {
    Q_DECLARE_TR_FUNCTIONS(GameFilePicker)
public:
    static std::optional<std::filesystem::path> Ask(Edition edition, GamePick pick);
};

} // namespace treasure::ui
