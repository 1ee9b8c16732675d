#pragma once

#include "cli/command_line.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <vector>

namespace treasure::cli {

// `picture set N IMAGE`: replaces picture N's pixels with the image, and saves the
// archive as the table is saved. `betweenReadAndWrite` runs after the archive was
// read and before it is written (tests play another program there).
int RunPictureSet(const CommandLine &line, const std::vector<std::filesystem::path> &tableFolders,
                  std::ostream &out, std::ostream &err,
                  const std::function<void()> &betweenReadAndWrite);

// `picture used`: which treasures use each picture.
int RunPictureUsed(const CommandLine &line, const std::vector<std::filesystem::path> &tableFolders,
                   std::ostream &out, std::ostream &err);

} // namespace treasure::cli
