#pragma once

#include "common/path_text.h"
#include "common/result.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace treasure {

class RegularFile;

// Where the archive's bytes come from: the open file, or bytes in memory for tests
// and fuzzing. Both go through the same checks, so the fuzzer exercises the code the
// editor runs.
class ArchiveSource {
public:
    virtual ~ArchiveSource() = default;

    // The name errors show: the file's path, or a label for bytes in memory.
    const std::string &name() const { return m_name; }
    // Size in bytes as it was when the source was opened.
    std::int64_t size() const { return m_size; }

    // Fills `out` with the `count` bytes at `offset`; false when any of them lies
    // outside the source or the read fails. Callers check the range themselves first
    // so they can say what was out of range; this check only keeps reads bounded.
    virtual bool readAt(std::int64_t offset, std::uint8_t *out, std::size_t count) = 0;
    // The open file the bytes come from; none for bytes in memory.
    virtual const RegularFile *file() const { return nullptr; }

protected:
    ArchiveSource(std::string name, std::int64_t size) : m_name(std::move(name)), m_size(size) {}
    bool inRange(std::int64_t offset, std::size_t count) const {
        return offset >= 0 && offset <= m_size &&
               static_cast<std::uint64_t>(m_size - offset) >= static_cast<std::uint64_t>(count);
    }

private:
    std::string m_name;
    std::int64_t m_size;
};

// Opens a file strictly for reading, without waiting for it: a folder, a pipe or a
// device is refused (BadData) before a byte is read (RegularFile). The error names
// the path and the reason.
Result<std::unique_ptr<ArchiveSource>> OpenArchiveFile(const std::filesystem::path &path);

std::unique_ptr<ArchiveSource> MakeMemorySource(std::vector<std::uint8_t> bytes);

} // namespace treasure
