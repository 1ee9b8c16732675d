#pragma once

#include "codec/code_tables.h"
#include "codec/conversions.h"
#include "common/edition.h"
#include "data/treasure_edit.h"
#include "data/treasure_record.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace treasure {

// The pictures every game's archive holds: without an archive to ask, these and the
// ones the table already uses are the pictures a treasure may be given.
inline constexpr std::int32_t PictureChoices = 39;

// The fields of an edit, to say where a problem is.
enum class EditField { Name, Biography, Category, Grade, Origin, Tactic, Enabled, Picture };

enum class EditProblemKind {
    EmptyName,            // nothing but blanks (ideographic ones too): the treasure
                          // would have no name
    NameStoredAsNothing,  // the edition keeps none of its characters (the Japanese
                          // edition drops one-byte ones), so the load would not see it
    TextCut,              // longer than its field: `stored` is what remains
    ZeroCharacter,        // a zero byte, which would end the text in the game
    ControlCharacters,    // `characters`: control characters (line break, tab, ESC ...)
                          // the edition's conversion drops; the Japanese one keeps none
    UnstorableCharacters, // `characters` (GBK) have no code in the edition
    ValueOutOfRange,      // `value` has no option in its group (Enabled: not 0 or 1)
    PictureNotChoosable,  // no archive known: `value` is outside 0 .. PictureLimit - 1
    PictureNotInArchive,  // `value` is negative or past the archive's last picture
    TableFull,            // an add with no free record left
};

struct EditProblem {
    EditProblemKind kind = EditProblemKind::EmptyName;
    EditField field = EditField::Name;
    std::int32_t value = 0;             // the refused value or picture
    std::vector<ByteString> characters; // GBK, each once, in order of appearance
    // UnstorableCharacters: for each of `characters`, what the edition can store in
    // its place (its variants, in the edition's encoding, best first) as the text
    // noted it (EditedText::noteVariants); empty where it has none.
    std::vector<std::vector<ByteString>> variants;
    ByteString stored;      // TextCut: the field's bytes without padding
    std::size_t length = 0; // TextCut: bytes the whole text would take
    std::size_t width = 0;  // TextCut: bytes the field holds

    friend bool operator==(const EditProblem &, const EditProblem &) = default;
};

// What an edit would do: the record as it would be stored, and everything that is
// wrong with the edit. The front ends decide what each problem means to the user
// (refuse, or ask before a text is cut); `record` is what is stored when they go on.
struct EditOutcome {
    TreasureRecord record;
    std::vector<EditProblem> problems;

    bool ok() const { return problems.empty(); }
    // The first problem of that kind, if any.
    const EditProblem *find(EditProblemKind kind) const;
};

// What the rules need to know besides the edit.
struct EditContext {
    const CodeTables &tables;
    Edition edition;
    // Pictures the archive holds, when it has been read; nothing when it is unknown.
    std::optional<std::int32_t> archivePictures;
    // The largest picture number a listed record of the table holds (-1: none), so
    // that without an archive a picture the table already shows stays choosable.
    std::int32_t largestPictureInTable = -1;
};

// How many pictures, from 0, a treasure may be given: all the archive holds when it
// is known, else PictureChoices or up to the table's largest, whichever is more.
std::int32_t PictureLimit(const EditContext &context);

// Checks `edit` as `kind` stores it into `record`: nullptr for an add when the table
// has no free record. A text or value that the edit leaves out keeps what the record
// holds and is not checked. A modify checks only values that differ from the record,
// so a value the file already held stays as it is even where no option stands for it
// (an exported table imports back unchanged); an add checks every value it is given.
// Each text field has at most one problem, the first of: zero character, unstorable
// characters, empty name, name stored as nothing, control characters, cut.
EditOutcome CheckEdit(const EditContext &context, EditKind kind, const TreasureRecord *record,
                      const TreasureEdit &edit);

} // namespace treasure
