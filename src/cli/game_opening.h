#pragma once

#include "cli/command_line.h"
#include "session/game_session.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

namespace treasure::cli {

// How a command opens the game the command line names: the files given, or the game
// located as the editor locates it. Each says on `err` why it could not.

// Where the command line says the game is.
GameSource SourceOf(const CommandLine &line);

// The game's archive as the editor finds it; empty after saying why not.
std::filesystem::path LocatedArchive(const CommandLine &line, std::ostream &err);

// The session of the file the command line names; nothing after reporting why not.
std::optional<GameSession> OpenSession(const CommandLine &line,
                                       const std::vector<std::filesystem::path> &tableFolders,
                                       std::ostream &err);

// An error as the tool reports it.
void Report(const Error &error, std::ostream &err);

} // namespace treasure::cli
