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
