/*
 * On Windows a path passes as a wide string with no change of encoding; elsewhere decodeName and
 * encodeName translate between native bytes and QString.
 */
#include "document/path_qt.h"

#include <QFile>

namespace treasure {

QString PathToQString(const std::filesystem::path &path) {
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

std::filesystem::path PathFromQString(const QString &text) {
#ifdef _WIN32
    return std::filesystem::path(text.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(text).toStdString());
#endif
}

} // namespace treasure
