#pragma once

#include "data/value_tables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace treasure::cli {

// Reading the cells of an import row. Spreadsheets pad cells with spaces and tabs,
// so every reader ignores them at either end; nothing here knows about records.

std::string_view TrimSpace(std::string_view text);

// A decimal number that fits 32 bits; a leading '+' as spreadsheets write it.
std::optional<std::int32_t> ParseNumber(std::string_view text);

// Exactly `size` bytes as hex digits, two per byte, either case.
std::optional<std::string> ParseHex(std::string_view text, std::size_t size);

// The value a caption of `group` stands for ("五等級").
std::optional<std::int32_t> ParseGroupCaption(ValueGroup group, std::string_view text);

// 1 for the caption of an enabled treasure, 0 for a disabled one.
std::optional<std::int32_t> ParseEnabledCaption(std::string_view text);

} // namespace treasure::cli
