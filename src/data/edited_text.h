#pragma once

#include "codec/code_tables.h"
#include "codec/conversions.h"
#include "common/edition.h"

#include <string_view>
#include <vector>

namespace treasure {

// A name or biography as an edit gives it: runs of bytes already in the edition's
// encoding, which are stored as they are, and runs of GBK, which the tables convert.
// Characters the user left alone arrive as stored runs, so that an edit touches only
// what the user changed: a character the tables cannot give back (one GBK lacks)
// survives every edit around it. A text given as GBK alone is one converted run,
// the case of a text typed whole.
class EditedText {
public:
    enum class Source : unsigned char {
        Stored, // bytes in the edition's encoding, kept as they are
        Gbk,    // GBK, converted through the tables
    };
    struct Run {
        Source source = Source::Gbk;
        ByteString bytes;
        friend bool operator==(const Run &, const Run &) = default;
    };
    // A typed character of a GBK run that the edition cannot store, with what it can
    // store in its place (its variants: 麺 for 麵 in the Japanese edition), for a
    // refusal to name. The text module, which knows the variants, notes them.
    struct Variants {
        ByteString character;           // GBK, as in its run
        std::vector<ByteString> stored; // each in the edition's encoding, best first
        friend bool operator==(const Variants &, const Variants &) = default;
    };

    EditedText() = default;
    // A text typed whole, in GBK.
    EditedText(ByteString gbk);
    EditedText(std::string_view gbk);
    EditedText(const char *gbk);

    // Append a run; one of the same source as the last is joined to it.
    EditedText &appendStored(std::string_view stored);
    EditedText &appendGbk(std::string_view gbk);

    // Notes what the edition can store in place of a GBK character it cannot; a
    // character noted before keeps its first note.
    EditedText &noteVariants(Variants variants);

    const std::vector<Run> &runs() const { return m_runs; }
    const std::vector<Variants> &variants() const { return m_variants; }
    // The variants noted for `gbkCharacter`; empty when none were.
    const std::vector<ByteString> &variantsOf(std::string_view gbkCharacter) const;
    bool empty() const { return m_runs.empty(); }
    // Any run holds a zero byte, which would end the text in the game.
    bool holdsZeroByte() const;
    // Nothing but blanks, or nothing: blanks (0x20 in every encoding here) and
    // ideographic blanks (U+3000: A1 A1 in GBK, 81 40 in Shift-JIS, A1 40 in Big5),
    // which show as nothing in a name. Control characters are no blanks: Big5 keeps
    // a tab, which the lists show as an escape.
    bool blankOnly(Edition edition) const;

    // Two texts are the same text when their runs are: the variants are only a note.
    friend bool operator==(const EditedText &a, const EditedText &b) {
        return a.m_runs == b.m_runs;
    }

private:
    EditedText &append(Source source, std::string_view bytes);

    std::vector<Run> m_runs;
    std::vector<Variants> m_variants;
};

// The text in the edition's encoding: stored runs as they are, GBK runs through the
// tables. Not trimmed, cut or padded.
ByteString ToStored(const CodeTables &tables, Edition edition, const EditedText &text);

// The characters of the GBK runs that the edition cannot store (UnstorableCharacters),
// each once, in order of appearance. Stored runs are the file's own or were made in
// the edition's code page, and are not checked.
std::vector<ByteString> UnstorableTypedCharacters(const CodeTables &tables, Edition edition,
                                                  const EditedText &text);

} // namespace treasure
