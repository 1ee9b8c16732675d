#pragma once

#include "common/result.h"
#include "data/edit_data_file.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace treasure::cli {

// Writes one output of the tool (an export, a picture) so that nothing planted at its
// name can redirect it: the bytes go to a new temporary file beside `path`, created
// exclusively, and that file is renamed over `path`. A symbolic or hard link found
// there is replaced, never written through, so whatever it points at stays as it
// was. An existing file keeps its permissions. The error names the output and the
// reason; the output is then as it was.
Status WriteOutputFile(const std::filesystem::path &path, std::span<const std::uint8_t> bytes);

// What `output` would overwrite of the edit-data file's own: "the edit-data file",
// one of its backups, its lock or a temporary file of a save; nothing for another
// name. Named by its path (even before such a file exists, since a later save or
// rotation would take it for its own) and by identity (another name for the file).
std::optional<std::string> EditDataFileRole(const std::filesystem::path &output,
                                            const EditDataFile &file);

} // namespace treasure::cli
