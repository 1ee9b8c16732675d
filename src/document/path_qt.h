#pragma once

#include <QString>
#include <filesystem>

namespace treasure {

// Paths cross between Qt and the core here, and only here. A path is kept as the
// system gives it: on Linux a file name is bytes that need not be UTF-8, and a trip
// through UTF-16 would turn such a byte into U+FFFD and name another file (or
// throw). The text shown has the replacement characters; the path opened does not.
QString PathToQString(const std::filesystem::path &path);
std::filesystem::path PathFromQString(const QString &text);

} // namespace treasure
