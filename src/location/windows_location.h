#pragma once

#include "location/game_location.h"

namespace treasure {

// The Windows API's answers, through its wide-character calls: a documents folder or a
// registry text of any length and with any characters comes back whole, in UTF-8,
// whatever the system's ANSI code page.
class WindowsLocation final : public GameLocation {
public:
    std::string GetDocumentsFolder() override;
    // The predefined roots (HKEY_CURRENT_USER and its siblings); texts only: a value of
    // any other type gives empty text. REG_EXPAND_SZ comes back unexpanded.
    std::string ReadRegistryString(std::uint32_t root, std::string_view keyPath,
                                   std::string_view valueName) override;
    std::filesystem::path ToLocalPath(std::string_view windowsPath) override;
};

} // namespace treasure
