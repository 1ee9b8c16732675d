#include "location/windows_location.h"

#include "location/utf16.h"

#include <vector>

// windows.h first: the shell's headers rely on what it defines.
// clang-format off
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>
// clang-format on

namespace treasure {

namespace {

// The Windows API converts between UTF-8 and UTF-16 itself; what cannot be converted
// (a broken UTF-8 sequence, a lone surrogate) becomes U+FFFD, so no name makes it fail.
std::wstring Wide(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int size = static_cast<int>(utf8.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), units);
    return wide;
}

std::string Narrow(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

} // namespace

std::string WindowsLocation::GetDocumentsFolder() {
    PWSTR folder = nullptr;
    std::string result;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &folder))) {
        result = Narrow(folder);
    }
    // The shell allocates the text even when it fails.
    CoTaskMemFree(folder);
    while (!result.empty() && result.back() == '\\') {
        result.pop_back();
    }
    return result;
}

std::string WindowsLocation::ReadRegistryString(std::uint32_t root, std::string_view keyPath,
                                                std::string_view valueName) {
    // The predefined roots are 0x80000000 to 0x80000006, sign-extended into a handle.
    if (keyPath.empty() || root < 0x80000000u || root > 0x80000006u) {
        return {};
    }
    const HKEY rootKey = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root)));
    const std::wstring key = Wide(keyPath);
    const std::wstring name = Wide(valueName);
    const DWORD flags = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
    // The value may change between asking for its size and reading it: ask again then.
    for (int attempt = 0; attempt < 4; ++attempt) {
        DWORD size = 0;
        LONG status =
            RegGetValueW(rootKey, key.c_str(), name.c_str(), flags, nullptr, nullptr, &size);
        if (status != ERROR_SUCCESS || size < 2) {
            return {};
        }
        std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
        size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
        status =
            RegGetValueW(rootKey, key.c_str(), name.c_str(), flags, nullptr, buffer.data(), &size);
        if (status == ERROR_MORE_DATA) {
            continue;
        }
        if (status != ERROR_SUCCESS) {
            return {};
        }
        // RegGetValueW terminates the text; it ends at its first zero.
        return Narrow(std::wstring_view(buffer.data()));
    }
    return {};
}

std::filesystem::path WindowsLocation::ToLocalPath(std::string_view windowsPath) {
    return PathFromUtf8(windowsPath);
}

} // namespace treasure
