#pragma once

#include "common/edition.h"
#include "location/prefix_discovery.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class QSettings;

namespace treasure::ui {

// Asks the user to pick one of several prefixes: its index, or nothing for none.
using AskForPrefix = std::function<std::optional<std::size_t>(const std::vector<FoundPrefix> &)>;

// Whether a choice made before stands or the user is asked again.
enum class EarlierChoice { Keep, AskAgain };

// The prefix to work on among `holding` (those that hold `edition`): the only one;
// of several the one chosen before, remembered in `settings`, while it still holds
// the edition (unless `earlier` says to ask again); else the one the user picks
// through `ask`, which is remembered. Nothing when `holding` is empty or the user
// picks none.
std::optional<FoundPrefix> ChoosePrefix(const std::vector<FoundPrefix> &holding, Edition edition,
                                        QSettings &settings, const AskForPrefix &ask,
                                        EarlierChoice earlier = EarlierChoice::Keep);

} // namespace treasure::ui
