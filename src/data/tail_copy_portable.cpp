// AtomicFileWriter::appendTailOf where the system offers no way to find holes: a
// plain copy in chunks, so the bytes are never held whole.
#include "data/atomic_file_writer.h"
#include "data/regular_file.h"

#include <array>

namespace treasure {

Status AtomicFileWriter::appendTailOf(const RegularFile &source, std::uint64_t offset) {
    std::array<std::uint8_t, 64 * 1024> buffer;
    // Up to the end as it is now: the game may have written more since the open.
    for (std::uint64_t at = offset;;) {
        const Result<std::size_t> got = source.readAt(at, buffer.data(), buffer.size());
        if (!got.ok())
            return got.error();
        if (*got == 0)
            return {};
        if (Status err = write(std::span(buffer.data(), *got)); !err.ok())
            return err;
        at += *got;
    }
}

} // namespace treasure
