#pragma once

#include "common/result.h"
#include "data/treasure_table.h"

#include <filesystem>
#include <optional>

namespace treasure {

// A copy of unsaved changes to one edit-data file, kept where the editor looks at its
// next start: for when the system ends the editor (a shutdown or log-off it could not
// stop) before the user could save. One copy per edit-data file, named after it; the
// copy names the file it belongs to, so a copy is never offered for another.
class RecoveryCopy {
public:
    // The editor's: the recovery folder in the user's application data.
    static std::filesystem::path DefaultFolder();

    RecoveryCopy(std::filesystem::path folder, std::filesystem::path editData);

    const std::filesystem::path &file() const { return m_file; }

    // Keeps `table` (replacing an older copy whole, so a reader never sees half).
    Status write(const TreasureTable &table) const;
    // The table kept; nothing when there is none, or it is damaged or another file's.
    std::optional<TreasureTable> read() const;
    void remove() const;

private:
    std::filesystem::path m_editData;
    std::filesystem::path m_file;
};

} // namespace treasure
