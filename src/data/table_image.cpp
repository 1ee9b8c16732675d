/*
 * Turns a file's bytes into a table and a table back into bytes, header first and then the records
 * in slot order.
 */
#include "data/table_image.h"

#include <algorithm>

namespace treasure {

TreasureTable ReadTreasureTable(std::span<const std::uint8_t> bytes) {
    TreasureTable table;
    const std::size_t headerBytes = std::min(bytes.size(), HeaderSize);
    std::copy_n(bytes.begin(), headerBytes, table.header.begin());
    // A partial header is copied but not counted, so TableImage writes DefaultHeaderText in its
    // place.
    table.hasHeader = headerBytes == HeaderSize;
    for (std::size_t i = 0; i < TreasureSlots; ++i) {
        const std::size_t offset = RecordsOffset + i * TreasureRecord::Size;
        // Also keeps the unsigned subtraction below from wrapping round.
        if (offset >= bytes.size())
            break;
        // A record cut off by the end of the input keeps the bytes that are there.
        const std::size_t n = std::min(TreasureRecord::Size, bytes.size() - offset);
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), n,
                    table.records[i].bytes().begin());
    }
    return table;
}

std::vector<std::uint8_t> TableImage(const TreasureTable &table) {
    const HeaderText &header = table.hasHeader ? table.header : DefaultHeaderText;
    std::vector<std::uint8_t> image(header.begin(), header.end());
    image.reserve(TableBytes);
    for (const TreasureRecord &record : table.records)
        image.insert(image.end(), record.bytes().begin(), record.bytes().end());
    return image;
}

} // namespace treasure
