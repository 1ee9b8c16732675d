#include "session/remembered_prefixes.h"

#include "common/path_text.h"

#include <cstdlib>
#include <fstream>
#include <map>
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
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) > MaxFileSize || ec)
        return lines;
    std::ifstream in(file, std::ios::binary);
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
    fs::path temporary = m_file;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text.str();
        out.close();
        if (!out)
            return Error{"\"" + PathText(temporary) + "\" cannot be written", ErrorKind::Io};
    }
    fs::rename(temporary, m_file, ec);
    if (ec) {
        const std::string why = ec.message();
        fs::remove(temporary, ec);
        return Error{"\"" + PathText(m_file) + "\" cannot be written: " + why, ErrorKind::Io};
    }
    return {};
}

} // namespace treasure
