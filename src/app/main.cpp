#include "app/location/game_location.h"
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
    treasure::ui::StartSequence start(
        messages, std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String()));
    const std::unique_ptr<treasure::ui::MainWindow> window = start.run(edition, *location);
    if (!window)
        return 1;

    messages.setParentWidget(window.get());
    window->show();
    return app.exec();
}
