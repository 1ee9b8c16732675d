#pragma once

#include "common/edition.h"
#include "common/result.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace treasure::demo {

// One treasure of the demo table, its texts in UTF-8 for both editions.
struct DemoTreasure {
    std::string_view japaneseName;
    std::string_view chineseName;
    std::string_view reading; // hiragana; stored in the Japanese file only
    std::string_view japaneseBiography;
    std::string_view chineseBiography;
    std::int32_t category;       // category group index, 0..35
    std::int32_t grade;          // 1..10
    std::int32_t origin;         // 0 Japan, 1 the southern barbarians, 2 Ming China
    std::int32_t tactic;         // 0..29, or 34 for none
    std::int32_t pictureVariant; // which of the category's pictures
    bool enabled;
};

// Famous pieces of the period, in records 0 onwards; the rest of the table is empty.
std::span<const DemoTreasure> DemoTreasures();

// The whole edit-data file of one edition: the 20-byte header and 100 records of
// 249 bytes. An error when a text does not fit its field or its code page.
Result<std::vector<std::uint8_t>> BuildDemoEditData(Edition edition);

} // namespace treasure::demo
