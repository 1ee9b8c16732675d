#pragma once

#include "data/edit_rules.h"
#include "document/session_questions.h"

#include <QCoreApplication>

namespace treasure {
class TreasureDocument;
}

namespace treasure::ui {

class UserMessages;

// How the window tells the user what the edit rules found: a refusal names what to
// change, a text that will be cut is shown as it will be stored and asked about. The
// rules themselves (what is refused, cut or kept) are the core's.
class EditPrompts {
    Q_DECLARE_TR_FUNCTIONS(EditPrompts)
public:
    EditPrompts(const TreasureDocument &document, UserMessages &messages)
        : m_document(document), m_messages(messages) {}

    // Shows the edit's problems: false after refusing, or when the user declines a cut.
    bool settle(EditKind kind, const EditOutcome &outcome, const TreasureEdit &edit,
                const TypedTexts &typed);

private:
    bool refuseUnstorable(const EditOutcome &outcome, const TreasureEdit &edit,
                          const TypedTexts &typed);

    const TreasureDocument &m_document;
    UserMessages &m_messages;
};

} // namespace treasure::ui
