#pragma once

#include <QString>
#include <cstdint>

namespace treasure::ui {

// The Enabled field as the window names it, in the window's language: "启用" for 1,
// "未启用" for every other value, as the list and the selector show it. (The game's
// own captions of the option groups are the game's data and stay as they are.)
QString EnabledCaptionText(std::int32_t enabled);

} // namespace treasure::ui
