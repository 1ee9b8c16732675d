/*
 * Turns a treasure record into the values its editors hold, and compares two such drafts field by
 * field. Both conversions end in the overload that takes texts already read; the other only reads
 * name and biography first. Numeric fields can then be read and set by EditField, and the
 * comparison goes through that same access, while texts are reached only as members.
 */
#include "document/treasure_draft.h"

#include "data/value_tables.h"
#include "text/stored_text.h"

namespace treasure {

namespace {

// The value where its group has an option for it.
std::optional<std::int32_t> Shown(ValueGroup group, std::int32_t value) {
    return OptionForValue(group, value) ? std::optional(value) : std::nullopt;
}

} // namespace

TreasureDraft TreasureDraft::Of(const CodeTables &tables, Edition edition,
                                const TreasureRecord &record) {
    return Of(record, text::StoredText::Read(tables, edition, record.Name()),
              text::StoredText::Read(tables, edition, record.Biography()));
}

TreasureDraft TreasureDraft::Of(const TreasureRecord &record, const text::StoredText &name,
                                const text::StoredText &biography) {
    TreasureDraft draft;
    // Read back as a plain text editor keeps it: a line break stays "\n".
    draft.name = QString::fromStdString(name.utf8());
    draft.biography = QString::fromStdString(biography.utf8());
    draft.category = Shown(ValueGroup::Category, record.Category());
    draft.origin = Shown(ValueGroup::Origin, record.Origin());
    draft.grade = Shown(ValueGroup::Grade, record.Grade());
    draft.tactic = Shown(ValueGroup::Tactic, record.Tactic());
    const std::int32_t enabled = record.Enabled();
    // Only 0 and 1 count as a choice: a record holding 2 gives none here, not "enabled".
    draft.enabled = enabled == 0 || enabled == 1 ? std::optional(enabled) : std::nullopt;
    // Copied unchecked, since a picture is a plain number with no option list and so has no
    // "none".
    draft.picture = record.Picture();
    return draft;
}

TreasureDraft TreasureDraft::Blank() {
    TreasureDraft draft;
    draft.category = Options(ValueGroup::Category).front().value;
    draft.origin = Options(ValueGroup::Origin).front().value;
    draft.grade = Options(ValueGroup::Grade).front().value;
    // The tactic default is the last option, unlike the first taken for the others. front() and
    // back() need non-empty lists.
    draft.tactic = Options(ValueGroup::Tactic).back().value;
    draft.enabled = 0;
    return draft;
}

std::optional<std::int32_t> TreasureDraft::value(EditField field) const {
    switch (field) {
    case EditField::Category:
        return category;
    case EditField::Origin:
        return origin;
    case EditField::Grade:
        return grade;
    case EditField::Tactic:
        return tactic;
    case EditField::Enabled:
        return enabled;
    case EditField::Picture:
        return picture;
    case EditField::Name:
    case EditField::Biography:
        // Texts have no number, so they fall through to the same none as a value without an
        // option.
        break;
    }
    return std::nullopt;
}

void TreasureDraft::setValue(EditField field, std::optional<std::int32_t> value) {
    switch (field) {
    case EditField::Category:
        category = value;
        break;
    case EditField::Origin:
        origin = value;
        break;
    case EditField::Grade:
        grade = value;
        break;
    case EditField::Tactic:
        tactic = value;
        break;
    case EditField::Enabled:
        enabled = value;
        break;
    case EditField::Picture:
        // None cannot be held here, so it leaves the earlier picture: with 12 set, passing none
        // keeps 12.
        if (value)
            picture = *value;
        break;
    case EditField::Name:
    case EditField::Biography:
        break;
    }
}

DraftFields DifferentFields(const TreasureDraft &a, const TreasureDraft &b) {
    DraftFields fields;
    // Texts are compared directly, because value() gives none for both and would call them equal.
    fields[std::size_t(EditField::Name)] = a.name != b.name;
    fields[std::size_t(EditField::Biography)] = a.biography != b.biography;
    // Two nones are equal: records with enabled 2 and 3 show no difference here.
    for (const EditField field : {EditField::Category, EditField::Grade, EditField::Origin,
                                  EditField::Tactic, EditField::Enabled, EditField::Picture})
        fields[std::size_t(field)] = a.value(field) != b.value(field);
    return fields;
}

} // namespace treasure
