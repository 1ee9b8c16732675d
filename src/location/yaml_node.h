#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace treasure {

// One node of a YAML document as the launchers write them (Lutris' game files,
// Bottles' bottle.yml, data.yml and library.yml, all through PyYAML): a scalar's
// text, a sequence or a mapping of further nodes. The text is read by yaml-cpp, so
// every form YAML allows comes back as its value: quoted or plain, "\u4FE1" and the
// other escapes, values folded onto further lines, flow collections, anchors and
// aliases, CRLF.
struct YamlNode {
    enum class Kind { Null, Scalar, Sequence, Mapping };

    Kind kind = Kind::Null;
    std::string key;                // within a mapping: its key, a scalar's text
    std::string value;              // a scalar's text (plain "~", "null" and nothing are Null)
    std::vector<YamlNode> children; // a sequence's items or a mapping's entries, in order

    // The first entry of this mapping whose key is `name` (YAML keys are compared as
    // written), or nothing.
    const YamlNode *find(std::string_view name) const;
    // The text of the entry `name` when it is a scalar; else empty text.
    std::string text(std::string_view name) const;
};

// The launchers' files nest three levels; anything deeper is no such file, and a file
// of nothing but brackets must not cost a stack frame each.
inline constexpr std::size_t MaxYamlDepth = 32;

// Nodes a file may hold, aliases counted as the copies they stand for: a library of
// hundreds of entries needs a few thousand, and a file of empty collections, or of
// aliases of aliases, must not cost memory in proportion to what it unfolds to.
inline constexpr std::size_t MaxYamlNodes = 65536;

// The first document of `text`. Nothing when the text is not YAML, or nests deeper or
// holds more nodes than the bounds above: a damaged or hostile settings file is
// passed over whole rather than read in part.
std::optional<YamlNode> ParseYaml(std::string_view text);

} // namespace treasure
