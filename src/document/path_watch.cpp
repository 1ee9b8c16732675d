/*
 * Forwards each watch request to the platform object that MakeSystem builds at construction.
 */
#include "document/path_watch.h"

namespace treasure {

PathWatch::PathWatch(QObject *parent) : QObject(parent), m_system(MakeSystem(*this)) {}

PathWatch::~PathWatch() = default;

void PathWatch::watch(const QString &folder, const QString &file) {
    m_system->watch(folder, file);
}

} // namespace treasure
