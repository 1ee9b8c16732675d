#pragma once

#include "common/edition.h"
#include "common/result.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace treasure {

// The Wine prefix the user chose for each edition when several hold it, kept in a
// small text file that the editor and the command-line tool both read and write, so
// that both work on the copy of the game the player plays. One line per edition,
// "ja=PATH": the path's bytes as the system gives them, with "\\" and "\n" escaped,
// so a name that is not UTF-8 comes back as it was.
class RememberedPrefixes {
public:
    static constexpr std::string_view FileName = "prefixes.conf";

    // The user's: $XDG_CONFIG_HOME/treasure-editor/prefixes.conf, else below
    // ~/.config (where the editor keeps its other settings); empty when neither is
    // known.
    static std::filesystem::path DefaultFile();

    explicit RememberedPrefixes(std::filesystem::path file) : m_file(std::move(file)) {}

    const std::filesystem::path &file() const { return m_file; }

    // The prefix remembered for `edition`; nothing when there is none or the file
    // cannot be read.
    std::optional<std::filesystem::path> get(Edition edition) const;

    // Remembers `prefix` for `edition`, keeping the other edition's line; the file
    // is replaced whole, so a reader never sees half of it.
    Status set(Edition edition, const std::filesystem::path &prefix) const;

private:
    std::filesystem::path m_file;
};

} // namespace treasure
