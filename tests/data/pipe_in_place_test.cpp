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
    PutPipeAt(m_file);
    TreasureTable table;
    EditDataFile opened(m_file);
    const auto load = WithinSeconds(
        m_file, [&] { return opened.LoadTreasureTable(m_japanese, Edition::Japanese, table); });
    ASSERT_TRUE(load) << "the load waited on the pipe";
    ASSERT_FALSE(load->ok());
    EXPECT_EQ(load->error().kind, ErrorKind::BadData);
    ExpectRefusedAsNoFile(load->error());

    // The file a window has open, replaced by a pipe: its look at the disk, the
    // merge it offers and the save.
    fs::remove(m_file);
    WriteFile(m_file, m_original);
    Run run = Open();
    PutPipeAt(m_file);
    const auto state = WithinSeconds(m_file, [&] { return run.data->diskState(); });
    ASSERT_TRUE(state) << "the look at the disk waited on the pipe";
    ASSERT_FALSE(state->ok());
    ExpectRefusedAsNoFile(state->error());
    const auto merge = WithinSeconds(m_file, [&] { return run.data->mergeWithDisk(run.table); });
    ASSERT_TRUE(merge) << "the merge waited on the pipe";
    EXPECT_FALSE(merge->ok());
    const auto saved = WithinSeconds(m_file, [&] { return run.data->save(run.table); });
    ASSERT_TRUE(saved) << "the save waited on the pipe";
    ASSERT_FALSE(saved->ok());
    EXPECT_EQ(saved->error().kind, ErrorKind::BadData);
    EXPECT_FALSE(fs::exists(backup(0)));
}

TEST_F(SafeSaveTest, APipePutInPlaceWhileASaveWaitsForTheLockIsRefusedAndTheLockLetGo) {
    Run run = Open();
    run.table.records[1].setPicture(11);
    std::optional<Result<FileLock>> other = FileLock::TryAcquire(m_file);
    ASSERT_TRUE(other->ok());
    run.data->setLockPatience(10s);
    std::thread otherProgram([&] {
        std::this_thread::sleep_for(200ms);
        PutPipeAt(m_file);
        other.reset(); // lets the waiting save in
    });
    const auto saved = WithinSeconds(m_file, [&] { return run.data->save(run.table); });
    otherProgram.join();
    ASSERT_TRUE(saved) << "the save waited on the pipe, holding the lock";
    ASSERT_FALSE(saved->ok());
    ExpectRefusedAsNoFile(saved->error());
    // Every later save can have the lock.
    EXPECT_TRUE(FileLock::TryAcquire(m_file).ok());
    EXPECT_FALSE(fs::exists(backup(0)));
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(SafeSaveTest, APipeAtTheLocksNameIsRefusedWithoutWaiting) {
    Run run = Open();
    const fs::path lock = FileLock::LockPathFor(m_file);
    PutPipeAt(lock);
    const auto saved = WithinSeconds(lock, [&] { return run.data->save(run.table); });
    ASSERT_TRUE(saved) << "the lock waited on the pipe";
    ASSERT_FALSE(saved->ok());
    EXPECT_EQ(saved->error().kind, ErrorKind::Io);
    EXPECT_NE(saved->error().message.find("not a file"), std::string::npos)
        << saved->error().message;
    EXPECT_EQ(ReadFile(m_file), m_original);
}

TEST_F(SafeSaveTest, OnlyAPlainFileOpensForReading) {
    const fs::path pipe = m_folder / "pipe";
    PutPipeAt(pipe);
    fs::create_directory(m_folder / "folder");
    struct Case {
        const char *name;
        fs::path path;
        ErrorKind kind;
        const char *reason;
    };
    const Case cases[] = {
        {"a pipe", pipe, ErrorKind::BadData, "a pipe or a device, not a file"},
        {"a device", "/dev/null", ErrorKind::BadData, "a pipe or a device, not a file"},
        {"a folder", m_folder / "folder", ErrorKind::BadData, "a folder, not a file"},
        {"nothing", m_folder / "none", ErrorKind::NotFound, "No such file"},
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
    const Result<std::vector<std::uint8_t>> plain = ReadFilePrefix(m_file, 4);
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(*plain, Bytes(m_original.begin(), m_original.begin() + 4));
}

} // namespace
} // namespace treasure
