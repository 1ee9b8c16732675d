// AtomicFileWriter::appendTailOf on Linux: the data of the source is found with
// SEEK_DATA/SEEK_HOLE and copied with copy_file_range, so a sparse file stays sparse
// and its bytes never pass through this process.
#include "common/error_kinds.h"
#include "data/atomic_file_writer.h"
#include "data/regular_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace treasure {

namespace {

Error CopyFailure(const std::filesystem::path &path, int err) {
    const std::string reason = std::strerror(err);
    return Error{"cannot copy the end of \"" + PathText(path) + "\": " + reason, KindOfErrno(err),
                 path, reason};
}

// Copies [from, from + length) of `in` to `out` at `to`, in the kernel where it can.
bool CopyRange(int in, off_t from, int out, off_t to, off_t length, int &err) {
    bool kernel = true;
    std::vector<char> buffer;
    while (length > 0) {
        ssize_t n = -1;
        if (kernel) {
            n = ::copy_file_range(in, &from, out, &to, static_cast<size_t>(length), 0);
            if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL ||
                          errno == EOPNOTSUPP || errno == EPERM)) {
                kernel = false;
                buffer.resize(64 * 1024);
                continue;
            }
        } else {
            const auto want = static_cast<size_t>(std::min<off_t>(length, buffer.size()));
            n = ::pread(in, buffer.data(), want, from);
            if (n > 0) {
                for (ssize_t done = 0; done < n;) {
                    const ssize_t w = ::pwrite(out, buffer.data() + done,
                                               static_cast<size_t>(n - done), to + done);
                    if (w < 0 && errno == EINTR)
                        continue;
                    if (w <= 0) {
                        err = w < 0 ? errno : EIO;
                        return false;
                    }
                    done += w;
                }
                from += n;
                to += n;
            }
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            err = errno;
            return false;
        }
        if (n == 0)
            break; // the file shrank meanwhile: the rest is written as a hole
        length -= n;
    }
    return true;
}

} // namespace

Status AtomicFileWriter::appendTailOf(const RegularFile &source, std::uint64_t offset) {
    // The size now, not at the open: the game may have written more meanwhile.
    const int in = source.descriptor();
    struct stat st {};
    if (::fstat(in, &st) != 0)
        return CopyFailure(source.path(), errno);
    const auto start = static_cast<off_t>(offset);
    if (st.st_size <= start)
        return {};
    const auto base = static_cast<off_t>(m_written);
    off_t at = start;
    while (at < st.st_size) {
        off_t data = ::lseek(in, at, SEEK_DATA);
        if (data < 0 && errno == ENXIO)
            break; // only a hole is left
        off_t hole = data < 0 ? st.st_size : ::lseek(in, data, SEEK_HOLE);
        if (data < 0) // no SEEK_DATA here: everything is data
            data = at;
        if (hole < 0 || hole > st.st_size)
            hole = st.st_size;
        int err = 0;
        if (!CopyRange(in, data, m_fd, base + (data - start), hole - data, err))
            return CopyFailure(m_temp, err);
        at = hole;
    }
    // A trailing hole has no data to copy; the size gives it.
    const off_t size = base + (st.st_size - start);
    if (::ftruncate(m_fd, size) != 0)
        return CopyFailure(m_temp, errno);
    if (::lseek(m_fd, size, SEEK_SET) < 0)
        return CopyFailure(m_temp, errno);
    m_written = static_cast<std::uint64_t>(size);
    return {};
}

} // namespace treasure
