#include "pictures/archive_source.h"

#include "common/error_kinds.h"

#include <cstring>
#include <fstream>
#include <system_error>

namespace treasure {

namespace {

class FileSource final : public ArchiveSource {
public:
    FileSource(std::string name, std::int64_t size) : ArchiveSource(std::move(name), size) {
        // Unbuffered: every read is one seek and one read of exactly the bytes asked
        // for, which is all a picture needs; a stream buffer would only copy twice.
        m_file.rdbuf()->pubsetbuf(nullptr, 0);
    }

    bool open(const std::filesystem::path &path) {
        m_file.open(path, std::ios::in | std::ios::binary);
        return m_file.is_open();
    }

    bool readAt(std::int64_t offset, std::uint8_t *out, std::size_t count) override {
        if (!inRange(offset, count))
            return false;
        m_file.clear();
        // A picture's pixels follow its header: no seek between the two reads.
        if (offset != m_position && !m_file.seekg(static_cast<std::streamoff>(offset))) {
            m_position = -1;
            return false;
        }
        m_file.read(reinterpret_cast<char *>(out), static_cast<std::streamsize>(count));
        const bool complete = m_file.gcount() == static_cast<std::streamsize>(count);
        m_position = complete ? offset + static_cast<std::int64_t>(count) : -1;
        return complete;
    }

private:
    std::ifstream m_file;
    std::int64_t m_position = -1; // where the next read starts; -1 when unknown
};

class MemorySource final : public ArchiveSource {
public:
    explicit MemorySource(std::vector<std::uint8_t> bytes)
        : ArchiveSource("archive in memory", static_cast<std::int64_t>(bytes.size())),
          m_bytes(std::move(bytes)) {}

    bool readAt(std::int64_t offset, std::uint8_t *out, std::size_t count) override {
        if (!inRange(offset, count))
            return false;
        if (count > 0)
            std::memcpy(out, m_bytes.data() + offset, count);
        return true;
    }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace

Result<std::unique_ptr<ArchiveSource>> OpenArchiveFile(const std::filesystem::path &path) {
    const std::string name = PathText(path);
    std::error_code error;
    // A folder, a pipe or a device has no size to read pictures by; the system's
    // reason for that ("Operation not supported") would not tell the user what is wrong.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return Error{
            name + ": cannot open the picture archive: it is not a file but " +
                (std::filesystem::is_directory(status) ? "a folder" : "a pipe or a device") +
                "; give the path of the game's Grp/KAhou.N12 (or a copy of it)",
            ErrorKind::BadData};
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return Error{name + ": cannot open the picture archive: " + error.message(), KindOf(error)};
    if (size > static_cast<std::uintmax_t>(INT64_MAX))
        return Error{name + ": cannot open the picture archive: the file is too large",
                     ErrorKind::BadData};
    auto source = std::make_unique<FileSource>(name, static_cast<std::int64_t>(size));
    if (!source->open(path))
        return Error{name + ": cannot open the picture archive for reading", ErrorKind::Io};
    return std::unique_ptr<ArchiveSource>(std::move(source));
}

std::unique_ptr<ArchiveSource> MakeMemorySource(std::vector<std::uint8_t> bytes) {
    return std::make_unique<MemorySource>(std::move(bytes));
}

} // namespace treasure
