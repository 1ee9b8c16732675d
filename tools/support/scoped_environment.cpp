/*
 * Changes the process environment through a stack of saved values: set() records the old value
 * before assigning, and the destructor unwinds the records.
 */
#include "support/scoped_environment.h"

#include <cstdlib>

namespace treasure {

namespace {

void Assign(const std::string &name, const std::optional<std::string> &value) {
#ifdef _WIN32
    _putenv_s(name.c_str(), value ? value->c_str() : "");
#else
    value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
#endif
}

} // namespace

ScopedEnvironment::~ScopedEnvironment() {
    // Setting A from "x" to "1" and then "2" saves "x" and "1"; going backwards ends on "x".
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
        Assign(it->name, it->value);
    }
}

ScopedEnvironment &ScopedEnvironment::set(const std::string &name, const std::string &value) {
    Saved saved{name, std::nullopt};
    if (const char *old = std::getenv(name.c_str())) {
        // Copied now, because the coming change may invalidate getenv's pointer.
        saved.value = old;
    }
    m_saved.push_back(std::move(saved));
    Assign(name, value.empty() ? std::nullopt : std::optional<std::string>(value));
    return *this;
}

} // namespace treasure
