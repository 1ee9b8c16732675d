#pragma once

#include "codec/code_tables.h"
#include "common/edition.h"

#include <filesystem>
#include <vector>

namespace treasure {

// The folders that may hold the code-table files, in the order they are looked at:
// the program's own folder (a build folder keeps its tables beside the programs),
// the data folder of an installation relative to it (an installed tree moved
// elsewhere still finds its tables), then the data folder the build was configured
// to install into. Folders are not checked here; duplicates are left out.
std::vector<std::filesystem::path> CodeTableFolders(const std::filesystem::path &programFolder);

// Loads the edition's tables from the first of `folders` that holds any of the
// edition's files, so that a damaged installation is reported where it lies instead
// of being hidden behind another copy. When none holds any, the report names every
// folder looked at.
LoadedCodeTables LoadCodeTables(Edition edition, const std::vector<std::filesystem::path> &folders);

} // namespace treasure
