#include "app/location/game_location.h"
#include "codec/code_table_folders.h"
#include "ui/edition_dialog.h"
#include "ui/main_window.h"
#include "ui/message_box_messages.h"
#include "ui/start_sequence.h"

#include <QApplication>
#include <filesystem>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);

    // Closing the dialog without a choice ends the program: there is nothing to edit.
    const treasure::Edition edition = treasure::ui::EditionDialog::ask();
    if (edition == treasure::Edition::Undecided)
        return 0;

    treasure::ui::MessageBoxMessages messages;
    const std::unique_ptr<treasure::GameLocation> location = treasure::CreatePlatformLocation();
    const std::filesystem::path programFolder(
        QCoreApplication::applicationDirPath().toStdU16String());
    treasure::ui::StartSequence start(messages, treasure::CodeTableFolders(programFolder));
    const std::unique_ptr<treasure::ui::MainWindow> window = start.run(edition, *location);
    if (!window)
        return 1;

    messages.setParentWidget(window.get());
    window->show();
    return app.exec();
}
