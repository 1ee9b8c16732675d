#pragma once

#include "common/edition.h"

#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace treasure::ui {

// The editor's command line:
//   treasure-editor [--edition ja|zh] [--prefix DIR] [--choose-prefix]
//                   [--language zh_CN|zh_TW|ja|en] [EDITDATA [ARCHIVE]]
// An edit-data file given (a copy kept outside the game, say) is opened without
// looking for the game; its pictures come from ARCHIVE, else from the game found.
struct EditorArguments {
    std::optional<Edition> edition; // none: the edition dialog asks
    std::optional<std::filesystem::path> prefix;
    bool choosePrefix = false; // ask which prefix, whatever was chosen before
    QString language; // the window's language; empty: the one remembered, else the system's
    std::optional<std::filesystem::path> editData;
    std::optional<std::filesystem::path> archive;

    bool help = false;
    QString helpText; // what --help prints
    QString error;    // a usage error, worded for the user; empty when none
};

// `arguments` with the program's name first, as QCoreApplication::arguments().
// `native`, when given, holds the same words as the system passed them (argv's
// bytes): paths are then taken from these, so a name that is not UTF-8 opens the
// file it names. Without it, paths come from the text.
EditorArguments ParseEditorArguments(const QStringList &arguments,
                                     const std::vector<std::string> &native = {});

} // namespace treasure::ui
