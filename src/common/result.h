#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace treasure {

// What kind of failure an Error is, so that a front end decides what to offer (retry,
// reload, ask to overwrite, pick another file) from the error itself rather than by
// asking the disk again, when the disk may have changed once more.
enum class ErrorKind {
    Io,            // the system refused or failed a read or write (full disk, I/O error)
    ChangedOnDisk, // another program changed the file since it was read; nothing written
    Locked,        // another program holds the file's lock; trying later may succeed
    ReadOnly,      // the file or its folder may not be written (permissions, read-only media)
    NotFound,      // the file or a folder on its path does not exist
    BadData,       // the bytes are not what they should be (short, garbage, wrong format)
    Cancelled,     // the user stopped a wait
    Usage,         // the request itself is wrong (an unknown option, a missing argument)
    NeedsChoice,   // several candidates fit (Wine prefixes holding the game) and none was chosen
};

// A failure, as data: its kind, the file it concerns and the system's own reason as
// fields, so that each front end words it in its own language and says what to do;
// and one English sentence for the command line and for a message's details, naming
// the file and the reason. The core never shows anything itself, and its sentences
// give no front end's advice (no option names, no buttons).
struct Error {
    Error(std::string message, ErrorKind kind, std::filesystem::path path = {},
          std::string reason = {})
        : message(std::move(message)), kind(kind), path(std::move(path)),
          reason(std::move(reason)) {}

    std::string message;
    ErrorKind kind;
    std::filesystem::path path; // the file or folder concerned; empty when none
    std::string reason;         // the system's reason (strerror and the like); empty when none
};

// A value, or the error that prevented it. Its truth always means success:
//   if (const Result<Picture> picture = decode(n); picture.ok()) draw(*picture);
// A small stand-in for std::expected, which the toolchains we build with (GCC 12's
// library under clang and mingw-w64) do not all offer. The error is an Error unless
// a step needs to say more (where it failed, what it saw on the way).
template <typename T, typename E = Error> class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(E error) : m_state(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    T &value() & { return std::get<T>(m_state); }
    const T &value() const & { return std::get<T>(m_state); }
    T &&value() && { return std::get<T>(std::move(m_state)); }
    T *operator->() { return &value(); }
    const T *operator->() const { return &value(); }
    T &operator*() & { return value(); }
    const T &operator*() const & { return value(); }

    // Only on failure.
    const E &error() const { return std::get<E>(m_state); }

private:
    std::variant<T, E> m_state;
};

// Success with nothing to return, or the error that stopped the operation:
//   if (const Status saved = save(...); !saved.ok()) show(saved.error().message);
template <typename E> class [[nodiscard]] Result<void, E> {
public:
    Result() = default; // success
    Result(E error) : m_error(std::move(error)) {}

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }

    // Only on failure.
    const E &error() const { return m_error.value(); }

private:
    std::optional<E> m_error;
};

using Status = Result<void>;

} // namespace treasure
