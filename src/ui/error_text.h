#pragma once

#include "common/edition.h"
#include "common/result.h"

#include <QCoreApplication>
#include <QString>

namespace treasure {
struct OpenError;
struct GameSaveError;
} // namespace treasure

namespace treasure::ui {

// A failure as the window tells it: a sentence in the window's language that names
// the file and says what to do, and the core's and the system's own words for
// whoever wants them (a message box's details).
struct ErrorText {
    QString text;
    QString details;
};

// What was being done with the edit-data file when the error came.
enum class ErrorAct { Save, Read };

// The one place the window words the core's errors, by their kind. `file` names the
// edit-data file as the player knows it.
ErrorText WordError(ErrorAct act, const Error &error, const QString &file);

// Why a save of the game failed, and which file, if either, it wrote. `file` and
// `archive` name the edit-data file and the picture archive as the player knows them.
ErrorText WordSaveError(const GameSaveError &failed, const QString &file, const QString &archive);

// Why a picture could not be replaced or written out (the archive, the number).
ErrorText WordPictureError(const Error &error);
// Why an image file could not be read for a picture.
ErrorText WordImageError(const Error &error);

// Why the game could not be opened, by the step that failed and the error's kind.
ErrorText WordOpenError(const OpenError &failed, Edition edition);

// Why the picture archive of a located game could not be opened.
ErrorText WordMissingArchive(const Error &error);

} // namespace treasure::ui
