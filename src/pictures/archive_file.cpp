#include "pictures/archive_file.h"

#include "common/error_kinds.h"
#include "common/number_list.h"
#include "data/file_commit.h"
#include "data/regular_file.h"
#include "pictures/file_stamp.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace treasure {

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path &path) {
    return "\"" + PathText(path) + "\"";
}

std::string Pictures(const std::vector<std::int32_t> &numbers) {
    return (numbers.size() == 1 ? "picture " : "pictures ") + NumberList(numbers);
}

// The new shown rows of one picture and where the disk's archive keeps them.
struct Patch {
    std::int32_t number = 0;
    std::int64_t offset = 0;
    std::vector<std::uint8_t> rows;
};

// Why the user may not write the file, or nothing. The permission bits bind the
// owner and, on Windows, are the file's read-only mark; the system's own answer covers
// a file of another user, whose folder would let a rename replace it all the same.
std::optional<Error> NotWritable(const fs::path &path, const fs::file_status &status) {
    constexpr fs::perms Write =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((status.permissions() & Write) == fs::perms::none)
        return Error{"the file is marked read-only", ErrorKind::ReadOnly, path};
#ifndef _WIN32
    errno = 0;
    if (::access(path.c_str(), W_OK) != 0) {
        const std::string reason = std::strerror(errno);
        return Error{"the file may not be written (" + reason + ")", ErrorKind::ReadOnly, path,
                     reason};
    }
#endif
    return std::nullopt;
}

// The archive's bytes into `writer` as the open file holds them, with each patch's
// rows in place of the bytes at its offset. Up to the last patch the bytes are read in
// blocks, so that a large archive never lies whole in memory; after it they are
// copied as they are, inside the system where it can.
Status CopyWithPatches(const RegularFile &source, const std::vector<Patch> &patches,
                       AtomicFileWriter &writer) {
    std::int64_t patched = 0; // where the last patch ends
    for (const Patch &patch : patches)
        patched = std::max(patched, patch.offset + static_cast<std::int64_t>(patch.rows.size()));
    constexpr std::int64_t Block = std::int64_t{1} << 20;
    std::vector<std::uint8_t> block(static_cast<std::size_t>(Block));
    std::int64_t position = 0;
    while (position < patched) {
        const std::int64_t wanted = std::min(Block, patched - position);
        Result<std::size_t> read = source.readAt(static_cast<std::uint64_t>(position), block.data(),
                                                 static_cast<std::size_t>(wanted));
        if (!read.ok())
            return read.error();
        if (*read != static_cast<std::size_t>(wanted))
            // The checks found every patch inside the file: it was cut short meanwhile.
            return Error{"cannot read " + Quoted(source.path()) + " to its end",
                         ErrorKind::ChangedOnDisk, source.path()};
        const std::int64_t end = position + wanted;
        for (const Patch &patch : patches) {
            const std::int64_t patchEnd =
                patch.offset + static_cast<std::int64_t>(patch.rows.size());
            const std::int64_t from = std::max(patch.offset, position);
            const std::int64_t to = std::min(patchEnd, end);
            if (from < to)
                std::copy(patch.rows.begin() + (from - patch.offset),
                          patch.rows.begin() + (to - patch.offset),
                          block.begin() + (from - position));
        }
        if (Status written = writer.write(std::span(block.data(), std::size_t(wanted)));
            !written.ok())
            return written;
        position = end;
    }
    return writer.appendTailOf(source, static_cast<std::uint64_t>(patched));
}

// What the disk's archive holds of the pictures a run replaced.
struct Comparison {
    std::vector<Patch> patches;          // the rows to write, for the pictures that fit
    std::vector<std::int32_t> resized;   // taken out, or of another size now
    std::vector<std::int32_t> conflicts; // changed by another program too
};

Result<Comparison> Compare(const PictureArchive &disk, const PictureChanges &changes,
                           const std::vector<std::int32_t> &unsaved, IfChangedOnDisk ifChanged) {
    Comparison comparison;
    // Pictures the other program took out, or whose size it changed: the new pixels no
    // longer fit them.
    std::vector<std::int32_t> present;
    for (const std::int32_t number : unsaved)
        (number < disk.PictureCount() ? present : comparison.resized).push_back(number);
    if (Status writable = CheckPicturesWritable(disk, present); !writable.ok())
        return writable.error();
    for (const std::int32_t number : present) {
        const PictureChanges::Picture &picture = changes.pictures().at(number);
        Result<PictureHeader> header = disk.ReadHeader(number);
        Result<std::vector<std::uint8_t>> rows = disk.readShownRows(number);
        if (!header.ok() || !rows.ok())
            return header.ok() ? rows.error() : header.error();
        if (*header != picture.header) {
            comparison.resized.push_back(number);
            continue;
        }
        if (*rows != picture.known && *rows != picture.current &&
            ifChanged != IfChangedOnDisk::Overwrite)
            comparison.conflicts.push_back(number);
        // Only the colours of the pixels shown are this run's; the rest of the rows is
        // kept as the disk now holds it.
        comparison.patches.push_back(
            {number, disk.PictureOffset(number) + PictureHeaderBytes,
             WithPixels(picture.header, *rows, DecodeShownRows(picture.header, picture.current))});
    }
    return comparison;
}

} // namespace

ArchiveFile::ArchiveFile(fs::path path, const SaveSteps &steps)
    : m_path(std::move(path)), m_target(m_path), m_steps(&steps) {
    std::error_code ec;
    if (fs::is_symlink(m_path, ec)) {
        const fs::path resolved = fs::weakly_canonical(m_path, ec);
        if (!ec)
            m_target = resolved;
    }
}

fs::path ArchiveFile::backupPath(int generation) const {
    return FileCommit::BackupPath(m_target, generation);
}

struct ArchiveFile::Prepared::Parts {
    Parts(FileLock held, const fs::path &target, const SaveSteps &steps)
        : lock(std::move(held)), commit(target, ArchiveFile::OlderBackups, steps) {}

    FileLock lock; // held until the new file is in place
    FileCommit commit;
    std::vector<Patch> patches;
    bool backUp = false;
    bool changedOnDisk = false;
    bool placed = false;
};

ArchiveFile::Prepared::Prepared() = default;
ArchiveFile::Prepared::~Prepared() = default;
ArchiveFile::Prepared::Prepared(Prepared &&) noexcept = default;
ArchiveFile::Prepared &ArchiveFile::Prepared::operator=(Prepared &&) noexcept = default;

Error ArchiveFile::notSaved(const Error &err) const {
    return Error{Quoted(m_path) + " was not saved: " + err.message, err.kind,
                 err.path.empty() ? m_target : err.path, err.reason};
}

Result<ArchiveFile::Prepared> ArchiveFile::prepare(const PictureArchive &archive,
                                                   const PictureChanges &changes,
                                                   IfChangedOnDisk ifChanged) const {
    Prepared prepared;
    const std::vector<std::int32_t> unsaved = changes.unsaved();
    if (unsaved.empty())
        return prepared;
    const auto fail = [&](const Error &err) { return notSaved(err); };

    // Every check that can refuse the save comes before anything is written, and the
    // backups move on only after the new file is in place.
    std::error_code ec;
    const fs::file_status status = fs::status(m_target, ec);
    if (status.type() == fs::file_type::not_found)
        return fail(Error{"the file is not there any more", ErrorKind::NotFound});
    if (ec)
        return fail(Error{ec.message(), KindOf(ec), m_target, ec.message()});
    if (status.type() != fs::file_type::regular)
        return fail(Error{"it is not a regular file", ErrorKind::BadData});
    if (const std::optional<Error> refused = NotWritable(m_target, status))
        return fail(*refused);

    // Held from the reading below to the rename: another save of the archive waits,
    // then finds these pictures written instead of replacing them unseen.
    Result<FileLock> lock = FileLock::Acquire(m_target, m_lockPatience, m_keepWaiting);
    if (!lock.ok())
        return fail(lock.error());
    FileCommit::RemoveLeftovers(m_target);

    const std::optional<FileStamp> stamp = StampOf(m_target);
    const bool changedOnDisk = archive.openedStamp() && stamp && *stamp != *archive.openedStamp();
    if (changedOnDisk && ifChanged == IfChangedOnDisk::Refuse)
        return fail(Error{"it was changed on the disk by another program after it was read",
                          ErrorKind::ChangedOnDisk});

    // The archive is opened once, under the lock: its checks, the bytes copied and the
    // backup all come from the same file, whatever another program puts at the name.
    PictureArchive disk;
    if (Status opened = disk.Open(m_target); !opened.ok())
        return fail(opened.error().kind == ErrorKind::BadData
                        ? Error{opened.error().message + "; a damaged archive is not written",
                                ErrorKind::BadData}
                        : opened.error());
    Result<Comparison> compared = Compare(disk, changes, unsaved, ifChanged);
    if (!compared.ok())
        return fail(compared.error());
    const std::vector<std::int32_t> &resized = compared->resized;
    const std::vector<std::int32_t> &conflicts = compared->conflicts;
    std::vector<Patch> &patches = compared->patches;
    if (!resized.empty())
        return fail(Error{"another program changed the size of " + Pictures(resized) +
                              " or took it out after it was read; the new pixels no longer fit",
                          ErrorKind::ChangedOnDisk});
    if (!conflicts.empty())
        return fail(Error{"it was changed on the disk by another program after it was read, "
                          "which changed the same " +
                              Pictures(conflicts) + " as this one",
                          ErrorKind::ChangedOnDisk});
    std::sort(patches.begin(), patches.end(),
              [](const Patch &a, const Patch &b) { return a.offset < b.offset; });

    auto parts = std::make_unique<Prepared::Parts>(std::move(*lock), m_target, *m_steps);
    parts->backUp = !m_backupMade || changedOnDisk;
    parts->changedOnDisk = changedOnDisk;
    FileCommit &commit = parts->commit;
    if (parts->backUp)
        if (Status err = commit.checkBackupNames(); !err.ok())
            return fail(err.error());

    const RegularFile &current = *disk.openFile();
    AtomicFileWriter &writer = commit.newFile();
    if (Status err = writer.create(status.permissions()); !err.ok())
        return fail(err.error());
    writer.takeOwnerOf(m_target);
    if (Status err = CopyWithPatches(current, patches, writer); !err.ok())
        return fail(err.error());
    if (Status err = writer.finish(); !err.ok())
        return fail(err.error());
    if (parts->backUp)
        if (Status err = commit.keepBackupOf(current); !err.ok())
            return fail(Error{"the backup copy could not be written: " + err.error().message,
                              err.error().kind, err.error().path, err.error().reason});
    parts->patches = std::move(patches);
    prepared.m_parts = std::move(parts);
    return prepared;
}

Result<std::vector<std::int32_t>> ArchiveFile::conflicts(const PictureChanges &changes) const {
    PictureArchive disk;
    if (Status opened = disk.Open(m_target); !opened.ok())
        return opened.error();
    Result<Comparison> compared = Compare(disk, changes, changes.unsaved(), IfChangedOnDisk::Merge);
    if (!compared.ok())
        return compared.error();
    return std::move(compared->conflicts);
}

Status ArchiveFile::place(Prepared &prepared, PictureArchive &archive) {
    if (!prepared.m_parts)
        return {};
    // Windows replaces no file that is open, in this program too.
    archive.close();
    const Status placed = prepared.m_parts->commit.place();
    if (!placed.ok()) {
        (void)archive.Open(m_path);
        return notSaved(placed.error());
    }
    prepared.m_parts->placed = true;
    return {};
}

Status ArchiveFile::takeBack(Prepared &prepared, PictureArchive &archive) {
    if (!prepared.m_parts || !prepared.m_parts->placed)
        return {};
    const Status back = prepared.m_parts->commit.takeBack();
    (void)archive.Open(m_path);
    if (!back.ok())
        return back;
    prepared.m_parts.reset();
    return {};
}

ArchiveSaveReport ArchiveFile::finish(Prepared &prepared, PictureArchive &archive,
                                      PictureChanges &changes) {
    ArchiveSaveReport report;
    if (!prepared.m_parts)
        return report;
    Prepared::Parts &parts = *prepared.m_parts;
    report.warnings = parts.commit.finish();
    for (Patch &patch : parts.patches) {
        report.written.push_back(patch.number);
        changes.saved(patch.number, std::move(patch.rows));
    }
    std::sort(report.written.begin(), report.written.end());
    report.changedOnDisk = parts.changedOnDisk;
    if (parts.backUp) {
        m_backupMade = true;
        report.keptOtherVersion = parts.changedOnDisk;
    }
    prepared.m_parts.reset();
    if (Status opened = archive.Open(m_path); !opened.ok())
        report.warnings.push_back("the archive was saved, but could not be read again: " +
                                  opened.error().message);
    return report;
}

Result<ArchiveSaveReport> ArchiveFile::save(PictureArchive &archive, PictureChanges &changes,
                                            IfChangedOnDisk ifChanged) {
    Result<Prepared> prepared = prepare(archive, changes, ifChanged);
    if (!prepared.ok())
        return prepared.error();
    if (!prepared->m_parts)
        return ArchiveSaveReport{};
    // Saved alone, nothing needs the file as it was once the new one is in place.
    archive.close();
    Result<std::vector<std::string>> committed = prepared->m_parts->commit.commit();
    if (!committed.ok()) {
        (void)archive.Open(m_path);
        return notSaved(committed.error());
    }
    prepared->m_parts->placed = true;
    ArchiveSaveReport report = finish(*prepared, archive, changes);
    report.warnings.insert(report.warnings.begin(), committed->begin(), committed->end());
    return report;
}

} // namespace treasure
