// Saves among other saves and other programs: racing processes, a file changed
// behind the editor's back, backup generations, leftovers of interrupted saves, and
// files the system would not let the user write.
#include "data/atomic_file_writer.h"
#include "data/edit_data_file.h"
#include "data/file_lock.h"
#include "data_fixture.h"
#include "save_fixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#ifdef _WIN32
#include <thread>
#include <windows.h>
#else
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
extern char **environ;
#endif

namespace treasure {
namespace {

using namespace treasure::testing;
namespace fs = std::filesystem;

#ifndef _WIN32
pid_t StartRacer(const fs::path &file, int index, int picture, int delayMs) {
    std::vector<std::string> words = {SAVE_RACER_PROGRAM, file.string(), std::to_string(index),
                                      std::to_string(picture), std::to_string(delayMs)};
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ), 0);
    return pid;
}

int ExitCode(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST_F(SafeSaveTest, RacingSavesNeverLoseAnEditTheyReportedSaved) {
    // Two processes load the file and save an edit of their own record at the same
    // time. Whatever the order, the file stays whole, and every save that reports
    // success has its edit in the file: a save that loaded before the other's rename
    // must be refused, not replace it. The pause between the complete new file and
    // the rename stands for a slow disk.
    struct Race {
        int pauseMs;
        int rounds;
    };
    for (const Race race : {Race{300, 3}, Race{0, 30}}) {
        for (int round = 0; round < race.rounds; ++round) {
            SCOPED_TRACE("pause " + std::to_string(race.pauseMs) + " ms, round " +
                         std::to_string(round));
            WriteFile(m_file, m_original);
            const int pictures[2] = {1000 + round, 2000 + round};
            const pid_t first = StartRacer(m_file, 1, pictures[0], race.pauseMs);
            const pid_t second = StartRacer(m_file, 2, pictures[1], race.pauseMs);
            const int codes[2] = {ExitCode(first), ExitCode(second)};

            Bytes expected = m_original;
            for (int racer = 0; racer < 2; ++racer) {
                ASSERT_TRUE(codes[racer] == 0 || codes[racer] == 1) << codes[racer];
                if (codes[racer] == 0)
                    expected = WithPicture(expected, racer + 1, pictures[racer]);
            }
            EXPECT_TRUE(codes[0] == 0 || codes[1] == 0);
            EXPECT_EQ(ReadFile(m_file), expected);
            EXPECT_TRUE(leftovers().empty());
        }
    }
}
#endif

TEST_F(SafeSaveTest, FileChangedSinceTheLoadIsNotOverwrittenUnlessAsked) {
    struct Change {
        const char *name;
        std::function<void()> make;
        bool refused;
    };
    const Change changes[] = {
        {"another run saved",
         [&] {
             Run other = Open();
             other.table.records[3].setPicture(77);
             ASSERT_TRUE(other.data->SaveTreasureTable(other.table).ok());
         },
         true},
        {"one byte of a name",
         [&] {
             Bytes bytes = m_original;
             bytes[RecordsOffset + TreasureRecord::NameOffset] ^= 1;
             WriteFile(m_file, bytes);
         },
         true},
        {"cut short",
         [&] { WriteFile(m_file, Bytes(m_original.begin(), m_original.begin() + 5000)); }, true},
        // Nothing of another program's would be lost: the save puts the file back.
        {"removed", [&] { fs::remove(m_file); }, false},
        // The game's own bytes after the table: the save copies them as they are.
        {"tail only",
         [&] {
             Bytes bytes(TableBytes + 100, 0x42);
             std::copy_n(m_original.begin(), TableBytes, bytes.begin());
             WriteFile(m_file, bytes);
         },
         false},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.name);
        WriteFile(m_file, m_original);
        for (int generation = 0; generation <= 1; ++generation)
            fs::remove(backup(generation));

        Run run = Open();
        run.table.records[4].setPicture(44);
        change.make();
        const Bytes changed = fs::exists(m_file) ? ReadFile(m_file) : Bytes{};
        const Bytes backupBefore = fs::exists(backup(0)) ? ReadFile(backup(0)) : Bytes{};
        ASSERT_EQ(*run.data->diskState(), change.refused       ? DiskState::Changed
                                          : fs::exists(m_file) ? DiskState::AsKnown
                                                               : DiskState::Missing);

        const Status saved = run.data->SaveTreasureTable(run.table);
        if (!change.refused) {
            EXPECT_TRUE(saved.ok()) << saved.error().message;
            continue;
        }
        ASSERT_FALSE(saved.ok());
        EXPECT_NE(saved.error().message.find("changed on the disk"), std::string::npos)
            << saved.error().message;
        EXPECT_EQ(saved.error().kind, ErrorKind::ChangedOnDisk);
        EXPECT_EQ(fs::exists(m_file) ? ReadFile(m_file) : Bytes{}, changed);
        // Nothing of the refused save is left: no backup moved or written, no file.
        EXPECT_EQ(fs::exists(backup(0)) ? ReadFile(backup(0)) : Bytes{}, backupBefore);
        EXPECT_FALSE(fs::exists(backup(1)));
        EXPECT_TRUE(leftovers().empty());

        // The user's choice to overwrite; then the saved file is the known one.
        const Result<SaveReport> overwritten =
            run.data->save(run.table, IfChangedOnDisk::Overwrite);
        ASSERT_TRUE(overwritten.ok()) << overwritten.error().message;
        EXPECT_EQ(ReadFile(m_file).at(RecordsOffset + 4 * TreasureRecord::Size +
                                      TreasureRecord::PictureOffset),
                  44);
        // The other program's version is not lost: it is the newest backup.
        EXPECT_EQ(ReadFile(backup(0)), changed);
        EXPECT_EQ(*run.data->diskState(), DiskState::AsKnown);
        EXPECT_TRUE(run.data->SaveTreasureTable(run.table).ok());
    }
}

TEST_F(SafeSaveTest, BackupsMoveOnAGenerationPerRunAndTheOldestIsDropped) {
    std::vector<Bytes> foundByRun; // the file as each run found it
    for (int run = 0; run < 12; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        foundByRun.push_back(ReadFile(m_file));
        Run editor = Open();
        editor.table.records[0].setPicture(run);
        ASSERT_TRUE(editor.data->SaveTreasureTable(editor.table).ok());
        // A second save of the same run keeps the backups as they are.
        editor.table.records[1].setPicture(run);
        ASSERT_TRUE(editor.data->SaveTreasureTable(editor.table).ok());

        for (int generation = 0; generation <= EditDataFile::OlderBackups; ++generation) {
            ASSERT_EQ(editor.data->backupPath(generation), backup(generation));
            if (generation > run) {
                EXPECT_FALSE(fs::exists(backup(generation))) << generation;
                continue;
            }
            EXPECT_EQ(ReadFile(backup(generation)),
                      foundByRun[static_cast<std::size_t>(run - generation)])
                << generation;
        }
        EXPECT_FALSE(fs::exists(backup(EditDataFile::OlderBackups + 1)));
    }
}

TEST_F(SafeSaveTest, LeftoversOfInterruptedSavesNeitherBlockTheSaveNorSurviveIt) {
    const auto named = [&](const std::string &suffix) {
        fs::path path = m_file;
        path += suffix;
        return path;
    };
    // Folders of our names are not ours to remove, and must not stand in the way.
    fs::create_directory(named(".tmp"));
    fs::create_directory(named(".abcdefgh.tmp"));
    // Files that interrupted saves left, this version's and an earlier one's.
    for (const char *stale : {".0123abcd.tmp", ".bak.zz00zz00.tmp", ".bak.tmp"})
        WriteFile(named(stale), Bytes(10, 'x'));
    const fs::path victim = m_folder / "victim";
    WriteFile(victim, Bytes{'v'});
#ifndef _WIN32
    // Windows lets only administrators make symbolic links, and Wine none at all.
    fs::create_symlink(victim, named(".9999aaaa.tmp"));
#endif
    // Not of our naming: someone else's.
    WriteFile(named(".notes.tmp"), Bytes{'n'});

    Run run = Open();
    run.table.records[0].setPicture(5);
    const Status saved = run.data->SaveTreasureTable(run.table);
    ASSERT_TRUE(saved.ok()) << saved.error().message;
    EXPECT_EQ(ReadFile(m_file), WithPicture(m_original, 0, 5));
    EXPECT_EQ(ReadFile(backup(0)), m_original);

    EXPECT_TRUE(fs::is_directory(named(".tmp")));
    EXPECT_TRUE(fs::is_directory(named(".abcdefgh.tmp")));
    for (const char *stale : {".0123abcd.tmp", ".bak.zz00zz00.tmp", ".bak.tmp", ".9999aaaa.tmp"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(named(stale)))) << stale;
    EXPECT_EQ(ReadFile(victim), Bytes{'v'});
    EXPECT_EQ(ReadFile(named(".notes.tmp")), Bytes{'n'});
}

#ifdef _WIN32
// Windows will not replace a file that another program has open (the game, a virus
// scanner, cloud sync). A brief hold is waited out; one that lasts is reported as
// the file being held, and the file, its backups and its folder stay as they were.
TEST_F(SafeSaveTest, FileOpenInAnotherProgramIsWaitedForBrieflyThenReportedAsHeld) {
    struct Case {
        const char *name;
        int holdMs;
        bool saved;
    };
    for (const Case &c : {Case{"held throughout", -1, false}, Case{"let go soon", 200, true}}) {
        SCOPED_TRACE(c.name);
        WriteFile(m_file, m_original);
        fs::remove(backup(0));
        Run run = Open();
        run.table.records[0].setPicture(7);

        HANDLE held = CreateFileW(m_file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        std::thread letGo;
        if (c.holdMs >= 0)
            letGo = std::thread([&] {
                Sleep(static_cast<DWORD>(c.holdMs));
                CloseHandle(held);
            });
        const Status saved = run.data->SaveTreasureTable(run.table);
        if (letGo.joinable())
            letGo.join();
        else
            CloseHandle(held);

        EXPECT_TRUE(leftovers().empty());
        if (c.saved) {
            ASSERT_TRUE(saved.ok()) << saved.error().message;
            EXPECT_EQ(ReadFile(m_file), WithPicture(m_original, 0, 7));
            EXPECT_EQ(ReadFile(backup(0)), m_original);
            continue;
        }
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.error().kind, ErrorKind::Locked);
        EXPECT_NE(saved.error().message.find("another program has the file open"),
                  std::string::npos)
            << saved.error().message;
        EXPECT_EQ(ReadFile(m_file), m_original);
        EXPECT_FALSE(fs::exists(backup(0)));
        // Once the other program has let go, the same edits save.
        ASSERT_TRUE(run.data->SaveTreasureTable(run.table).ok());
        EXPECT_EQ(ReadFile(m_file), WithPicture(m_original, 0, 7));
    }
}
#endif

TEST_F(SafeSaveTest, SaveWaitsForAnotherSaversLockAndLeavesItsFilesAlone) {
    Run run = Open();
    run.table.records[0].setPicture(9);
    fs::path inUse = m_file;
    inUse += ".0123abcd.tmp";
    WriteFile(inUse, Bytes(3, 'x'));
    {
        Result<FileLock> other = FileLock::Acquire(m_file, std::chrono::milliseconds(0));
        ASSERT_TRUE(other.ok()) << other.error().message;
        run.data->setLockPatience(std::chrono::milliseconds(100));
        const Status saved = run.data->SaveTreasureTable(run.table);
        ASSERT_FALSE(saved.ok());
        EXPECT_NE(saved.error().message.find("another program is saving"), std::string::npos)
            << saved.error().message;
        EXPECT_EQ(ReadFile(m_file), m_original);
        EXPECT_EQ(ReadFile(inUse), Bytes(3, 'x'));
        EXPECT_FALSE(fs::exists(backup(0)));
    }
    ASSERT_TRUE(run.data->SaveTreasureTable(run.table).ok());
    EXPECT_EQ(ReadFile(m_file), WithPicture(m_original, 0, 9));
    EXPECT_TRUE(fs::exists(FileLock::LockPathFor(m_file))); // kept for the next save
}

#ifndef _WIN32
TEST_F(SafeSaveTest, NoBackupIsWrittenBeforeTheNewFileIsComplete) {
    Run run = Open();
    // The write fails after the backup of the 25 000-byte file would have been
    // written, if it came first.
    const Status saved = OnAFullDisk([&] { return run.data->SaveTreasureTable(run.table); });

    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(ReadFile(m_file), m_original);
    EXPECT_FALSE(fs::exists(backup(0)));
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(SafeSaveTest, FileTheUserMayNotWriteIsRefusedInAFolderTheUserOwns) {
    // The owner may not write the file, though others may: the permission bits
    // alone look writable, and the folder would let a rename replace the file. The
    // check runs as an ordinary user, in a process of its own.
    constexpr uid_t OrdinaryUser = 65534;
    if (geteuid() == 0) {
        ASSERT_EQ(::chown(m_folder.c_str(), OrdinaryUser, OrdinaryUser), 0);
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(OrdinaryUser) != 0 || setuid(OrdinaryUser) != 0))
            _exit(10);
        const fs::path own = m_folder / "own" / "KDATA000.12T";
        std::error_code ec;
        fs::create_directory(own.parent_path(), ec);
        WriteFile(own, m_original);
        fs::permissions(own,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::group_write |
                            fs::perms::others_read | fs::perms::others_write,
                        ec);
        CodeTables tables = JapaneseTables();
        EditDataFile data(own);
        TreasureTable table;
        if (!data.LoadTreasureTable(tables, Edition::Japanese, table).ok())
            _exit(11);
        const Status saved = data.SaveTreasureTable(table);
        if (saved.ok())
            _exit(12); // replaced
        if (saved.error().message.find("may not be written") == std::string::npos)
            _exit(13);
        if (ReadFile(own) != m_original || fs::exists(fs::path(own) += ".bak"))
            _exit(14);
        _exit(0);
    }
    EXPECT_EQ(ExitCode(child), 0) << "10 cannot become an ordinary user, 11 load failed, 12 "
                                     "saved over the file, 13 other message, 14 file touched";
}
#endif

} // namespace
} // namespace treasure
