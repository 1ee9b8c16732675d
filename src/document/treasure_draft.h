#pragma once

#include "codec/code_tables.h"
#include "common/edition.h"
#include "data/edit_rules.h"
#include "data/treasure_record.h"
#include "text/stored_text.h"

#include <QString>
#include <bitset>
#include <cstdint>
#include <optional>

namespace treasure {

// Fields of a draft, by EditField.
using DraftFields = std::bitset<8>;
constexpr DraftFields FieldBit(EditField field) {
    return DraftFields(1ULL << static_cast<unsigned>(field));
}
inline const DraftFields AllDraftFields = DraftFields().set();

// What the editors of one treasure hold: its texts as shown and typed (characters
// the edition cannot store included, so that the user sees and mends them) and its
// values as chosen. A value no option stands for is none: storing the draft keeps
// what the record holds there.
struct TreasureDraft {
    QString name;
    QString biography;
    std::optional<std::int32_t> category;
    std::optional<std::int32_t> origin;
    std::optional<std::int32_t> grade;
    std::optional<std::int32_t> tactic;
    std::optional<std::int32_t> enabled;
    std::int32_t picture = 0;

    // Record `record` as the editors show it: its texts as the edition's code page
    // reads them (text::StoredText), each value where an option stands for it.
    static TreasureDraft Of(const CodeTables &tables, Edition edition,
                            const TreasureRecord &record);
    // The same with the record's texts read already (text::StoredText::Read of its
    // name and biography), for whoever keeps them: they are not read again.
    static TreasureDraft Of(const TreasureRecord &record, const text::StoredText &name,
                            const text::StoredText &biography);
    // The editors before any treasure was loaded: no texts, 茶入, 日本, 一等級, 無,
    // not enabled, picture 0.
    static TreasureDraft Blank();

    std::optional<std::int32_t> value(EditField field) const;
    void setValue(EditField field, std::optional<std::int32_t> value);

    friend bool operator==(const TreasureDraft &, const TreasureDraft &) = default;
};

// The fields in which two drafts differ.
DraftFields DifferentFields(const TreasureDraft &a, const TreasureDraft &b);

} // namespace treasure
