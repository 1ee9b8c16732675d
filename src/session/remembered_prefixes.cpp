#include "session/remembered_prefixes.h"

#include "common/path_text.h"
#include "data/atomic_file_writer.h"
#include "data/regular_file.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <system_error>

namespace treasure {

namespace {

namespace fs = std::filesystem;

// Far larger than two lines of paths; anything longer is not this file.
constexpr std::uintmax_t MaxFileSize = 64 * 1024;

std::string KeyOf(Edition edition) {
    return std::string(EditionCode(edition));
}

// The path's own bytes: native on POSIX, UTF-8 on Windows.
std::string BytesOf(const fs::path &path) {
#ifdef _WIN32
    return PathText(path);
#else
    return path.native();
#endif
}

fs::path PathOfBytes(const std::string &bytes) {
#ifdef _WIN32
    // Going through u8string makes the library read the bytes as UTF-8 and not in the system's
    // code page.
    return fs::path(std::u8string(bytes.begin(), bytes.end()));
#else
    return fs::path(bytes);
#endif
}

std::string Escaped(const std::string &bytes) {
    std::string text;
    for (const char c : bytes) {
        if (c == '\\')
            text += "\\\\";
        else if (c == '\n')
            text += "\\n";
        else
            text += c;
    }
    return text;
}

// Works in one pass, so an escaped backslash followed by the letter n gives a backslash and an n,
// not a line break. A lone backslash at the end is kept as it is.
std::string Unescaped(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            bytes += text[i] == 'n' ? '\n' : text[i];
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

// Every line "KEY=VALUE" of the file, values unescaped; empty when unreadable.
std::map<std::string, std::string> ReadLines(const fs::path &file) {
    std::map<std::string, std::string> lines;
    // A plain file only, opened without waiting: a pipe at the name never blocks a start.
    const Result<std::vector<std::uint8_t>> bytes = ReadFilePrefix(file, MaxFileSize + 1);
    if (!bytes.ok() || bytes->size() > MaxFileSize)
        return lines;
    std::istringstream in(std::string(bytes->begin(), bytes->end()));
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos)
            lines[line.substr(0, equals)] = Unescaped(std::string_view(line).substr(equals + 1));
    }
    return lines;
}

fs::path EnvironmentFolder(const char *name) {
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0' ? fs::path(value) : fs::path();
}

} // namespace

fs::path RememberedPrefixes::DefaultFile() {
    fs::path config = EnvironmentFolder("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is passed over, since it would depend on the current folder.
    if (config.empty() || !config.is_absolute()) {
        const fs::path home = EnvironmentFolder("HOME");
        if (home.empty())
            return {};
        config = home / ".config";
    }
    return config / "treasure-editor" / FileName;
}

std::optional<fs::path> RememberedPrefixes::get(Edition edition) const {
    const auto lines = ReadLines(m_file);
    const auto found = lines.find(KeyOf(edition));
    if (found == lines.end() || found->second.empty())
        return std::nullopt;
    return PathOfBytes(found->second);
}

Status RememberedPrefixes::set(Edition edition, const fs::path &prefix) const {
    if (m_file.empty())
        return Error{"there is no folder for settings (HOME is not set)", ErrorKind::NotFound};
    auto lines = ReadLines(m_file);
    lines[KeyOf(edition)] = BytesOf(prefix);
    std::ostringstream text;
    for (const auto &[key, value] : lines)
        text << key << '=' << Escaped(value) << '\n';

    std::error_code ec;
    fs::create_directories(m_file.parent_path(), ec);
    // Written whole or not at all, under a name of its own: two editors that remember
    // a choice at once never write into each other's file.
    const std::string bytes = text.str();
    AtomicFileWriter writer(m_file);
    Status written = writer.create(std::nullopt);
    if (written.ok())
        written = writer.write(
            std::span(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()));
    if (written.ok())
        written = writer.finish();
    if (written.ok())
        written = writer.replace();
    if (!written.ok())
        return Error{
            "\"" + PathText(m_file) + "\" cannot be written: " +
                (written.error().reason.empty() ? written.error().message : written.error().reason),
            written.error().kind, m_file, written.error().reason};
    return {};
}

} // namespace treasure
