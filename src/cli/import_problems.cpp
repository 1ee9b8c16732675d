/*
 * Builds the English messages an import reports for a row, from cell syntax errors to refusals by
 * the edit rules. Most functions return only a predicate, such as "is empty"; FieldProblem puts
 * the place and the column name before it, so a new message must read on after that colon.
 * DescribeEditProblem does the same for an EditProblem, taking limits, captions and typed
 * characters from the ProblemWording its caller fills. Nothing here keeps state or decides whether
 * a value is accepted.
 */
#include "cli/import_problems.h"

#include "cli/escaped_text.h"
#include "cli/treasure_export.h"
#include "codec/conversions.h"
#include "data/value_tables.h"
#include "text/gbk_text.h"

namespace treasure::cli {

namespace {

std::string EncodingName(Edition edition) {
    return EncodingOf(edition) == TextEncoding::ShiftJis ? "Shift-JIS" : "Big5";
}

std::string TheEdition(Edition edition) {
    return "the " + std::string(EditionName(edition)) + " edition";
}

std::string JoinCharacters(const std::vector<std::string> &characters) {
    std::string out;
    for (const std::string &c : characters) {
        if (!out.empty())
            out += " ";
        out += c;
    }
    return out;
}

// The full-width form of a printable ASCII character (U+FF01..U+FF5E, the ideographic
// space for a blank), which the editions store where they refuse the half-width one;
// empty text for any other character.
std::string FullWidthForm(const std::string &character) {
    // The size test must come first: it keeps character[0] off an empty string and turns away
    // characters of several UTF-8 bytes.
    if (character.size() != 1 || character[0] < ' ' || character[0] > '~')
        return {};
    // '1' is 0x31, 0x10 past '!', and becomes U+FF11. A blank needs its own case, as the same sum
    // would give U+FF00.
    const char32_t wide = character[0] == ' ' ? U'\u3000' : U'\uFF01' + (character[0] - '!');
    // Every form lies between U+0800 and U+FFFF, so it takes exactly three UTF-8 bytes: U+FF11
    // becomes EF BC 91.
    return {static_cast<char>(0xE0 | (wide >> 12)), static_cast<char>(0x80 | ((wide >> 6) & 0x3F)),
            static_cast<char>(0x80 | (wide & 0x3F))};
}

// "; try their full-width forms: １ Ａ" for the half-width characters refused.
std::string FullWidthHint(const std::vector<std::string> &characters) {
    std::vector<std::string> forms;
    for (const std::string &c : characters)
        if (std::string form = FullWidthForm(c); !form.empty())
            forms.push_back(std::move(form));
    // Singular or plural follows the forms found, not the characters refused: "A" refused together
    // with 麵 still reads "its full-width form".
    if (forms.empty())
        return {};
    return std::string(forms.size() == 1 ? "; try its full-width form: "
                                         : "; try their full-width forms: ") +
           JoinCharacters(forms);
}

// "; in place of 麵 it can store 麺, 面 or 麪" for the variants the edition stores of a
// character it refuses; nothing when it has none.
std::string VariantHint(const ProblemWording &wording, const std::string &character,
                        const std::vector<ByteString> &variants) {
    std::string hint;
    for (std::size_t i = 0; i < variants.size(); ++i) {
        // The first variant is tested before the last, so a lone one gets the opening words and
        // not " or ". Three variants are joined as opening, comma, "or".
        hint += i == 0                     ? "; in place of " + character + " it can store "
                : i + 1 == variants.size() ? " or "
                                           : ", ";
        hint += DisplayText(wording.tables, wording.edition, variants[i]);
    }
    return hint;
}

} // namespace

std::string FieldProblem(const std::string &place, Column column, const std::string &what) {
    return place + ", field \"" + std::string(InfoOf(column).name) + "\": " + what;
}

std::string EmptyCell() {
    return "is empty";
}

std::string NotA(std::string_view given, std::string_view expected) {
    return QuotedInput(given) + " is not " + std::string(expected);
}

std::string NotACaption(std::string_view given) {
    return QuotedInput(given) + " is not a caption of its group";
}

// Leaving the caption empty settles it because groupValue then returns the number without
// comparing.
std::string CaptionDisagrees(std::string_view caption, std::int32_t named, Column number,
                             std::int32_t given, Column captionColumn) {
    const std::string numberName(InfoOf(number).name);
    const std::string captionName(InfoOf(captionColumn).name);
    return QuotedInput(caption) + " stands for " + std::to_string(named) + " but \"" + numberName +
           "\" gives " + std::to_string(given) + "; give both alike, or leave \"" + captionName +
           "\" empty";
}

// `bytes` is the width of the record's field, not of the input; a field of 4 bytes asks for 8
// digits.
std::string HexExpected(std::size_t bytes) {
    return "expected " + std::to_string(bytes * 2) + " hex digits (" + std::to_string(bytes) +
           " bytes)";
}

std::string ReadingFillerKept() {
    return "a record without a name keeps the reading filler; leave \"reading\" empty or as "
           "exported";
}

std::string IndexOutOfRange(std::int32_t index) {
    return std::to_string(index) + " is out of range: 0 to " + std::to_string(TreasureSlots - 1);
}

// PlanImport keeps the first row that claims an index, so a third row with that index is also
// pointed to the first.
std::string IndexRepeated(std::int32_t index, std::size_t earlierRow) {
    return std::to_string(index) + " is also the index of row " + std::to_string(earlierRow);
}

// The full-width hint looks only at one-byte entries. An entry that carries a " (from ...)" note
// is longer and gets none.
std::string Unencodable(Edition edition, const std::vector<std::string> &characters) {
    return TheEdition(edition) + " cannot store " + JoinCharacters(characters) +
           FullWidthHint(characters);
}

std::string DescribeEditProblem(const EditProblem &found, const ProblemWording &wording) {
    const std::string value = std::to_string(found.value);
    switch (found.kind) {
    case EditProblemKind::ZeroCharacter:
        return "holds a zero character, which would end the text";
    case EditProblemKind::ControlCharacters: {
        std::vector<std::string> characters;
        // Escaped, since a raw control character would be invisible in the message or disturb it.
        for (const ByteString &c : found.characters)
            characters.push_back(EscapedText(c));
        return "holds control characters that " + TheEdition(wording.edition) +
               " would drop: " + JoinCharacters(characters);
    }
    case EditProblemKind::UnstorableCharacters: {
        std::vector<std::string> characters;
        std::string variants;
        // A character the conversion of typed text made is named with what was typed.
        for (std::size_t i = 0; i < found.characters.size(); ++i) {
            const std::string shown = text::GbkToUtf8(found.characters[i]);
            // The conversions are gathered while RowCheck encodes the texts, so that step has to
            // run before the edit rules are checked.
            const std::string typed = text::TypedOrigin(wording.conversions, shown);
            characters.push_back(typed == shown ? shown : shown + " (from " + typed + ")");
            // The variants may be a shorter list than the characters, hence the bound. Their hints
            // are collected apart so that they follow the whole list of characters.
            if (i < found.variants.size())
                variants += VariantHint(wording, shown, found.variants[i]);
        }
        return Unencodable(wording.edition, characters) + variants;
    }
    case EditProblemKind::EmptyName:
        return "is empty; a treasure needs a name";
    case EditProblemKind::TextCut:
        return "is " + std::to_string(found.length) + " bytes in " + EncodingName(wording.edition) +
               "; the field holds " + std::to_string(found.width);
    case EditProblemKind::NameStoredAsNothing:
        return "holds nothing " + TheEdition(wording.edition) +
               " can store; a treasure needs a name";
    case EditProblemKind::ValueOutOfRange:
        // Enabled is not among the option groups, so `accepted` is empty for it and the range is
        // spelled out here.
        if (found.field == EditField::Enabled)
            return value + " is out of range: 0 (" + std::string(EnabledCaption(0)) + ") or 1 (" +
                   std::string(EnabledCaption(1)) + ")";
        return value + " is out of range: " + std::string(wording.accepted);
    case EditProblemKind::PictureNotChoosable:
        // The limit is exclusive: 100 gives "0 to 99".
        return value + " is out of range: 0 to " + std::to_string(wording.pictureLimit - 1);
    case EditProblemKind::PictureNotInArchive:
        // A negative number is wrong whatever the archive holds, so it is answered before the
        // archive's count is named.
        if (found.value < 0)
            return value + " is out of range: pictures begin at 0";
        return value + " is not in the picture archive, which holds " +
               std::to_string(wording.archivePictures.value_or(0)) + " pictures";
    case EditProblemKind::TableFull:
        break;
    }
    // Reached by TableFull, and by any kind the switch does not list.
    return "cannot be stored";
}

} // namespace treasure::cli
