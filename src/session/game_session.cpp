#include "session/game_session.h"

#include "codec/code_table_folders.h"
#include "codec/code_tables.h"
#include "common/error_kinds.h"
#include "common/path_text.h"
#include "location/install_folder.h"
#include "location/wine_location.h"
#include "session/remembered_prefixes.h"

#include <algorithm>
#include <system_error>

namespace treasure {

namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path &path) {
    return "\"" + PathText(path) + "\"";
}

OpenError Failed(OpenStep step, Error error) {
    return OpenError{step, std::move(error), {}, {}, {}};
}

// The edit-data file's failure, naming the file.
OpenError EditDataFailed(Error error, const fs::path &file) {
    if (error.path.empty())
        error.path = file;
    return Failed(OpenStep::EditData, std::move(error));
}

#ifndef _WIN32
// The prefix of a search, or why there is none to take. Of several prefixes none is
// taken unasked: edits to a copy the player does not play would be lost work.
Result<FoundPrefix, OpenError> SettlePrefix(Edition edition, const LocatedGame &source,
                                            const SearchHome &home,
                                            std::vector<FoundPrefix> &others) {
    if (source.prefix)
        return FoundPrefix{*source.prefix, {}, {}, {}};
    const RememberedPrefixes choices(source.choices);
    const std::optional<fs::path> remembered =
        source.choices.empty() ? std::nullopt : choices.get(edition);
    GamePrefixSearch search = SearchGamePrefix(edition, home, remembered);
    // The one chosen before, where the user who asks again starts.
    std::optional<std::size_t> current;
    for (std::size_t i = 0; search.chosen && i < search.holding.size(); ++i)
        if (search.holding[i].prefix == search.chosen->prefix)
            current = i;
    if (source.askAgain && search.outcome == GamePrefixSearch::Outcome::Several)
        search.chosen.reset();
    const std::string game = "the " + std::string(EditionName(edition)) + " edition of the game";
    if (search.outcome == GamePrefixSearch::Outcome::None) {
        std::string message =
            "no Wine prefix holds " + game + " (its install key or KDATA000.12T); looked in:";
        for (const std::string &place : search.places)
            message += "\n  " + place;
        OpenError failed = Failed(OpenStep::Locate, Error{message, ErrorKind::NotFound});
        failed.places = std::move(search.places);
        return failed;
    }
    if (!search.chosen && source.choose) {
        const std::optional<std::size_t> picked = source.choose(search.holding, current);
        if (picked && *picked < search.holding.size()) {
            search.chosen = search.holding[*picked];
            // Not remembering it only means asking again next time.
            if (!source.choices.empty())
                (void)choices.set(edition, search.chosen->prefix);
        }
    }
    if (!search.chosen) {
        std::string message = "several Wine prefixes hold " + game + ":";
        for (const FoundPrefix &found : search.holding)
            message += "\n  " + PathText(found.prefix) + " (" + EditionsText(found.editions) +
                       "; " + LauncherText(found) + ")";
        // The user who was asked and picked none stopped on purpose.
        OpenError failed =
            Failed(OpenStep::Locate,
                   Error{message, source.choose ? ErrorKind::Cancelled : ErrorKind::NeedsChoice});
        failed.candidates = std::move(search.holding);
        return failed;
    }
    for (const FoundPrefix &found : search.holding)
        if (found.prefix != search.chosen->prefix)
            others.push_back(found);
    return *search.chosen;
}
#endif

// The install folder as a folder of this machine, with the archive below it.
void TakeInstallFolder(GamePaths &paths, const fs::path &folder) {
    paths.InstallFolder = PathText(folder);
    paths.archiveFile = ArchiveIn(folder);
    paths.archivePath = PathText(paths.archiveFile);
}

Result<FoundGame, OpenError> FindLocatedGame(Edition edition, const LocatedGame &wanted,
                                             const SearchHome &home) {
    FoundGame located;
#ifdef _WIN32
    (void)home;
    // The game of this system is found through the registry and the shell; a Wine
    // prefix named all the same (a copy of one, the tests' games) is read as the
    // folder it is, as everywhere.
    std::unique_ptr<GameLocation> location;
    if (wanted.prefix) {
        located.prefix = FoundPrefix{*wanted.prefix, {}, {}, {}};
        location = std::make_unique<WineLocation>(*wanted.prefix);
    } else {
        location = CreatePlatformLocation();
    }
#else
    Result<FoundPrefix, OpenError> prefix = SettlePrefix(edition, wanted, home, located.others);
    if (!prefix.ok())
        return prefix.error();
    located.prefix = std::move(*prefix);
    const auto location = std::make_unique<WineLocation>(located.prefix.prefix);
#endif
    located.paths = LocateGame(*location, edition);
    // A game copied rather than installed has no install folder in the registry; its
    // folder may be where the editor was started from.
    if (located.paths.InstallFolder.empty())
        if (const std::optional<fs::path> folder = FindInstallFolder(wanted.installFolders))
            TakeInstallFolder(located.paths, *folder);
    if (located.paths.editDataFile.empty())
        return Failed(OpenStep::Locate,
                      Error{"the documents folder cannot be found" +
                                (located.prefix.prefix.empty()
                                     ? std::string()
                                     : " in the Wine prefix " + Quoted(located.prefix.prefix)),
                            ErrorKind::NotFound, located.prefix.prefix});
    return located;
}

Status CheckNamedFile(const fs::path &path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::regular)
        return {};
    if (status.type() == fs::file_type::not_found)
        return Error{
            Quoted(path) +
                " is not an edit-data file: no such file; check the path (a file named here is "
                "never created)",
            ErrorKind::NotFound, path};
    // A folder on the way that may not be read is no missing file: the user can fix it.
    if (ec)
        return Error{Quoted(path) + " cannot be read: " + ec.message(), KindOf(ec), path,
                     ec.message()};
    return Error{Quoted(path) + " is not an edit-data file: it is " +
                     (status.type() == fs::file_type::directory
                          ? "a folder"
                          : "not a file (a pipe or a device)"),
                 ErrorKind::BadData, path};
}

// A located file may be missing, since the game writes it on its first save; but a
// folder that does not exist means the game is not where it was looked for, and a
// save could never succeed.
Status CheckLocatedFile(const GamePaths &paths) {
    const fs::path &file = paths.editDataFile;
    std::error_code ec;
    const auto folder = fs::status(file.parent_path(), ec);
    if (folder.type() == fs::file_type::directory)
        return {};
    const bool missing = folder.type() == fs::file_type::not_found;
    if (missing || !ec)
        return Error{Quoted(file) + " cannot be read: its folder does not exist",
                     ErrorKind::NotFound, file};
    return Error{Quoted(file) + " cannot be read: its folder: " + ec.message(), KindOf(ec), file,
                 ec.message()};
}

Status OpenArchive(Edition edition, const GameSource &source, GameSession &session) {
    if (session.paths.archiveFile.empty()) {
        if (std::holds_alternative<NamedGameFiles>(source))
            return Error{"no picture archive was named or found", ErrorKind::NotFound};
        const EditionPaths names = PathsFor(edition);
        std::string message = "the game's install folder is not in the registry "
                              "(HKEY_CURRENT_USER\\" +
                              std::string(names.registryKey) + ", " +
                              std::string(names.registryValue) + ")";
        const std::vector<fs::path> &looked = std::get<LocatedGame>(source).installFolders;
        if (!looked.empty()) {
            message +=
                ", and none of these folders holds " + std::string(ArchiveRelativePath) + ":";
            for (const fs::path &folder : looked)
                message += "\n  " + PathText(folder);
        }
        return Error{message, ErrorKind::NotFound};
    }
    return session.archive.Open(session.paths.archiveFile);
}

} // namespace

Result<FoundGame, OpenError> LocateGameFiles(Edition edition, const GameSource &source,
                                             const SearchHome &home) {
    if (const auto *wanted = std::get_if<LocatedGame>(&source))
        return FindLocatedGame(edition, *wanted, home);
    const NamedGameFiles &named = std::get<NamedGameFiles>(source);
    FoundGame located;
    if (named.archive) {
        located.paths.archiveFile = *named.archive;
        located.paths.archivePath = PathText(*named.archive);
    } else if (named.archiveFrom) {
        // Only the pictures are wanted: a game that is not found leaves them out.
        if (const Result<FoundGame, OpenError> game =
                FindLocatedGame(edition, *named.archiveFrom, home);
            game.ok())
            located.paths = game->paths;
    }
    located.paths.editDataFile = named.editData;
    located.paths.EditDataPath = PathText(named.editData);
    return located;
}

Status OpenGameArchive(GameSession &session, const fs::path &installFolder) {
    GamePaths paths = session.paths;
    TakeInstallFolder(paths, installFolder);
    PictureArchive archive;
    if (Status opened = archive.Open(paths.archiveFile); !opened.ok())
        return opened;
    session.archive = std::move(archive);
    session.paths = std::move(paths);
    session.located.paths = session.paths;
    session.noArchive.reset();
    return {};
}

Result<GameSession, OpenError> OpenGameSession(Edition edition, const GameSource &source,
                                               const std::vector<fs::path> &tableFolders,
                                               const SearchHome &home) {
    GameSession session;
    session.edition = edition;

    // Converting with a missing or short table would store zero bytes for names; and
    // nobody should choose among prefixes for an editor that cannot start.
    LoadedCodeTables tables = LoadCodeTables(edition, tableFolders);
    if (!tables.report.complete()) {
        std::string problems = tables.report.describeProblems();
        if (!problems.empty() && problems.back() == '\n')
            problems.pop_back();
        OpenError failed =
            Failed(OpenStep::Tables,
                   Error{"the code tables are not usable:\n" + problems, ErrorKind::BadData});
        for (const TableFileStatus &file : tables.report.files)
            if (file.state != TableFileState::Whole)
                failed.tableFiles.push_back(file.fileName);
        return failed;
    }
    session.tables = std::move(tables.tables);

    Result<FoundGame, OpenError> located = LocateGameFiles(edition, source, home);
    if (!located.ok())
        return located.error();
    session.located = std::move(*located);
    session.paths = session.located.paths;

    const bool named = std::holds_alternative<NamedGameFiles>(source);
    if (Status usable =
            named ? CheckNamedFile(session.paths.editDataFile) : CheckLocatedFile(session.paths);
        !usable.ok())
        return EditDataFailed(usable.error(), session.paths.editDataFile);

    // Without its pictures the table can still be listed, edited and saved.
    session.archiveExpected = !named;
    if (Status archive = OpenArchive(edition, source, session); !archive.ok())
        session.noArchive = archive.error();
    else
        session.archiveFile = std::make_unique<ArchiveFile>(session.paths.archiveFile);

    session.file = std::make_unique<EditDataFile>(session.paths.editDataFile);
    if (Status loaded = session.file->LoadTreasureTable(*session.tables, edition, session.table);
        !loaded.ok())
        return EditDataFailed(loaded.error(), session.paths.editDataFile);
    return session;
}

} // namespace treasure
