#include "cli/game_opening.h"

#include "location/utf16.h"
#include "session/remembered_prefixes.h"

#include <ostream>

namespace treasure::cli {

namespace fs = std::filesystem;

namespace {

// When several prefixes hold the edition, which one the editor's choice made this
// command work on, and the others.
void NoteOtherPrefixes(const FoundGame &found, std::ostream &err) {
    if (found.others.empty())
        return;
    err << "treasure-cli: using " << PathText(found.prefix)
        << ", the prefix chosen in the editor; these hold the edition too:\n";
    for (const FoundPrefix &other : found.others)
        err << "  " << PathText(other.prefix) << " (" << EditionsText(other.editions) << ")\n";
    err << "(--prefix DIR takes another)\n";
}

} // namespace

// Where the command line says the game is: the files it names, or the game located
// (in the prefix --prefix names, else in the one the search settles on).
GameSource SourceOf(const CommandLine &line) {
    if (!line.locate) {
        NamedGameFiles named{PathFromUtf8(*line.file), std::nullopt};
        if (line.archive)
            named.archive = PathFromUtf8(*line.archive);
        return named;
    }
    LocatedGame located;
    if (line.prefix)
        located.prefix = PathFromUtf8(*line.prefix);
    else
        located.remembered =
            RememberedPrefixes(RememberedPrefixes::DefaultFile()).get(*line.edition);
    return located;
}

void Report(const Error &error, std::ostream &err) {
    err << "treasure-cli: " << error.message << '\n';
}

// The game's archive as the editor finds it; empty after saying why not.
fs::path LocatedArchive(const CommandLine &line, std::ostream &err) {
    const Result<FoundGame> found = LocateGameFiles(*line.edition, SourceOf(line));
    if (!found.ok()) {
        Report(found.error(), err);
        return {};
    }
    NoteOtherPrefixes(*found, err);
    if (found->paths.archiveFile.empty()) {
        const EditionPaths edition = PathsFor(*line.edition);
        err << "treasure-cli: the game's install folder is not in the registry "
               "(HKEY_CURRENT_USER\\"
            << edition.registryKey << ", " << edition.registryValue << ")\n";
    }
    return found->paths.archiveFile;
}

// The session of the file the command line names; nothing after reporting why not.
std::optional<GameSession>
OpenSession(const CommandLine &line, const std::vector<fs::path> &tableFolders, std::ostream &err) {
    Result<GameSession> opened = OpenGameSession(*line.edition, SourceOf(line), tableFolders);
    if (!opened.ok()) {
        Report(opened.error(), err);
        return std::nullopt;
    }
    NoteOtherPrefixes(opened->located, err);
    return std::move(*opened);
}

} // namespace treasure::cli
