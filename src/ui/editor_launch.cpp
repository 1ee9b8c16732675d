#include "ui/editor_launch.h"

#include "document/editing_session.h"
#include "document/recovery_copy.h"
#include "document/treasure_document.h"
#include "ui/error_text.h"
#include "ui/main_window.h"
#include "ui/session_presenter.h"
#include "ui/user_messages.h"

namespace treasure::ui {

namespace {

GameSource SourceOf(const EditorArguments &arguments, const LaunchPlaces &places,
                    const LaunchQuestions &questions) {
    LocatedGame located{arguments.prefix, places.prefixChoices, arguments.choosePrefix,
                        questions.prefix};
    if (!arguments.editData)
        return located;
    // A file given without its archive takes the pictures of the game found, if any.
    NamedGameFiles named{*arguments.editData, arguments.archive, std::nullopt};
    if (!arguments.archive)
        named.archiveFrom = std::move(located);
    return named;
}

} // namespace

Launch::Launch() = default;
Launch::Launch(Launch &&) noexcept = default;
Launch &Launch::operator=(Launch &&other) noexcept {
    close();
    document = std::move(other.document);
    presenter = std::move(other.presenter);
    session = std::move(other.session);
    window = std::move(other.window);
    exitCode = other.exitCode;
    return *this;
}
Launch::~Launch() {
    close();
}

void Launch::close() {
    window.reset();
    session.reset();
    presenter.reset();
    document.reset();
}

Launch LaunchEditor(const EditorArguments &arguments, UserMessages &messages,
                    const LaunchPlaces &places, const LaunchQuestions &questions) {
    Launch launch;
    const std::optional<Edition> edition =
        arguments.edition ? arguments.edition : questions.edition();
    // Closing the dialog without a choice ends the program: there is nothing to edit.
    if (!edition)
        return launch;

    Result<GameSession, OpenError> opened =
        OpenGameSession(*edition, SourceOf(arguments, places, questions), places.tableFolders);
    if (!opened.ok()) {
        // Closing the choice of prefix ends the program as closing the edition dialog does.
        if (opened.error().error.kind == ErrorKind::Cancelled)
            return launch;
        const ErrorText worded = WordOpenError(opened.error(), *edition);
        Tell(messages, Question::Icon::Critical, worded.text, worded.details);
        launch.exitCode = 1;
        return launch;
    }
    // Where the editor found the game it expects the game's pictures: their absence
    // means it does not run where the game is. Beside a named file, no archive only
    // means no pictures, which the window says where they would be.
    if (opened->noArchive && opened->archiveExpected) {
        const ErrorText worded = WordMissingArchive(*opened->noArchive);
        Tell(messages, Question::Icon::Critical, worded.text, worded.details);
    }

    launch.document = std::make_unique<TreasureDocument>(std::move(*opened));
    launch.presenter = std::make_unique<SessionPresenter>(*launch.document, messages);
    launch.session = std::make_unique<EditingSession>(*launch.document, *launch.presenter);
    launch.session->warnIfSuspicious();
    const RecoveryCopy recovery(places.recoveryFolder, launch.document->file().path());
    if (const std::optional<TreasureTable> recovered = recovery.read()) {
        launch.session->offerRecovery(*recovered);
        recovery.remove();
    }
    launch.window = std::make_unique<MainWindow>(*launch.session, launch.presenter->gate());
    return launch;
}

} // namespace treasure::ui
