#pragma once

#include "cli/treasure_columns.h"
#include "codec/code_tables.h"
#include "common/edition.h"
#include "data/edit_rules.h"
#include "text/stored_text_edit.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace treasure::cli {

// The words of an import's problems, apart from the checks that find them: each is
// the end of a line that RowPlace and the field's name begin ("in.csv, row 3 (line
// 4), field \"grade\": " + what). The values the user gave are quoted (QuotedInput).

// "in.csv, row 3 (line 4), field \"grade\": " + what.
std::string FieldProblem(const std::string &place, Column column, const std::string &what);

std::string EmptyCell();
// "\"x\" is not " + expected, e.g. "a number".
std::string NotA(std::string_view given, std::string_view expected);
std::string NotACaption(std::string_view given);
// A caption column that stands for another value than its number column gives.
std::string CaptionDisagrees(std::string_view caption, std::int32_t named, Column number,
                             std::int32_t given, Column captionColumn);
std::string HexExpected(std::size_t bytes);
// A record without a name whose reading the row changes.
std::string ReadingFillerKept();

// Of the index column: out of the table, or the index of an earlier row.
std::string IndexOutOfRange(std::int32_t index);
std::string IndexRepeated(std::int32_t index, std::size_t earlierRow);

// Characters the edition has no code for, with their full-width forms where those
// are storable.
std::string Unencodable(Edition edition, const std::vector<std::string> &characters);

// What a problem the edit rules found means, in the import's words.
struct ProblemWording {
    const CodeTables &tables; // for the storable variants of a refused character
    Edition edition;
    std::optional<std::int32_t> archivePictures;
    std::int32_t pictureLimit = 0; // without an archive: pictures 0 .. pictureLimit - 1
    std::string_view accepted;     // a group's values, as "0 to 35", for ValueOutOfRange
    // How the typed texts were converted, so that a character the conversion made is
    // named with what was typed.
    const std::vector<text::TypedConversion> &conversions;
};
std::string DescribeEditProblem(const EditProblem &found, const ProblemWording &wording);

} // namespace treasure::cli
