#pragma once

#include <string>
#include <string_view>

namespace treasure {

// The Wine prefix a Lutris game's configuration file names:
//
//   game:
//     exe: /home/me/Games/nobunaga/drive_c/...
//     prefix: /home/me/Games/nobunaga
//   wine:
//     version: lutris-7.2
//
// Lutris writes these files as YAML, but only this one key is wanted, so a tolerant
// line reader stands in for a YAML library: the first "prefix:" directly inside the
// top-level "game:" section, its value unquoted and without a trailing comment.
// Empty text when there is none; a file that is not YAML at all gives none.
std::string LutrisGamePrefix(std::string_view yaml);

// The value of a top-level key of such a file, read the same tolerant way: Bottles'
// bottle.yml names its bottle with "Name:", a Lutris file its game with "name:".
// Empty text when the key is not there.
std::string YamlTopLevelValue(std::string_view yaml, std::string_view key);

} // namespace treasure
