// Several programs importing into the same file at once, each into treasures of its
// own: every import is saved, the others' changes are merged, none is lost; and
// another program that puts a pipe in the file's place.
#include "cli/command_line.h"
#include "cli/csv.h"
#include "cli_fixture.h"
#include "data/file_lock.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace treasure::cli::testing {
namespace {

constexpr int FirstOwnRecord = 10;

// The picture a writer's import `j` sets: within the test archive's range, never the
// sample's own 3, and never the value of the import before it.
int PictureOf(int j) {
    return 4 + j % 30;
}

class ConcurrentImport : public CliTest {
protected:
    // TREASURE_CONCURRENCY="WRITERSxIMPORTS" for a longer run than the default.
    static std::pair<int, int> Size() {
        int writers = 4, imports = 8;
        if (const char *given = std::getenv("TREASURE_CONCURRENCY"))
            if (std::sscanf(given, "%dx%d", &writers, &imports) != 2)
                writers = 4, imports = 8;
        return {writers, imports};
    }

    // The export's header and the row of `index`, with its picture set.
    std::string rowWithPicture(const std::vector<CsvRecord> &exported, int index, int picture) {
        const std::vector<std::string> &header = exported.front().fields;
        const auto column = static_cast<std::size_t>(
            std::find(header.begin(), header.end(), "picture") - header.begin());
        std::string csv = CsvLine(header);
        for (const CsvRecord &record : exported)
            if (record.fields.front() == std::to_string(index)) {
                std::vector<std::string> fields = record.fields;
                fields.at(column) = std::to_string(picture);
                csv += CsvLine(fields);
            }
        return csv;
    }
};

TEST_P(ConcurrentImport, ImportsOfDifferentTreasuresAllSaveAndNoneIsLost) {
    // Plain variables, not a structured binding: the lambda below captures them.
    const int writers = Size().first, imports = Size().second;
    // A used treasure of its own for each writer.
    WriteBytes(m_dataFile, savedByEditor([&](TreasureTable &table, const CodeTables &) {
                   for (int w = 0; w < writers; ++w) {
                       const auto at = static_cast<std::size_t>(FirstOwnRecord + w);
                       table.records[at] = table.records[0];
                       table.listed.set(at);
                   }
               }));
    ASSERT_EQ(runOnFile("export", {"--format", "csv"}), 0) << err;
    const Result<std::vector<CsvRecord>> exported = ParseCsv(out);
    ASSERT_TRUE(exported.ok());

    std::string script;
    for (int w = 0; w < writers; ++w) {
        script += "(for j in $(seq 1 " + std::to_string(imports) + "); do '" +
                  std::string(TREASURE_CLI_PROGRAM) + "' import --edition " + editionWord() + " '" +
                  m_dataFile.string() + "' \"" + (m_folder / ("w" + std::to_string(w))).string() +
                  "-$j.csv\" >>'" + (m_folder / "out").string() + std::to_string(w) + "' 2>>'" +
                  (m_folder / "err").string() + std::to_string(w) + "'; echo $? >>'" +
                  (m_folder / "codes").string() + std::to_string(w) + "'; done) &\n";
        for (int j = 1; j <= imports; ++j)
            WriteBytes(m_folder / ("w" + std::to_string(w) + "-" + std::to_string(j) + ".csv"),
                       rowWithPicture(*exported, FirstOwnRecord + w, PictureOf(j)));
    }
    script += "wait\n";
    WriteBytes(m_folder / "run.sh", script);
    const int status = std::system(("sh '" + (m_folder / "run.sh").string() + "'").c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    int saved = 0, merged = 0, refused = 0;
    for (int w = 0; w < writers; ++w) {
        std::istringstream codes(ReadBytes(m_folder / ("codes" + std::to_string(w))));
        for (int code; codes >> code;)
            refused += code != 0;
        std::istringstream lines(ReadBytes(m_folder / ("out" + std::to_string(w))));
        for (std::string line; std::getline(lines, line);) {
            saved += line.rfind("saved ", 0) == 0;
            merged += line.find("merged with another program's changes") != std::string::npos;
        }
        EXPECT_EQ(ReadBytes(m_folder / ("err" + std::to_string(w))), "");
    }
    // Every writer's last import is in the file: nothing reported saved was lost.
    TreasureTable table;
    const std::string bytes = ReadBytes(m_dataFile);
    int lost = 0;
    for (int w = 0; w < writers; ++w) {
        const std::size_t at = HeaderSize +
                               static_cast<std::size_t>(FirstOwnRecord + w) * TreasureRecord::Size +
                               TreasureRecord::PictureOffset;
        const auto picture = static_cast<std::uint8_t>(bytes.at(at)) |
                             static_cast<std::uint8_t>(bytes.at(at + 1)) << 8;
        lost += picture != PictureOf(imports);
    }
    std::cout << writers << " writers x " << imports << " imports: " << saved << " saved, "
              << merged << " merged, " << refused << " refused, " << lost << " lost\n";
    EXPECT_EQ(saved, writers * imports);
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(lost, 0);
    EXPECT_TRUE(SameBytes(bytes.substr(TableBytes), m_original.substr(TableBytes)));
}

// Another program puts a pipe in the file's place while the import waits for its
// lock: the import refuses it at once, lets go of the lock and writes nothing.
TEST_P(ConcurrentImport, APipePutInPlaceWhileTheImportWaitsForTheLockIsRefusedAtOnce) {
    WriteBytes(m_folder / "in.csv", "index,picture\r\n0,5\r\n");
    std::optional<Result<FileLock>> other;
    std::thread otherProgram;
    betweenReadAndWrite = [&] {
        other = FileLock::TryAcquire(m_dataFile);
        ASSERT_TRUE(other->ok());
        otherProgram = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            fs::remove(m_dataFile);
            ASSERT_EQ(::mkfifo(m_dataFile.c_str(), 0600), 0);
            other.reset();
        });
    };
    // Should the import wait on the pipe after all, a writer lets it go on.
    std::atomic<bool> done = false;
    bool blocked = false;
    std::thread watchdog([&] {
        for (int i = 0; i < 200 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (done)
            return;
        blocked = true;
        const int writer = ::open(m_dataFile.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    });
    const int code = runOnFile("import", {(m_folder / "in.csv").string()});
    done = true;
    watchdog.join();
    otherProgram.join();
    EXPECT_FALSE(blocked) << "the import waited on the pipe, holding the lock";
    EXPECT_EQ(code, ExitBadData) << err;
    EXPECT_NE(err.find("a pipe or a device, not a file"), std::string::npos) << err;
    EXPECT_TRUE(FileLock::TryAcquire(m_dataFile).ok());
    EXPECT_FALSE(fs::exists(m_folder / "KDATA000.12T.bak"));
}

INSTANTIATE_TEST_SUITE_P(Editions, ConcurrentImport,
                         ::testing::Values(Edition::Japanese, Edition::Chinese), EditionName);

} // namespace
} // namespace treasure::cli::testing
