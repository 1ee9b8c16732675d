#pragma once

#include "common/result.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace treasure {

// Registry value types, as Windows numbers them.
inline constexpr std::uint32_t RegSz = 1;
inline constexpr std::uint32_t RegExpandSz = 2;
inline constexpr std::uint32_t RegBinary = 3;
inline constexpr std::uint32_t RegDword = 4;

struct RegistryValue {
    std::uint32_t type = 0;
    // The bytes as Windows holds them: texts in UTF-16LE with their terminator.
    std::vector<std::uint8_t> data;
};

// The text of a REG_SZ or REG_EXPAND_SZ value up to its first terminator, in UTF-8
// (REG_EXPAND_SZ unexpanded). Nothing for any other type: the bytes of a DWORD or a
// binary value are no text, and handing them out as one would only give garbage.
std::optional<std::string> RegistryText(const RegistryValue &value);

// A registry hive in the text form Wine keeps it in (user.reg, system.reg):
//
//   WINE REGISTRY Version 2
//   [Software\\KOEI\\Nobunaga12PK\\Install] 1797251982
//   #time=1dd8bc831362a5e
//   "InstallInfo"="D:\\\x904a\x6232"
//   "Number"=dword:0000002a
//   "Blob"=hex:01,02,\ (a backslash at the end: the bytes go on)
//     03
//
// The file belongs to Wine and may be damaged or not Wine's at all: a line that does
// not read as Wine writes it is skipped (a value line after a damaged key line too,
// since it has no key), and the rest stays readable. Names compare without regard to
// case, as on Windows. Read only; nothing is ever written back.
class WineRegistry {
public:
    // Larger files are not registry files anyone should trust; they are not read.
    static constexpr std::uintmax_t MaxFileSize = 64u * 1024 * 1024;

    // Fails only when the text does not begin with Wine's header line.
    static Result<WineRegistry> Parse(std::string_view text);
    // Fails when the file cannot be read, is larger than MaxFileSize or is not Wine's.
    static Result<WineRegistry> Load(const std::filesystem::path &file);
    // Only the keys `keyPaths` of the file (UTF-8, single backslashes), and of them only
    // the values `valueNames` ("" for the default value; every value when none is
    // named); the rest is not there. The file is read a piece at a time and every
    // other key and value is passed over unparsed, so that neither memory nor time
    // grows much with the file: a search for the game reads hundreds of registries for
    // a handful of keys. Fails as Load does, with `maxSize` as the limit; `fileSize`,
    // when given, gets the file's size once it is known to be a file (read or not).
    static Result<WineRegistry> LoadKeys(const std::filesystem::path &file,
                                         const std::vector<std::string_view> &keyPaths,
                                         const std::vector<std::string_view> &valueNames = {},
                                         std::uintmax_t maxSize = MaxFileSize,
                                         std::uintmax_t *fileSize = nullptr);

    // `keyPath` with single backslashes between its parts ("Software\KOEI"); an empty
    // `valueName` is the key's default value (written "@" in the file). UTF-8.
    const RegistryValue *find(std::string_view keyPath, std::string_view valueName) const;
    bool hasKey(std::string_view keyPath) const;

private:
    using Values = std::map<std::u16string, RegistryValue>; // by case-folded name
    std::map<std::u16string, Values> m_keys;                // by case-folded path
};

} // namespace treasure
