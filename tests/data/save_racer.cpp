// save_racer FILE INDEX PICTURE DELAY_MS: loads the edit-data file, stores PICTURE
// into record INDEX, and saves, pausing DELAY_MS between the complete new file and
// the rename that puts it in place. Exit 0 when the save says it succeeded, 1 when
// it refused, 2 on a usage error. Run in pairs by the racing-saves test.
#include "data/edit_data_file.h"
#include "data_fixture.h"
#include "test_steps.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char **argv) {
    using namespace treasure;
    if (argc != 5)
        return 2;
    const int index = std::atoi(argv[2]);
    const int picture = std::atoi(argv[3]);
    const std::chrono::milliseconds delay(std::atoi(argv[4]));
    if (index < 0 || index >= TreasureSlots)
        return 2;

    CodeTables tables = treasure::testing::JapaneseTables();
    const treasure::testing::TestSteps steps([delay](const SaveStep &step, int) -> Status {
        if (step.kind == SaveStep::Kind::Replace)
            std::this_thread::sleep_for(delay);
        return {};
    });
    EditDataFile file(argv[1], steps);
    TreasureTable table;
    if (const Status err = file.LoadTreasureTable(tables, Edition::Japanese, table); !err.ok()) {
        std::fprintf(stderr, "%s\n", err.error().message.c_str());
        return 1;
    }
    table.records[static_cast<std::size_t>(index)].setPicture(picture);
    if (const Status err = file.SaveTreasureTable(table); !err.ok()) {
        std::fprintf(stderr, "%s\n", err.error().message.c_str());
        return 1;
    }
    return 0;
}
