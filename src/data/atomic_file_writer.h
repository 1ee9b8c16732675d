#pragma once

#include "common/path_text.h"
#include "common/result.h"
#include "data/save_steps.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace treasure {

class RegularFile;

// Writes a file so that it is only ever wholly old or wholly new: the new bytes go
// to a temporary file in the same folder, are flushed to the disk, and only then
// take the old file's place by a rename. Whatever fails, the target is untouched,
// and a temporary file that was not put in place is removed. Each writer's
// temporary file has a name of its own, created exclusively, so that two writers
// never write into, or rename, each other's file.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::filesystem::path target);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    // Whether `name` is one of the temporary files a writer for `target` makes:
    // "<target>.<random>.tmp", or "<target>.tmp" as earlier versions named it.
    static bool IsTemporaryNameFor(const std::filesystem::path &target,
                                   const std::filesystem::path &name);

    // Removes the temporary files (and links of their names) that interrupted
    // writers for `target` left; folders of such names are left alone. Only for a
    // caller that holds the target's lock: writers make temporary files only under
    // it, so none of them can still be in use.
    static void RemoveStaleTemporaries(const std::filesystem::path &target);

    // A name of the temporary files for `target` that is free now (as far as one
    // look tells): for a file set aside under the target's lock.
    static std::filesystem::path FreshTemporaryName(const std::filesystem::path &target);

    // Flushes the folder that holds `file`, which makes renames in it durable. A
    // folder that cannot be flushed still holds complete files either way.
    static void SyncFolderOf(const std::filesystem::path &file);

    // Empty until create() succeeded.
    const std::filesystem::path &temporaryPath() const { return m_temp; }

    // Creates the temporary file "<target>.<random>.tmp" beside the target, so that
    // the rename never crosses a volume; a name that is taken (by a file or a folder)
    // is never opened, another is tried. `permissions` (POSIX only) are given to it
    // so the new file keeps the old one's.
    Status create(std::optional<std::filesystem::perms> permissions);
    // POSIX only: gives the temporary file the owner and group of `source`, so that a
    // save by an administrator leaves the file to its user. Where the system refuses
    // (only an administrator may give a file away), the file stays the saver's.
    void takeOwnerOf(const std::filesystem::path &source);
    Status write(std::span<const std::uint8_t> bytes);
    // Appends the bytes of `source` from `offset` to its end after what was written,
    // without holding them in memory. Where the system tells holes apart (Linux),
    // holes stay holes and the data is copied inside the kernel.
    Status appendTailOf(const RegularFile &source, std::uint64_t offset);
    // Flushes the temporary file to the disk and closes it.
    Status finish();
    // Puts the finished temporary file in place of the target, as step `kind` of
    // `steps`, and flushes the folder.
    Status replace(const SaveSteps &steps = SaveSteps::System(),
                   SaveStep::Kind kind = SaveStep::Kind::Replace);
    // Takes a replace() back: the file goes back to its temporary name, and the
    // writer removes it as if it had never been put in place.
    Status takeBack(const SaveSteps &steps);

private:
    void closeQuietly();

    std::filesystem::path m_target;
    std::filesystem::path m_temp;
    int m_fd = -1;
    std::uint64_t m_written = 0;
    bool m_created = false;
    bool m_replaced = false;
};

} // namespace treasure
