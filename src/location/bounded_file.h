#pragma once

#include "common/result.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace treasure {

// The bytes of a file that belongs to another program (Wine, Steam, a launcher) and
// may be anything: an error naming the file when it cannot be opened or read, or
// when it holds more than `maxSize` bytes. Reads at most one byte beyond the limit,
// so a huge file costs no more than the limit, and one that grows while it is read
// is still caught.
Result<std::string> ReadBoundedFile(const std::filesystem::path &file, std::uintmax_t maxSize);

} // namespace treasure
