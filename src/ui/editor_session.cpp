/*
 * Default-constructs the code tables, so `tables` is not null even before any are loaded.
 */
#include "ui/editor_session.h"

namespace treasure::ui {

EditorSession::EditorSession(Edition chosen)
    : edition(chosen), tables(std::make_shared<const CodeTables>()) {}

} // namespace treasure::ui
