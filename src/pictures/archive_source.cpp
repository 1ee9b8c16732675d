#include "pictures/archive_source.h"

#include "data/regular_file.h"

#include <cstdint>
#include <cstring>

namespace treasure {

namespace {

class FileSource final : public ArchiveSource {
public:
    FileSource(std::string name, RegularFile file)
        : ArchiveSource(std::move(name), static_cast<std::int64_t>(file.size())),
          m_file(std::move(file)) {}

    // Every read is one read of exactly the bytes asked for, at its offset, which is
    // all a picture needs.
    bool readAt(std::int64_t offset, std::uint8_t *out, std::size_t count) override {
        if (!inRange(offset, count))
            return false;
        const Result<std::size_t> read =
            m_file.readAt(static_cast<std::uint64_t>(offset), out, count);
        return read.ok() && *read == count;
    }
    const RegularFile *file() const override { return &m_file; }

private:
    RegularFile m_file;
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
    // A folder, a pipe or a device has no size to read pictures by, and a pipe would
    // block the open or the reads: refused before a byte is read.
    Result<RegularFile> file = RegularFile::Open(path);
    if (!file.ok()) {
        const Error &err = file.error();
        return Error{name + ": cannot open the picture archive: " + err.reason, err.kind, path,
                     err.reason};
    }
    if (file->size() > static_cast<std::uint64_t>(INT64_MAX))
        return Error{name + ": cannot open the picture archive: the file is too large",
                     ErrorKind::BadData, path};
    return std::unique_ptr<ArchiveSource>(std::make_unique<FileSource>(name, std::move(*file)));
}

std::unique_ptr<ArchiveSource> MakeMemorySource(std::vector<std::uint8_t> bytes) {
    return std::make_unique<MemorySource>(std::move(bytes));
}

} // namespace treasure
