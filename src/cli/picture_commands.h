#pragma once

#include "cli/command_line.h"
#include "session/game_session.h"

#include <functional>
#include <iosfwd>
#include <optional>

namespace treasure::cli {

// Opens the game the command line names as every command does, saying why not on the
// error stream; nothing then, and the exit code that goes with it.
using SessionOpener = std::function<std::optional<GameSession>(int &exitCode)>;

// `picture set N IMAGE`: replaces picture N's pixels with the image, and saves the
// archive as the table is saved. `betweenReadAndWrite` runs after the archive was
// read and before it is written (tests play another program there).
int RunPictureSet(const CommandLine &line, const SessionOpener &openSession, std::ostream &out,
                  std::ostream &err, const std::function<void()> &betweenReadAndWrite);

// `picture used`: which treasures use each picture.
int RunPictureUsed(const SessionOpener &openSession, std::ostream &out, std::ostream &err);

} // namespace treasure::cli
