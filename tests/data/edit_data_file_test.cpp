#include "data/edit_data_file.h"
#include "data/treasure_edit.h"
#include "data_fixture.h"
#include "test_steps.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace treasure {
namespace {

using namespace treasure::testing;
namespace fs = std::filesystem;

// Names in the file are Shift-JIS: に and じ.
const std::string KanaName = "\x82\xC9\x82\xB6";
// The Shift-JIS reading filler: the 13 kana, then 7 zero bytes.
const std::string JapaneseFiller =
    Padded("\x82\xC9\x82\xB6\x82\xE3\x82\xA4\x82\xB6\x82\xE3\x82\xA4\x82\xAB\x82\xE5\x82\xAD"
           "\x82\xD9\x82\xC4\x82\xA2",
           33, '\0');

// "NOBU12EDITK_V1" 14 14 and four more bytes: a header the editor must not touch.
constexpr HeaderText OwnHeader = {'N', 'O', 'B', 'U', '1',  '2',  'E',  'D',  'I',  'T',
                                  'K', '_', 'V', '1', 0x14, 0x14, 0xAA, 0xBB, 0xCC, 0xDD};

// Records 0, 1, 2 and 5 hold treasures; the others are free but full of bytes, so a
// save that loses or moves anything shows. Their name fields are empty (zeros or
// blanks) or hold bytes behind a zero.
std::array<TreasureRecord, TreasureSlots> ScatteredRecords() {
    constexpr std::string_view FreeNames[] = {std::string_view(""), std::string_view("\0ghost", 6),
                                              std::string_view("               ")};
    std::array<TreasureRecord, TreasureSlots> records;
    for (int i = 0; i < TreasureSlots; ++i) {
        const bool used = i <= 2 || i == 5;
        records[static_cast<std::size_t>(i)] = RecordNamed(
            used ? std::string_view(KanaName) : FreeNames[i % 3], static_cast<std::uint8_t>(i));
    }
    return records;
}

const Bytes Tail = {'t', 'a', 'i', 'l', 0, 1, 2, 3, 0xFF};

class EditDataFileTest : public TempFolderTest {
protected:
    // The file as a load and a save without edits must give it back: the readings of
    // records with an empty name field become the filler, nothing else changes.
    Bytes expectedAfterSave(std::array<TreasureRecord, TreasureSlots> records,
                            std::string_view filler, const Bytes &tail = Tail) {
        for (std::size_t i = 0; i < records.size(); ++i)
            if (HasNoNameBytes(records[i]))
                records[i].setReading(filler);
        return FileImage(OwnHeader, records, tail);
    }

    CodeTables m_japanese = JapaneseTables();
};

TEST_F(EditDataFileTest, UnchangedTableSavesTheSameBytesWithScatteredRecordsListed) {
    const auto records = ScatteredRecords();
    const Bytes original = FileImage(OwnHeader, records, Tail);
    WriteFile(m_file, original);

    EditDataFile data(m_file);
    TreasureTable table;
    ASSERT_TRUE(data.LoadTreasureTable(m_japanese, Edition::Japanese, table).ok());
    EXPECT_TRUE(data.existedAtLoad());
    EXPECT_TRUE(table.hasHeader);
    EXPECT_EQ(table.TreasureCount(), 4);
    EXPECT_EQ(table.usedIndexes(), (std::vector<int>{0, 1, 2, 5}));
    EXPECT_EQ(table.firstFreeIndex(), 3);
    // A used record keeps the game's reading; a free one gets the filler.
    EXPECT_EQ(table.records[5].Reading(), records[5].Reading());
    EXPECT_EQ(table.records[3].Reading(), JapaneseFiller);
    EXPECT_FALSE(data.suspicion().suspicious());

    ASSERT_TRUE(data.SaveTreasureTable(table).ok());
    EXPECT_EQ(ReadFile(m_file), expectedAfterSave(records, JapaneseFiller));
    EXPECT_EQ(ReadFile(data.backupPath()), original);
}

TEST_F(EditDataFileTest, ChineseEditionFillsFreeReadingsWithZeros) {
    const auto records = ScatteredRecords();
    WriteFile(m_file, FileImage(OwnHeader, records));
    CodeTables chinese = ChineseTables(); // the Japanese tables are never loaded here

    EditDataFile data(m_file);
    TreasureTable table;
    ASSERT_TRUE(data.LoadTreasureTable(chinese, Edition::Chinese, table).ok());
    // The kana bytes are not Big5 pairs the tables know; they are copied and count.
    EXPECT_EQ(table.TreasureCount(), 4);
    EXPECT_EQ(table.records[99].Reading(), std::string(33, '\0'));
    EXPECT_EQ(table.records[0].Reading(), records[0].Reading());
}

TEST_F(EditDataFileTest, TailIsTakenFromTheDiskAtSaveTime) {
    WriteFile(m_file, FileImage(OwnHeader, ScatteredRecords(), Tail));
    EditDataFile data(m_file);
    TreasureTable table;
    ASSERT_TRUE(data.LoadTreasureTable(m_japanese, Edition::Japanese, table).ok());

    // The game wrote after the table while the editor was open.
    Bytes changed = ReadFile(m_file);
    const Bytes newTail(3000, 0x5A);
    changed.resize(TableBytes);
    changed.insert(changed.end(), newTail.begin(), newTail.end());
    WriteFile(m_file, changed);

    ASSERT_TRUE(data.SaveTreasureTable(table).ok());
    const Bytes saved = ReadFile(m_file);
    ASSERT_EQ(saved.size(), TableBytes + newTail.size());
    EXPECT_TRUE(std::equal(newTail.begin(), newTail.end(), saved.begin() + TableBytes));
}

TEST_F(EditDataFileTest, MissingFileLoadsEmptyIsNotCreatedAndSavesWithTheDefaultHeader) {
    EditDataFile data(m_file);
    TreasureTable table;
    table.listed.set(7); // left from an earlier table: the load starts afresh
    ASSERT_TRUE(data.LoadTreasureTable(m_japanese, Edition::Japanese, table).ok());
    EXPECT_FALSE(fs::exists(m_file));
    EXPECT_FALSE(data.existedAtLoad());
    EXPECT_EQ(table.TreasureCount(), 0);
    EXPECT_EQ(table.firstFreeIndex(), 0);

    const Status saved0 = data.SaveTreasureTable(table);
    ASSERT_TRUE(saved0.ok()) << saved0.error().message;
    const Bytes saved = ReadFile(m_file);
    ASSERT_EQ(saved.size(), TableBytes);
    EXPECT_TRUE(std::equal(DefaultHeaderText.begin(), DefaultHeaderText.end(), saved.begin()));
    EXPECT_FALSE(fs::exists(data.backupPath())); // nothing to keep
}

TEST_F(EditDataFileTest, ShortFilesFillWhatTheyHold) {
    // Record 1 is cut after 100 bytes but its name is whole, so it counts.
    TreasureRecord first = RecordNamed(KanaName, 1);
    TreasureRecord second = RecordNamed(KanaName, 2);
    Bytes full(OwnHeader.begin(), OwnHeader.end());
    full.insert(full.end(), first.bytes().begin(), first.bytes().end());
    full.insert(full.end(), second.bytes().begin(), second.bytes().begin() + 100);

    for (std::size_t size :
         {std::size_t{0}, std::size_t{10}, std::size_t{19}, HeaderSize, full.size()}) {
        SCOPED_TRACE("file of " + std::to_string(size) + " bytes");
        WriteFile(m_file, Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size)));
        EditDataFile data(m_file);
        TreasureTable table;
        ASSERT_TRUE(data.LoadTreasureTable(m_japanese, Edition::Japanese, table).ok());
        const bool whole = size == full.size();
        EXPECT_EQ(table.hasHeader, size >= HeaderSize);
        EXPECT_EQ(table.TreasureCount(), whole ? 2 : 0);
        if (whole) {
            EXPECT_EQ(table.records[0], first);
            EXPECT_TRUE(std::equal(second.bytes().begin(), second.bytes().begin() + 100,
                                   table.records[1].bytes().begin()));
            EXPECT_EQ(table.records[1].bytes()[100], 0);
        }

        ASSERT_TRUE(data.SaveTreasureTable(table).ok());
        const Bytes saved = ReadFile(m_file);
        ASSERT_EQ(saved.size(), TableBytes);
        const HeaderText &header = size >= HeaderSize ? OwnHeader : DefaultHeaderText;
        EXPECT_TRUE(std::equal(header.begin(), header.end(), saved.begin()));
        EXPECT_EQ(ReadFile(data.backupPath()).size(), size);
    }
}

TEST_F(EditDataFileTest, BackupIsMadeOncePerRunWithTheLoadedBytes) {
    const Bytes original = FileImage(OwnHeader, ScatteredRecords(), Tail);
    WriteFile(m_file, original);
    {
        EditDataFile data(m_file);
        TreasureTable table;
        ASSERT_TRUE(data.LoadTreasureTable(m_japanese, Edition::Japanese, table).ok());
        ASSERT_TRUE(data.SaveTreasureTable(table).ok());
        TreasureEdit edit;
        edit.name = std::string(KanaU);
        ASSERT_TRUE(AddTreasure(table, m_japanese, Edition::Japanese, edit));
        ASSERT_TRUE(data.SaveTreasureTable(table).ok());
        EXPECT_EQ(ReadFile(data.backupPath()), original);
    }
    // The next run keeps the file as that run found it.
    const Bytes secondRun = ReadFile(m_file);
    EditDataFile data(m_file);
    TreasureTable table;
    ASSERT_TRUE(data.LoadTreasureTable(m_japanese, Edition::Japanese, table).ok());
    EXPECT_EQ(table.TreasureCount(), 5);
    ASSERT_TRUE(data.SaveTreasureTable(table).ok());
    EXPECT_EQ(ReadFile(data.backupPath()), secondRun);
}

TEST_F(EditDataFileTest, ModifiedToEmptyNameIsFreeAfterTheNextLoad) {
    WriteFile(m_file, FileImage(OwnHeader, ScatteredRecords()));
    EditDataFile data(m_file);
    TreasureTable table;
    ASSERT_TRUE(data.LoadTreasureTable(m_japanese, Edition::Japanese, table).ok());
    TreasureEdit edit;
    edit.name = "";
    ModifyTreasure(table, m_japanese, Edition::Japanese, 1, edit);
    EXPECT_EQ(table.TreasureCount(), 4); // still listed in this run
    ASSERT_TRUE(data.SaveTreasureTable(table).ok());

    TreasureTable reloaded;
    ASSERT_TRUE(
        EditDataFile(m_file).LoadTreasureTable(m_japanese, Edition::Japanese, reloaded).ok());
    EXPECT_EQ(reloaded.usedIndexes(), (std::vector<int>{0, 2, 5}));
    EXPECT_EQ(reloaded.firstFreeIndex(), 1);
}

// Every way a save can fail leaves the old file byte for byte, no temporary file,
// the table in memory, and lets a retry succeed once the cause is gone.
class FailedSaveTest : public EditDataFileTest {
protected:
    void SetUp() override {
        EditDataFileTest::SetUp();
        WriteFile(m_file, FileImage(OwnHeader, ScatteredRecords(), Tail));
        m_data.emplace(m_file);
        ASSERT_TRUE(m_data->LoadTreasureTable(m_japanese, Edition::Japanese, m_table).ok());
        ASSERT_EQ(AddTreasure(m_table, m_japanese, Edition::Japanese, AddedEdit()), 3);
        m_before = ReadFile(m_file);
    }

    static TreasureEdit AddedEdit() {
        TreasureEdit edit;
        edit.name = std::string(KanaKi);
        return edit;
    }

    void expectFailureLeavesOldFile(const Status &result, std::string_view reason) {
        ASSERT_FALSE(result.ok());
        EXPECT_NE(result.error().message.find(Utf8(m_file)), std::string::npos)
            << result.error().message;
        EXPECT_NE(result.error().message.find(reason), std::string::npos) << result.error().message;
        EXPECT_EQ(ReadFile(m_file), m_before);
        EXPECT_TRUE(noTemporaryFiles());
    }

    bool noTemporaryFiles() const {
        std::error_code ec;
        for (const auto &entry : fs::directory_iterator(m_folder, ec))
            if (entry.path().extension() == ".tmp")
                return false;
        return true;
    }

    void expectRetrySaves() {
        ASSERT_TRUE(m_data->SaveTreasureTable(m_table).ok());
        TreasureTable reloaded;
        ASSERT_TRUE(
            EditDataFile(m_file).LoadTreasureTable(m_japanese, Edition::Japanese, reloaded).ok());
        EXPECT_EQ(reloaded.usedIndexes(), (std::vector<int>{0, 1, 2, 3, 5}));
        EXPECT_TRUE(noTemporaryFiles());
    }

    static std::string Utf8(const fs::path &p) {
        const auto u8 = p.u8string();
        return std::string(u8.begin(), u8.end());
    }

    std::optional<EditDataFile> m_data;
    TreasureTable m_table;
    Bytes m_before;
};

TEST_F(FailedSaveTest, ReadOnlyFileIsRefused) {
    // Even an administrator, whom the system would let replace it, respects the mark.
    fs::permissions(m_file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    expectFailureLeavesOldFile(m_data->SaveTreasureTable(m_table), "read-only");
    EXPECT_FALSE(fs::exists(m_data->backupPath()));

    fs::permissions(m_file, fs::perms::owner_write, fs::perm_options::add);
    expectRetrySaves();
}

TEST_F(FailedSaveTest, InterruptionBeforeTheRenameLeavesTheOldFile) {
    // The new file is complete on the disk at this point; only the rename puts it in
    // place, so an interruption here is the last moment the old file must survive.
    bool sawCompleteTemporary = false;
    bool powerCut = true;
    const TestSteps steps([&](const SaveStep &step, int) -> Status {
        if (!powerCut || step.kind != SaveStep::Kind::Replace)
            return {};
        sawCompleteTemporary = ReadFile(step.from).size() == m_before.size();
        return Error{"power cut", ErrorKind::Io};
    });
    m_data.emplace(m_file, steps);
    ASSERT_TRUE(m_data->LoadTreasureTable(m_japanese, Edition::Japanese, m_table).ok());
    ASSERT_EQ(AddTreasure(m_table, m_japanese, Edition::Japanese, AddedEdit()), 3);
    expectFailureLeavesOldFile(m_data->SaveTreasureTable(m_table), "power cut");
    EXPECT_TRUE(sawCompleteTemporary);

    powerCut = false;
    expectRetrySaves();
}

TEST_F(FailedSaveTest, BackupThatCannotBeWrittenStopsTheSave) {
    fs::create_directory(m_data->backupPath());
    expectFailureLeavesOldFile(m_data->SaveTreasureTable(m_table), "backup");

    fs::remove(m_data->backupPath());
    expectRetrySaves();
    EXPECT_EQ(ReadFile(m_data->backupPath()), m_before);
}

TEST_F(FailedSaveTest, FolderGoneIsReportedAndRetryCreatesTheFile) {
    fs::remove_all(m_folder);
    const Status result = m_data->SaveTreasureTable(m_table);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().message.find(Utf8(m_file)), std::string::npos)
        << result.error().message;
    EXPECT_FALSE(fs::exists(m_folder));

    fs::create_directories(m_folder);
    expectRetrySaves();
    // The table as it was at load: only the table is kept in memory, and the bytes
    // after it went with the file.
    const Bytes table(m_before.begin(), m_before.begin() + static_cast<std::ptrdiff_t>(TableBytes));
    EXPECT_EQ(ReadFile(m_data->backupPath()), table);
}

#ifndef _WIN32
TEST_F(FailedSaveTest, FullDiskLeavesTheOldFile) {
    ASSERT_TRUE(m_data->SaveTreasureTable(m_table).ok()); // the backup exists from here on
    m_before = ReadFile(m_file);

    const Status result = OnAFullDisk([&] { return m_data->SaveTreasureTable(m_table); });

    expectFailureLeavesOldFile(result, "cannot write");
    expectRetrySaves();
}

TEST_F(EditDataFileTest, SaveKeepsTheOwnerOfTheFile) {
    // An administrator's save (sudo, or a Wine prefix edited by root) must leave the
    // file to its user, or the game running as that user can no longer write it.
    if (geteuid() != 0)
        GTEST_SKIP() << "only an administrator can give a file to another user";
    WriteFile(m_file, FileImage(OwnHeader, ScatteredRecords()));
    constexpr uid_t User = 4321;
    constexpr gid_t Group = 4322;
    ASSERT_EQ(::chown(m_file.c_str(), User, Group), 0);
    EditDataFile data(m_file);
    TreasureTable table;
    ASSERT_TRUE(data.LoadTreasureTable(m_japanese, Edition::Japanese, table).ok());
    ASSERT_TRUE(data.SaveTreasureTable(table).ok());
    for (const fs::path &saved : {m_file, data.backupPath()}) {
        struct stat st {};
        ASSERT_EQ(::stat(saved.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, User) << saved;
        EXPECT_EQ(st.st_gid, Group) << saved;
    }
}

TEST_F(EditDataFileTest, SaveKeepsThePermissionBits) {
    WriteFile(m_file, FileImage(OwnHeader, ScatteredRecords()));
    const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(m_file, perms);
    EditDataFile data(m_file);
    TreasureTable table;
    ASSERT_TRUE(data.LoadTreasureTable(m_japanese, Edition::Japanese, table).ok());
    ASSERT_TRUE(data.SaveTreasureTable(table).ok());
    EXPECT_EQ(fs::status(m_file).permissions() & fs::perms::mask, perms);
    EXPECT_EQ(fs::status(data.backupPath()).permissions() & fs::perms::mask, perms);
}
#endif

TEST_F(EditDataFileTest, UnreadableFileIsAnErrorAndIsNeverOverwritten) {
    fs::create_directory(m_file); // something that cannot be read as a file
    EditDataFile data(m_file);
    TreasureTable table;
    const Status loaded = data.LoadTreasureTable(m_japanese, Edition::Japanese, table);
    ASSERT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error().message.find("KDATA000.12T"), std::string::npos)
        << loaded.error().message;
    EXPECT_EQ(table.TreasureCount(), 0);
    // Saving would replace treasures that were never read, even once the way is free.
    fs::remove(m_file);
    EXPECT_FALSE(data.SaveTreasureTable(table).ok());
    EXPECT_FALSE(fs::exists(m_file));
}

#ifdef _WIN32
// The game holds its file open without sharing it: the load says another program holds
// it (not that reading is forbidden), and the same load succeeds once it lets go.
TEST_F(EditDataFileTest, FileHeldByAnotherProgramIsLockedUntilItLetsGo) {
    const auto records = ScatteredRecords();
    WriteFile(m_file, FileImage(OwnHeader, records, Tail));
    const HANDLE held = CreateFileW(m_file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EditDataFile data(m_file);
    TreasureTable table;
    const Status refused = data.LoadTreasureTable(m_japanese, Edition::Japanese, table);
    CloseHandle(held);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind, ErrorKind::Locked) << refused.error().message;
    EXPECT_EQ(refused.error().path, m_file);
    EXPECT_FALSE(refused.error().reason.empty());
    EXPECT_NE(refused.error().message.find("another program holds it"), std::string::npos)
        << refused.error().message;

    ASSERT_TRUE(data.LoadTreasureTable(m_japanese, Edition::Japanese, table).ok());
    EXPECT_EQ(table.TreasureCount(), 4);
}
#endif

} // namespace
} // namespace treasure
