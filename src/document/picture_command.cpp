/*
 * Both directions hand the same replacement to the document and differ only in the flag;
 * QUndoStack::push calls redo(), so pushing the command is what first applies it.
 */
#include "document/picture_command.h"

#include "document/treasure_document.h"

#include <utility>

namespace treasure {

PictureCommand::PictureCommand(const QString &text, TreasureDocument &document,
                               PictureReplacement replacement)
    : QUndoCommand(text), m_document(document), m_replacement(std::move(replacement)) {}

void PictureCommand::undo() {
    m_document.applyPicture(m_replacement, false);
}

void PictureCommand::redo() {
    m_document.applyPicture(m_replacement, true);
}

} // namespace treasure
