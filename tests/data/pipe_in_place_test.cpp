// A pipe put at the name of the edit-data file or of its lock, at every point where
// the file is opened: each open refuses it at once, and nothing waits for a writer
// that never comes.
#include "data/edit_data_file.h"
#include "data/file_lock.h"
#include "data/regular_file.h"
#include "save_fixture.h"

#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace treasure {
namespace {

using namespace treasure::testing;
using namespace std::chrono_literals;

// Runs `action` and gives back its result, or nothing when it was still waiting after
// a few seconds: then the pipe is opened for writing once, which lets a reader
// blocked on it go on.
template <typename Action>
auto WithinSeconds(const fs::path &pipe, Action action) -> std::optional<decltype(action())> {
    auto running = std::async(std::launch::async, action);
    if (running.wait_for(5s) == std::future_status::ready)
        return running.get();
    const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0)
        ::close(writer);
    running.wait();
    return std::nullopt;
}

void PutPipeAt(const fs::path &path) {
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}

void ExpectRefusedAsNoFile(const Error &error) {
    EXPECT_NE(error.message.find("a pipe or a device, not a file"), std::string::npos)
        << error.message;
}

TEST_F(SafeSaveTest, APipeAtTheFilesNameIsRefusedWithoutWaitingWhereverItIsOpened) {
    PutPipeAt(file);
    TreasureTable table;
    EditDataFile opened(file);
    const auto load = WithinSeconds(
        file, [&] { return opened.LoadTreasureTable(japanese, Edition::Japanese, table); });
    ASSERT_TRUE(load) << "the load waited on the pipe";
    ASSERT_FALSE(load->ok());
    EXPECT_EQ(load->error().kind, ErrorKind::BadData);
    ExpectRefusedAsNoFile(load->error());

    // The file a window has open, replaced by a pipe: its look at the disk, the
    // merge it offers and the save.
    fs::remove(file);
    WriteFile(file, original);
    Run run = Open();
    PutPipeAt(file);
    const auto state = WithinSeconds(file, [&] { return run.data->diskState(); });
    ASSERT_TRUE(state) << "the look at the disk waited on the pipe";
    ASSERT_FALSE(state->ok());
    ExpectRefusedAsNoFile(state->error());
    const auto merge = WithinSeconds(file, [&] { return run.data->mergeWithDisk(run.table); });
    ASSERT_TRUE(merge) << "the merge waited on the pipe";
    EXPECT_FALSE(merge->ok());
    const auto saved = WithinSeconds(file, [&] { return run.data->save(run.table); });
    ASSERT_TRUE(saved) << "the save waited on the pipe";
    ASSERT_FALSE(saved->ok());
    EXPECT_EQ(saved->error().kind, ErrorKind::BadData);
    EXPECT_FALSE(fs::exists(Backup(0)));
}

TEST_F(SafeSaveTest, APipePutInPlaceWhileASaveWaitsForTheLockIsRefusedAndTheLockLetGo) {
    Run run = Open();
    run.table.records[1].setPicture(11);
    std::optional<Result<FileLock>> other = FileLock::TryAcquire(file);
    ASSERT_TRUE(other->ok());
    run.data->setLockPatience(10s);
    std::thread otherProgram([&] {
        std::this_thread::sleep_for(200ms);
        PutPipeAt(file);
        other.reset(); // lets the waiting save in
    });
    const auto saved = WithinSeconds(file, [&] { return run.data->save(run.table); });
    otherProgram.join();
    ASSERT_TRUE(saved) << "the save waited on the pipe, holding the lock";
    ASSERT_FALSE(saved->ok());
    ExpectRefusedAsNoFile(saved->error());
    // Every later save can have the lock.
    EXPECT_TRUE(FileLock::TryAcquire(file).ok());
    EXPECT_FALSE(fs::exists(Backup(0)));
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(SafeSaveTest, APipeAtTheLocksNameIsRefusedWithoutWaiting) {
    Run run = Open();
    const fs::path lock = FileLock::LockPathFor(file);
    PutPipeAt(lock);
    const auto saved = WithinSeconds(lock, [&] { return run.data->save(run.table); });
    ASSERT_TRUE(saved) << "the lock waited on the pipe";
    ASSERT_FALSE(saved->ok());
    EXPECT_EQ(saved->error().kind, ErrorKind::Io);
    EXPECT_NE(saved->error().message.find("not a file"), std::string::npos)
        << saved->error().message;
    EXPECT_EQ(ReadFile(file), original);
}

TEST_F(SafeSaveTest, OnlyAPlainFileOpensForReading) {
    const fs::path pipe = folder / "pipe";
    PutPipeAt(pipe);
    fs::create_directory(folder / "folder");
    struct Case {
        const char *name;
        fs::path path;
        ErrorKind kind;
        const char *reason;
    };
    const Case cases[] = {
        {"a pipe", pipe, ErrorKind::BadData, "a pipe or a device, not a file"},
        {"a device", "/dev/null", ErrorKind::BadData, "a pipe or a device, not a file"},
        {"a folder", folder / "folder", ErrorKind::BadData, "a folder, not a file"},
        {"nothing", folder / "none", ErrorKind::NotFound, "No such file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = WithinSeconds(pipe, [&] { return ReadFilePrefix(c.path, 100); });
        ASSERT_TRUE(read);
        ASSERT_FALSE(read->ok());
        EXPECT_EQ(read->error().kind, c.kind);
        EXPECT_EQ(read->error().path, c.path);
        EXPECT_NE(read->error().reason.find(c.reason), std::string::npos) << read->error().reason;
    }
    const Result<std::vector<std::uint8_t>> plain = ReadFilePrefix(file, 4);
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(*plain, Bytes(original.begin(), original.begin() + 4));
}

} // namespace
} // namespace treasure
