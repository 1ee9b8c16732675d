#pragma once

#include "common/edition.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace treasure::text {

// Typed text in the forms a reader of the edition expects, by OpenCC's conversion,
// which reads whole words before characters (头发 is 頭髮, not 頭發): for the Chinese
// edition simplified Chinese to traditional as Taiwan writes it; for the Japanese
// edition simplified to traditional and then to the Japanese forms (頭髪).
// Only what the user typed changes, and of that only simplified characters and
// characters the edition's code page lacks: traditional or Japanese text typed as
// such is stored as typed.
class TypedTextConverter {
public:
    // Loads OpenCC's dictionaries of `edition` (tens of milliseconds); see For().
    explicit TypedTextConverter(Edition edition);
    ~TypedTextConverter();
    TypedTextConverter(const TypedTextConverter &) = delete;
    TypedTextConverter &operator=(const TypedTextConverter &) = delete;

    // The converter of `edition`, loaded on first use and kept for the run.
    static const TypedTextConverter &For(Edition edition);

    // False when OpenCC or its dictionaries could not be loaded, or the build has no
    // OpenCC (Windows): then typed text is left as it is and goes through the code
    // tables alone, character by character.
    bool available() const { return m_dictionaries != nullptr; }
    // Why it is not available.
    const std::string &problem() const { return m_problem; }

    // `text` with its characters at the positions `typed` marks converted; the rest
    // stays, and serves as the context the words are read in. The result has as many
    // characters as `text`.
    std::u32string convert(std::u32string_view text, const std::vector<bool> &typed) const;

private:
    struct Dictionaries; // OpenCC's converters

    Edition m_edition;
    std::unique_ptr<const Dictionaries> m_dictionaries;
    std::string m_problem;
};

} // namespace treasure::text
