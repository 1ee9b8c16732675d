#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace treasure {

// A failure the caller can show to the user: what went wrong, naming the file and
// the system's reason where there is one. The core never shows anything itself.
struct Error {
    std::string message;
};

// No value, or the error that stopped the operation:
//   if (auto err = save(...)) show(err->message);
using Status = std::optional<Error>;

// A value, or the error that prevented it.
template <typename T> class Result {
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Error error) : m_state(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    T &value() & { return std::get<T>(m_state); }
    const T &value() const & { return std::get<T>(m_state); }
    T &&value() && { return std::get<T>(std::move(m_state)); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }
    T &operator*() & { return value(); }
    const T &operator*() const & { return value(); }

    const Error &error() const { return std::get<Error>(m_state); }

private:
    std::variant<T, Error> m_state;
};

} // namespace treasure
