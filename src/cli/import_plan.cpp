#include "cli/import_plan.h"

#include "cli/cell_parsing.h"
#include "cli/import_problems.h"
#include "cli/treasure_export.h"
#include "data/edit_rules.h"
#include "data/value_tables.h"
#include "text/stored_text_edit.h"

#include <map>

namespace treasure::cli {

namespace {

// The four option groups: a number column, its caption column, and what the group
// accepts.
struct GroupField {
    ValueGroup group;
    Column number;
    Column caption;
    std::int32_t (TreasureRecord::*stored)() const;
    std::optional<std::int32_t> TreasureEdit::*edit;
    std::string_view accepted;
};

constexpr GroupField GroupFields[] = {
    {ValueGroup::Category, Column::Category, Column::CategoryName, &TreasureRecord::Category,
     &TreasureEdit::category, "0 to 35"},
    {ValueGroup::Grade, Column::Grade, Column::GradeName, &TreasureRecord::Grade,
     &TreasureEdit::grade, "1 to 10"},
    {ValueGroup::Origin, Column::Origin, Column::OriginName, &TreasureRecord::Origin,
     &TreasureEdit::origin, "0 to 2"},
    {ValueGroup::Tactic, Column::Tactic, Column::TacticName, &TreasureRecord::Tactic,
     &TreasureEdit::tactic, "0 to 29 or 34"},
};

struct HexField {
    Column column;
    std::size_t offset;
    std::size_t size;
};

constexpr HexField HexFields[] = {
    {Column::OpaqueText, TreasureRecord::OpaqueTextOffset, TreasureRecord::OpaqueTextSize},
    {Column::OpaqueValue1, TreasureRecord::OpaqueValue1Offset, 4},
    {Column::OpaqueValue2, TreasureRecord::OpaqueValue2Offset, 4},
    {Column::Reading, TreasureRecord::ReadingOffset, TreasureRecord::ReadingSize},
};

Column ColumnOf(EditField field) {
    switch (field) {
    case EditField::Name:
        return Column::Name;
    case EditField::Biography:
        return Column::Biography;
    case EditField::Category:
        return Column::Category;
    case EditField::Grade:
        return Column::Grade;
    case EditField::Origin:
        return Column::Origin;
    case EditField::Tactic:
        return Column::Tactic;
    case EditField::Enabled:
        return Column::Enabled;
    case EditField::Picture:
        return Column::Picture;
    }
    return Column::Index;
}

// What a column the row leaves out stands for: for a treasure in use its value as it
// is, so that nothing changes; for a new one what the window's add gives from editors
// nobody touched (茶入, 一等級, 日本, 無, no biography, picture 0); never a caption or
// opaque bytes, which left out change nothing.
ExportedRow LeftOutCells(const ExportedRow &exported, bool adds) {
    ExportedRow cells = exported;
    if (adds) {
        cells = ExportedRow{};
        cells[ColumnSlot(Column::Category)] = "0";
        cells[ColumnSlot(Column::Grade)] = "10";
        cells[ColumnSlot(Column::Origin)] = "0";
        cells[ColumnSlot(Column::Tactic)] = "34";
        cells[ColumnSlot(Column::Picture)] = "0";
        cells[ColumnSlot(Column::Enabled)] = "0";
    }
    for (const ColumnInfo &info : Columns)
        if (info.kind != ColumnKind::Number && info.kind != ColumnKind::Text)
            cells[ColumnSlot(info.column)].clear();
    return cells;
}

// Checks one row against its record and collects what it changes.
class RowCheck {
public:
    RowCheck(const CodeTables &tables, Edition edition, std::optional<std::int32_t> archivePictures,
             const TreasureTable &table, const ImportSource &source, const ImportRow &row,
             int index, std::vector<std::string> &problems)
        : m_tables(tables), m_edition(edition), m_archivePictures(archivePictures),
          m_largestPicture(table.largestPicture()), m_row(row),
          m_record(table.records[static_cast<std::size_t>(index)]),
          m_exported(ExportRecord(tables, edition, table, index)), m_place(RowPlace(source, row)),
          m_problems(problems) {
        m_change.index = index;
        m_change.adds = !table.listed.test(static_cast<std::size_t>(index));
        m_leftOut = LeftOutCells(m_exported, m_change.adds);
    }

    // The change, or nothing when the row changes nothing or has problems.
    std::optional<RecordChange> run() {
        const std::size_t problemsBefore = m_problems.size();
        readNumbers();
        readTexts();
        readHex();
        const bool readable = m_problems.size() == problemsBefore;
        if (readable && !m_differs)
            return std::nullopt;
        if (readable && m_change.adds && !m_editorDiffers) {
            // Only bytes the editor does not own change: no treasure is added.
            m_change.adds = false;
            m_change.edit = TreasureEdit{};
            m_change.edit.picture = m_record.Picture();
            return std::move(m_change);
        }
        // A new record takes every value of its row, as the add command takes every
        // editor; a used one takes only what changed. The checks run even after a
        // problem above, so that one run names every problem of the row.
        encodeTexts();
        checkEdit();
        if (m_problems.size() != problemsBefore)
            return std::nullopt;
        return std::move(m_change);
    }

private:
    void problem(Column column, const std::string &message) {
        m_problems.push_back(FieldProblem(m_place, column, message));
    }

    const std::string &cell(Column column) const {
        const auto &value = m_row.cell(column);
        return value ? *value : m_leftOut[ColumnSlot(column)];
    }

    // A number column's value: a number, or a caption where `caption` knows one.
    template <typename CaptionLookup>
    std::optional<std::int32_t> readNumber(Column column, CaptionLookup caption,
                                           std::string_view expected) {
        const std::string_view given = TrimSpace(cell(column));
        if (given.empty()) {
            problem(column, EmptyCell());
            return std::nullopt;
        }
        if (const auto number = ParseNumber(given))
            return number;
        if (const auto value = caption(given))
            return value;
        problem(column, NotA(given, expected));
        return std::nullopt;
    }

    // A group's value from its number column and its caption column. The two must
    // agree: taking whichever differs from the record would make a second import of
    // the same file take the other one, and the value would flip at every run.
    std::optional<std::int32_t> groupValue(const GroupField &field) {
        const auto caption = [&](std::string_view text) {
            return ParseGroupCaption(field.group, text);
        };
        const std::optional<std::int32_t> number =
            readNumber(field.number, caption, "a number or a caption of its group");
        if (!number)
            return std::nullopt;
        const std::string_view captionText = TrimSpace(cell(field.caption));
        if (captionText.empty())
            return number;
        const std::optional<std::int32_t> named = caption(captionText);
        if (!named) {
            problem(field.caption, NotACaption(captionText));
            return std::nullopt;
        }
        if (*named == *number)
            return number;
        problem(field.caption,
                CaptionDisagrees(captionText, *named, field.number, *number, field.caption));
        return std::nullopt;
    }

    void note(Column column, bool changed) {
        if (!changed)
            return;
        m_differs = true;
        if (InfoOf(column).kind != ColumnKind::Hex)
            m_editorDiffers = true;
        m_change.fields.emplace_back(InfoOf(column).name);
    }

    // Notes a value read from the row; returns it when the record takes it: when it
    // changed, or always for a new record.
    std::optional<std::int32_t> take(Column column, std::int32_t value, std::int32_t stored) {
        const bool changed = value != stored;
        note(column, changed);
        return changed || m_change.adds ? std::optional(value) : std::nullopt;
    }

    void readNumbers() {
        for (const GroupField &field : GroupFields)
            if (const auto value = groupValue(field))
                m_change.edit.*field.edit = take(field.number, *value, (m_record.*field.stored)());

        if (const auto value = readNumber(Column::Enabled, ParseEnabledCaption,
                                          "0, 1, " + std::string(EnabledCaption(1)) + " or " +
                                              std::string(EnabledCaption(0))))
            m_change.edit.enabled = take(Column::Enabled, *value, m_record.Enabled());

        const auto noCaption = [](std::string_view) { return std::optional<std::int32_t>(); };
        if (const auto value = readNumber(Column::Picture, noCaption, "a number")) {
            take(Column::Picture, *value, m_record.Picture());
            m_change.edit.picture = *value; // the editors always store the picture
        }
    }

    void readTexts() {
        for (const Column column : {Column::Name, Column::Biography}) {
            const bool changed = cell(column) != m_exported[ColumnSlot(column)];
            note(column, changed);
            // A text equal to the exported one keeps its stored bytes, which the
            // conversions might not give back; an add stores every text anew.
            if (changed || m_change.adds)
                m_texts.push_back(column);
        }
    }

    // The texts of the row into the edit, as the window's editors give them: the
    // characters of the exported text the row leaves in place keep their stored bytes
    // and only the others are converted. A character the edition has no code for is
    // this side's problem, everything else the edit rules decide.
    void encodeTexts() {
        for (const Column column : m_texts) {
            const bool isName = column == Column::Name;
            const text::StoredText before = text::StoredText::Read(
                m_tables, m_edition, isName ? m_record.Name() : m_record.Biography());
            text::StoredTextEdit edited =
                text::EditStoredText(m_tables, m_edition, before, cell(column));
            if (!edited.unencodable.empty()) {
                problem(column, Unencodable(m_edition, edited.unencodable));
                continue;
            }
            m_conversions.insert(m_conversions.end(), edited.conversions.begin(),
                                 edited.conversions.end());
            (isName ? m_change.edit.name : m_change.edit.biography) = std::move(edited.text);
        }
    }

    // The edit rules over the row, each problem named by its column. A new record
    // takes every value of its row and has every one checked; a used one only what
    // changed, so a value the file already held stays even where no option stands.
    void checkEdit() {
        const EditOutcome outcome = CheckEdit(
            context(), m_change.adds ? EditKind::Add : EditKind::Modify, &m_record, m_change.edit);
        for (const EditProblem &found : outcome.problems)
            problem(ColumnOf(found.field), DescribeEditProblem(found, wording(found)));
    }

    // Without the archive, the pictures of every game and those the table already
    // uses; with it, every picture it holds.
    EditContext context() const {
        return {m_tables, m_edition, m_archivePictures, m_largestPicture};
    }

    // What the words of a problem need to know beside the problem.
    ProblemWording wording(const EditProblem &found) const {
        std::string_view accepted;
        for (const GroupField &field : GroupFields)
            if (field.number == ColumnOf(found.field))
                accepted = field.accepted;
        return {m_tables, m_edition,    m_archivePictures, PictureLimit(context()),
                accepted, m_conversions};
    }

    void readHex() {
        const auto bytes = m_record.bytes();
        for (const HexField &field : HexFields) {
            const std::string_view given = TrimSpace(cell(field.column));
            if (given.empty())
                continue; // left out: the field stays as it is
            const std::optional<std::string> parsed = ParseHex(given, field.size);
            if (!parsed) {
                problem(field.column, HexExpected(field.size));
                continue;
            }
            const std::string_view current(
                reinterpret_cast<const char *>(bytes.data()) + field.offset, field.size);
            const bool changed = *parsed != current;
            note(field.column, changed);
            if (changed)
                m_change.opaque.push_back({field.offset, *parsed});
        }
    }

    const CodeTables &m_tables;
    Edition m_edition;
    std::optional<std::int32_t> m_archivePictures;
    std::int32_t m_largestPicture;
    const ImportRow &m_row;
    const TreasureRecord &m_record;
    ExportedRow m_exported;
    ExportedRow m_leftOut; // what the columns the row does not give stand for
    std::string m_place;
    std::vector<std::string> &m_problems;

    RecordChange m_change;
    bool m_differs = false;       // the row changes something
    bool m_editorDiffers = false; // ... in a field the editor sets
    std::vector<Column> m_texts;
    std::vector<text::TypedConversion> m_conversions; // of the typed texts, for the problems
};

bool EditsFields(const TreasureEdit &edit, const TreasureRecord &record) {
    return edit.name || edit.biography || edit.category || edit.origin || edit.grade ||
           edit.tactic || edit.enabled || edit.picture != record.Picture();
}

// A stored text as the game reads it: up to its first zero byte, without the blanks
// that pad it. An add pads with zeros and a modify with blanks, so the same text can
// sit in a field in two ways.
std::string_view ReadText(std::string_view field) {
    field = field.substr(0, field.find('\0'));
    const std::size_t end = field.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : field.substr(0, end + 1);
}

// Leaves out of a modify the texts it would store as they stand, only padded
// otherwise: the second import of a row that added a treasure would else store its
// texts again with other padding, and report a change each time.
// True when it left one out.
bool KeepSameTexts(RecordChange &change, const TreasureRecord &before,
                   const TreasureRecord &after) {
    if (change.adds)
        return false;
    bool kept = false;
    const auto keep = [&](std::optional<EditedText> &text, std::string_view was,
                          std::string_view now, std::string_view column) {
        if (!text || was == now || ReadText(was) != ReadText(now))
            return;
        text.reset();
        std::erase(change.fields, std::string(column));
        kept = true;
    };
    keep(change.edit.name, before.Name(), after.Name(), InfoOf(Column::Name).name);
    keep(change.edit.biography, before.Biography(), after.Biography(),
         InfoOf(Column::Biography).name);
    return kept;
}

void ApplyChange(TreasureTable &table, const CodeTables &tables, Edition edition,
                 const RecordChange &change) {
    TreasureRecord &record = table.records[static_cast<std::size_t>(change.index)];
    if (change.adds)
        AddTreasureAt(table, tables, edition, change.index, change.edit);
    else if (EditsFields(change.edit, record))
        ModifyTreasure(table, tables, edition, change.index, change.edit);
    for (const OpaqueChange &opaque : change.opaque)
        std::copy(opaque.bytes.begin(), opaque.bytes.end(),
                  record.bytes().begin() + static_cast<std::ptrdiff_t>(opaque.offset));
}

} // namespace

ImportPlan PlanImport(const CodeTables &tables, Edition edition, const TreasureTable &table,
                      const ImportSource &source, std::optional<std::int32_t> archivePictures) {
    ImportPlan plan;
    plan.problems = source.problems;
    std::map<int, std::size_t> rowOfIndex;
    // Each change is tried on a copy: a row whose texts differ from the export only
    // where the edition stores the same bytes (blanks around a name, a character the
    // tables map alike) changes nothing, and the second import of a file must not say
    // otherwise or write the file again.
    TreasureTable trial = table;
    for (const ImportRow &row : source.rows) {
        const std::string place = RowPlace(source, row);
        const auto indexProblem = [&](const std::string &what) {
            plan.problems.push_back(FieldProblem(place, Column::Index, what));
        };
        const std::optional<std::string> &cell = row.cell(Column::Index);
        const std::string_view given = cell ? TrimSpace(*cell) : std::string_view{};
        const std::optional<std::int32_t> index = ParseNumber(given);
        // Without a valid index there is no record to compare the row with, so its
        // other fields are not checked.
        if (!index) {
            indexProblem(given.empty() ? EmptyCell() : NotA(given, "a number"));
            continue;
        }
        if (*index < 0 || *index >= TreasureSlots) {
            indexProblem(IndexOutOfRange(*index));
            continue;
        }
        if (const auto [it, inserted] = rowOfIndex.emplace(*index, row.row); !inserted) {
            indexProblem(IndexRepeated(*index, it->second));
            continue;
        }
        RowCheck check(tables, edition, archivePictures, table, source, row, *index, plan.problems);
        if (auto change = check.run()) {
            const auto slot = static_cast<std::size_t>(*index);
            ApplyChange(trial, tables, edition, *change);
            if (KeepSameTexts(*change, table.records[slot], trial.records[slot])) {
                trial.records[slot] = table.records[slot];
                ApplyChange(trial, tables, edition, *change);
            }
            // Every load gives a record without a name the reading filler: another
            // reading would be gone at the next load, and the same import would
            // change it again at every run.
            const TreasureRecord &stored = trial.records[slot];
            if (HasNoNameBytes(stored) && stored.Reading() != ReadingFillerBytes(tables)) {
                plan.problems.push_back(FieldProblem(place, Column::Reading, ReadingFillerKept()));
                continue;
            }
            if (trial.records[slot] != table.records[slot] ||
                trial.listed.test(slot) != table.listed.test(slot))
                plan.changes.push_back(std::move(*change));
        }
    }
    return plan;
}

void ApplyImport(TreasureTable &table, const CodeTables &tables, Edition edition,
                 const ImportPlan &plan) {
    for (const RecordChange &change : plan.changes)
        ApplyChange(table, tables, edition, change);
}

} // namespace treasure::cli
