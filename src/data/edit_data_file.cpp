#include "data/edit_data_file.h"

#include "common/error_kinds.h"
#include "common/system_error_text.h"
#include "data/backup_generations.h"
#include "data/table_image.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace treasure {

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path &path) {
    return "\"" + PathText(path) + "\"";
}

#ifndef _WIN32
std::string Reason(int err) {
    return err != 0 ? std::strerror(err) : "unknown error";
}
#endif

// The user marks a file read-only to protect it; a rename could replace it anyway,
// so the mark is checked first.
bool IsReadOnly(const fs::path &path, const fs::file_status &status) {
#ifdef _WIN32
    (void)status;
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
#else
    (void)path;
    constexpr fs::perms anyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (status.permissions() & anyWrite) == fs::perms::none;
#endif
}

// The system's own answer to whether the user may write the file. Permission bits
// alone do not tell (they may belong to another user), yet a rename in a folder the
// user owns would replace the file all the same. Empty when writing is allowed.
std::string WhyNotWritable(const fs::path &path) {
#ifdef _WIN32
    // A trial open for writing, shared so that the game reading it is not disturbed.
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return SystemErrorText(static_cast<int>(GetLastError()));
    CloseHandle(handle);
    return {};
#else
    errno = 0;
    if (::access(path.c_str(), W_OK) == 0)
        return {};
    return Reason(errno);
#endif
}

// Up to `limit` bytes from the start of the file.
#ifdef _WIN32
// Through the system's own open, which says why it failed: a file another program
// holds without sharing it (the game) is no file the user may not read, and trying
// again once it is closed succeeds. The standard library's open says EACCES for both.
Status ReadPrefix(const fs::path &path, std::size_t limit, std::vector<std::uint8_t> &bytes) {
    const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD err = GetLastError();
        const std::string reason = SystemErrorText(static_cast<int>(err));
        if (err == ERROR_SHARING_VIOLATION || err == ERROR_LOCK_VIOLATION)
            return Error{Quoted(path) + " cannot be opened: another program holds it (" + reason +
                             ")",
                         ErrorKind::Locked, path, reason};
        const ErrorKind kind = err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND
                                   ? ErrorKind::NotFound
                               : err == ERROR_ACCESS_DENIED ? ErrorKind::ReadOnly
                                                            : ErrorKind::Io;
        return Error{Quoted(path) + " cannot be opened: " + reason, kind, path, reason};
    }
    bytes.assign(limit, 0);
    std::size_t read = 0;
    while (read < limit) {
        DWORD got = 0;
        if (!ReadFile(handle, bytes.data() + read, static_cast<DWORD>(limit - read), &got,
                      nullptr)) {
            const std::string reason = SystemErrorText(static_cast<int>(GetLastError()));
            CloseHandle(handle);
            return Error{Quoted(path) + " cannot be read: " + reason, ErrorKind::Io, path, reason};
        }
        if (got == 0)
            break;
        read += got;
    }
    CloseHandle(handle);
    bytes.resize(read);
    return {};
}
#else
Status ReadPrefix(const fs::path &path, std::size_t limit, std::vector<std::uint8_t> &bytes) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return Error{Quoted(path) + " cannot be opened: " + Reason(errno), KindOfErrno(errno)};
    bytes.assign(limit, 0);
    in.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(limit));
    if (in.bad())
        return Error{Quoted(path) + " cannot be read: " + Reason(errno), KindOfErrno(errno)};
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return {};
}
#endif

// A link to the file stays a link: the new file is written beside what it points
// to, and so are the lock and the backups.
fs::path ResolveLink(const fs::path &path) {
    std::error_code ec;
    if (!fs::is_symlink(path, ec))
        return path;
    const fs::path resolved = fs::weakly_canonical(path, ec);
    return ec ? path : resolved;
}

// The records of `indexes`, as "3, 7 and 12".
std::string IndexList(const std::vector<int> &indexes) {
    std::string text;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        if (i > 0)
            text += i + 1 == indexes.size() ? " and " : ", ";
        text += std::to_string(indexes[i]);
    }
    return text;
}

Error ChangedOnDiskError(const std::string &notSaved, const TableMerge *merge) {
    std::string text = notSaved + "it was changed on the disk by another program after it was read";
    if (merge != nullptr && !merge->conflicts.empty())
        text +=
            ", which changed the same " +
            std::string(merge->conflicts.size() == 1 ? "treasure (index " : "treasures (indexes ") +
            IndexList(merge->conflicts) + ") as this one";
    else if (merge != nullptr && merge->headerConflict)
        text += ", which changed the file's header as this one did";
    text += "; read the file again to see its changes, or save over them";
    return Error{text, ErrorKind::ChangedOnDisk};
}

} // namespace

EditDataFile::EditDataFile(fs::path path)
    : m_path(std::move(path)), m_target(ResolveLink(m_path)) {}

fs::path EditDataFile::backupPath() const {
    fs::path backup = m_target;
    backup += ".bak";
    return backup;
}

fs::path EditDataFile::backupPath(int generation) const {
    return BackupGenerations(backupPath(), OlderBackups).path(generation);
}

std::uintmax_t EditDataFile::hardLinkCount() const {
    std::error_code ec;
    const std::uintmax_t names = fs::hard_link_count(m_target, ec);
    return ec ? 0 : names;
}

std::optional<std::string> EditDataFile::hardLinkWarning() const {
    const std::uintmax_t names = hardLinkCount();
    if (names <= 1)
        return std::nullopt;
    return Quoted(m_target) + " has " + std::to_string(names) +
           " names (hard links); a save gives this name a new file, and the other names "
           "keep the file as it was";
}

Result<DiskState> EditDataFile::diskState() const {
    if (!m_loadAttempted || m_loadFailed)
        return DiskState::AsKnown;
    std::error_code ec;
    const fs::file_status status = fs::status(m_target, ec);
    if (status.type() == fs::file_type::not_found)
        return m_knownExists ? DiskState::Missing : DiskState::AsKnown;
    if (ec)
        return Error{Quoted(m_target) + " cannot be read: " + ec.message(), KindOf(ec)};
    if (!m_knownExists)
        return DiskState::Changed;
    std::vector<std::uint8_t> now;
    if (Status err = ReadPrefix(m_target, TableBytes, now); !err.ok())
        return err.error();
    return now == m_knownBytes ? DiskState::AsKnown : DiskState::Changed;
}

Result<TreasureTable> EditDataFile::readDiskTable(std::vector<std::uint8_t> *read) const {
    std::vector<std::uint8_t> bytes;
    std::error_code ec;
    if (fs::exists(m_target, ec))
        if (Status err = ReadPrefix(m_target, TableBytes, bytes); !err.ok())
            return err.error();
    TreasureTable table = ReadTreasureTable(bytes);
    if (read)
        *read = std::move(bytes);
    if (m_tables)
        ListUsedRecords(table, *m_tables, m_edition);
    return table;
}

Result<TableMerge> EditDataFile::mergeWithDisk(const TreasureTable &table) const {
    Result<TreasureTable> disk = readDiskTable();
    if (!disk.ok())
        return disk.error();
    return MergeTables(m_knownTable, *disk, table);
}

Result<TableMerge> EditDataFile::takeDiskChanges(const TreasureTable &table) {
    std::vector<std::uint8_t> bytes;
    Result<TreasureTable> disk = readDiskTable(&bytes);
    if (!disk.ok())
        return disk.error();
    TableMerge merge = MergeTables(m_knownTable, *disk, table);
    // A file removed since stays unknown: a save puts it back as it does without this.
    if (merge.clean() && !bytes.empty()) {
        m_knownExists = true;
        m_knownBytes = std::move(bytes);
        m_knownTable = std::move(*disk);
        m_otherVersionTaken = true;
    }
    return merge;
}

Status EditDataFile::LoadTreasureTable(const CodeTables &tables, Edition edition,
                                       TreasureTable &table) {
    // Whatever the file holds, nothing of an earlier table survives: bytes the file
    // does not reach stay zero, which marks their records unused.
    table = TreasureTable{};
    m_loadAttempted = true;
    m_loadFailed = true;
    m_existedAtLoad = false;
    m_knownExists = false;
    m_knownBytes.clear();
    m_knownTable = {};
    m_otherVersionTaken = false;
    m_suspicion = {};
    m_tables = std::make_shared<const CodeTables>(tables);
    m_edition = edition;

    std::error_code ec;
    const fs::file_status status = fs::status(m_target, ec);
    std::vector<std::uint8_t> bytes;
    if (status.type() != fs::file_type::not_found) {
        if (ec)
            return Error{Quoted(m_path) + " cannot be read: " + ec.message(), KindOf(ec)};
        if (status.type() == fs::file_type::directory)
            return Error{Quoted(m_path) + " cannot be read: it is a folder, not a file",
                         ErrorKind::BadData};
        // A pipe or a device would block the read or never end.
        if (status.type() != fs::file_type::regular)
            return Error{Quoted(m_path) + " cannot be read: it is not a regular file",
                         ErrorKind::BadData};
        if (Status err = ReadPrefix(m_target, TableBytes, bytes); !err.ok())
            return err;
        m_existedAtLoad = true;
    }
    // A missing file is not created here: the game may not have made its folder yet,
    // and the first save creates the file.

    table = ReadTreasureTable(bytes);
    ListUsedRecords(table, tables, edition);
    m_suspicion = InspectEditData(bytes, table);
    m_suspicion.emptyOrZeros = m_existedAtLoad && IsShortAndBlank(bytes);
    m_suspicion.otherEditionNames = NamesOfTheOtherEdition(table, edition, tables);
    m_knownExists = m_existedAtLoad;
    m_knownBytes = std::move(bytes);
    m_knownTable = table;
    m_loadFailed = false;
    return {};
}

Status EditDataFile::writeNewFile(AtomicFileWriter &writer, const TreasureTable &table, bool exists,
                                  const fs::file_status &status) const {
    if (Status err = writer.create(exists ? std::optional(status.permissions()) : std::nullopt);
        !err.ok())
        return err;
    if (exists)
        writer.takeOwnerOf(m_target);
    if (Status err = writer.write(TableImage(table)); !err.ok())
        return err;
    // Bytes after the table belong to the game; they are copied as they are on the
    // disk now, not as they were at load.
    if (exists)
        if (Status err = writer.appendTailOf(m_target, TableBytes); !err.ok())
            return err;
    return writer.finish();
}

Status EditDataFile::SaveTreasureTable(const TreasureTable &table, IfChangedOnDisk ifChanged) {
    const Result<SaveReport> saved =
        save(table, ifChanged == IfChangedOnDisk::Merge ? IfChangedOnDisk::Refuse : ifChanged);
    if (!saved.ok())
        return saved.error();
    return {};
}

Result<SaveReport> EditDataFile::save(const TreasureTable &table, IfChangedOnDisk ifChanged) {
    const std::string notSaved = Quoted(m_path) + " was not saved: ";
    const auto fail = [&](const Error &err) { return Error{notSaved + err.message, err.kind}; };
    if (m_loadFailed)
        return Error{notSaved + "it could not be read at start, and saving would replace the "
                                "treasures it holds; fix what the reading reported and open it "
                                "again",
                     ErrorKind::BadData};

    // Every check that can refuse the save comes before anything is written, and the
    // backups move on only after the new file is in place, so that a refused or
    // failed save leaves the file and every backup as they were.
    std::error_code ec;
    const fs::file_status status = fs::status(m_target, ec);
    const bool exists = status.type() != fs::file_type::not_found;
    if (exists && ec)
        return Error{notSaved + ec.message(), KindOf(ec)};
    if (exists && status.type() != fs::file_type::regular)
        return Error{notSaved + "it is not a regular file", ErrorKind::BadData};
    if (exists && IsReadOnly(m_target, status))
        return Error{notSaved + "the file is marked read-only; clear the mark (or save a copy "
                                "elsewhere) and save again",
                     ErrorKind::ReadOnly};
    if (exists)
        if (const std::string why = WhyNotWritable(m_target); !why.empty())
            return Error{notSaved + "the file may not be written (" + why +
                             "); give yourself write permission, or copy the game's EDIT folder "
                             "somewhere writable",
                         ErrorKind::ReadOnly};

    // Held from the check below to the rename: another save of the same file waits,
    // then finds the file changed instead of replacing it unseen.
    Result<FileLock> lock = FileLock::Acquire(m_target, m_lockPatience, m_keepWaiting);
    if (!lock.ok())
        return fail(lock.error());
    AtomicFileWriter::RemoveStaleTemporaries(m_target);
    AtomicFileWriter::RemoveStaleTemporaries(backupPath());

    SaveReport report;
    report.table = table;
    const Result<DiskState> state = diskState();
    if (!state.ok())
        return fail(state.error());
    const bool otherVersion = (*state == DiskState::Changed || m_otherVersionTaken) && exists;
    if (*state == DiskState::Changed) {
        if (ifChanged == IfChangedOnDisk::Refuse)
            return ChangedOnDiskError(notSaved, nullptr);
        if (ifChanged == IfChangedOnDisk::Merge) {
            Result<TableMerge> merge = mergeWithDisk(table);
            if (!merge.ok())
                return fail(merge.error());
            if (!merge->clean())
                return ChangedOnDiskError(notSaved, &*merge);
            report.table = std::move(merge->table);
            report.mergedRecords = std::move(merge->fromDisk);
        }
    }

    // The file as the disk holds it is kept on the first save of this run, and
    // whenever this save replaces another program's version.
    // A file removed since the load is kept as far as it was read: its table.
    const bool backUp = exists ? !m_backupMade || otherVersion
                               : !m_backupMade && m_existedAtLoad && !m_knownBytes.empty();
    BackupGenerations backups(backupPath(), OlderBackups);
    if (backUp)
        if (Status err = backups.checkObstacles(); !err.ok())
            return fail(err.error());

    AtomicFileWriter writer(m_target);
    if (Status err = writeNewFile(writer, report.table, exists, status); !err.ok())
        return fail(err.error());
    if (backUp)
        if (Status err = exists ? backups.prepare(m_target) : backups.prepare(m_knownBytes);
            !err.ok())
            return Error{notSaved + "the backup copy could not be written: " + err.error().message,
                         err.error().kind};

    if (m_beforeReplace)
        if (Status err = m_beforeReplace(writer.temporaryPath()); !err.ok())
            return fail(err.error());
    if (Status err = writer.replace(); !err.ok())
        return fail(err.error());

    // From now on the file as saved is what a later save expects to find.
    m_knownExists = true;
    m_knownBytes = TableImage(report.table);
    m_knownTable = report.table;
    m_otherVersionTaken = false;
    if (backUp) {
        report.warnings = backups.commit();
        m_backupMade = true;
        report.keptOtherVersion = otherVersion && report.warnings.empty();
    }
    return report;
}

} // namespace treasure
