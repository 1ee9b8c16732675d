#include "session/game_session.h"

#include "codec/code_table_folders.h"
#include "codec/code_tables.h"
#include "common/error_kinds.h"
#include "common/path_text.h"

#ifndef _WIN32
#include "location/wine_location.h"
#endif

#include <system_error>

namespace treasure {

namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path &path) {
    return "\"" + PathText(path) + "\"";
}

#ifndef _WIN32
// The prefix of a search, or why there is none to take.
Result<fs::path> SettlePrefix(Edition edition, const LocatedGame &source, const SearchHome &home,
                              std::vector<FoundPrefix> &others) {
    if (source.prefix)
        return *source.prefix;
    const GamePrefixSearch search = SearchGamePrefix(edition, home, source.remembered);
    switch (search.outcome) {
    case GamePrefixSearch::Outcome::None: {
        std::string message = "no Wine prefix holds the " + std::string(EditionName(edition)) +
                              " edition of the game (its install key or KDATA000.12T); "
                              "looked in:\n";
        for (const std::string &place : search.places)
            message += "  " + place + "\n";
        message += "Name the prefix with --prefix DIR, or give the file instead of --locate.";
        return Error{message, ErrorKind::NotFound};
    }
    case GamePrefixSearch::Outcome::Several:
        if (search.chosen.empty()) {
            // Of several none is taken: edits to a copy the player does not play
            // would be lost work.
            std::string message = "several Wine prefixes hold the " +
                                  std::string(EditionName(edition)) + " edition of the game:\n";
            for (const FoundPrefix &found : search.holding)
                message += "  " + PathText(found.prefix) + " (" + EditionsText(found.editions) +
                           "; " + LauncherText(found) + ")\n";
            message += "Choose one with --prefix DIR, or once in the editor.";
            return Error{message, ErrorKind::NeedsChoice};
        }
        for (const FoundPrefix &found : search.holding)
            if (found.prefix != search.chosen)
                others.push_back(found);
        return search.chosen;
    case GamePrefixSearch::Outcome::One:
        break;
    }
    return search.chosen;
}
#endif

Status CheckNamedFile(const fs::path &path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::regular)
        return {};
    if (status.type() == fs::file_type::not_found)
        return Error{Quoted(path) +
                         " is not an edit-data file: no such file; check the path (a file "
                         "named here is never created)",
                     ErrorKind::NotFound};
    // A folder on the way that may not be read is no missing file: the user can fix it.
    if (ec)
        return Error{Quoted(path) + " cannot be read: " + ec.message() +
                         "; give yourself read permission for it and the folders above it, or "
                         "copy the game's EDIT folder somewhere readable and name the copy",
                     KindOf(ec)};
    return Error{Quoted(path) + " is not an edit-data file: it is " +
                     (status.type() == fs::file_type::directory
                          ? "a folder"
                          : "not a file (a pipe or a device)") +
                     "; name the game's KDATA000.12T",
                 ErrorKind::BadData};
}

// A located file may be missing, since the game writes it on its first save; but a
// folder that does not exist means the game is not where it was looked for, and a
// save could never succeed.
Status CheckLocatedFile(const GamePaths &paths) {
    const fs::path &file = paths.editDataFile;
    if (file.empty())
        return Error{"the documents folder cannot be found", ErrorKind::NotFound};
    std::error_code ec;
    const auto folder = fs::status(file.parent_path(), ec);
    if (folder.type() == fs::file_type::directory)
        return {};
    const bool missing = folder.type() == fs::file_type::not_found;
    if (missing || !ec)
        return Error{Quoted(file) + " cannot be read: its folder does not exist",
                     ErrorKind::NotFound};
    return Error{Quoted(file) + " cannot be read: its folder: " + ec.message() +
                     "; give yourself read permission for the prefix's folders (drive_c and "
                     "below), or name another prefix with --prefix DIR",
                 KindOf(ec)};
}

Status OpenArchive(Edition edition, bool named, GameSession &session) {
    if (session.paths.archiveFile.empty()) {
        if (named)
            return Error{"no picture archive was named", ErrorKind::NotFound};
        const EditionPaths names = PathsFor(edition);
        return Error{"the game's install folder is not in the registry (HKEY_CURRENT_USER\\" +
                         std::string(names.registryKey) + ", " + std::string(names.registryValue) +
                         ")",
                     ErrorKind::NotFound};
    }
    return session.archive.Open(session.paths.archiveFile);
}

} // namespace

Result<FoundGame> LocateGameFiles(Edition edition, const GameSource &source,
                                  const SearchHome &home) {
    FoundGame located;
    if (const auto *named = std::get_if<NamedGameFiles>(&source)) {
        located.paths.editDataFile = named->editData;
        located.paths.EditDataPath = PathText(named->editData);
        if (named->archive) {
            located.paths.archiveFile = *named->archive;
            located.paths.archivePath = PathText(*named->archive);
        }
        return located;
    }
    const LocatedGame &wanted = std::get<LocatedGame>(source);
#ifdef _WIN32
    (void)home;
    if (wanted.prefix)
        return Error{"a Wine prefix was named; on Windows the game is found through the registry",
                     ErrorKind::Usage};
    const std::unique_ptr<GameLocation> location = CreatePlatformLocation();
#else
    Result<fs::path> prefix = SettlePrefix(edition, wanted, home, located.others);
    if (!prefix.ok())
        return prefix.error();
    located.prefix = *prefix;
    const auto location = std::make_unique<WineLocation>(located.prefix);
#endif
    located.paths = LocateGame(*location, edition);
    return located;
}

Result<GameSession> OpenGameSession(Edition edition, const GameSource &source,
                                    const std::vector<fs::path> &tableFolders,
                                    const SearchHome &home) {
    GameSession session;
    session.edition = edition;
    Result<FoundGame> located = LocateGameFiles(edition, source, home);
    if (!located.ok())
        return located.error();
    session.located = std::move(*located);
    session.paths = session.located.paths;

    // Converting with a missing or short table would store zero bytes for names.
    LoadedCodeTables tables = LoadCodeTables(edition, tableFolders);
    if (!tables.report.complete()) {
        std::string problems = tables.report.describeProblems();
        if (!problems.empty() && problems.back() == '\n')
            problems.pop_back();
        return Error{"the code tables are not usable:\n" + problems, ErrorKind::BadData};
    }
    session.tables = std::move(tables.tables);

    const bool named = std::holds_alternative<NamedGameFiles>(source);
    if (Status usable =
            named ? CheckNamedFile(session.paths.editDataFile) : CheckLocatedFile(session.paths);
        !usable.ok())
        return usable.error();

    // Without its pictures the table can still be listed, edited and saved.
    if (Status archive = OpenArchive(edition, named, session); !archive.ok())
        session.noArchive = archive.error();

    session.file = std::make_unique<EditDataFile>(session.paths.editDataFile);
    if (Status loaded = session.file->LoadTreasureTable(*session.tables, edition, session.table);
        !loaded.ok())
        return loaded.error();
    return session;
}

} // namespace treasure
