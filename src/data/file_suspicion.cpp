#include "data/file_suspicion.h"

#include <algorithm>

namespace treasure {

namespace {

template <std::size_t N>
bool StartsWith(std::span<const std::uint8_t> bytes, const std::array<std::uint8_t, N> &text) {
    return bytes.size() >= N && std::equal(text.begin(), text.end(), bytes.begin());
}

} // namespace

bool HasKnownHeader(std::span<const std::uint8_t> bytes) {
    return StartsWith(bytes, DefaultHeaderText) || StartsWith(bytes, ShortHeaderText);
}

namespace {

bool IsSjisLead(std::uint8_t b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool IsSjisTrail(std::uint8_t b) {
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// Shift-JIS throughout, with at least one character Big5 cannot hold.
bool ReadsAsShiftJisOnly(std::string_view name) {
    bool notBig5 = false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto b = static_cast<std::uint8_t>(name[i]);
        if (b == 0)
            break;
        if (b < 0x80 || (b >= 0xA1 && b <= 0xDF))
            continue; // ASCII or half-width kana
        if (!IsSjisLead(b) || i + 1 >= name.size() ||
            !IsSjisTrail(static_cast<std::uint8_t>(name[i + 1])))
            return false;
        notBig5 = notBig5 || b <= 0xA0;
        ++i;
    }
    return notBig5;
}

} // namespace

std::vector<int> NamesOfTheOtherEdition(const TreasureTable &table, Edition edition) {
    std::vector<int> found;
    if (edition != Edition::Chinese)
        return found;
    for (const int i : table.usedIndexes())
        if (ReadsAsShiftJisOnly(table.records[static_cast<std::size_t>(i)].Name()))
            found.push_back(i);
    return found;
}

bool IsShortAndBlank(std::span<const std::uint8_t> bytes) {
    return bytes.size() < TableBytes &&
           std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

FileSuspicion InspectEditData(std::span<const std::uint8_t> bytes, const TreasureTable &table) {
    FileSuspicion found;
    found.unknownHeader = !bytes.empty() && !HasKnownHeader(bytes);
    for (int i = 0; i < TreasureSlots; ++i) {
        const TreasureRecord &record = table.records[static_cast<std::size_t>(i)];
        // A zero first byte marks a free record in either edition, whatever follows
        // it, so only a name that starts with a byte can tell the editions apart.
        if (table.listed.test(static_cast<std::size_t>(i)) || record.Name().front() == '\0' ||
            HasNoNameBytes(record))
            continue;
        found.unreadableNames.push_back(i);
    }
    return found;
}

} // namespace treasure
