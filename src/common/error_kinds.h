#pragma once

#include "common/result.h"

#include <system_error>

namespace treasure {

// The kind of a failure the system reported, so that every place that passes a
// system error on gives it the same kind.
inline ErrorKind KindOf(const std::error_code &ec) {
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
        ec == std::errc::read_only_file_system)
        return ErrorKind::ReadOnly;
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory)
        return ErrorKind::NotFound;
    return ErrorKind::Io;
}

inline ErrorKind KindOfErrno(int err) {
    return KindOf(std::error_code(err, std::generic_category()));
}

} // namespace treasure
