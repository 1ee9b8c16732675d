#pragma once

#include "common/edition.h"

#include <QString>

namespace treasure::ui {

// The edition as the window names it ("日文版", "中文版"), in the window's language.
QString EditionCaption(Edition edition);

} // namespace treasure::ui
