/*
 * Asks for a folder or a file in a dialog without a parent window and hands the choice back as a
 * path.
 */
#include "ui/game_file_picker.h"

#include "document/path_qt.h"
#include "ui/edition_caption.h"

#include <QDir>
#include <QFileDialog>

namespace treasure::ui {

std::optional<std::filesystem::path> GameFilePicker::Ask(Edition edition, GamePick pick) {
    const QString caption = EditionCaption(edition);
    // The folder dialog starts in the current directory, the file dialog in the user's home.
    const QString picked =
        pick == GamePick::GameFolder
            ? QFileDialog::getExistingDirectory(
                  nullptr, tr("选择%1的游戏文件夹(里面有 Grp\\KAhou.N12)").arg(caption),
                  QDir::currentPath())
            : QFileDialog::getOpenFileName(
                  nullptr, tr("选择%1的编辑数据文件 KDATA000.12T").arg(caption), QDir::homePath(),
                  tr("编辑数据文件 (KDATA000.12T);;所有文件 (*)"));
    // Qt returns an empty string when the dialog is cancelled.
    if (picked.isEmpty())
        return std::nullopt;
    return PathFromQString(picked);
}

} // namespace treasure::ui
