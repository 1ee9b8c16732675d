#include "ui/editor_launch.h"

#include "document/editing_session.h"
#include "document/path_qt.h"
#include "document/recovery_copy.h"
#include "document/treasure_document.h"
#include "location/install_folder.h"
#include "ui/error_text.h"
#include "ui/main_window.h"
#include "ui/session_presenter.h"
#include "ui/user_messages.h"

#include <QCoreApplication>
#include <QSettings>
#include <system_error>

namespace treasure::ui {

namespace {

namespace fs = std::filesystem;

// The words of the launch's own questions.
class LaunchWords {
    Q_DECLARE_TR_FUNCTIONS(LaunchWords)
};

QString PickKey(Edition edition, GamePick pick) {
    return QStringLiteral("%1/%2").arg(
        pick == GamePick::GameFolder ? QStringLiteral("gameFolder") : QStringLiteral("editData"),
        QLatin1String(EditionCode(edition).data(), qsizetype(EditionCode(edition).size())));
}

// What the player picked at an earlier start, if it is still there.
std::optional<fs::path> Remembered(const LaunchPlaces &places, Edition edition, GamePick pick) {
    if (!places.settings)
        return std::nullopt;
    const QString text = places.settings->value(PickKey(edition, pick)).toString();
    if (text.isEmpty())
        return std::nullopt;
    const fs::path path = PathFromQString(text);
    std::error_code ec;
    if (!fs::exists(path, ec))
        return std::nullopt;
    return path;
}

void Remember(const LaunchPlaces &places, Edition edition, GamePick pick, const fs::path &path) {
    if (places.settings)
        places.settings->setValue(PickKey(edition, pick), PathToQString(path));
}

LocatedGame LocatedOf(const EditorArguments &arguments, const LaunchPlaces &places,
                      const LaunchQuestions &questions, Edition edition) {
    LocatedGame located{arguments.prefix, places.prefixChoices, arguments.choosePrefix,
                        questions.prefix, places.gameFolders};
    if (const std::optional<fs::path> picked = Remembered(places, edition, GamePick::GameFolder))
        located.installFolders.insert(located.installFolders.begin(), *picked);
    return located;
}

GameSource SourceOf(const EditorArguments &arguments, const LaunchPlaces &places,
                    const LaunchQuestions &questions, Edition edition) {
    LocatedGame located = LocatedOf(arguments, places, questions, edition);
    if (!arguments.editData)
        return located;
    // A file given without its archive takes the pictures of the game found, if any.
    NamedGameFiles named{*arguments.editData, arguments.archive, std::nullopt};
    if (!arguments.archive)
        named.archiveFrom = std::move(located);
    return named;
}

// The edit-data file the player picked instead of the game found, with the pictures
// of the game's folder picked before, else of the game where it may still be found.
NamedGameFiles PickedFile(const fs::path &file, const LaunchPlaces &places, Edition edition,
                          const LocatedGame &located) {
    if (const std::optional<fs::path> folder = Remembered(places, edition, GamePick::GameFolder))
        return NamedGameFiles{file, ArchiveIn(*folder), std::nullopt};
    return NamedGameFiles{file, std::nullopt, located};
}

// Asks, with the error's words and `more`, whether to `act` (Yes) or give up (Ok).
bool Offer(UserMessages &messages, Question::Topic topic, const ErrorText &worded,
           const QString &more, const QString &act, const QString &giveUp) {
    Question question;
    question.topic = topic;
    question.icon = Question::Icon::Critical;
    question.text = worded.text + more;
    question.details = worded.details;
    question.choices = {{Question::Answer::Yes, act}, {Question::Answer::Ok, giveUp}};
    question.defaultAnswer = Question::Answer::Yes;
    question.escapeAnswer = Question::Answer::Ok;
    return messages.ask(question) == Question::Answer::Yes;
}

// Opens the game, asking where the player can mend what stands in the way: a file held
// by another program (try again), a game not found (pick its edit-data file). Each
// round waits for the player's answer.
Result<GameSession, OpenError> OpenAsking(Edition edition, GameSource source,
                                          UserMessages &messages, const LaunchPlaces &places,
                                          const LaunchQuestions &questions,
                                          const LocatedGame &located) {
    for (;;) {
        Result<GameSession, OpenError> opened =
            OpenGameSession(edition, source, places.tableFolders);
        if (opened.ok())
            return opened;
        const OpenError &failed = opened.error();
        const ErrorText worded = WordOpenError(failed, edition);
        if (failed.step == OpenStep::EditData && failed.error.kind == ErrorKind::Locked) {
            if (Offer(messages, Question::Topic::FileLocked, worded, QString(),
                      LaunchWords::tr("重试"), LaunchWords::tr("退出")))
                continue;
            return opened;
        }
        const bool notFound =
            failed.step == OpenStep::Locate && failed.error.kind == ErrorKind::NotFound;
        if (!notFound || !questions.pick)
            return opened;
        // A file picked at an earlier start opens unasked.
        if (const std::optional<fs::path> picked = Remembered(places, edition, GamePick::EditData);
            picked && !std::holds_alternative<NamedGameFiles>(source)) {
            source = PickedFile(*picked, places, edition, located);
            continue;
        }
        if (!Offer(messages, Question::Topic::GameMissing, worded,
                   LaunchWords::tr("\n\n也可以直接选择游戏的编辑数据文件 KDATA000.12T,"
                                   "编辑器会记住它。"),
                   LaunchWords::tr("选择编辑数据文件…"), LaunchWords::tr("退出")))
            return opened;
        const std::optional<fs::path> file = questions.pick(edition, GamePick::EditData);
        if (!file)
            return opened;
        Remember(places, edition, GamePick::EditData, *file);
        source = PickedFile(*file, places, edition, located);
    }
}

// Where the pictures were expected and are missing, the player may pick the game's
// folder until its archive opens, or go on without them.
void OfferPictures(GameSession &session, UserMessages &messages, const LaunchPlaces &places,
                   const LaunchQuestions &questions) {
    // The folder picked at an earlier start, where the registry's did not hold them.
    if (const std::optional<fs::path> picked =
            Remembered(places, session.edition, GamePick::GameFolder))
        (void)OpenGameArchive(session, *picked);
    while (session.noArchive) {
        const ErrorText worded = WordMissingArchive(*session.noArchive);
        if (!questions.pick) {
            Tell(messages, Question::Icon::Critical, worded.text, worded.details);
            return;
        }
        if (!Offer(messages, Question::Topic::ArchiveMissing, worded,
                   LaunchWords::tr("\n\n可以选择游戏的文件夹(里面有 Grp\\KAhou.N12),"
                                   "编辑器会记住它。"),
                   LaunchWords::tr("选择游戏文件夹…"), LaunchWords::tr("不显示图片继续")))
            return;
        const std::optional<fs::path> folder =
            questions.pick(session.edition, GamePick::GameFolder);
        if (!folder)
            return;
        if (Status opened = OpenGameArchive(session, *folder); !opened.ok()) {
            session.noArchive = opened.error();
            continue;
        }
        Remember(places, session.edition, GamePick::GameFolder, *folder);
    }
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
        OpenAsking(*edition, SourceOf(arguments, places, questions, *edition), messages, places,
                   questions, LocatedOf(arguments, places, questions, *edition));
    if (!opened.ok()) {
        // Closing the choice of prefix ends the program as closing the edition dialog does.
        if (opened.error().error.kind == ErrorKind::Cancelled)
            return launch;
        // What the player was asked about needs no second word; the rest is told.
        const OpenError &failed = opened.error();
        const bool asked = failed.error.kind == ErrorKind::Locked ||
                           (questions.pick && failed.step == OpenStep::Locate &&
                            failed.error.kind == ErrorKind::NotFound);
        if (!asked) {
            const ErrorText worded = WordOpenError(failed, *edition);
            Tell(messages, Question::Icon::Critical, worded.text, worded.details);
        }
        launch.exitCode = 1;
        return launch;
    }
    // Where the editor found the game it expects the game's pictures: their absence
    // means it does not run where the game is. Beside a named file, no archive only
    // means no pictures, which the window says where they would be.
    if (opened->noArchive && opened->archiveExpected)
        OfferPictures(*opened, messages, places, questions);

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
