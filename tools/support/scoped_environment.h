#pragma once

#include <optional>
#include <string>
#include <vector>

namespace treasure {

// Sets or removes environment variables for the life of the object and puts back
// what was there before: a test points HOME at a home it built, or takes WINEPREFIX
// away, without leaking that into the next test.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;
    ~ScopedEnvironment();

    // An empty value removes the variable, as a program reading it would see it.
    ScopedEnvironment &set(const std::string &name, const std::string &value);

private:
    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };
    std::vector<Saved> m_saved; // in the order set, put back in reverse
};

} // namespace treasure
