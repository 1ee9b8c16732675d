#include "ui/editor_session.h"

namespace treasure::ui {

EditorSession::EditorSession(Edition chosen)
    : edition(chosen), tables(std::make_unique<CodeTables>()) {}

} // namespace treasure::ui
