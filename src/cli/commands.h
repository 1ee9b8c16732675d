#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace treasure::cli {

// Runs one command line (the words after the program's name) and returns its exit
// code. Results go to `out`, problems to `err`; the code tables are read from the
// first of `tableFolders` that holds them (CodeTableFolders). `betweenReadAndWrite`
// runs after an import has read the edit-data file, or `picture set` the archive, and
// before it writes it: where a test plays another program changing the file.
int RunCli(const std::vector<std::string> &words, std::ostream &out, std::ostream &err,
           const std::vector<std::filesystem::path> &tableFolders,
           const std::function<void()> &betweenReadAndWrite = {});

} // namespace treasure::cli
