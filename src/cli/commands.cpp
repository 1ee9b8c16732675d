#include "cli/commands.h"

#include "location/game_location.h"
#include "location/utf16.h"
#ifndef _WIN32
#include "location/prefix_discovery.h"
#include "location/wine_location.h"
#endif
#include "cli/command_line.h"
#include "cli/escaped_text.h"
#include "cli/import_plan.h"
#include "cli/output_file.h"
#include "cli/png_writer.h"
#include "cli/treasure_export.h"
#include "codec/code_table_folders.h"
#include "codec/code_tables.h"
#include "data/atomic_file_writer.h"
#include "data/edit_data_file.h"
#include "data/value_tables.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <ostream>

namespace treasure::cli {

namespace {

namespace fs = std::filesystem;

// What every command that reads the edit-data file needs.
struct Session {
    Edition edition = Edition::Japanese;
    std::shared_ptr<const CodeTables> tables;
    std::unique_ptr<EditDataFile> file;
    TreasureTable table;
};

#ifndef _WIN32
std::string EditionsText(const std::vector<Edition> &editions) {
    std::string text;
    for (const Edition edition : editions)
        text +=
            std::string(text.empty() ? "" : ", ") + (edition == Edition::Japanese ? "ja" : "zh");
    return text;
}

// The Wine prefix that holds the edition: the one --prefix names, else the only one
// the search finds. Of several none is taken: an import into a copy the player does
// not play would be lost work. Empty after saying why.
fs::path GamePrefix(const CommandLine &line, std::ostream &err) {
    if (line.prefix)
        return PathFromUtf8(*line.prefix);
    const PrefixSearch search = FindGamePrefixes(SearchHome::FromEnvironment());
    const std::vector<FoundPrefix> holding = search.holding(*line.edition);
    const char *edition = *line.edition == Edition::Japanese ? "Japanese" : "Chinese";
    if (holding.empty()) {
        err << "treasure-cli: no Wine prefix holds the " << edition
            << " edition of the game (its install key or KDATA000.12T); looked in:\n";
        for (const std::string &place : search.searched)
            err << "  " << place << '\n';
        err << "Name the prefix with --prefix DIR, or give the file instead of --locate.\n";
        return {};
    }
    if (holding.size() > 1) {
        err << "treasure-cli: several Wine prefixes hold the " << edition
            << " edition of the game:\n";
        for (const FoundPrefix &found : holding)
            err << "  " << PathText(found.prefix) << " (" << EditionsText(found.editions) << ")\n";
        err << "Choose one with --prefix DIR.\n";
        return {};
    }
    return holding.front().prefix;
}
#endif

// The game's file as the editor finds it; empty after saying why not.
fs::path LocatedFile(const CommandLine &line, bool archive, std::ostream &err) {
#ifdef _WIN32
    if (line.prefix) {
        err << "treasure-cli: --prefix names a Wine prefix; on Windows the game is found "
               "through the registry\n";
        return {};
    }
    const std::unique_ptr<GameLocation> location = CreatePlatformLocation();
#else
    const fs::path prefix = GamePrefix(line, err);
    if (prefix.empty())
        return {};
    const auto location = std::make_unique<WineLocation>(prefix);
#endif
    const GamePaths paths = LocateGame(*location, *line.edition);
    const EditionPaths edition = PathsFor(*line.edition);
    if (archive) {
        if (paths.archiveFile.empty())
            err << "treasure-cli: the game's install folder is not in the registry "
                   "(HKEY_CURRENT_USER\\"
                << edition.registryKey << ", " << edition.registryValue << ")\n";
        return paths.archiveFile;
    }
    if (paths.editDataFile.empty())
        err << "treasure-cli: the documents folder cannot be found\n";
    return paths.editDataFile;
}

bool LoadTables(Session &session, const std::vector<fs::path> &tableFolders, std::ostream &err) {
    LoadedCodeTables loaded = LoadCodeTables(session.edition, tableFolders);
    const TableLoadReport &report = loaded.report;
    if (report.complete()) {
        session.tables = std::move(loaded.tables);
        return true;
    }
    // Converting with a missing or short table would store zero bytes for names.
    const std::string problems = report.describeProblems();
    err << "treasure-cli: the code tables are not usable:\n" << problems;
    if (!problems.empty() && problems.back() != '\n')
        err << '\n';
    return false;
}

// Tables and treasure table of the file the command line names; false after
// reporting why not.
bool OpenSession(const CommandLine &line, const std::vector<fs::path> &tableFolders,
                 Session &session, std::ostream &err) {
    session.edition = *line.edition;
    const fs::path path = line.locate ? LocatedFile(line, false, err) : PathFromUtf8(*line.file);
    if (path.empty())
        return false;
    if (!LoadTables(session, tableFolders, err))
        return false;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() != fs::file_type::regular) {
        // The editor would create a missing file, but here a mistyped name must not
        // end in a new file somewhere.
        err << "treasure-cli: \"" << PathText(path) << "\" ";
        if (status.type() == fs::file_type::not_found)
            err << "is not an edit-data file: no such file; check the name, or run the game "
                   "once so that it makes the file\n";
        else if (ec)
            err << "cannot be reached: " << ec.message()
                << "; check the permissions of the folders on its path\n";
        else
            err << "is not an edit-data file: it is not a regular file\n";
        return false;
    }
    session.file = std::make_unique<EditDataFile>(path);
    if (Status status =
            session.file->LoadTreasureTable(*session.tables, session.edition, session.table);
        !status.ok()) {
        err << "treasure-cli: " << status.error().message << '\n';
        return false;
    }
    return true;
}

// What makes the file look like something else than the edition's edit-data file,
// in one line; empty when nothing does.
std::string Suspicions(const Session &session) {
    const FileSuspicion &found = session.file->suspicion();
    std::string text;
    if (found.emptyOrZeros)
        text = "it is empty or holds only zero bytes";
    else if (found.unknownHeader)
        text = "it does not begin with the header of an edit-data file";
    if (!found.unreadableNames.empty()) {
        if (!text.empty())
            text += ", and ";
        text +=
            std::to_string(found.unreadableNames.size()) +
            (found.unreadableNames.size() == 1 ? " record holds a name" : " records hold names") +
            " the " + (session.edition == Edition::Japanese ? "Japanese" : "Chinese") +
            " edition cannot read (index";
        for (const int index : found.unreadableNames)
            text += " " + std::to_string(index);
        text += "); is it the other edition's file?";
    }
    if (!found.otherEditionNames.empty()) {
        if (!text.empty())
            text += ", and ";
        text += std::to_string(found.otherEditionNames.size()) +
                (found.otherEditionNames.size() == 1 ? " name reads" : " names read") +
                " as the Japanese edition's (index";
        for (const int index : found.otherEditionNames)
            text += " " + std::to_string(index);
        text += "); it looks like the Japanese edition's file: open it with --edition ja";
    }
    return text;
}

void WarnIfSuspicious(const Session &session, std::ostream &err) {
    if (const std::string why = Suspicions(session); !why.empty())
        err << "treasure-cli: warning: \"" << PathText(session.file->path())
            << "\" may not be an edit-data file of this edition: " << why << '\n';
}

int RunList(Session &session, std::ostream &out, std::ostream &err) {
    WarnIfSuspicious(session, err);
    for (const int index : session.table.usedIndexes()) {
        const TreasureRecord &record = session.table.records[static_cast<std::size_t>(index)];
        out << index << '\t' << EnabledCaption(record.Enabled()) << '\t'
            << EscapedText(DisplayText(*session.tables, session.edition, record.Name())) << '\t'
            << CaptionOrNumber(ValueGroup::Category, record.Category()) << '\t'
            << CaptionOrNumber(ValueGroup::Grade, record.Grade()) << '\t'
            << CaptionOrNumber(ValueGroup::Origin, record.Origin()) << '\t'
            << CaptionOrNumber(ValueGroup::Tactic, record.Tactic()) << '\t' << record.Picture()
            << '\n';
    }
    return ExitDone;
}

bool WriteFile(const fs::path &path, std::span<const std::uint8_t> bytes, std::ostream &err) {
    if (Status status = WriteOutputFile(path, bytes); !status.ok()) {
        err << "treasure-cli: " << EscapedText(status.error().message) << '\n';
        return false;
    }
    return true;
}

// Problems of an import, at most this many, then their count: a file of thousands of
// bad rows must not bury the first ones the user needs to see.
constexpr std::size_t MaxListedProblems = 50;

int RunExport(const CommandLine &line, Session &session, std::ostream &out, std::ostream &err) {
    WarnIfSuspicious(session, err);
    const ExportFormat format = line.format == "csv" ? ExportFormat::Csv : ExportFormat::Json;
    const std::string text =
        ExportTable(*session.tables, session.edition, session.table, format, line.all);
    if (!line.output) {
        out << text;
        return ExitDone;
    }
    // A slip of the command line must not put the export in place of the treasures,
    // nor of the copies that would bring them back.
    const fs::path output = PathFromUtf8(*line.output);
    if (const std::optional<std::string> role = EditDataFileRole(output, *session.file)) {
        err << "treasure-cli: \"" << EscapedText(*line.output) << "\" is " << *role
            << "; the export would overwrite it\n";
        return ExitBadData;
    }
    const auto bytes = std::as_bytes(std::span(text));
    return WriteFile(output,
                     std::span(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()),
                     err)
               ? ExitDone
               : ExitBadData;
}

// The picture count of the game's archive where the command found the game; nothing
// for a file named on the command line, or an archive that cannot be read.
std::optional<std::int32_t> ArchivePictures(const CommandLine &line) {
    if (!line.locate)
        return std::nullopt;
    const std::unique_ptr<GameLocation> location = CreatePlatformLocation();
    const fs::path path = LocateGame(*location, *line.edition).archiveFile;
    PictureArchive archive;
    if (path.empty() || !archive.Open(path).ok())
        return std::nullopt;
    return archive.PictureCount();
}

int RunImport(const CommandLine &line, Session &session, std::ostream &out, std::ostream &err,
              const std::function<void()> &betweenReadAndWrite) {
    // Writing a file that is not what it was taken for would damage it (the picture
    // archive, or the other edition's treasures given the reading filler).
    if (const std::string why = Suspicions(session); !why.empty()) {
        if (!line.force) {
            err << "treasure-cli: \"" << PathText(session.file->path())
                << "\" may not be an edit-data file of this edition: " << why
                << "\ntreasure-cli: nothing was written; --force imports into it all the same\n";
            return ExitBadData;
        }
        WarnIfSuspicious(session, err);
    }
    const ImportSource source = ReadImportFile(PathFromUtf8(line.arguments.front()));
    const ImportPlan plan =
        PlanImport(*session.tables, session.edition, session.table, source, ArchivePictures(line));
    const std::string target = PathText(session.file->path());
    if (!plan.ok()) {
        const std::size_t listed = std::min(plan.problems.size(), MaxListedProblems);
        for (std::size_t i = 0; i < listed; ++i)
            err << EscapedText(plan.problems[i]) << '\n';
        if (listed < plan.problems.size())
            err << "... and " << plan.problems.size() - listed << " more\n";
        err << "treasure-cli: " << plan.problems.size()
            << (plan.problems.size() == 1 ? " problem" : " problems") << "; \"" << target
            << "\" was not changed\n";
        return ExitBadData;
    }
    if (plan.changes.empty()) {
        out << "no changes; \"" << target << "\" was left as it was\n";
        return ExitDone;
    }
    for (const RecordChange &change : plan.changes) {
        out << "index " << change.index << ": " << (change.adds ? "added" : "changed");
        const char *separator = " ";
        for (const std::string &field : change.fields) {
            out << separator << field;
            separator = ", ";
        }
        out << '\n';
    }
    if (line.dryRun) {
        out << "dry run: \"" << target << "\" was not changed\n";
        return ExitDone;
    }
    if (const std::optional<std::string> warning = session.file->hardLinkWarning())
        err << "treasure-cli: warning: " << *warning << '\n';
    ApplyImport(session.table, *session.tables, session.edition, plan);
    if (betweenReadAndWrite)
        betweenReadAndWrite();
    // Another program's changes to other treasures are merged under the file's lock;
    // only the same treasure changed on both sides refuses.
    Result<SaveReport> saved = session.file->save(session.table, IfChangedOnDisk::Merge);
    if (!saved.ok()) {
        err << "treasure-cli: " << saved.error().message << '\n';
        return ExitCodeFor(saved.error().kind);
    }
    for (const std::string &warning : saved->warnings)
        err << "treasure-cli: warning: " << warning << '\n';
    out << "saved \"" << target << "\"";
    if (const std::size_t merged = saved->mergedRecords.size(); merged > 0)
        out << ", merged with another program's changes to " << merged
            << (merged == 1 ? " treasure" : " treasures");
    std::error_code ec;
    if (saved->keptOtherVersion)
        out << "; the other program's version is kept as \"" << PathText(session.file->backupPath())
            << "\"";
    else if (fs::exists(session.file->backupPath(), ec))
        out << "; the file as it was is kept as \"" << PathText(session.file->backupPath()) << "\"";
    out << '\n';
    return ExitDone;
}

int RunPictures(const CommandLine &line, std::ostream &out, std::ostream &err) {
    const fs::path archivePath =
        line.locate ? LocatedFile(line, true, err) : PathFromUtf8(*line.file);
    if (archivePath.empty())
        return ExitBadData;
    PictureArchive archive;
    if (Status status = archive.Open(archivePath); !status.ok()) {
        err << "treasure-cli: " << status.error().message << '\n';
        return ExitBadData;
    }
    const fs::path folder = PathFromUtf8(line.arguments.front());
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        err << "treasure-cli: \"" << PathText(folder) << "\" cannot be created: " << ec.message()
            << '\n';
        return ExitBadData;
    }

    std::vector<std::int32_t> skipped;
    std::int32_t written = 0;
    for (std::int32_t number = 0; number < archive.PictureCount(); ++number) {
        const Result<DecodedPicture> picture = archive.DecodePicture(number);
        Result<std::vector<std::uint8_t>> png =
            picture.ok() ? EncodePng(*picture) : Result<std::vector<std::uint8_t>>(picture.error());
        if (!png.ok()) {
            err << "picture " << number << ": " << png.error().message << "; skipped\n";
            skipped.push_back(number);
            continue;
        }
        char name[32];
        std::snprintf(name, sizeof name, "%04d.png", static_cast<int>(number));
        // A picture that cannot be written means the folder is unusable (full, not
        // writable): the rest would fail the same way.
        if (!WriteFile(folder / name, *png, err))
            return ExitBadData;
        ++written;
    }
    out << "wrote " << written << (written == 1 ? " picture" : " pictures") << " to \""
        << PathText(folder) << "\"";
    if (!skipped.empty()) {
        out << "; skipped " << skipped.size() << " damaged:";
        for (const std::int32_t number : skipped)
            out << ' ' << number;
    }
    out << '\n';
    return ExitDone;
}

} // namespace

int RunCli(const std::vector<std::string> &words, std::ostream &out, std::ostream &err,
           const std::vector<fs::path> &tableFolders,
           const std::function<void()> &betweenReadAndWrite) {
    const Result<CommandLine> parsed = ParseCommandLine(words);
    if (!parsed.ok()) {
        err << "treasure-cli: " << parsed.error().message << '\n';
        return ExitUsage;
    }
    const CommandLine &line = *parsed;
    if (line.help) {
        out << HelpText(line.command);
        return ExitDone;
    }
    if (*line.command == Command::Pictures)
        return RunPictures(line, out, err);

    Session session;
    if (!OpenSession(line, tableFolders, session, err))
        return ExitBadData;
    switch (*line.command) {
    case Command::List:
        return RunList(session, out, err);
    case Command::Export:
        return RunExport(line, session, out, err);
    case Command::Import:
        return RunImport(line, session, out, err, betweenReadAndWrite);
    case Command::Pictures:
        break;
    }
    return ExitUsage;
}

} // namespace treasure::cli
