#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace treasure {

// The four option groups of the editor. They are the value tables of four record
// fields: Category, Origin and Tactic store the option's index, Grade stores
// 10 - index.
enum class ValueGroup { Category, Grade, Origin, Tactic };

struct ValueOption {
    int index;                // the option button's index in its group
    std::int32_t value;       // what the record field stores for it
    std::string_view caption; // UTF-8
};

// The options of a group in index order (Tactic: 0..29, then 34).
std::span<const ValueOption> Options(ValueGroup group);

// The option for a stored field value, if the group has one.
std::optional<ValueOption> OptionForValue(ValueGroup group, std::int32_t value);

// The caption for a stored value, if the group has an option for it.
std::optional<std::string_view> Caption(ValueGroup group, std::int32_t value);

// The caption for a stored value, or the value as a number where the group has no
// option for it, so that every list shows what the record holds.
std::string CaptionOrNumber(ValueGroup group, std::int32_t value);

// The option whose caption is exactly `caption`, if any.
std::optional<ValueOption> OptionForCaption(ValueGroup group, std::string_view caption);

// Captions of the Enabled field: 1 is "启用", every other value "未启用".
std::string_view EnabledCaption(std::int32_t enabled);

} // namespace treasure
