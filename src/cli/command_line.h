#pragma once

#include "common/edition.h"
#include "common/result.h"

#include <optional>
#include <string>
#include <vector>

namespace treasure::cli {

// Exit codes of every command.
inline constexpr int ExitDone = 0;
inline constexpr int ExitBadData = 1; // nothing was written
inline constexpr int ExitUsage = 2;
// Nothing was written because another program was saving or had changed the same
// treasures; running the command again may succeed.
inline constexpr int ExitBusy = 3;
// Nothing was written because a file could not be read or written: it is missing,
// it or its folder may not be read or written, or the system failed.
inline constexpr int ExitNotWritten = 4;
// Nothing was done because several Wine prefixes hold the edition and none was chosen
// (in the editor, or with --prefix).
inline constexpr int ExitNeedsChoice = 5;

// The exit code of every error, by its kind: the commands take no code of their own.
inline int ExitCodeFor(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::ChangedOnDisk:
    case ErrorKind::Locked:
    case ErrorKind::Cancelled:
        return ExitBusy;
    case ErrorKind::ReadOnly:
    case ErrorKind::NotFound:
    case ErrorKind::Io:
        return ExitNotWritten;
    case ErrorKind::Usage:
        return ExitUsage;
    case ErrorKind::NeedsChoice:
        return ExitNeedsChoice;
    case ErrorKind::BadData:
        break;
    }
    return ExitBadData;
}

enum class Command { List, Export, Import, Remove, Pictures, PictureSet, PictureUsed };

// A command line as given. "--edition ja|zh FILE" is one unit: the word after the
// edition is the game file unless --locate is given, so it may stand anywhere.
struct CommandLine {
    std::optional<Command> command; // none when only --help was asked for
    bool help = false;
    std::optional<std::string> group; // with help and no command: the group asked about ("picture")
    std::optional<Edition> edition;
    bool locate = false;
    std::optional<std::string> prefix;  // with --locate: this Wine prefix, no search
    std::optional<std::string> file;    // the edit-data file, or the archive for `pictures`
    std::optional<std::string> archive; // the picture archive that goes with FILE (or alone)
    std::optional<std::string> format;
    bool all = false;
    std::optional<std::string> output;
    bool dryRun = false;
    bool force = false; // import or remove in a file that does not look like the edition's
    bool crop = false;  // picture set: crop an image of another size, not fit it
    std::optional<std::int32_t> picture; // picture set: N
    std::vector<std::string> arguments;  // the command's own: IN, INDEX..., ARCHIVE, OUTDIR, IMAGE
};

// Parses the words after the program's name. Errors are usage errors, worded for
// the user.
Result<CommandLine> ParseCommandLine(const std::vector<std::string> &words);

// What `--help` shows: for one command, or the overview.
std::string HelpText(std::optional<Command> command);
// What `--help` shows for a group of commands ("picture").
std::string GroupHelpText(const std::string &group);

} // namespace treasure::cli
