#include "data/atomic_file_writer.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace treasure {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int err) {
    return std::strerror(err);
}

Error Failure(const std::string &what, const fs::path &path, const std::string &reason) {
    return Error{what + " \"" + PathText(path) + "\": " + reason};
}

#ifdef _WIN32
int OpenNew(const fs::path &path) {
    return _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                  _S_IREAD | _S_IWRITE);
}
int RemoveFile(const fs::path &path) {
    return _wunlink(path.c_str());
}
int CloseFile(int fd) {
    return _close(fd);
}
int SyncFile(int fd) {
    return _commit(fd);
}
long WriteSome(int fd, const std::uint8_t *data, std::size_t size) {
    // _write takes an unsigned count; large buffers go in pieces.
    const unsigned chunk = size > (1u << 30) ? (1u << 30) : static_cast<unsigned>(size);
    return _write(fd, data, chunk);
}
#else
int OpenNew(const fs::path &path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
int RemoveFile(const fs::path &path) {
    return ::unlink(path.c_str());
}
int CloseFile(int fd) {
    return ::close(fd);
}
int SyncFile(int fd) {
    return ::fsync(fd);
}
long WriteSome(int fd, const std::uint8_t *data, std::size_t size) {
    return static_cast<long>(::write(fd, data, size));
}
#endif

} // namespace

AtomicFileWriter::AtomicFileWriter(fs::path target)
    : m_target(std::move(target)), m_temp(TemporaryPathFor(m_target)) {}

AtomicFileWriter::~AtomicFileWriter() {
    closeQuietly();
    if (m_created && !m_replaced)
        RemoveFile(m_temp);
}

fs::path AtomicFileWriter::TemporaryPathFor(const fs::path &target) {
    fs::path temp = target;
    temp += ".tmp";
    return temp;
}

void AtomicFileWriter::closeQuietly() {
    if (m_fd >= 0)
        CloseFile(m_fd);
    m_fd = -1;
}

Status AtomicFileWriter::create(std::optional<fs::perms> permissions) {
    std::error_code ec;
    const fs::file_status stale = fs::symlink_status(m_temp, ec);
    if (stale.type() == fs::file_type::directory)
        return Failure("cannot create the temporary file", m_temp,
                       "a folder of that name is in the way");
    // A file left by an interrupted save is ours to replace. It is removed rather
    // than truncated so that a link placed there cannot redirect the write.
    if (fs::exists(stale) || stale.type() == fs::file_type::symlink)
        RemoveFile(m_temp);

    errno = 0;
    m_fd = OpenNew(m_temp);
    if (m_fd < 0)
        return Failure("cannot create the temporary file", m_temp, ErrnoText(errno));
    m_created = true;
#ifndef _WIN32
    if (permissions && ::fchmod(m_fd, static_cast<mode_t>(*permissions & fs::perms::mask)) != 0)
        return Failure("cannot set the permissions of", m_temp, ErrnoText(errno));
#else
    (void)permissions;
#endif
    return std::nullopt;
}

void AtomicFileWriter::takeOwnerOf(const fs::path &source) {
#ifndef _WIN32
    struct stat st {};
    if (m_fd < 0 || ::stat(source.c_str(), &st) != 0)
        return;
    if (st.st_uid == ::geteuid() && st.st_gid == ::getegid())
        return;
    if (::fchown(m_fd, st.st_uid, st.st_gid) != 0) {
        // Not allowed: an ordinary user's save keeps the user's own file anyway.
    }
#else
    (void)source;
#endif
}

Status AtomicFileWriter::write(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        errno = 0;
        const long n = WriteSome(m_fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Failure("cannot write", m_temp,
                           n < 0 ? ErrnoText(errno) : "nothing was written");
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return std::nullopt;
}

Status AtomicFileWriter::finish() {
    // Without the flush a crash after the rename could leave the new name pointing
    // at blocks that never reached the disk.
    errno = 0;
    if (SyncFile(m_fd) != 0) {
        const int err = errno;
        closeQuietly();
        return Failure("cannot flush", m_temp, ErrnoText(err));
    }
    const int fd = m_fd;
    m_fd = -1;
    if (CloseFile(fd) != 0)
        return Failure("cannot close", m_temp, ErrnoText(errno));
    return std::nullopt;
}

Status AtomicFileWriter::replace() {
#ifdef _WIN32
    if (!MoveFileExW(m_temp.c_str(), m_target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return Failure("cannot put the new file in place of", m_target,
                       std::system_category().message(static_cast<int>(GetLastError())));
    m_replaced = true;
#else
    if (::rename(m_temp.c_str(), m_target.c_str()) != 0)
        return Failure("cannot put the new file in place of", m_target, ErrnoText(errno));
    m_replaced = true;
    // The rename itself lives in the folder; flushing the folder makes it durable.
    // A folder that cannot be flushed still holds a complete file either way.
    fs::path folder = m_target.parent_path();
    if (folder.empty())
        folder = ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
#endif
    return std::nullopt;
}

} // namespace treasure
