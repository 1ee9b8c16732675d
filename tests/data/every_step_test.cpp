// A save failed at each of its steps in turn, and a save whose process ends before
// each of its steps in turn: the file as it was before the save, and every backup
// generation but the oldest, stay at the names the user looks at.
#include "data/edit_data_file.h"
#include "save_fixture.h"
#include "test_steps.h"

#include <algorithm>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace treasure {
namespace {

using namespace treasure::testing;

class EveryStepTest : public SafeSaveTest {
protected:
    // What an earlier run left: `generations` backups, each its own bytes.
    struct Layout {
        const char *name;
        int generations;
    };

    void prepare(const Layout &layout) {
        for (const auto &entry : fs::directory_iterator(m_folder))
            fs::remove_all(entry.path());
        WriteFile(m_file, m_original);
        m_generations.clear();
        for (int g = 0; g < layout.generations; ++g) {
            m_generations.push_back(Bytes(9, static_cast<std::uint8_t>('a' + g)));
            WriteFile(backup(g), m_generations.back());
        }
    }

    // The bytes at the file's name and at every backup name.
    std::vector<Bytes> atNames() const {
        std::vector<Bytes> found;
        for (int g = -1; g <= EditDataFile::OlderBackups; ++g) {
            const fs::path name = g < 0 ? m_file : backup(g);
            if (fs::is_regular_file(name))
                found.push_back(ReadFile(name));
        }
        return found;
    }

    // The file as it was before the save and every generation but the oldest are at
    // one of the names.
    void expectNothingLost() const {
        const std::vector<Bytes> found = atNames();
        const auto has = [&](const Bytes &bytes) {
            return std::find(found.begin(), found.end(), bytes) != found.end();
        };
        EXPECT_TRUE(has(m_original)) << "the file as it was";
        const std::size_t kept = m_generations.size() == EditDataFile::OlderBackups + 1
                                     ? m_generations.size() - 1
                                     : m_generations.size();
        for (std::size_t g = 0; g < kept; ++g)
            EXPECT_TRUE(has(m_generations[g])) << "generation " << g;
    }

    // The file and every generation exactly as they were, and no temporary file left.
    void expectAsBefore() const {
        EXPECT_EQ(ReadFile(m_file), m_original);
        for (int g = 0; g <= EditDataFile::OlderBackups; ++g) {
            if (static_cast<std::size_t>(g) < m_generations.size())
                EXPECT_EQ(ReadFile(backup(g)), m_generations[static_cast<std::size_t>(g)]) << g;
            else
                EXPECT_FALSE(fs::exists(backup(g))) << g;
        }
        EXPECT_TRUE(leftovers().empty());
    }

    // A later run's save succeeds and keeps the file as it was before the failed
    // save among the names.
    void expectTheNextSaveWorks() {
        Run next = Open();
        next.table.records[8].setPicture(88);
        const Result<SaveReport> saved = next.data->save(next.table);
        ASSERT_TRUE(saved.ok()) << saved.error().message;
        const std::vector<Bytes> found = atNames();
        EXPECT_NE(std::find(found.begin(), found.end(), m_original), found.end());
        EXPECT_TRUE(leftovers().empty());
    }

    static constexpr Layout Layouts[] = {{"no backup yet", 0},
                                         {"two generations", 2},
                                         {"every generation", EditDataFile::OlderBackups + 1}};
    std::vector<Bytes> m_generations;
};

TEST_F(EveryStepTest, AFailureAtAnyStepIsTakenBackOrLosesNothing) {
    for (const Layout &layout : Layouts) {
        for (const bool undoFails : {false, true}) {
            // Step after step until a save takes no more steps than the one failed.
            for (int failing = 0;; ++failing) {
                SCOPED_TRACE(std::string(layout.name) + ", step " + std::to_string(failing) +
                             (undoFails ? ", and the undo fails" : ""));
                prepare(layout);
                std::optional<SaveStep::Kind> failed;
                const TestSteps steps = FailingStep(failing, undoFails, failed);
                Run run = Open(steps);
                run.table.records[2].setPicture(22);
                const Result<SaveReport> saved = run.data->save(run.table);
                if (!failed) {
                    ASSERT_TRUE(saved.ok()) << saved.error().message;
                    break; // every step of this layout was failed once
                }
                expectNothingLost();
                if (*failed == SaveStep::Kind::RemoveDropped) {
                    // After the replace: the save is done, and says what it left.
                    ASSERT_TRUE(saved.ok()) << saved.error().message;
                    EXPECT_EQ(saved->warnings.size(), 1u);
                    EXPECT_EQ(ReadFile(backup(0)), m_original);
                } else {
                    ASSERT_FALSE(saved.ok());
                    EXPECT_EQ(saved.error().kind, ErrorKind::Io);
                    EXPECT_NE(saved.error().message.find("injected failure"), std::string::npos)
                        << saved.error().message;
                    EXPECT_EQ(ReadFile(m_file), m_original);
                    if (!undoFails)
                        expectAsBefore();
                }
                expectTheNextSaveWorks();
            }
        }
    }
}

#ifndef _WIN32
TEST_F(EveryStepTest, AProcessEndedBeforeAnyStepLosesNothing) {
    for (const Layout &layout : Layouts) {
        for (int killedAt = 0;; ++killedAt) {
            SCOPED_TRACE(std::string(layout.name) + ", killed before step " +
                         std::to_string(killedAt));
            prepare(layout);
            const TestSteps steps([&](const SaveStep &, int number) -> Status {
                if (number == killedAt)
                    ::kill(::getpid(), SIGKILL);
                return {};
            });
            Run run = Open(steps);
            run.table.records[2].setPicture(22);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0)
                _exit(run.data->save(run.table).ok() ? 0 : 1);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            if (WIFEXITED(status)) {
                EXPECT_EQ(WEXITSTATUS(status), 0);
                break; // the save took fewer steps than this: done for this layout
            }
            ASSERT_TRUE(WIFSIGNALED(status));
            expectNothingLost();
            // What the ended save left behind is adopted or removed by the next one.
            expectTheNextSaveWorks();
        }
    }
}
#endif

} // namespace
} // namespace treasure
