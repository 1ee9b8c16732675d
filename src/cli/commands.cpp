#include "cli/commands.h"

#include "cli/command_line.h"
#include "cli/error_report.h"
#include "cli/escaped_text.h"
#include "cli/import_plan.h"
#include "cli/output_file.h"
#include "cli/picture_commands.h"
#include "cli/png_writer.h"
#include "cli/treasure_export.h"
#include "cli/treasure_removal.h"
#include "codec/code_table_folders.h"
#include "codec/code_tables.h"
#include "common/error_kinds.h"
#include "data/atomic_file_writer.h"
#include "data/edit_data_file.h"
#include "data/treasure_edit.h"
#include "data/value_tables.h"
#include "location/game_location.h"
#include "location/utf16.h"
#include "session/game_session.h"
#include "session/remembered_prefixes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <ostream>

namespace treasure::cli {

namespace {

namespace fs = std::filesystem;

using Session = GameSession;

// Where the command line says the game is: the files it names, or the game located
// (in the prefix --prefix names, else in the one the search settles on, remembered
// from the editor's choice among several).
GameSource SourceOf(const CommandLine &line) {
    if (!line.locate) {
        NamedGameFiles named{PathFromUtf8(*line.file), std::nullopt, std::nullopt};
        if (line.archive)
            named.archive = PathFromUtf8(*line.archive);
        return named;
    }
    LocatedGame located;
    if (line.prefix)
        located.prefix = PathFromUtf8(*line.prefix);
    else
        located.choices = RememberedPrefixes::DefaultFile();
    return located;
}

// When several prefixes hold the edition, which one the editor's choice made this
// command work on, and the others.
void NoteOtherPrefixes(const FoundGame &found, std::ostream &err) {
    if (found.others.empty())
        return;
    err << "treasure-cli: using " << PathText(found.prefix.prefix)
        << ", the prefix chosen in the editor; these hold the edition too:\n";
    for (const FoundPrefix &other : found.others)
        err << "  " << PathText(other.prefix) << " (" << EditionsText(other.editions) << "; "
            << LauncherText(other) << ")\n";
    err << "(--prefix DIR takes another)\n";
}

// What the user can do about a game that could not be opened, as this tool's options
// say it; empty where the message says all there is.
std::string OpenAdvice(const OpenError &failed) {
    if (failed.step == OpenStep::Locate) {
        switch (failed.error.kind) {
        case ErrorKind::NotFound:
            return "name the prefix with --prefix DIR, or give the file instead of --locate";
        case ErrorKind::NeedsChoice:
            return "choose one with --prefix DIR, or once in the editor";
        default:
            return {};
        }
    }
    if (failed.step == OpenStep::EditData && failed.error.kind == ErrorKind::ReadOnly)
        return "give yourself read permission for the file and the folders above it, or copy "
               "the game's EDIT folder somewhere readable and name the copy";
    return {};
}

// Says why the game could not be opened, with what to do where this tool knows it;
// the exit code of the error's kind.
int ReportOpenError(const OpenError &failed, std::ostream &err) {
    return ReportError(failed.error, err, OpenAdvice(failed));
}

// What to do about an archive that cannot be used.
constexpr std::string_view ArchiveAdvice = "name the game's Grp\\KAhou.N12, or a copy of it";

// An error about an output, its names escaped: they come from the command line.
int ReportOutputError(const Error &error, std::ostream &err) {
    return ReportError(Error{EscapedText(error.message), error.kind, error.path, error.reason},
                       err);
}

// The game's archive as the editor finds it, or why there is none.
Result<fs::path, OpenError> LocatedArchive(const CommandLine &line, std::ostream &err) {
    const Result<FoundGame, OpenError> found = LocateGameFiles(*line.edition, SourceOf(line));
    if (!found.ok())
        return found.error();
    NoteOtherPrefixes(*found, err);
    if (found->paths.archiveFile.empty()) {
        const EditionPaths edition = PathsFor(*line.edition);
        return OpenError{OpenStep::Locate,
                         Error{"the game's install folder is not in the registry "
                               "(HKEY_CURRENT_USER\\" +
                                   std::string(edition.registryKey) + ", " +
                                   std::string(edition.registryValue) + ")",
                               ErrorKind::NotFound},
                         {},
                         {},
                         {}};
    }
    return found->paths.archiveFile;
}

// The session of the file the command line names, or why it cannot be opened.
Result<Session, OpenError>
OpenSession(const CommandLine &line, const std::vector<fs::path> &tableFolders, std::ostream &err) {
    // Returned as it is: a session holds the whole table, which a move copies.
    Result<GameSession, OpenError> opened =
        OpenGameSession(*line.edition, SourceOf(line), tableFolders);
    if (opened.ok())
        NoteOtherPrefixes(opened->located, err);
    return opened;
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
            " the " + std::string(EditionName(session.edition)) + " edition cannot read (index";
        for (const int index : found.unreadableNames)
            text += " " + std::to_string(index);
        text += "); is it the other edition's file?";
    }
    if (!found.otherEditionNames.empty()) {
        const Edition otherEdition = OtherEdition(session.edition);
        const std::string other(EditionName(otherEdition));
        const std::string otherCode(EditionCode(otherEdition));
        if (!text.empty())
            text += ", and ";
        text += std::to_string(found.otherEditionNames.size()) +
                (found.otherEditionNames.size() == 1 ? " name reads" : " names read") + " as the " +
                other + " edition's (index";
        for (const int index : found.otherEditionNames)
            text += " " + std::to_string(index);
        text += "); it looks like the " + other + " edition's file: open it with --edition " +
                otherCode;
    }
    return text;
}

// Warns without stopping anything. Listing and exporting carry on after it because they leave the
// edit-data file alone; importing gets here only with --force.
void WarnIfSuspicious(const Session &session, std::ostream &err) {
    if (const std::string why = Suspicions(session); !why.empty())
        err << "treasure-cli: warning: \"" << PathText(session.file->path())
            << "\" may not be an edit-data file of this edition: " << why << '\n';
}

// Prints one line per used index with eight columns split by tabs: index, enabled, name, category,
// grade, origin, tactic and picture number. The order of the columns is the output format, so a
// script that reads them by position breaks if one is moved. An empty table prints nothing and
// still succeeds.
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

// Problems of an import, at most this many, then their count: a file of thousands of
// bad rows must not bury the first ones the user needs to see.
constexpr std::size_t MaxListedProblems = 50;

// Spreadsheets on Windows (Excel on a Chinese or Japanese system) read a CSV file in
// the system's code page unless it begins with this; every other reader of ours,
// and the import, skip it.
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

int RunExport(const CommandLine &line, Session &session, std::ostream &out, std::ostream &err) {
    WarnIfSuspicious(session, err);
    const ExportFormat format = line.format == "csv" ? ExportFormat::Csv : ExportFormat::Json;
    const std::string_view mark = format == ExportFormat::Csv ? Utf8ByteOrderMark : "";
    std::string text =
        ExportTable(*session.tables, session.edition, session.table, format, line.all);
    if (!line.output) {
        out << mark << text;
        return ExitDone;
    }
    text.insert(0, mark);
    // A slip of the command line must not put the export in place of the treasures,
    // nor of the copies that would bring them back.
    const fs::path output = PathFromUtf8(*line.output);
    if (const std::optional<std::string> role = EditDataFileRole(output, *session.file))
        return ReportError(Error{"\"" + EscapedText(*line.output) + "\" is " + *role +
                                     "; the export would overwrite it",
                                 ErrorKind::Usage, output},
                           err);
    const auto bytes = std::as_bytes(std::span(text));
    if (Status written = WriteOutputFile(
            output, std::span(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()));
        !written.ok())
        return ReportOutputError(written.error(), err);
    return ExitDone;
}

// The picture count of the archive that goes with the file: the located game's, or
// the one --archive names; nothing without one.
std::optional<std::int32_t> ArchivePictures(const Session &session) {
    // Nothing is returned instead of 0, so that the planner can tell a missing archive from one
    // that holds no pictures.
    if (!session.archive.isOpen())
        return std::nullopt;
    return session.archive.PictureCount();
}

// Writing a file that is not what it was taken for would damage it (the picture
// archive, or the other edition's treasures given the reading filler): refused
// without --force. The exit code when refused.
std::optional<int> RefuseSuspicious(const CommandLine &line, const Session &session,
                                    std::ostream &err) {
    const std::string why = Suspicions(session);
    if (why.empty())
        return std::nullopt;
    if (!line.force) {
        err << "treasure-cli: \"" << PathText(session.file->path())
            << "\" may not be an edit-data file of this edition: " << why
            << "\ntreasure-cli: nothing was written; --force writes it all the same\n";
        return ExitBadData;
    }
    WarnIfSuspicious(session, err);
    return std::nullopt;
}

// Lists problems found before anything was written, at most MaxListedProblems.
int ReportProblems(const std::vector<std::string> &problems, const Session &session,
                   std::ostream &err) {
    const std::size_t listed = std::min(problems.size(), MaxListedProblems);
    for (std::size_t i = 0; i < listed; ++i)
        err << EscapedText(problems[i]) << '\n';
    if (listed < problems.size())
        err << "... and " << problems.size() - listed << " more\n";
    err << "treasure-cli: " << problems.size() << (problems.size() == 1 ? " problem" : " problems")
        << "; \"" << PathText(session.file->path()) << "\" was not changed\n";
    return ExitBadData;
}

// Saves the session's table, merging another program's changes to other treasures
// under the file's lock (only the same treasure changed on both sides refuses), and
// says what the save did.
int SaveSession(Session &session, std::ostream &out, std::ostream &err,
                const std::function<void()> &betweenReadAndWrite) {
    if (betweenReadAndWrite)
        betweenReadAndWrite();
    Result<SaveReport> saved = session.file->save(session.table, IfChangedOnDisk::Merge);
    if (!saved.ok())
        return ReportError(saved.error(), err);
    for (const std::string &warning : saved->warnings)
        err << "treasure-cli: warning: " << warning << '\n';
    const std::string backup = PathText(session.file->backupPath());
    out << "saved \"" << PathText(session.file->path()) << "\"";
    if (saved->found == DiskState::Emptied)
        out << ", which another program had emptied: its treasures were written back";
    else if (saved->found == DiskState::Missing)
        out << ", which another program had removed: it was written anew";
    if (const std::size_t merged = saved->mergedRecords.size(); merged > 0)
        out << ", merged with another program's changes to " << merged
            << (merged == 1 ? " treasure" : " treasures");
    std::error_code ec;
    if (saved->keptOtherVersion)
        out << "; the other program's version is kept as \"" << backup << "\"";
    else if (fs::exists(session.file->backupPath(), ec))
        out << "; the file as it was is kept as \"" << backup << "\"";
    out << '\n';
    return ExitDone;
}

void WarnOfHardLinks(const Session &session, std::ostream &err) {
    if (const std::optional<std::string> warning = session.file->hardLinkWarning())
        err << "treasure-cli: warning: " << *warning << '\n';
}

// An archive the user named must be usable: checking pictures against every game's
// instead would pass numbers the named archive lacks. The game's own archive may be
// missing; the check then says what it was made against.
std::optional<int> CheckArchive(const CommandLine &line, const Session &session,
                                std::ostream &err) {
    if (!session.noArchive)
        return std::nullopt;
    if (line.archive)
        return ReportError(
            Error{"--archive: " + session.noArchive->message + "; nothing was written",
                  session.noArchive->kind, session.noArchive->path, session.noArchive->reason},
            err, ArchiveAdvice);
    if (line.locate)
        err << "treasure-cli: warning: " << session.noArchive->message
            << "; pictures are checked against the numbers every game has and those the "
               "file uses\n";
    return std::nullopt;
}

int RunImport(const CommandLine &line, Session &session, std::ostream &out, std::ostream &err,
              const std::function<void()> &betweenReadAndWrite) {
    if (const std::optional<int> refused = RefuseSuspicious(line, session, err))
        return *refused;
    if (const std::optional<int> refused = CheckArchive(line, session, err))
        return *refused;
    const ImportSource source = ReadImportFile(PathFromUtf8(line.arguments.front()));
    if (source.unreadable)
        return ReportError(*source.unreadable, err);
    const ImportPlan plan = PlanImport(*session.tables, session.edition, session.table, source,
                                       ArchivePictures(session));
    const std::string target = PathText(session.file->path());
    if (!plan.ok())
        return ReportProblems(plan.problems, session, err);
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
    WarnOfHardLinks(session, err);
    ApplyImport(session.table, *session.tables, session.edition, plan);
    return SaveSession(session, out, err, betweenReadAndWrite);
}

int RunRemove(const CommandLine &line, Session &session, std::ostream &out, std::ostream &err,
              const std::function<void()> &betweenReadAndWrite) {
    if (const std::optional<int> refused = RefuseSuspicious(line, session, err))
        return *refused;
    const RemovalPlan plan = PlanRemoval(session.table, line.arguments);
    if (!plan.ok())
        return ReportProblems(plan.problems, session, err);
    for (const int index : plan.indexes) {
        const TreasureRecord &record = session.table.records[static_cast<std::size_t>(index)];
        out << "index " << index << ": removed "
            << EscapedText(DisplayText(*session.tables, session.edition, record.Name())) << '\n';
        RemoveTreasure(session.table, *session.tables, index);
    }
    if (line.dryRun) {
        out << "dry run: \"" << PathText(session.file->path()) << "\" was not changed\n";
        return ExitDone;
    }
    WarnOfHardLinks(session, err);
    return SaveSession(session, out, err, betweenReadAndWrite);
}

int RunPictures(const CommandLine &line, std::ostream &out, std::ostream &err) {
    const Result<fs::path, OpenError> archivePath =
        line.locate ? LocatedArchive(line, err)
                    : Result<fs::path, OpenError>(PathFromUtf8(*line.file));
    if (!archivePath.ok())
        return ReportOpenError(archivePath.error(), err);
    PictureArchive archive;
    if (Status status = archive.Open(*archivePath); !status.ok())
        return ReportError(status.error(), err, ArchiveAdvice);
    const fs::path folder = PathFromUtf8(line.arguments.front());
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return ReportOutputError(
            Error{"\"" + PathText(folder) + "\" cannot be created: " + ec.message(), KindOf(ec),
                  folder, ec.message()},
            err);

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
        if (Status written = WriteOutputFile(folder / name, *png); !written.ok())
            return ReportOutputError(written.error(), err);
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
    if (!parsed.ok())
        return ReportError(parsed.error(), err);
    const CommandLine &line = *parsed;
    if (line.help) {
        out << (line.group ? GroupHelpText(*line.group) : HelpText(line.command));
        return ExitDone;
    }
    if (*line.command == Command::Pictures)
        return RunPictures(line, out, err);
    const SessionOpener openSession = [&](int &exitCode) -> std::optional<GameSession> {
        Result<GameSession, OpenError> opened = OpenSession(line, tableFolders, err);
        if (!opened.ok()) {
            exitCode = ReportOpenError(opened.error(), err);
            return std::nullopt;
        }
        return std::move(*opened);
    };
    if (*line.command == Command::PictureSet)
        return RunPictureSet(line, openSession, out, err, betweenReadAndWrite);
    if (*line.command == Command::PictureUsed)
        return RunPictureUsed(openSession, out, err);

    Result<Session, OpenError> opened = OpenSession(line, tableFolders, err);
    if (!opened.ok())
        return ReportOpenError(opened.error(), err);
    Session &session = *opened;
    switch (*line.command) {
    case Command::List:
        return RunList(session, out, err);
    case Command::Export:
        return RunExport(line, session, out, err);
    case Command::Import:
        return RunImport(line, session, out, err, betweenReadAndWrite);
    case Command::Remove:
        return RunRemove(line, session, out, err, betweenReadAndWrite);
    case Command::Pictures:
    case Command::PictureSet:
    case Command::PictureUsed:
        break;
    }
    return ExitUsage;
}

} // namespace treasure::cli
