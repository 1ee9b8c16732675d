// AtomicFileWriter::appendTailOf where the system offers no way to find holes: a
// plain copy in chunks, so the bytes are never held whole.
#include "common/error_kinds.h"
#include "data/atomic_file_writer.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace treasure {

// Reopens the source by path, skips to `offset` and hands the rest to write() piece by piece. The
// first failed write ends the copy and its Status is returned unchanged.
Status AtomicFileWriter::appendTailOf(const std::filesystem::path &source, std::uint64_t offset) {
    const auto failure = [&](const std::string &reason, ErrorKind kind) {
        return Error{"cannot copy the end of \"" + PathText(source) + "\": " + reason, kind};
    };
    // Cleared so that a failed open does not report a code left by an earlier call.
    errno = 0;
    std::ifstream in(source, std::ios::binary);
    if (!in.is_open())
        return failure(std::strerror(errno), KindOfErrno(errno));
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size <= static_cast<std::streamoff>(offset))
        return {};
    if (!in.seekg(static_cast<std::streamoff>(offset)))
        return failure("seek failed", ErrorKind::Io);
    std::array<char, 64 * 1024> buffer;
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        if (in.bad())
            return failure(std::strerror(errno), ErrorKind::Io);
        // A short last read sets eof, yet its bytes still count: a 100 KiB tail arrives as 65536
        // and then 36864 bytes. A tail of exactly 64 KiB takes a second read, which gets 0.
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0)
            break;
        if (Status err =
                write(std::span(reinterpret_cast<const std::uint8_t *>(buffer.data()), got));
            !err.ok())
            return err;
    }
    return {};
}

} // namespace treasure
