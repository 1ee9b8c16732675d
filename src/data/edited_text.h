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

    EditedText() = default;
    // A text typed whole, in GBK.
    EditedText(ByteString gbk);
    EditedText(std::string_view gbk);
    EditedText(const char *gbk);

    // Append a run; one of the same source as the last is joined to it.
    EditedText &appendStored(std::string_view stored);
    EditedText &appendGbk(std::string_view gbk);

    const std::vector<Run> &runs() const { return m_runs; }
    bool empty() const { return m_runs.empty(); }
    // Any run holds a zero byte, which would end the text in the game.
    bool holdsZeroByte() const;
    // Nothing but blanks (U+0020 is one byte 0x20 in every encoding here), or nothing.
    bool blankOnly() const;

    friend bool operator==(const EditedText &, const EditedText &) = default;

private:
    EditedText &append(Source source, std::string_view bytes);

    std::vector<Run> m_runs;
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
