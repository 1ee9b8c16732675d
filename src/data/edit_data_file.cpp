#include "data/edit_data_file.h"

#include "data/atomic_file_writer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <new>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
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
                sink(std::span(reinterpret_cast<const std::uint8_t *>(buffer.data()), got)))
            return err;
    }
    return std::nullopt;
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

fs::path EditDataFile::temporaryPath() const {
    return AtomicFileWriter::TemporaryPathFor(ResolveLink(m_path));
}

Status EditDataFile::LoadTreasureTable(CodeTables &tables, Edition edition, TreasureTable &table) {
    // Whatever the file holds, nothing of an earlier table survives: bytes the file
    // does not reach stay zero, which marks their records unused.
    table = TreasureTable{};
    m_loadAttempted = true;
    m_loadFailed = true;
    m_existedAtLoad = false;
    m_loadedBytes.clear();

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
                return std::nullopt;
            });
            if (err)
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
    const std::size_t headerBytes = std::min(bytes.size(), HeaderSize);
    std::copy_n(bytes.begin(), headerBytes, table.header.begin());
    table.hasHeader = headerBytes == HeaderSize;
    for (std::size_t i = 0; i < TreasureSlots; ++i) {
        const std::size_t offset = RecordsOffset + i * TreasureRecord::Size;
        if (offset >= bytes.size())
            break;
        const std::size_t n = std::min(TreasureRecord::Size, bytes.size() - offset);
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), n,
                    table.records[i].bytes().begin());
    }

    // Every used record is listed wherever it lies, so none is hidden from the list
    // or taken for free by an add. Only free records get the reading filler: a used
    // record's reading is the game's text for that treasure and stays.
    const ByteString filler = ReadingFillerBytes(tables);
    for (std::size_t i = 0; i < TreasureSlots; ++i) {
        TreasureRecord &record = table.records[i];
        if (IsRecordUsed(tables, edition, record))
            table.listed.set(i);
        else
            record.setReading(filler);
    }
    table.TreasureCount = static_cast<std::int16_t>(table.listed.count());
    m_loadFailed = false;
    return std::nullopt;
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
        if (Status err = ReadFrom(target, 0, [&](std::span<const std::uint8_t> chunk) -> Status {
                current.insert(current.end(), chunk.begin(), chunk.end());
                return std::nullopt;
            }))
            return err;
        source = &current;
    }
    if (source == nullptr)
        return std::nullopt;

    AtomicFileWriter backup(backupPath());
    std::optional<fs::perms> permissions;
    std::error_code ec;
    if (targetExists)
        permissions = fs::status(target, ec).permissions();
    if (Status err = backup.create(ec ? std::nullopt : permissions))
        return err;
    if (targetExists)
        backup.takeOwnerOf(target);
    if (Status err = backup.write(*source))
        return err;
    if (Status err = backup.finish())
        return err;
    return backup.replace();
}

Status EditDataFile::SaveTreasureTable(const TreasureTable &table) {
    const std::string notSaved = Quoted(m_path) + " was not saved: ";
    if (m_loadFailed)
        return Error{notSaved + "it could not be read at start, and saving would replace the "
                                "treasures it holds"};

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

    // The backup comes first: if it cannot be written, the file is not touched.
    if (!m_backupMade) {
        if (Status err = writeBackup(target, exists))
            return Error{notSaved + "the backup copy could not be written: " + err->message};
        m_backupMade = true;
    }

    AtomicFileWriter writer(target);
    const auto fail = [&](const Error &err) { return Error{notSaved + err.message}; };
    if (Status err = writer.create(exists ? std::optional(status.permissions()) : std::nullopt))
        return fail(*err);
    if (exists)
        writer.takeOwnerOf(target);
    const HeaderText &header = table.hasHeader ? table.header : DefaultHeaderText;
    if (Status err = writer.write(header))
        return fail(*err);
    for (const TreasureRecord &record : table.records)
        if (Status err = writer.write(record.bytes()))
            return fail(*err);

    // Bytes after the table belong to the game; they are copied as they are on the
    // disk now, not as they were at load.
    std::error_code sizeError;
    const std::uintmax_t size = exists ? fs::file_size(target, sizeError) : 0;
    if (sizeError)
        return fail(Error{Quoted(target) + ": " + sizeError.message()});
    if (size > TableBytes) {
        if (Status err = ReadFrom(target, TableBytes, [&](std::span<const std::uint8_t> chunk) {
                return writer.write(chunk);
            }))
            return fail(*err);
    }

    if (Status err = writer.finish())
        return fail(*err);
    if (m_beforeReplace)
        if (Status err = m_beforeReplace())
            return fail(*err);
    if (Status err = writer.replace())
        return fail(*err);
    return std::nullopt;
}

} // namespace treasure
