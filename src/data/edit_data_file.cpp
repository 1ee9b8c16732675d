#include "data/edit_data_file.h"

#include "common/error_kinds.h"
#include "common/number_list.h"
#include "common/path_text.h"
#include "common/system_error_text.h"
#include "data/file_commit.h"
#include "data/regular_file.h"
#include "data/table_image.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace treasure {

namespace fs = std::filesystem;

namespace {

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
    constexpr fs::perms AnyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (status.permissions() & AnyWrite) == fs::perms::none;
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

// A link to the file stays a link: the new file is written beside what it points
// to, and so are the lock and the backups.
fs::path ResolveLink(const fs::path &path) {
    std::error_code ec;
    if (!fs::is_symlink(path, ec))
        return path;
    const fs::path resolved = fs::weakly_canonical(path, ec);
    return ec ? path : resolved;
}

// "<file> was not saved: " and why.
Error NotSaved(const fs::path &path, const std::string &reason, ErrorKind kind) {
    return Error{QuotedPath(path) + " was not saved: " + reason, kind, path, reason};
}

// The same for a step's error, which names its own file and the system's reason.
Error NotSaved(const fs::path &path, const Error &err) {
    return Error{QuotedPath(path) + " was not saved: " + err.message, err.kind,
                 err.path.empty() ? path : err.path, err.reason};
}

Error ChangedOnDiskError(const fs::path &path, const TableMerge *merge) {
    std::string text = "it was changed on the disk by another program after it was read";
    if (merge != nullptr && !merge->conflicts.empty())
        text +=
            ", which changed the same " +
            std::string(merge->conflicts.size() == 1 ? "treasure (index " : "treasures (indexes ") +
            NumberList(merge->conflicts) + ") as this one";
    else if (merge != nullptr && merge->headerConflict)
        text += ", which changed the file's header as this one did";
    return NotSaved(path, text, ErrorKind::ChangedOnDisk);
}

} // namespace

// What a save decided before it writes anything: the file as found under the lock,
// what to write and which backup to keep.
struct EditDataFile::SavePlan {
    FileLock lock;                      // held until the new file is in place
    std::optional<RegularFile> current; // the file as the disk holds it; none when missing
    fs::file_status status;             // of `current`
    SaveReport report;                  // the table to write, and what was found
    bool backUp = false;                // keep the file as found as the newest backup
    bool otherVersion = false;          // ... which is another program's version
};

EditDataFile::EditDataFile(fs::path path, const SaveSteps &steps)
    : m_path(std::move(path)), m_target(ResolveLink(m_path)), m_steps(&steps) {}

fs::path EditDataFile::backupPath() const {
    return FileCommit::BackupPath(m_target, 0);
}

fs::path EditDataFile::backupPath(int generation) const {
    return FileCommit::BackupPath(m_target, generation);
}

std::uintmax_t EditDataFile::hardLinkCount() const {
#ifdef _WIN32
    // The C runtime's stat, which the standard library asks, counts one name for
    // every file; the file system itself knows its names. No access is asked for:
    // a file another program holds open is still counted.
    const HANDLE handle =
        CreateFileW(m_target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return 0;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(handle, &info) != 0;
    CloseHandle(handle);
    return known ? info.nNumberOfLinks : 0;
#else
    std::error_code ec;
    const std::uintmax_t names = fs::hard_link_count(m_target, ec);
    return ec ? 0 : names;
#endif
}

std::optional<std::string> EditDataFile::hardLinkWarning() const {
    const std::uintmax_t names = hardLinkCount();
    if (names <= 1)
        return std::nullopt;
    return QuotedPath(m_target) + " has " + std::to_string(names) +
           " names (hard links); a save gives this name a new file, and the other names "
           "keep the file as it was";
}

DiskState EditDataFile::compareWithKnown(bool exists, const std::vector<std::uint8_t> &now) const {
    if (!exists)
        return m_knownExists ? DiskState::Missing : DiskState::AsKnown;
    if (m_knownExists && now == m_knownBytes)
        return DiskState::AsKnown;
    // Nothing of a table in it: another program cut the file off, or made an empty one.
    if (IsShortAndBlank(now))
        return DiskState::Emptied;
    return DiskState::Changed;
}

Result<DiskState> EditDataFile::diskState() const {
    if (!m_loadAttempted || m_loadFailed)
        return DiskState::AsKnown;
    Result<std::vector<std::uint8_t>> now = ReadFilePrefix(m_target, TableBytes);
    if (!now.ok() && now.error().kind == ErrorKind::NotFound)
        return compareWithKnown(false, {});
    if (!now.ok())
        return now.error();
    return compareWithKnown(true, *now);
}

Result<TreasureTable> EditDataFile::readDiskTable(std::vector<std::uint8_t> *read) const {
    Result<std::vector<std::uint8_t>> bytes = ReadFilePrefix(m_target, TableBytes);
    if (!bytes.ok() && bytes.error().kind != ErrorKind::NotFound)
        return bytes.error();
    std::vector<std::uint8_t> none;
    std::vector<std::uint8_t> &found = bytes.ok() ? *bytes : none;
    TreasureTable table = ReadTreasureTable(found);
    if (read)
        *read = std::move(found);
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
    // A file removed or emptied since stays unknown: a save puts it back as it does
    // without this.
    if (merge.clean() && !IsShortAndBlank(bytes)) {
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

    // A missing file is not created here: the game may not have made its folder yet,
    // and the first save creates the file. A folder, a pipe or a device is refused
    // (a pipe would block the read or never end).
    Result<std::vector<std::uint8_t>> read = ReadFilePrefix(m_target, TableBytes);
    if (!read.ok() && read.error().kind != ErrorKind::NotFound) {
        const Error &err = read.error();
        // The game holds its file while it runs (Windows lets nobody else open it then):
        // said so, since the same load succeeds once it lets go.
        const std::string why = err.kind == ErrorKind::Locked
                                    ? "another program holds it (" + err.reason + ")"
                                    : err.reason;
        return Error{QuotedPath(m_path) + " cannot be read: " + why, err.kind, m_path, err.reason};
    }
    std::vector<std::uint8_t> bytes;
    if (read.ok()) {
        bytes = std::move(*read);
        m_existedAtLoad = true;
    }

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

Status EditDataFile::SaveTreasureTable(const TreasureTable &table) {
    const Result<SaveReport> saved = save(table, IfChangedOnDisk::Refuse);
    if (!saved.ok())
        return saved.error();
    return {};
}

Result<EditDataFile::SavePlan> EditDataFile::planSave(const TreasureTable &table,
                                                      IfChangedOnDisk ifChanged) const {
    const auto fail = [&](const Error &err) { return NotSaved(m_path, err); };
    const auto refuse = [&](const std::string &reason, ErrorKind kind) {
        return NotSaved(m_path, reason, kind);
    };
    if (m_loadFailed)
        return refuse("it could not be read when it was opened, and saving would replace the "
                      "treasures it holds",
                      ErrorKind::BadData);

    // Every check that can refuse the save comes before anything is written, and
    // nothing the user looks at changes before the new file and the backup copy are
    // complete, so that a refused or failed save leaves the file and every backup as
    // they were. These checks answer at once, without the lock; what they looked at
    // is looked at again under it.
    std::error_code ec;
    const fs::file_status status = fs::status(m_target, ec);
    const bool exists = status.type() != fs::file_type::not_found;
    if (exists && ec)
        return refuse(ec.message(), KindOf(ec));
    if (exists && status.type() != fs::file_type::regular)
        return refuse(status.type() == fs::file_type::directory
                          ? "it is a folder, not a file"
                          : "it is a pipe or a device, not a file",
                      ErrorKind::BadData);
    if (exists && IsReadOnly(m_target, status))
        return refuse("the file is marked read-only", ErrorKind::ReadOnly);
    if (exists)
        if (const std::string why = WhyNotWritable(m_target); !why.empty())
            return Error{QuotedPath(m_path) + " was not saved: the file may not be written (" +
                             why + ")",
                         ErrorKind::ReadOnly, m_path, why};

    // Held from the check below to the rename: another save of the same file waits,
    // then finds the file changed instead of replacing it unseen.
    SavePlan plan;
    Result<FileLock> lock = FileLock::Acquire(m_target, m_lockPatience, m_keepWaiting);
    if (!lock.ok())
        return fail(lock.error());
    plan.lock = std::move(*lock);
    FileCommit::RemoveLeftovers(m_target);

    // The file is opened once, under the lock: its table, its tail and its backup all
    // come from the same file, whatever another program puts at the name meanwhile.
    Result<RegularFile> current = RegularFile::Open(m_target);
    if (!current.ok() && current.error().kind != ErrorKind::NotFound)
        return fail(current.error());
    std::vector<std::uint8_t> now;
    if (current.ok()) {
        plan.status = fs::status(m_target, ec);
        now.resize(static_cast<std::size_t>(std::min<std::uint64_t>(TableBytes, current->size())));
        Result<std::size_t> read = current->readAt(0, now.data(), now.size());
        if (!read.ok())
            return fail(read.error());
        now.resize(*read);
        plan.current = std::move(*current);
    }

    SaveReport &report = plan.report;
    report.table = table;
    report.found =
        m_loadAttempted ? compareWithKnown(plan.current.has_value(), now) : DiskState::AsKnown;
    if (report.found == DiskState::Changed) {
        if (ifChanged == IfChangedOnDisk::Refuse)
            return ChangedOnDiskError(m_path, nullptr);
        TreasureTable disk = ReadTreasureTable(now);
        if (m_tables)
            ListUsedRecords(disk, *m_tables, m_edition);
        TableMerge merge = MergeTables(m_knownTable, disk, table);
        if (ifChanged == IfChangedOnDisk::Merge && !merge.clean())
            return ChangedOnDiskError(m_path, &merge);
        // Overwrite keeps this side's version only where both sides changed: the
        // merge already holds it there.
        report.table = std::move(merge.table);
        report.mergedRecords = std::move(merge.fromDisk);
        report.overwrittenRecords = std::move(merge.conflicts);
        report.headerOverwritten = merge.headerConflict;
    }

    // The file as the disk holds it is kept on the first save of this run, and
    // whenever this save replaces another program's version. A file removed or
    // emptied since holds nothing to keep: the table as it was read (or taken from
    // the other program) is kept instead, once.
    const bool gone = !plan.current || report.found == DiskState::Emptied;
    plan.otherVersion = report.found == DiskState::Changed || m_otherVersionTaken;
    if (!gone)
        plan.backUp = !m_backupMade || plan.otherVersion;
    else
        plan.backUp = (!m_backupMade || m_otherVersionTaken) && m_knownExists &&
                      !IsShortAndBlank(m_knownBytes);
    if (plan.backUp)
        if (Status err = BackupGenerations(backupPath(), OlderBackups).checkObstacles(); !err.ok())
            return fail(err.error());
    return plan;
}

Result<SaveReport> EditDataFile::commitSave(SavePlan &plan, const Alongside &alongside) {
    const auto fail = [&](const Error &err) { return NotSaved(m_path, err); };
    SaveReport &report = plan.report;
    FileCommit commit(m_target, OlderBackups, *m_steps);
    AtomicFileWriter &writer = commit.newFile();
    const RegularFile *current = plan.current ? &*plan.current : nullptr;
    if (Status err =
            writer.create(current ? std::optional(plan.status.permissions()) : std::nullopt);
        !err.ok())
        return fail(err.error());
    if (current)
        writer.takeOwnerOf(m_target);
    if (Status err = writer.write(TableImage(report.table)); !err.ok())
        return fail(err.error());
    // Bytes after the table belong to the game; they are copied as they are on the
    // disk now, not as they were at load.
    if (current)
        if (Status err = writer.appendTailOf(*current, TableBytes); !err.ok())
            return fail(err.error());
    if (Status err = writer.finish(); !err.ok())
        return fail(err.error());

    const bool gone = !current || report.found == DiskState::Emptied;
    if (plan.backUp)
        if (Status err = gone ? commit.keepBackupOf(m_knownBytes) : commit.keepBackupOf(*current);
            !err.ok())
            return fail(Error{"the backup copy could not be written: " + err.error().message,
                              err.error().kind, err.error().path, err.error().reason});

    // Let go before the renames: Windows replaces a file only when every handle of it
    // lets it be deleted, and none is needed any more.
    plan.current.reset();
    if (alongside)
        if (Status placed = alongside(); !placed.ok())
            return placed.error();
    Result<std::vector<std::string>> committed = commit.commit();
    if (!committed.ok())
        return fail(committed.error());

    // From now on the file as saved is what a later save expects to find.
    m_knownExists = true;
    m_knownBytes = TableImage(report.table);
    m_knownTable = report.table;
    m_otherVersionTaken = false;
    report.warnings = std::move(*committed);
    if (plan.backUp) {
        m_backupMade = true;
        report.keptOtherVersion = plan.otherVersion;
    }
    return std::move(report);
}

Result<SaveReport> EditDataFile::save(const TreasureTable &table, IfChangedOnDisk ifChanged) {
    return save(table, ifChanged, {});
}

Result<SaveReport> EditDataFile::save(const TreasureTable &table, IfChangedOnDisk ifChanged,
                                      const Alongside &alongside) {
    Result<SavePlan> plan = planSave(table, ifChanged);
    if (!plan.ok())
        return plan.error();
    return commitSave(*plan, alongside);
}

} // namespace treasure
