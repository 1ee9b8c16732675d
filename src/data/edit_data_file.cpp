#include "data/edit_data_file.h"

#include "data/atomic_file_writer.h"
#include "data/file_lock.h"
#include "data/table_image.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <new>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace treasure {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;

std::string Quoted(const fs::path &path) {
    return "\"" + PathText(path) + "\"";
}

std::string Reason(int err) {
    return err != 0 ? std::strerror(err) : "unknown error";
}

// Reads from `offset` to the end of the file, handing each chunk to `sink`.
template <typename Sink> Status ReadFrom(const fs::path &path, std::uintmax_t offset, Sink &&sink) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return Error{Quoted(path) + " cannot be opened: " + Reason(errno)};
    if (offset > 0 && !in.seekg(static_cast<std::streamoff>(offset)))
        return Error{Quoted(path) + " cannot be read: seek failed"};
    std::array<char, ChunkSize> buffer;
    while (in) {
        errno = 0;
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        if (in.bad())
            return Error{Quoted(path) + " cannot be read: " + Reason(errno)};
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0)
            break;
        if (Status err =
                sink(std::span(reinterpret_cast<const std::uint8_t *>(buffer.data()), got));
            !err.ok())
            return err;
    }
    return {};
}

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
        return std::system_category().message(static_cast<int>(GetLastError()));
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
Status ReadPrefix(const fs::path &path, std::size_t limit, std::vector<std::uint8_t> &bytes) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return Error{Quoted(path) + " cannot be opened: " + Reason(errno)};
    bytes.assign(limit, 0);
    in.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(limit));
    if (in.bad())
        return Error{Quoted(path) + " cannot be read: " + Reason(errno)};
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return {};
}

Result<DiskState> CompareWithDisk(const fs::path &path, bool knownExists,
                                  const std::vector<std::uint8_t> &knownTable) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found)
        return knownExists ? DiskState::Missing : DiskState::AsKnown;
    if (ec)
        return Error{Quoted(path) + " cannot be read: " + ec.message()};
    if (!knownExists)
        return DiskState::Changed;
    std::vector<std::uint8_t> now;
    if (Status err = ReadPrefix(path, TableBytes, now); !err.ok())
        return err.error();
    return now == knownTable ? DiskState::AsKnown : DiskState::Changed;
}

// Backups are regular files (or links a user made); a folder or anything else of
// such a name is not ours to move.
bool IsBackupInTheWay(const fs::path &path) {
    std::error_code ec;
    const fs::file_type type = fs::symlink_status(path, ec).type();
    return type != fs::file_type::not_found && type != fs::file_type::regular &&
           type != fs::file_type::symlink;
}

// A link to the file stays a link: the new file is written beside what it points to.
fs::path ResolveLink(const fs::path &path) {
    std::error_code ec;
    if (!fs::is_symlink(path, ec))
        return path;
    const fs::path resolved = fs::weakly_canonical(path, ec);
    return ec ? path : resolved;
}

} // namespace

EditDataFile::EditDataFile(fs::path path) : m_path(std::move(path)) {}

fs::path EditDataFile::backupPath() const {
    fs::path backup = m_path;
    backup += ".bak";
    return backup;
}

fs::path EditDataFile::backupPath(int generation) const {
    fs::path backup = backupPath();
    if (generation > 0)
        backup += "." + std::to_string(generation);
    return backup;
}

Result<DiskState> EditDataFile::diskState() const {
    if (!m_loadAttempted || m_loadFailed)
        return DiskState::AsKnown;
    return CompareWithDisk(ResolveLink(m_path), m_knownExists, m_knownTable);
}

Status EditDataFile::LoadTreasureTable(const CodeTables &tables, Edition edition,
                                       TreasureTable &table) {
    // Whatever the file holds, nothing of an earlier table survives: bytes the file
    // does not reach stay zero, which marks their records unused.
    table = TreasureTable{};
    m_loadAttempted = true;
    m_loadFailed = true;
    m_existedAtLoad = false;
    m_loadedBytes.clear();
    m_knownExists = false;
    m_knownTable.clear();
    m_suspicion = {};

    std::error_code ec;
    const fs::file_status status = fs::status(m_path, ec);
    if (status.type() != fs::file_type::not_found) {
        if (ec)
            return Error{Quoted(m_path) + " cannot be read: " + ec.message()};
        if (status.type() == fs::file_type::directory)
            return Error{Quoted(m_path) + " cannot be read: it is a folder, not a file"};
        try {
            Status err = ReadFrom(m_path, 0, [&](std::span<const std::uint8_t> chunk) -> Status {
                m_loadedBytes.insert(m_loadedBytes.end(), chunk.begin(), chunk.end());
                return {};
            });
            if (!err.ok())
                return err;
        } catch (const std::bad_alloc &) {
            m_loadedBytes.clear();
            return Error{Quoted(m_path) + " cannot be read: it is too large"};
        }
        m_existedAtLoad = true;
    }
    // A missing file is not created here: the game may not have made its folder yet,
    // and the first save creates the file.

    const std::span<const std::uint8_t> bytes = m_loadedBytes;
    table = ReadTreasureTable(bytes);
    ListUsedRecords(table, tables, edition);
    m_suspicion = InspectEditData(bytes, table);
    m_knownExists = m_existedAtLoad;
    m_knownTable.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(
                                                           std::min(bytes.size(), TableBytes)));
    m_loadFailed = false;
    return {};
}

Status EditDataFile::writeBackup(const fs::path &target, bool targetExists) {
    // The backup holds the file as this run found it. Without a load on this object
    // (a tool that only saves) that is the file on disk now.
    std::vector<std::uint8_t> current;
    const std::vector<std::uint8_t> *source = nullptr;
    if (m_loadAttempted) {
        if (m_existedAtLoad)
            source = &m_loadedBytes;
    } else if (targetExists) {
        if (Status err = ReadFrom(target, 0,
                                  [&](std::span<const std::uint8_t> chunk) -> Status {
                                      current.insert(current.end(), chunk.begin(), chunk.end());
                                      return {};
                                  });
            !err.ok())
            return err;
        source = &current;
    }
    if (source == nullptr)
        return {};

    // Older backups move one generation on and the oldest is dropped: a backup is
    // never overwritten, so the file as an earlier run found it survives this run.
    // Only the generations up to the first free one move.
    int free = 0;
    std::error_code ec;
    while (free <= OlderBackups &&
           fs::symlink_status(backupPath(free), ec).type() != fs::file_type::not_found)
        ++free;
    if (free > OlderBackups) {
        free = OlderBackups;
        if (!fs::remove(backupPath(free), ec) || ec)
            return Error{Quoted(backupPath(free)) + " cannot be removed: " + ec.message()};
    }
    for (int generation = free; generation > 0; --generation) {
        fs::rename(backupPath(generation - 1), backupPath(generation), ec);
        if (ec)
            return Error{Quoted(backupPath(generation - 1)) +
                         " cannot be renamed: " + ec.message()};
    }

    AtomicFileWriter backup(backupPath());
    std::optional<fs::perms> permissions;
    if (targetExists)
        permissions = fs::status(target, ec).permissions();
    if (Status err = backup.create(ec ? std::nullopt : permissions); !err.ok())
        return err;
    if (targetExists)
        backup.takeOwnerOf(target);
    if (Status err = backup.write(*source); !err.ok())
        return err;
    if (Status err = backup.finish(); !err.ok())
        return err;
    return backup.replace();
}

Status EditDataFile::SaveTreasureTable(const TreasureTable &table, IfChangedOnDisk ifChanged) {
    const std::string notSaved = Quoted(m_path) + " was not saved: ";
    const auto fail = [&](const Error &err) { return Error{notSaved + err.message}; };
    if (m_loadFailed)
        return Error{notSaved + "it could not be read at start, and saving would replace the "
                                "treasures it holds"};

    // Every check that can refuse the save comes before the backup is touched, and
    // the new file is complete on the disk before it, so that a refused save leaves
    // the backups as they were.
    const fs::path target = ResolveLink(m_path);
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    const bool exists = status.type() != fs::file_type::not_found;
    if (exists && ec)
        return Error{notSaved + ec.message()};
    if (exists && status.type() != fs::file_type::regular)
        return Error{notSaved + "it is not a regular file"};
    if (exists && IsReadOnly(target, status))
        return Error{notSaved + "the file is read-only"};
    if (exists)
        if (const std::string why = WhyNotWritable(target); !why.empty())
            return Error{notSaved + "the file may not be written: " + why};

    // Held from the check below to the rename: another save of the same file waits,
    // then finds the file changed instead of replacing it unseen.
    Result<FileLock> lock = FileLock::Acquire(target, m_lockPatience);
    if (!lock.ok())
        return fail(lock.error());
    AtomicFileWriter::RemoveStaleTemporaries(target);
    AtomicFileWriter::RemoveStaleTemporaries(backupPath());

    if (ifChanged == IfChangedOnDisk::Refuse) {
        const Result<DiskState> state = diskState();
        if (!state.ok())
            return fail(state.error());
        if (*state == DiskState::Changed)
            return Error{notSaved + "it was changed on the disk after it was read; another "
                                    "program's change would be lost"};
    }
    if (!m_backupMade)
        for (int generation = 0; generation <= OlderBackups; ++generation)
            if (IsBackupInTheWay(backupPath(generation)))
                return Error{notSaved + "the backup copy could not be written: " +
                             Quoted(backupPath(generation)) + " is not a file"};

    AtomicFileWriter writer(target);
    if (Status err = writer.create(exists ? std::optional(status.permissions()) : std::nullopt);
        !err.ok())
        return fail(err.error());
    if (exists)
        writer.takeOwnerOf(target);
    const std::vector<std::uint8_t> image = TableImage(table);
    if (Status err = writer.write(image); !err.ok())
        return fail(err.error());

    // Bytes after the table belong to the game; they are copied as they are on the
    // disk now, not as they were at load.
    std::error_code sizeError;
    const std::uintmax_t size = exists ? fs::file_size(target, sizeError) : 0;
    if (sizeError)
        return fail(Error{Quoted(target) + ": " + sizeError.message()});
    if (size > TableBytes) {
        if (Status err =
                ReadFrom(target, TableBytes,
                         [&](std::span<const std::uint8_t> chunk) { return writer.write(chunk); });
            !err.ok())
            return fail(err.error());
    }
    if (Status err = writer.finish(); !err.ok())
        return fail(err.error());

    if (!m_backupMade) {
        if (Status err = writeBackup(target, exists); !err.ok())
            return Error{notSaved + "the backup copy could not be written: " + err.error().message};
        m_backupMade = true;
    }

    if (m_beforeReplace)
        if (Status err = m_beforeReplace(writer.temporaryPath()); !err.ok())
            return fail(err.error());
    if (Status err = writer.replace(); !err.ok())
        return fail(err.error());

    // From now on the file as saved is what a later save expects to find.
    m_knownExists = true;
    m_knownTable = image;
    return {};
}

} // namespace treasure
