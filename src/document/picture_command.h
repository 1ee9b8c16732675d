#pragma once

#include "pictures/picture_replacement.h"

#include <QUndoCommand>

namespace treasure {

class TreasureDocument;

// A picture's replacement on the undo stack: redo shows the new pixels, undo the
// pixels it replaced (PictureChanges). The archive is written only by a save.
class PictureCommand : public QUndoCommand {
public:
    PictureCommand(const QString &text, TreasureDocument &document, PictureReplacement replacement);

    void undo() override;
    void redo() override;

    std::int32_t picture() const { return m_replacement.number; }

private:
    TreasureDocument &m_document;
    PictureReplacement m_replacement;
};

} // namespace treasure
