#include "cli/commands.h"

#include "cli/command_line.h"
#include "cli/escaped_text.h"
#include "cli/import_plan.h"
#include "cli/output_file.h"
#include "cli/picture_commands.h"
#include "cli/png_writer.h"
#include "cli/treasure_export.h"
#include "codec/code_table_folders.h"
#include "codec/code_tables.h"
#include "data/atomic_file_writer.h"
#include "data/edit_data_file.h"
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
std::optional<Session> OpenSession(const CommandLine &line,
                                   const std::vector<fs::path> &tableFolders, std::ostream &err) {
    Result<GameSession> opened = OpenGameSession(*line.edition, SourceOf(line), tableFolders);
    if (!opened.ok()) {
        Report(opened.error(), err);
        return std::nullopt;
    }
    NoteOtherPrefixes(opened->located, err);
    return std::move(*opened);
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

// The picture count of the archive that goes with the file: the located game's, or
// the one --archive names; nothing without one, or when it cannot be read.
std::optional<std::int32_t> ArchivePictures(const Session &session) {
    if (!session.archive.isOpen())
        return std::nullopt;
    return session.archive.PictureCount();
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
    const ImportPlan plan = PlanImport(*session.tables, session.edition, session.table, source,
                                       ArchivePictures(session));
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
    const fs::path archivePath = line.locate ? LocatedArchive(line, err) : PathFromUtf8(*line.file);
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
        out << (line.group ? GroupHelpText(*line.group) : HelpText(line.command));
        return ExitDone;
    }
    if (*line.command == Command::Pictures)
        return RunPictures(line, out, err);
    const SessionOpener openSession = [&](int &exitCode) {
        exitCode = ExitBadData;
        return OpenSession(line, tableFolders, err);
    };
    if (*line.command == Command::PictureSet)
        return RunPictureSet(line, openSession, out, err, betweenReadAndWrite);
    if (*line.command == Command::PictureUsed)
        return RunPictureUsed(openSession, out, err);

    std::optional<Session> opened = OpenSession(line, tableFolders, err);
    if (!opened)
        return ExitBadData;
    Session &session = *opened;
    switch (*line.command) {
    case Command::List:
        return RunList(session, out, err);
    case Command::Export:
        return RunExport(line, session, out, err);
    case Command::Import:
        return RunImport(line, session, out, err, betweenReadAndWrite);
    case Command::Pictures:
    case Command::PictureSet:
    case Command::PictureUsed:
        break;
    }
    return ExitUsage;
}

} // namespace treasure::cli
