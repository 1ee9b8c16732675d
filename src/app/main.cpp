#include "codec/code_table_folders.h"
#include "document/path_qt.h"
#include "document/recovery_copy.h"
#include "location/game_location.h"
#include "session/remembered_prefixes.h"
#include "ui/edition_dialog.h"
#include "ui/editor_arguments.h"
#include "ui/editor_windows.h"
#include "ui/game_file_picker.h"
#include "ui/main_window.h"
#include "ui/message_box_messages.h"
#include "ui/prefix_dialog.h"
#include "ui/ui_language.h"

#include <QApplication>
#include <QSettings>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// Whether the command line asks for the help, which needs no window system.
bool AsksForHelp(int argc, char *argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view word(argv[i]);
        if (word == "--")
            return false;
        if (word == "--help" || word == "-h" || word == "-?" || word == "--help-all")
            return true;
    }
    return false;
}

treasure::ui::EditorArguments ParseArguments(int argc, char *argv[]) {
    // The words as the system gave them: a path need not be UTF-8.
#ifdef _WIN32
    (void)argc, (void)argv;
    const std::vector<std::string> native; // ANSI there; Qt's own words are the better ones
#else
    const std::vector<std::string> native(argv, argv + argc);
#endif
    return treasure::ui::ParseEditorArguments(QCoreApplication::arguments(), native);
}

// The help, or a usage error with the help; the exit code then, else nothing.
std::optional<int> AnswerWithoutWindow(const treasure::ui::EditorArguments &arguments) {
    if (arguments.help) {
        std::fputs(arguments.helpText.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!arguments.error.isEmpty()) {
        std::fprintf(stderr, "treasure-editor: %s\n%s", arguments.error.toLocal8Bit().constData(),
                     arguments.helpText.toLocal8Bit().constData());
        return 2;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[]) {
    // The help comes without starting the window system, so that it is there without a
    // display too: in a terminal over ssh, and for the build, which makes the manual
    // page from it.
    if (AsksForHelp(argc, argv)) {
        const QCoreApplication noWindows(argc, argv);
        return AnswerWithoutWindow(ParseArguments(argc, argv)).value_or(0);
    }
    QApplication app(argc, argv);
    // Where QSettings keeps what the editor remembers, such as the prefix chosen.
    QCoreApplication::setOrganizationName(QStringLiteral("treasure-editor"));
    QCoreApplication::setApplicationName(QStringLiteral("treasure-editor"));

    const treasure::ui::EditorArguments arguments = ParseArguments(argc, argv);
    if (const std::optional<int> exitCode = AnswerWithoutWindow(arguments))
        return *exitCode;

    treasure::ui::MessageBoxMessages messages;
    QSettings settings;
    // The window's language, before the first window: the command line's, else the one
    // remembered, else the system's.
    treasure::ui::InstallUiLanguage(treasure::ui::ChooseUiLanguage(arguments.language, settings));
    const std::filesystem::path programFolder =
        treasure::PathFromQString(QCoreApplication::applicationDirPath());
    treasure::ui::LaunchPlaces places;
    places.tableFolders = treasure::CodeTableFolders(programFolder);
    places.prefixChoices = treasure::RememberedPrefixes::DefaultFile();
    places.recoveryFolder = treasure::RecoveryCopy::DefaultFolder();
    places.settings = &settings;
    // A game copied rather than installed is found where the player starts the editor
    // from, or beside it.
    std::error_code noCurrentFolder;
    places.gameFolders = {std::filesystem::current_path(noCurrentFolder), programFolder};
    const treasure::ui::LaunchQuestions questions{&treasure::ui::EditionDialog::Ask,
                                                  &treasure::ui::PrefixDialog::Ask,
                                                  &treasure::ui::GameFilePicker::Ask};
    treasure::ui::EditorWindows windows(arguments, messages, std::move(places), questions);
    QObject::connect(
        &windows, &treasure::ui::EditorWindows::windowChanged, &app,
        [&messages](treasure::ui::MainWindow *window) { messages.setParentWidget(window); });
    if (!windows.open())
        return windows.exitCode();
    return app.exec();
}
