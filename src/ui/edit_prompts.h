#pragma once

#include "data/edit_rules.h"

#include <QCoreApplication>

namespace treasure::ui {

class TreasureDocument;
class TreasureEditors;
class UserMessages;

// How the window tells the user what the edit rules found: a refusal names what to
// change, a text that will be cut is shown as it will be stored and asked about. The
// rules themselves (what is refused, cut or kept) are the core's.
class EditPrompts {
    Q_DECLARE_TR_FUNCTIONS(EditPrompts)
public:
    EditPrompts(const TreasureDocument &document, UserMessages &messages, TreasureEditors &editors)
        : m_document(document), m_messages(messages), m_editors(editors) {}

    // Shows the edit's problems: false after refusing, or when the user declines a cut.
    bool settle(const EditOutcome &outcome, const TreasureEdit &edit);

private:
    bool refuseUnstorable(const EditOutcome &outcome, const TreasureEdit &edit);
    void refuseEmptyName();

    const TreasureDocument &m_document;
    UserMessages &m_messages;
    TreasureEditors &m_editors;
};

} // namespace treasure::ui
