#pragma once

#include "common/result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace treasure {

// The bytes of a file that belongs to another program (Wine, Steam, a launcher) and
// may be anything, as many as it held when it was opened (a file still being written
// is read as it was): an error naming the file when it cannot be opened or read, when
// it is no regular file (a pipe or a device, which would make the reader wait for a
// writer or read forever; refused without waiting), or when it holds more than
// `maxSize` bytes (refused unread).
Result<std::string> ReadBoundedFile(const std::filesystem::path &file, std::uintmax_t maxSize);

// The same reading, a piece at a time: `take` gets each piece in turn (at most 1 MiB,
// cut anywhere), so that a reader that keeps little of a file needs no memory in
// proportion to it, and returns whether it wants more (a reader that has seen enough
// reads no further). Fails as ReadBoundedFile does; the pieces given before a failure
// stand. `fileSize`, when given, gets the file's size once it is known to be a file.
Status ReadBoundedPieces(const std::filesystem::path &file, std::uintmax_t maxSize,
                         const std::function<bool(std::string_view)> &take,
                         std::uintmax_t *fileSize = nullptr);

} // namespace treasure
