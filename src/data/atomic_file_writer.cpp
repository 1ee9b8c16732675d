#include "data/atomic_file_writer.h"

#include "common/error_kinds.h"
#include "common/system_error_text.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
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

Error Failure(const std::string &what, const fs::path &path, const std::string &reason,
              ErrorKind kind = ErrorKind::Io) {
    return Error{what + " \"" + PathText(path) + "\": " + reason, kind, path, reason};
}

Error Failure(const std::string &what, const fs::path &path, int err) {
    return Failure(what, path, std::strerror(err), KindOfErrno(err));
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

constexpr std::string_view TemporarySuffix = ".tmp";
constexpr std::string_view RandomLetters = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr std::size_t RandomLength = 8;
constexpr int CreateAttempts = 100;

std::string RandomPart() {
    // Seeded once per process from the system; the process id and the time are
    // mixed in in case the system's source repeats across processes.
    thread_local std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{
            device(), device(),
            static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()),
#ifdef _WIN32
            static_cast<unsigned>(GetCurrentProcessId())};
#else
            static_cast<unsigned>(::getpid())};
#endif
        return std::mt19937_64(seed);
    }();
    std::uniform_int_distribution<std::size_t> pick(0, RandomLetters.size() - 1);
    std::string part(RandomLength, '0');
    for (char &c : part)
        c = RandomLetters[pick(generator)];
    return part;
}

} // namespace

AtomicFileWriter::AtomicFileWriter(fs::path target) : m_target(std::move(target)) {}

AtomicFileWriter::~AtomicFileWriter() {
    closeQuietly();
    if (m_created && !m_replaced)
        RemoveFile(m_temp);
}

bool AtomicFileWriter::IsTemporaryNameFor(const fs::path &target, const fs::path &name) {
    const std::u8string base = target.filename().u8string();
    const std::u8string text = name.filename().u8string();
    const std::u8string suffix(TemporarySuffix.begin(), TemporarySuffix.end());
    if (text.size() < base.size() + suffix.size() || text.compare(0, base.size(), base) != 0 ||
        text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::u8string middle =
        text.substr(base.size(), text.size() - base.size() - suffix.size());
    if (middle.empty())
        return true; // "<target>.tmp"
    if (middle.size() != RandomLength + 1 || middle.front() != u8'.')
        return false;
    return std::all_of(middle.begin() + 1, middle.end(), [](char8_t c) {
        return RandomLetters.find(static_cast<char>(c)) != std::string_view::npos;
    });
}

void AtomicFileWriter::RemoveStaleTemporaries(const fs::path &target) {
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsTemporaryNameFor(target, it->path()))
            continue;
        std::error_code typeError;
        const fs::file_type type = it->symlink_status(typeError).type();
        // Removing a link removes the link only, never what it points to.
        if (!typeError && (type == fs::file_type::regular || type == fs::file_type::symlink))
            RemoveFile(it->path());
    }
}

void AtomicFileWriter::closeQuietly() {
    if (m_fd >= 0)
        CloseFile(m_fd);
    m_fd = -1;
}

Status AtomicFileWriter::create(std::optional<fs::perms> permissions) {
    // Created exclusively: a name another writer holds, or a link planted there, is
    // never opened; with a fresh random part the next try almost surely succeeds.
    fs::path candidate;
    for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
        candidate = m_target;
        candidate += "." + RandomPart() + std::string(TemporarySuffix);
        errno = 0;
        m_fd = OpenNew(candidate);
        if (m_fd >= 0 || errno != EEXIST)
            break;
    }
    if (m_fd < 0)
        return Failure("cannot create the temporary file", candidate, errno);
    m_temp = candidate;
    m_created = true;
#ifndef _WIN32
    if (permissions && ::fchmod(m_fd, static_cast<mode_t>(*permissions & fs::perms::mask)) != 0)
        return Failure("cannot set the permissions of", m_temp, errno);
#else
    (void)permissions;
#endif
    return {};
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
            return n < 0 ? Failure("cannot write", m_temp, errno)
                         : Failure("cannot write", m_temp, "nothing was written");
        bytes = bytes.subspan(static_cast<std::size_t>(n));
        m_written += static_cast<std::uint64_t>(n);
    }
    return {};
}

Status AtomicFileWriter::finish() {
    // Without the flush a crash after the rename could leave the new name pointing
    // at blocks that never reached the disk.
    errno = 0;
    if (SyncFile(m_fd) != 0) {
        const int err = errno;
        closeQuietly();
        return Failure("cannot flush", m_temp, err);
    }
    const int fd = m_fd;
    m_fd = -1;
    if (CloseFile(fd) != 0)
        return Failure("cannot close", m_temp, errno);
    return {};
}

Status AtomicFileWriter::replace(const SaveSteps &steps, SaveStep::Kind kind) {
    if (Status err = steps.take({kind, m_temp, m_target}); !err.ok())
        return err;
    m_replaced = true;
    SyncFolderOf(m_target);
    return {};
}

Status AtomicFileWriter::takeBack(const SaveSteps &steps) {
    if (!m_replaced)
        return {};
    if (Status err = steps.take({SaveStep::Kind::Undo, m_target, m_temp}); !err.ok())
        return err;
    m_replaced = false;
    return {};
}

fs::path AtomicFileWriter::FreshTemporaryName(const fs::path &target) {
    fs::path candidate;
    for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
        candidate = target;
        candidate += "." + RandomPart() + std::string(TemporarySuffix);
        std::error_code ec;
        if (fs::symlink_status(candidate, ec).type() == fs::file_type::not_found)
            break;
    }
    return candidate;
}

void AtomicFileWriter::SyncFolderOf(const fs::path &file) {
#ifdef _WIN32
    // Windows has no handle of a folder to flush; MOVEFILE_WRITE_THROUGH makes each
    // rename durable by itself.
    (void)file;
#else
    fs::path folder = file.parent_path();
    if (folder.empty())
        folder = ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
#endif
}

} // namespace treasure
