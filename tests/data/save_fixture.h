#pragma once

// A sample edit-data file and a fixture that opens it as a run of the editor does,
// for the tests of saves among other saves and other programs.

#include "data/edit_data_file.h"
#include "data_fixture.h"
#include "test_steps.h"

#include <memory>
#include <string>
#include <vector>

namespace treasure::testing {

namespace fs = std::filesystem;

inline const std::string KanaName = "\x82\xC9\x82\xB6"; // に じ in Shift-JIS

// Used records 0 to 9; the free ones keep bytes behind their zero, so no save gives
// them the reading filler and a saved file differs from this one only where edited.
inline Bytes SampleFile() {
    std::array<TreasureRecord, TreasureSlots> records;
    for (int i = 0; i < TreasureSlots; ++i)
        records[static_cast<std::size_t>(i)] =
            RecordNamed(i < 10 ? std::string_view(KanaName) : std::string_view("\0old", 4),
                        static_cast<std::uint8_t>(i));
    return FileImage(DefaultHeaderText, records, Bytes{'t', 'a', 'i', 'l'});
}

// The sample with record `index`'s picture set, as the save writes it.
inline Bytes WithPicture(Bytes bytes, int index, std::int32_t picture) {
    const std::size_t at = RecordsOffset + static_cast<std::size_t>(index) * TreasureRecord::Size +
                           TreasureRecord::PictureOffset;
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(picture >> (8 * i));
    return bytes;
}

class SafeSaveTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        m_original = SampleFile();
        WriteFile(m_file, m_original);
    }

    // One run of the editor on the file.
    struct Run {
        std::unique_ptr<EditDataFile> data;
        TreasureTable table;
    };
    Run Open(const SaveSteps &steps = SaveSteps::System()) {
        Run run{std::make_unique<EditDataFile>(m_file, steps), {}};
        const Status loaded = run.data->LoadTreasureTable(m_japanese, Edition::Japanese, run.table);
        EXPECT_TRUE(loaded.ok()) << loaded.error().message;
        return run;
    }

    // Temporary files of our naming left in the folder.
    std::vector<fs::path> leftovers() const {
        std::vector<fs::path> found;
        for (const auto &entry : fs::directory_iterator(m_folder))
            if (entry.path().extension() == ".tmp" && !entry.is_directory())
                found.push_back(entry.path());
        return found;
    }

    fs::path backup(int generation) const {
        fs::path backup = m_file;
        backup += generation == 0 ? ".bak" : ".bak." + std::to_string(generation);
        return backup;
    }

    CodeTables m_japanese = JapaneseTables();
    Bytes m_original;
};

} // namespace treasure::testing
