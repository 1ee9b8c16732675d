#include "data/edit_rules.h"

#include "data/treasure_table.h"
#include "data/value_tables.h"

#include <algorithm>
#include <limits>

namespace treasure {

namespace {

EditProblem Problem(EditProblemKind kind, EditField field, std::int32_t value = 0) {
    EditProblem problem;
    problem.kind = kind;
    problem.field = field;
    problem.value = value;
    return problem;
}

class Checker {
public:
    Checker(const EditContext &context, EditKind kind, const TreasureRecord &record,
            std::vector<EditProblem> &problems)
        : m_context(context), m_kind(kind), m_record(record), m_problems(problems) {}

    void text(EditField field, const std::optional<EditedText> &given, std::size_t width) {
        if (!given)
            return;
        if (given->holdsZeroByte()) {
            add(Problem(EditProblemKind::ZeroCharacter, field));
            return;
        }
        // Only what the user typed is converted; kept characters are the file's own.
        std::vector<ByteString> unstorable =
            UnstorableTypedCharacters(m_context.tables, m_context.edition, *given);
        if (!unstorable.empty()) {
            EditProblem problem = Problem(EditProblemKind::UnstorableCharacters, field);
            for (const ByteString &character : unstorable)
                problem.variants.push_back(given->variantsOf(character));
            problem.characters = std::move(unstorable);
            add(std::move(problem));
            return;
        }
        const bool isName = field == EditField::Name;
        // A name of ideographic blanks shows as nothing, as an empty one does.
        if (isName && given->blankOnly(m_context.edition)) {
            add(Problem(EditProblemKind::EmptyName, field));
            return;
        }
        const ByteString converted = ToStored(m_context.tables, m_context.edition, *given);
        const std::string_view whole = TrimBlanks(converted);
        // The load counts a record by its name; a name the edition stores as nothing
        // (a tab alone, ASCII in the Japanese edition) makes the treasure vanish.
        if (isName) {
            TreasureRecord probe;
            probe.setName(FitToWidth(whole, width, EncodingOf(m_context.edition)));
            if (!IsRecordUsed(m_context.tables, m_context.edition, probe)) {
                add(Problem(EditProblemKind::NameStoredAsNothing, field));
                return;
            }
        }
        // A line break or an ESC the conversion leaves out would change the text
        // without a word: the user is told instead.
        if (std::vector<ByteString> dropped = droppedControlCharacters(*given); !dropped.empty()) {
            EditProblem problem = Problem(EditProblemKind::ControlCharacters, field);
            problem.characters = std::move(dropped);
            add(std::move(problem));
            return;
        }
        if (whole.size() > width) {
            EditProblem problem = Problem(EditProblemKind::TextCut, field);
            // The same cut the store makes: on a character boundary.
            problem.stored = FitToWidth(whole, width, EncodingOf(m_context.edition));
            problem.length = whole.size();
            problem.width = width;
            add(std::move(problem));
        }
    }

    void value(EditField field, const std::optional<std::int32_t> &given, std::int32_t held,
               bool inRange) {
        if (given && checks(*given, held) && !inRange)
            add(Problem(EditProblemKind::ValueOutOfRange, field, *given));
    }

    void picture(std::int32_t given) {
        if (!checks(given, m_record.Picture()))
            return;
        if (given >= 0 && given < PictureLimit(m_context))
            return;
        add(Problem(m_context.archivePictures ? EditProblemKind::PictureNotInArchive
                                              : EditProblemKind::PictureNotChoosable,
                    EditField::Picture, given));
    }

private:
    // Control characters of the typed (GBK) runs that the edition's conversion drops,
    // each once. Kept runs are stored as they are and lose nothing. GBK never uses
    // these bytes inside a two-byte character, so each byte is one.
    std::vector<ByteString> droppedControlCharacters(const EditedText &text) const {
        std::vector<ByteString> found;
        if (EncodingOf(m_context.edition) != TextEncoding::ShiftJis)
            return found; // Big5 copies them as they are
        for (const EditedText::Run &run : text.runs()) {
            if (run.source != EditedText::Source::Gbk)
                continue;
            for (const char c : run.bytes) {
                const auto byte = static_cast<unsigned char>(c);
                const ByteString character(1, c);
                if (byte != 0 && (byte < 0x20 || byte == 0x7F) &&
                    std::find(found.begin(), found.end(), character) == found.end())
                    found.push_back(character);
            }
        }
        return found;
    }

    bool checks(std::int32_t given, std::int32_t held) const {
        return m_kind == EditKind::Add || given != held;
    }

    void add(EditProblem problem) { m_problems.push_back(std::move(problem)); }

    const EditContext &m_context;
    EditKind m_kind;
    const TreasureRecord &m_record;
    std::vector<EditProblem> &m_problems;
};

bool InGroup(ValueGroup group, const std::optional<std::int32_t> &value) {
    return !value || OptionForValue(group, *value).has_value();
}

} // namespace

std::int32_t PictureLimit(const EditContext &context) {
    if (context.archivePictures)
        return *context.archivePictures;
    // A file may hold any number; the largest one must not overflow the count.
    const std::int32_t largest = context.largestPictureInTable;
    if (largest == std::numeric_limits<std::int32_t>::max())
        return largest;
    return std::max(PictureChoices, largest + 1);
}

const EditProblem *EditOutcome::find(EditProblemKind kind) const {
    for (const EditProblem &problem : problems)
        if (problem.kind == kind)
            return &problem;
    return nullptr;
}

EditOutcome CheckEdit(const EditContext &context, EditKind kind, const TreasureRecord *record,
                      const TreasureEdit &edit) {
    EditOutcome outcome;
    // A full table still has its texts and values checked against an empty record, so
    // that the user hears of every problem at once.
    const TreasureRecord empty;
    const TreasureRecord &target = record ? *record : empty;
    if (!record)
        outcome.problems.push_back(Problem(EditProblemKind::TableFull, EditField::Name));

    Checker check(context, kind, target, outcome.problems);
    check.text(EditField::Name, edit.name, TreasureRecord::NameSize);
    check.text(EditField::Biography, edit.biography, TreasureRecord::BiographySize);
    check.value(EditField::Category, edit.category, target.Category(),
                InGroup(ValueGroup::Category, edit.category));
    check.value(EditField::Grade, edit.grade, target.Grade(),
                InGroup(ValueGroup::Grade, edit.grade));
    check.value(EditField::Origin, edit.origin, target.Origin(),
                InGroup(ValueGroup::Origin, edit.origin));
    check.value(EditField::Tactic, edit.tactic, target.Tactic(),
                InGroup(ValueGroup::Tactic, edit.tactic));
    check.value(EditField::Enabled, edit.enabled, target.Enabled(),
                !edit.enabled || *edit.enabled == 0 || *edit.enabled == 1);
    check.picture(edit.picture);

    outcome.record = StoredRecord(context.tables, context.edition, kind, target, edit);
    return outcome;
}

} // namespace treasure
