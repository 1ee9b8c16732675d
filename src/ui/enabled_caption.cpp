/*
 * Captions the Enabled number at call time, so each call uses the translators then installed; only
 * 1 counts as enabled.
 */
#include "ui/enabled_caption.h"

#include "data/value_tables.h"

#include <QCoreApplication>

namespace treasure::ui {

QString EnabledCaptionText(std::int32_t enabled) {
    return enabled == 1 ? QCoreApplication::translate("treasure::ui::EnabledCaption", "启用")
                        : QCoreApplication::translate("treasure::ui::EnabledCaption", "未启用");
}

} // namespace treasure::ui
