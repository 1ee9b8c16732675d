/*
 * Replaces one picture of an archive with an image file, and lists which treasures use which
 * picture. Both commands group the used treasures by picture number, and both return an exit code,
 * with results on `out` and errors and warnings on `err`. A replacement is worked out entirely in
 * memory and described to the user first; the archive file is touched only by the save at the end,
 * after the no-change and dry-run exits.
 */
#include "cli/picture_commands.h"

#include "cli/escaped_text.h"
#include "cli/image_file.h"
#include "cli/treasure_export.h"
#include "location/utf16.h"
#include "pictures/archive_file.h"
#include "pictures/image_to_picture.h"
#include "pictures/picture_changes.h"

#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace treasure::cli {

namespace {

namespace fs = std::filesystem;

void Report(const Error &error, std::ostream &err) {
    err << "treasure-cli: " << error.message << '\n';
}

std::string Size(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

std::string Quoted(const fs::path &path) {
    return "\"" + EscapedText(PathText(path)) + "\"";
}

// The used treasures of the table, by the picture each shows, in index order.
std::map<std::int32_t, std::vector<int>> TreasuresByPicture(const TreasureTable &table) {
    // A treasure's number is taken as it stands, even when no archive has such a picture; the last
    // loop of RunPictureUsed finds those entries here.
    std::map<std::int32_t, std::vector<int>> users;
    for (const int index : table.usedIndexes())
        users[table.records[static_cast<std::size_t>(index)].Picture()].push_back(index);
    return users;
}

// "3 name" for each treasure, joined by `separator`.
std::string Treasures(const GameSession &session, const std::vector<int> &indexes,
                      const char *separator) {
    std::string text;
    for (const int index : indexes) {
        if (!text.empty())
            text += separator;
        text += std::to_string(index) + " " +
                EscapedText(DisplayText(*session.tables, session.edition,
                                        session.table.records[std::size_t(index)].Name()));
    }
    return text;
}

// The archive the command line names, opened: the session's, or the one --archive
// names alone. Nothing after saying why not.
PictureArchive *OpenedArchive(const CommandLine &line, std::optional<GameSession> &session,
                              PictureArchive &alone, fs::path &path, std::ostream &err) {
    // Without a session the command line must have given --archive, since its value is read
    // unchecked. The returned pointer refers to `alone` or into `session`, so the caller has to
    // keep both alive while it uses the archive.
    if (!session) {
        path = PathFromUtf8(*line.archive);
        if (Status opened = alone.Open(path); !opened.ok()) {
            Report(opened.error(), err);
            return nullptr;
        }
        return &alone;
    }
    path = session->paths.archiveFile;
    if (!session->archive.isOpen()) {
        if (session->noArchive)
            Report(*session->noArchive, err);
        else
            err << "treasure-cli: the game's picture archive was not found\n";
        return nullptr;
    }
    return &session->archive;
}

} // namespace

// The steps run from cheap refusals to the write: open the archive, decode the present picture,
// read the image, convert it, report, then save. Needs `line.picture` and at least one argument to
// be set, as both are read unchecked.
int RunPictureSet(const CommandLine &line, const SessionOpener &openSession, std::ostream &out,
                  std::ostream &err, const std::function<void()> &betweenReadAndWrite) {
    std::optional<GameSession> session;
    if (line.edition) {
        // The opener may overwrite this code with its own; ExitBadData stands if it does not.
        int failed = ExitBadData;
        session = openSession(failed);
        if (!session)
            return failed;
    }
    PictureArchive alone;
    fs::path archivePath;
    PictureArchive *archive = OpenedArchive(line, session, alone, archivePath, err);
    if (!archive)
        return ExitBadData;

    const std::int32_t number = *line.picture;
    // The present picture is decoded first because the new image is fitted to it and its size
    // appears in the report.
    const Result<DecodedPicture> shown = archive->DecodePicture(number);
    if (!shown.ok()) {
        Report(shown.error(), err);
        return ExitBadData;
    }
    const fs::path imagePath = PathFromUtf8(line.arguments.front());
    const Result<RgbaImage> image = ReadImageFile(imagePath);
    if (!image.ok()) {
        err << "treasure-cli: " << EscapedText(image.error().message) << '\n';
        return ExitBadData;
    }
    // Only chooses the words of the report; the conversion is called the same way for equal sizes.
    const bool sameSize = image->width == shown->width && image->height == shown->height;
    const ImageFit fit = line.crop ? ImageFit::Crop : ImageFit::Fit;
    const Result<DecodedPicture> pixels = ImageForPicture(*shown, *image, fit);
    PictureChanges changes;
    // A failed conversion is carried on as a failed replacement, so the single check below reports
    // either error.
    Result<PictureReplacement> replacement = pixels.ok()
                                                 ? changes.replacement(*archive, number, *pixels)
                                                 : Result<PictureReplacement>(pixels.error());
    if (!replacement.ok()) {
        Report(replacement.error(), err);
        return ExitBadData;
    }

    // Printed before the no-change and dry-run exits, so a dry run tells the user how the image
    // would be placed and who uses the picture.
    out << "picture " << number << " (" << Size(shown->width, shown->height)
        << "): " << Quoted(imagePath) << " (" << Size(image->width, image->height) << ") "
        << (sameSize               ? "taken pixel for pixel"
            : fit == ImageFit::Fit ? "fitted in, in proportion"
                                   : "cropped to fill it, in proportion")
        << '\n';
    if (session) {
        const auto users = TreasuresByPicture(session->table);
        const auto found = users.find(number);
        out << (found == users.end() ? std::string("no treasure uses it")
                                     : "used by " + Treasures(*session, found->second, ", "))
            << '\n';
    }
    // Tested before the dry run, so a dry run that would change nothing says so.
    if (replacement->changesNothing()) {
        out << "no changes; " << Quoted(archivePath) << " was left as it was\n";
        return ExitDone;
    }
    if (line.dryRun) {
        out << "dry run: " << Quoted(archivePath) << " was not changed\n";
        return ExitDone;
    }

    changes.apply(*replacement);
    // An optional hook between reading the archive and saving it, where a caller can change the
    // file on disk to exercise the merge; an empty function is skipped.
    if (betweenReadAndWrite)
        betweenReadAndWrite();
    ArchiveFile file(archivePath);
    const Result<ArchiveSaveReport> saved = file.save(*archive, changes, IfChangedOnDisk::Merge);
    if (!saved.ok()) {
        Report(saved.error(), err);
        // A failed save takes its exit code from the error's kind, while the failures before it
        // return ExitBadData.
        return ExitCodeFor(saved.error().kind);
    }
    for (const std::string &warning : saved->warnings)
        err << "treasure-cli: warning: " << warning << '\n';
    out << "saved " << Quoted(archivePath) << ": picture " << number << " replaced";
    if (saved->changedOnDisk)
        out << ", and another program's changes to other pictures kept";
    // With an error code, exists() does not throw once the save is done; if the check fails, the
    // backup is just not mentioned.
    std::error_code ec;
    // Both branches name the same backup path, so this flag must be tested first to say whose
    // version it holds.
    if (saved->keptOtherVersion)
        out << "; the other program's version is kept as " << Quoted(file.backupPath());
    else if (fs::exists(file.backupPath(), ec))
        out << "; the archive as it was is kept as " << Quoted(file.backupPath());
    out << '\n';
    return ExitDone;
}

// Lists the archive's pictures in number order, then the pictures that treasures name beyond it. A
// missing archive is no failure: the list then holds only the pictures in use, and the command
// still returns ExitDone.
int RunPictureUsed(const SessionOpener &openSession, std::ostream &out, std::ostream &err) {
    int failed = ExitBadData;
    std::optional<GameSession> session = openSession(failed);
    if (!session)
        return failed;
    const auto users = TreasuresByPicture(session->table);
    const std::int32_t count = session->archive.isOpen() ? session->archive.PictureCount() : 0;
    if (count == 0) {
        if (session->noArchive)
            err << "treasure-cli: " << session->noArchive->message << '\n';
        err << "treasure-cli: without an archive only the pictures treasures use are listed "
               "(--archive ARCHIVE names one)\n";
    }
    // One tab-separated line a picture: number, count of users, then the users. Picture 12 used by
    // treasures 3 and 40 gives "12", "2", "3 name", "40 name"; an unused picture ends after its
    // "0".
    const auto print = [&](std::int32_t picture, const std::vector<int> &indexes) {
        out << picture << '\t' << indexes.size();
        if (!indexes.empty())
            out << '\t' << Treasures(*session, indexes, "\t");
        out << '\n';
    };
    for (std::int32_t picture = 0; picture < count; ++picture) {
        const auto found = users.find(picture);
        print(picture, found == users.end() ? std::vector<int>{} : found->second);
    }
    // Pictures the archive lacks: the game shows none for these treasures.
    for (const auto &[picture, indexes] : users) {
        // With a count of 36, pictures 0 to 35 were printed above, so only numbers such as -1 or
        // 36 get here. With a count of 0 nothing is skipped and every used picture is printed.
        if (picture >= 0 && picture < count)
            continue;
        print(picture, indexes);
        // The warning goes to `err`, so the list on `out` stays purely tab-separated; with no
        // pictures to compare against, it would say nothing useful and is left out.
        if (count > 0)
            err << "treasure-cli: warning: picture " << picture << " is not in the archive (it "
                << "holds pictures 0 to " << count - 1 << "); the treasures that use it show "
                << "none\n";
    }
    return ExitDone;
}

} // namespace treasure::cli
