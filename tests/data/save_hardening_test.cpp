// Saves that fail or meet odd files: backups that survive a failed save, two runs
// that change different treasures, sparse and empty files, links, and a lock that
// cannot be had.
#include "data/edit_data_file.h"
#include "data/file_lock.h"
#include "data/table_image.h"
#include "save_fixture.h"

#include <atomic>
#include <functional>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace treasure {
namespace {

using namespace treasure::testing;

// Stands for one backup generation: seven copies of a letter, so a comparison after the moves
// shows which old file ended up at which name.
Bytes Marked(char mark) {
    return Bytes(7, static_cast<std::uint8_t>(mark));
}

// One run saves twice, first with the replace failing and then without. The retry goes through the
// strict save, which refuses a file changed on disk, so its success also shows that the failed
// attempt left the run's knowledge of the file intact.
TEST_F(SafeSaveTest, FailedSaveLeavesEveryBackupAndItsRetryMovesThemOnceAsACleanSave) {
    // Two generations an earlier run left.
    WriteFile(backup(0), Marked('a'));
    WriteFile(backup(1), Marked('b'));
    // The lambda captures this by reference, so clearing it further down lets the retry through
    // without opening the file again.
    bool powerCut = true;
    const TestSteps steps([&](const SaveStep &step, int) -> Status {
        // TestSteps returns this error before it passes the step to the system, so the replace is
        // never carried out.
        if (powerCut && step.kind == SaveStep::Kind::Replace)
            return Error{"power cut", ErrorKind::Io};
        return {};
    });
    Run run = Open(steps);
    run.table.records[2].setPicture(5);
    ASSERT_FALSE(run.data->SaveTreasureTable(run.table).ok());
    EXPECT_EQ(ReadFile(m_file), m_original);
    EXPECT_EQ(ReadFile(backup(0)), Marked('a'));
    EXPECT_EQ(ReadFile(backup(1)), Marked('b'));
    // With nothing at generation 2, 'b' was either not moved along or was moved back before the
    // failure was reported.
    EXPECT_FALSE(fs::exists(backup(2)));
    EXPECT_TRUE(leftovers().empty());

    powerCut = false;
    ASSERT_TRUE(run.data->SaveTreasureTable(run.table).ok());
    EXPECT_EQ(ReadFile(m_file), WithPicture(m_original, 2, 5));
    // Each generation moves by exactly one: the original goes to .bak, 'a' from .bak to .bak.1 and
    // 'b' from .bak.1 to .bak.2. Had the failed attempt counted as a move, 'b' would now be at
    // .bak.3 or there would be a gap.
    EXPECT_EQ(ReadFile(backup(0)), m_original);
    EXPECT_EQ(ReadFile(backup(1)), Marked('a'));
    EXPECT_EQ(ReadFile(backup(2)), Marked('b'));
    EXPECT_FALSE(fs::exists(backup(3)));
    EXPECT_TRUE(leftovers().empty());
}

#ifndef _WIN32
TEST_F(SafeSaveTest, OnlyTheNamesTheBackupsMoveThroughCanStopASave) {
    // A folder at the oldest name and a pipe past the free one: the move never gets
    // there, so they stop nothing.
    WriteFile(backup(0), Marked('a'));
    fs::create_directory(backup(9));
    // Only .bak is taken and .bak.1 is free, so the move ends at generation 1 and does not reach
    // the pipe at 5 or the folder at 9.
    ASSERT_EQ(::mkfifo(backup(5).c_str(), 0600), 0);
    {
        Run run = Open();
        const Result<SaveReport> saved = run.data->save(run.table);
        ASSERT_TRUE(saved.ok()) << saved.error().message;
        EXPECT_TRUE(saved->warnings.empty());
        // The table was not edited, yet the save still makes a backup: the bytes it replaced take
        // the place of 'a'.
        EXPECT_EQ(ReadFile(backup(0)), m_original);
        EXPECT_EQ(ReadFile(backup(1)), Marked('a'));
    }

    // A folder at a name the move would pass through stops the save before anything
    // is written, and says which name.
    fs::create_directory(backup(2));
    // Generations 0 and 1 are both files by now, so this time the move has to go on to generation
    // 2, where the folder is.
    Run run = Open();
    run.table.records[1].setPicture(3);
    const Result<SaveReport> saved = run.data->save(run.table);
    ASSERT_FALSE(saved.ok());
    EXPECT_NE(saved.error().message.find(PathText(backup(2))), std::string::npos)
        << saved.error().message;
    EXPECT_EQ(ReadFile(m_file), m_original);
    EXPECT_EQ(ReadFile(backup(0)), m_original);
    EXPECT_EQ(ReadFile(backup(1)), Marked('a'));
    EXPECT_TRUE(leftovers().empty());
}
#endif

// Both runs load the same bytes, and each later judges the disk against what it last loaded or
// saved itself. That is why the order of the saves below decides which of them meets a changed
// file.
TEST_F(SafeSaveTest, EditsOfDifferentTreasuresByTwoRunsAreMergedAndTheSameOneIsRefused) {
    Run first = Open();
    Run second = Open();
    first.table.records[3].setPicture(33);
    second.table.records[7].setPicture(77);
    ASSERT_TRUE(first.data->save(first.table).ok());

    // The strict save still refuses; the merging one keeps both edits.
    const Status strict = second.data->SaveTreasureTable(second.table);
    ASSERT_FALSE(strict.ok());
    EXPECT_EQ(strict.error().kind, ErrorKind::ChangedOnDisk);
    const Bytes beforeMerge = ReadFile(m_file);
    Result<SaveReport> merged = second.data->save(second.table);
    ASSERT_TRUE(merged.ok()) << merged.error().message;
    // Only record 3 is listed: it changed on disk and not in this run. Record 7 is this run's own
    // edit and does not count as merged.
    EXPECT_EQ(merged->mergedRecords, std::vector<int>{3});
    EXPECT_TRUE(merged->keptOtherVersion);
    // The backup is the first run's version, with picture 33 in record 3 and record 7 still
    // unedited.
    EXPECT_EQ(ReadFile(backup(0)), beforeMerge);
    const Bytes both = WithPicture(WithPicture(m_original, 3, 33), 7, 77);
    EXPECT_EQ(ReadFile(m_file), both);
    // The table to adopt holds the other run's edit; adopted, the next save keeps it.
    EXPECT_EQ(merged->table.records[3].Picture(), 33);
    second.table = merged->table;
    second.table.records[8].setPicture(88);
    ASSERT_TRUE(second.data->save(second.table).ok());
    EXPECT_EQ(ReadFile(m_file), WithPicture(both, 8, 88));

    // The same treasure changed by both: refused, named, nothing written.
    first.table.records[8].setPicture(1);
    // The first run last knew the file with only record 3 edited. Since then the disk gained 77 in
    // record 7 and 88 in record 8. Record 7 changed only there and record 9 only here, so record
    // 8, with 88 against 1, is the one conflict.
    first.table.records[9].setPicture(2);
    // Read before the preview as well as the save, so the comparison at the end shows that neither
    // of them wrote to the file.
    const Bytes now = ReadFile(m_file);
    const Result<TableMerge> preview = first.data->mergeWithDisk(first.table);
    ASSERT_TRUE(preview.ok());
    EXPECT_EQ(preview->conflicts, std::vector<int>{8});
    const Result<SaveReport> refused = first.data->save(first.table);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind, ErrorKind::ChangedOnDisk);
    EXPECT_NE(refused.error().message.find("(index 8)"), std::string::npos)
        << refused.error().message;
    EXPECT_EQ(ReadFile(m_file), now);
}

TEST_F(SafeSaveTest, OverwriteKeepsThisSidesVersionOnlyOfWhatBothSidesChanged) {
    Run mine = Open();
    Run other = Open();
    other.table.records[3].setPicture(33);
    other.table.records[7].setPicture(77);
    // Header byte 19 is also byte 19 of the file, which is why the expected bytes below are set at
    // the same index.
    other.table.header[19] = 1;
    ASSERT_TRUE(other.data->save(other.table).ok());
    const Bytes othersVersion = ReadFile(m_file);
    // Record 3 is now 33 on disk and 30 here, and the header byte is 1 there and 2 here: these are
    // the two clashes that overwriting settles. Record 7 changed only on disk and record 5 only
    // here, so both edits survive.
    mine.table.records[3].setPicture(30);
    mine.table.records[5].setPicture(50);
    mine.table.header[19] = 2;

    const Result<SaveReport> saved = mine.data->save(mine.table, IfChangedOnDisk::Overwrite);
    ASSERT_TRUE(saved.ok()) << saved.error().message;
    EXPECT_EQ(saved->found, DiskState::Changed);
    EXPECT_EQ(saved->mergedRecords, std::vector<int>{7});
    EXPECT_EQ(saved->overwrittenRecords, std::vector<int>{3});
    EXPECT_TRUE(saved->headerOverwritten);
    EXPECT_TRUE(saved->keptOtherVersion);
    Bytes expected = WithPicture(WithPicture(WithPicture(m_original, 3, 30), 5, 50), 7, 77);
    expected[19] = 2;
    EXPECT_EQ(ReadFile(m_file), expected);
    // The other run's 33 and its header byte are gone from the file but can still be had from the
    // backup.
    EXPECT_EQ(ReadFile(backup(0)), othersVersion);
    // Adopted, the table is the file: the next save finds nothing changed.
    mine.table = saved->table;
    EXPECT_EQ(*mine.data->diskState(), DiskState::AsKnown);
    // The strict save refuses a file that changed on disk, so its success confirms that the run
    // knows the bytes the overwrite left there.
    ASSERT_TRUE(mine.data->SaveTreasureTable(mine.table).ok());
    EXPECT_EQ(ReadFile(m_file), expected);
}

TEST_F(SafeSaveTest, AFileEmptiedOrRemovedByAnotherProgramIsToldApartAndWrittenBack) {
    struct Case {
        const char *name;
        std::function<void()> make;
        DiskState state;
    };
    const Case cases[] = {
        {"emptied", [&] { WriteFile(m_file, Bytes{}); }, DiskState::Emptied},
        {"cut to zeros", [&] { WriteFile(m_file, Bytes(300, 0)); }, DiskState::Emptied},
        {"removed", [&] { fs::remove(m_file); }, DiskState::Missing},
    };
    // The table as it was read; the game's bytes after it went with the file.
    const Bytes table(m_original.begin(), m_original.begin() + TableBytes);
    for (const Case &c : cases) {
        // Refuse has to save here as well as Merge: an emptied or missing file holds no edit of
        // another run that writing could lose.
        for (const IfChangedOnDisk ifChanged : {IfChangedOnDisk::Merge, IfChangedOnDisk::Refuse}) {
            SCOPED_TRACE(std::string(c.name) +
                         (ifChanged == IfChangedOnDisk::Merge ? ", merging" : ", refusing"));
            // Clears the backup of the round before, so the one checked below comes from this
            // round. In the first round there is none, and removing a missing file is not an
            // error.
            fs::remove(backup(0));
            WriteFile(m_file, m_original);
            Run run = Open();
            c.make();
            ASSERT_EQ(*run.data->diskState(), c.state);

            // A save without an edit puts the treasures back.
            const Result<SaveReport> saved = run.data->save(run.table, ifChanged);
            ASSERT_TRUE(saved.ok()) << saved.error().message;
            EXPECT_EQ(saved->found, c.state);
            EXPECT_TRUE(saved->mergedRecords.empty());
            EXPECT_FALSE(saved->keptOtherVersion);
            EXPECT_EQ(ReadFile(m_file), table);
            // The backup too holds the table as it was read, not the emptied bytes that were on
            // disk.
            EXPECT_EQ(ReadFile(backup(0)), table);
            EXPECT_EQ(*run.data->diskState(), DiskState::AsKnown);
        }
    }
}

TEST(TableMerge, TakesEachRecordAndTheHeaderFromTheSideThatChangedIt) {
    TreasureTable base;
    // Gives record 1 a picture other than the 8 and 9 the cases store, so that each of those
    // counts as a change from the base.
    base.records[1].setPicture(1);
    base.listed.set(1);
    struct Case {
        const char *name;
        // Each function edits its own copy of the base, standing for what one side did since the
        // common load.
        std::function<void(TreasureTable &)> disk, mine;
        std::vector<int> fromDisk, conflicts;
        bool headerConflict;
    };
    const std::vector<Case> cases = {
        {"disjoint",
         [](auto &t) { t.records[4].setPicture(4); },
         [](auto &t) { t.records[5].setPicture(5); },
         {4},
         {},
         false},
        {"alike on both sides",
         [](auto &t) { t.records[1].setPicture(9); },
         [](auto &t) { t.records[1].setPicture(9); },
         {},
         {},
         false},
        {"same record",
         [](auto &t) { t.records[1].setPicture(8); },
         [](auto &t) { t.records[1].setPicture(9); },
         {},
         {1},
         false},
        {"listed only on disk", [](auto &t) { t.listed.set(6); }, [](auto &) {}, {6}, {}, false},
        {"header on one side", [](auto &t) { t.hasHeader = true; }, [](auto &) {}, {}, {}, false},
        {"header on both",
         [](auto &t) { t.hasHeader = true; },
         [](auto &t) {
             // Both sides gain a header here, but byte 0 differs between them, so neither can be
             // taken without losing the other.
             t.hasHeader = true;
             t.header[0] = 1;
         },
         {},
         {},
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TreasureTable disk = base, mine = base;
        c.disk(disk);
        c.mine(mine);
        const TableMerge merge = MergeTables(base, disk, mine);
        EXPECT_EQ(merge.fromDisk, c.fromDisk);
        EXPECT_EQ(merge.conflicts, c.conflicts);
        // Changed alike on both sides: named apart, since the disk already holds it.
        EXPECT_EQ(merge.alike, std::string_view(c.name) == "alike on both sides"
                                   ? std::vector<int>{1}
                                   : std::vector<int>{});
        EXPECT_EQ(merge.headerConflict, c.headerConflict);
        // A merge with a conflict has no single right table, so for those cases only the lists and
        // flags above are checked.
        if (!merge.clean())
            continue;
        for (std::size_t i = 0; i < TreasureSlots; ++i) {
            // A record also counts as changed when only its listed bit differs, as in the case
            // that lists record 6. Where both sides made the same change, mine is expected, which
            // equals the disk.
            const bool mineChanged =
                !(mine.records[i] == base.records[i]) || mine.listed.test(i) != base.listed.test(i);
            const TreasureTable &expected = mineChanged ? mine : disk;
            EXPECT_EQ(merge.table.records[i], expected.records[i]) << i;
            EXPECT_EQ(merge.table.listed.test(i), expected.listed.test(i)) << i;
        }
        // The image keeps its full size both for tables without a header and for the case where
        // the header comes from the disk.
        EXPECT_EQ(TableImage(merge.table).size(), TableBytes);
    }
}

TEST_F(SafeSaveTest, EmptyAndZeroFilesAreSuspiciousAndAnEditDataFileIsNot) {
    const std::vector<std::pair<Bytes, bool>> files = {
        {Bytes{}, true}, {Bytes(300, 0), true}, {Bytes(TableBytes, 0), true}, {m_original, false}};
    for (const auto &[bytes, suspicious] : files) {
        // The four files all differ in length, so the size is enough to tell which one failed.
        SCOPED_TRACE(bytes.size());
        WriteFile(m_file, bytes);
        // Open() expects the load to succeed, so a suspicious file still loads: suspicion is
        // reported beside the status and is not an error.
        Run run = Open();
        EXPECT_EQ(run.data->suspicion().suspicious(), suspicious);
    }
    fs::remove(m_file);
    EXPECT_FALSE(Open().data->suspicion().suspicious()); // a missing file is a new one
}

#ifndef _WIN32
TEST_F(SafeSaveTest, SparseFileIsReadAsItsTableAndSavedWithItsHoles) {
    // A table, 64 MiB of hole and a few bytes of the game's at the end.
    constexpr off_t HoleEnd = TableBytes + (off_t{64} << 20);
    {
        // Truncating drops the sample's tail, so the file is written anew as the bare table with
        // the hole right behind it.
        const int fd = ::open(m_file.c_str(), O_WRONLY | O_TRUNC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, m_original.data(), TableBytes), static_cast<ssize_t>(TableBytes));
        // Writing past the end leaves the bytes between unwritten. They read as zeros and take no
        // space where the file system supports holes.
        ASSERT_EQ(::pwrite(fd, "end", 3, HoleEnd), 3);
        ::close(fd);
    }
    Run run = Open();
    run.table.records[0].setPicture(12);
    ASSERT_TRUE(run.data->SaveTreasureTable(run.table).ok());

    struct stat st {};
    ASSERT_EQ(::stat(m_file.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, HoleEnd + 3);
    // The hole is not written out (allowing for file systems that allocate in
    // large blocks).
    EXPECT_LT(static_cast<long long>(st.st_blocks) * 512, 8 << 20);
    std::ifstream in(m_file, std::ios::binary);
    // Starts two bytes before the hole's end, so the five bytes read are its last two zeros and
    // the three letters behind it.
    in.seekg(HoleEnd - 2);
    std::string end(5, '?');
    in.read(end.data(), 5);
    EXPECT_EQ(end, std::string("\0\0end", 5));
    Bytes table(TableBytes);
    in.seekg(0);
    in.read(reinterpret_cast<char *>(table.data()), static_cast<std::streamsize>(TableBytes));
    const Bytes expected = WithPicture(m_original, 0, 12);
    // Only the table part is compared, since the sample still carries the tail that this file lost
    // when it was truncated.
    EXPECT_EQ(table, Bytes(expected.begin(), expected.begin() + TableBytes));
}

TEST_F(SafeSaveTest, LinkedFileKeepsLockTemporariesAndBackupsBesideItsTarget) {
    const fs::path elsewhere = m_folder / "elsewhere";
    fs::create_directory(elsewhere);
    const fs::path link = elsewhere / "KDATA000.12T";
    fs::create_symlink(m_file, link);
    EditDataFile data(link);
    TreasureTable table;
    ASSERT_TRUE(data.LoadTreasureTable(m_japanese, Edition::Japanese, table).ok());
    // A symbolic link adds no name to the file itself, so it must not raise the warning that a
    // hard link does.
    EXPECT_FALSE(data.hardLinkWarning());
    table.records[0].setPicture(3);
    ASSERT_TRUE(data.SaveTreasureTable(table).ok());
    // A rename onto the link's own path would have replaced the link with a plain file and left
    // the target with the old bytes.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(m_file), WithPicture(m_original, 0, 3));
    EXPECT_EQ(ReadFile(backup(0)), m_original);
    EXPECT_TRUE(fs::exists(FileLock::LockPathFor(m_file)));
    // The link is the one entry here, so the save left no lock, temporary or backup beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);

    // A second name of the same file is named before a save splits them.
    const fs::path hardLink = m_folder / "second name";
    // Saving puts a new file at the name it was opened by, so a second hard link would go on
    // showing the old contents.
    fs::create_hard_link(m_file, hardLink);
    EditDataFile linked(m_file);
    ASSERT_TRUE(linked.LoadTreasureTable(m_japanese, Edition::Japanese, table).ok());
    const std::optional<std::string> warning = linked.hardLinkWarning();
    ASSERT_TRUE(warning);
    EXPECT_NE(warning->find("2 names"), std::string::npos) << *warning;
}

TEST_F(SafeSaveTest, LockThatCannotBeHadSaysWhyWithItsKindAndItsWaitCanBeStopped) {
    Run run = Open();
    {
        // Held until the end of this block, so the save below finds the lock taken and the part
        // after the block does not.
        Result<FileLock> other = FileLock::TryAcquire(m_file);
        ASSERT_TRUE(other.ok());
        // A second attempt from the same process is refused too, which lets one test play both
        // sides.
        EXPECT_EQ(FileLock::TryAcquire(m_file).error().kind, ErrorKind::Locked);
        // A long patience, stopped by the waiting window after a few steps.
        run.data->setLockPatience(std::chrono::seconds(30));
        int steps = 0;
        // Returns true twice and false on the third call, so the save gives up at three steps,
        // long before its thirty seconds are over.
        run.data->setLockWait([&](std::chrono::milliseconds) { return ++steps < 3; });
        const Result<SaveReport> saved = run.data->save(run.table);
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.error().kind, ErrorKind::Cancelled);
        EXPECT_EQ(steps, 3);
        // The callback refers to `steps`, which ends with this block while the run lives on, so it
        // has to be taken out here.
        run.data->setLockWait({});
    }

    // A link at the lock's name is named as one.
    fs::remove(FileLock::LockPathFor(m_file));
    // The link points at nothing. Creating a lock file through it would make a file at another
    // path than the lock's.
    fs::create_symlink(m_folder / "nowhere", FileLock::LockPathFor(m_file));
    const Result<SaveReport> linked = run.data->save(run.table);
    ASSERT_FALSE(linked.ok());
    EXPECT_NE(linked.error().message.find("symbolic link"), std::string::npos)
        << linked.error().message;
    fs::remove(FileLock::LockPathFor(m_file));

    // A folder the user may not write: said so, as ReadOnly, by an ordinary user.
    constexpr uid_t OrdinaryUser = 65534;
    ::chmod(m_folder.c_str(), 0555);
    // Root may write in spite of the folder's mode, so the check has to run as another user. A
    // child process does it because giving up root cannot be taken back.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is changed first, since after setuid the process would no longer be allowed to
        // change it.
        if (geteuid() == 0 && (setgid(OrdinaryUser) != 0 || setuid(OrdinaryUser) != 0))
            _exit(10);
        const Result<FileLock> lock = FileLock::TryAcquire(m_file);
        if (lock.ok())
            _exit(11);
        if (lock.error().kind != ErrorKind::ReadOnly)
            _exit(12);
        // Each failure has its own exit code from 10 to 13, which the parent's comparison with 0
        // prints. _exit also skips the fixture's clean-up, which belongs to the parent.
        _exit(lock.error().message.find("read-only") == std::string::npos ? 13 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ::chmod(m_folder.c_str(), 0755);
    // The folder is made writable again before the result is judged, so a failure here does not
    // keep the clean-up from emptying it.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
#endif

} // namespace
} // namespace treasure
