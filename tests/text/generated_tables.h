#pragma once

// The code tables the build generates, loaded once for the tests of the text module:
// what the editors show and store depends on the tables the programs ship with.

#include "codec/code_tables.h"
#include "common/edition.h"

#include <memory>

namespace treasure::testing {

inline const CodeTables &GeneratedTables(Edition edition) {
    static const std::shared_ptr<const CodeTables> japanese =
        LoadCodeTables(Edition::Japanese, TREASURE_TABLE_FOLDER).tables;
    static const std::shared_ptr<const CodeTables> chinese =
        LoadCodeTables(Edition::Chinese, TREASURE_TABLE_FOLDER).tables;
    return edition == Edition::Japanese ? *japanese : *chinese;
}

} // namespace treasure::testing
