/*
 * Puts an output in place by filling a temporary file and renaming it, and tells whether a chosen
 * output path would hit a file that belongs to the edit data. The write runs create, write, finish
 * and replace in that order, and the first failure returns before the rename. The role check
 * compares paths with their folders resolved, then file identity.
 */
#include "cli/output_file.h"

#include "data/atomic_file_writer.h"
#include "data/file_lock.h"

namespace treasure::cli {

namespace fs = std::filesystem;

namespace {

// The path as it would be reached: the folder resolved, the name kept as given, so
// that a link at the name itself is not followed.
fs::path Reached(const fs::path &path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    if (ec)
        return path.lexically_normal();
    // weakly_canonical also accepts a folder whose last parts do not exist yet, so an output in a
    // folder still to be made can be compared.
    fs::path folder = fs::weakly_canonical(absolute.parent_path(), ec);
    if (ec)
        folder = absolute.parent_path().lexically_normal();
    return folder / absolute.filename();
}

bool SameFile(const fs::path &a, const fs::path &b) {
    std::error_code ec;
    // The path comparison comes first because equivalent() needs existing files, and an edit-data
    // file, backup or lock may not exist yet.
    if (Reached(a) == Reached(b))
        return true;
    return fs::equivalent(a, b, ec) && !ec;
}

} // namespace

Status WriteOutputFile(const fs::path &path, std::span<const std::uint8_t> bytes) {
    const auto failed = [&path](const Error &error) {
        return Error{"\"" + PathText(path) + "\" cannot be written: " + error.message, error.kind};
    };
    std::error_code ec;
    // symlink_status looks at the name itself, so a link there is not a regular file and the
    // permissions of its target are not taken over.
    const fs::file_status status = fs::symlink_status(path, ec);
    std::optional<fs::perms> permissions;
    if (!ec && status.type() == fs::file_type::regular)
        permissions = status.permissions();

    AtomicFileWriter writer(path);
    if (Status err = writer.create(permissions); !err.ok())
        return failed(err.error());
    if (Status err = writer.write(bytes); !err.ok())
        return failed(err.error());
    if (Status err = writer.finish(); !err.ok())
        return failed(err.error());
    if (Status err = writer.replace(); !err.ok())
        return failed(err.error());
    return {};
}

std::optional<std::string> EditDataFileRole(const fs::path &output, const EditDataFile &file) {
    const fs::path &data = file.path();
    if (SameFile(output, data))
        return "the edit-data file";
    for (int generation = 0; generation <= EditDataFile::OlderBackups; ++generation)
        if (SameFile(output, file.backupPath(generation)))
            return "a backup of the edit-data file";
    if (SameFile(output, FileLock::LockPathFor(data)))
        return "the lock of the edit-data file";
    const fs::path reached = Reached(output);
    if (reached.parent_path() == Reached(data).parent_path() &&
        (AtomicFileWriter::IsTemporaryNameFor(data, reached) ||
         AtomicFileWriter::IsTemporaryNameFor(file.backupPath(), reached)))
        return "a temporary file of a save of the edit-data file";
    return std::nullopt;
}

} // namespace treasure::cli
