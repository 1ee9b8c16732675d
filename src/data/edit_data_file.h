#pragma once

#include "codec/code_tables.h"
#include "common/edition.h"
#include "common/result.h"
#include "data/treasure_table.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace treasure {

// The edit-data file "KDATA000.12T": reads it into a TreasureTable and saves the
// table back without losing a byte the editor does not own.
class EditDataFile {
public:
    explicit EditDataFile(std::filesystem::path path);

    const std::filesystem::path &path() const { return m_path; }

    // Reads the header and the 100 records; counts and lists the used records;
    // writes the reading filler into unused records. A missing file gives an empty
    // table and is not created; a short file fills what it holds.
    Status LoadTreasureTable(CodeTables &tables, Edition edition, TreasureTable &table);

    // Writes header, 100 records and the file's bytes after the table, unchanged,
    // to a temporary file beside it, flushes it and puts it in place of the old
    // one. The first save of this object keeps the file as it was loaded as
    // "<name>.bak". On failure the old file is untouched and the error names the
    // file and the reason. A read-only file is refused, and so is any save after a
    // load that failed: it would replace treasures that were never read.
    Status SaveTreasureTable(const TreasureTable &table);

    bool existedAtLoad() const { return m_existedAtLoad; }
    std::filesystem::path backupPath() const;
    // Where the new file is written before it takes the old one's place.
    std::filesystem::path temporaryPath() const;

    // Runs when the new file is complete on the disk, just before it replaces the
    // old one; an error stops the save there. Lets a test interrupt the save at the
    // point where a crash would matter most.
    void setBeforeReplace(std::function<Status()> hook) { m_beforeReplace = std::move(hook); }

private:
    Status writeBackup(const std::filesystem::path &target, bool targetExists);

    std::filesystem::path m_path;
    bool m_existedAtLoad = false;
    std::vector<std::uint8_t> m_loadedBytes; // the whole file as loaded, for the backup
    bool m_backupMade = false;
    bool m_loadAttempted = false;
    bool m_loadFailed = false; // a save would then replace treasures it never read
    std::function<Status()> m_beforeReplace;
};

} // namespace treasure
