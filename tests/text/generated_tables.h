#pragma once

// The code tables the build generates, loaded once for the tests of the text module:
// what the editors show and store depends on the tables the programs ship with.

#include "codec/code_tables.h"
#include "common/edition.h"

#include <memory>

namespace treasure::testing {

inline CodeTables &GeneratedTables(Edition edition) {
    static const auto load = [](Edition which) {
        auto tables = std::make_unique<CodeTables>();
        if (which == Edition::Japanese)
            LoadJapaneseTables(*tables, TREASURE_TABLE_FOLDER);
        else
            LoadChineseTables(*tables, TREASURE_TABLE_FOLDER);
        return tables;
    };
    static const std::unique_ptr<CodeTables> japanese = load(Edition::Japanese);
    static const std::unique_ptr<CodeTables> chinese = load(Edition::Chinese);
    return edition == Edition::Japanese ? *japanese : *chinese;
}

} // namespace treasure::testing
