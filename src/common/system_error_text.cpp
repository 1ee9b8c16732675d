/*
 * Turns an error code into words that can sit inside a longer sentence: the system's text is
 * fetched, on Windows converted from UTF-16 to UTF-8, then stripped of its closing marks.
 */
#include "common/system_error_text.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

#include <string_view>

namespace treasure {

namespace {

// Without the line end, the spaces and the full stop (ASCII or ideographic) after the
// last word.
std::string WithoutClosingMarks(std::string text) {
    constexpr std::string_view IdeographicFullStop = "\xE3\x80\x82";
    // One mark goes per pass, in whatever order they come: "denied.\r\n" loses \n, \r and the full
    // stop in three passes, and a text of marks alone ends empty.
    for (;;) {
        const std::string_view view(text);
        if (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ' ||
                              text.back() == '.'))
            text.pop_back();
        else if (view.size() >= IdeographicFullStop.size() &&
                 view.substr(view.size() - IdeographicFullStop.size()) == IdeographicFullStop)
            text.resize(text.size() - IdeographicFullStop.size());
        else
            return text;
    }
}

#ifdef _WIN32
std::string Utf8(std::wstring_view wide) {
    if (wide.empty())
        return {};
    // This call only measures; as the length is passed explicitly, the size counts no terminating
    // null.
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size,
                        nullptr, nullptr);
    return text;
}

std::string WindowsErrorText(int code) {
    wchar_t *buffer = nullptr;
    // The user's language, as the standard library asks for it.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), LANG_USER_DEFAULT, reinterpret_cast<LPWSTR>(&buffer), 0,
        nullptr);
    // Zero means the call failed and allocated no buffer, so there is nothing to free.
    if (length == 0)
        return "system error " + std::to_string(code);
    const std::string text = Utf8(std::wstring_view(buffer, length));
    // Freed only after the conversion, which reads from this buffer.
    LocalFree(buffer);
    return text;
}
#endif

} // namespace

std::string SystemErrorText(const std::error_code &error) {
#ifdef _WIN32
    // Other categories number their errors differently, so their codes must not reach
    // FormatMessageW.
    if (error.category() == std::system_category())
        return WithoutClosingMarks(WindowsErrorText(error.value()));
#endif
    return WithoutClosingMarks(error.message());
}

std::string SystemErrorText(int code) {
    return SystemErrorText(std::error_code(code, std::system_category()));
}

} // namespace treasure
