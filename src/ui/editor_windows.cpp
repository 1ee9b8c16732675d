#include "ui/editor_windows.h"

#include "document/editing_session.h"
#include "document/recovery_copy.h"
#include "document/treasure_document.h"
#include "ui/main_window.h"
#include "ui/session_presenter.h"
#include "ui/ui_language.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace treasure::ui {

EditorWindows::EditorWindows(const EditorArguments &arguments, UserMessages &messages,
                             LaunchPlaces places, LaunchQuestions questions)
    : m_arguments(arguments), m_messages(messages), m_places(std::move(places)),
      m_questions(std::move(questions)) {
    // The edition once chosen stays when the user picks another prefix.
    m_questions.edition = [this, ask = std::move(m_questions.edition)] {
        return m_chosenEdition = ask();
    };
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, &EditorWindows::commitData,
                Qt::DirectConnection);
}

EditorWindows::~EditorWindows() = default;

bool EditorWindows::open() {
    Launch next = LaunchEditor(m_arguments, m_messages, m_places, m_questions);
    if (!next.window) {
        m_launch.exitCode = next.exitCode;
        return false;
    }
    m_launch = std::move(next);
    showWindow();
    return true;
}

void EditorWindows::showWindow() {
    MainWindow *window = m_launch.window.get();
    // Queued, so that the window is not deleted inside its own signal.
    connect(window, &MainWindow::choosePrefixRequested, this, &EditorWindows::chooseAnotherPrefix,
            Qt::QueuedConnection);
    connect(window, &MainWindow::languageChosen, this, &EditorWindows::changeLanguage,
            Qt::QueuedConnection);
    // A copy kept when the system ended a session is no longer needed once the user
    // closed the window: what was unsaved then was saved or discarded since.
    connect(window, &MainWindow::closeAccepted, this, [this] {
        RecoveryCopy(m_places.recoveryFolder, m_launch.document->file().path()).remove();
    });
    emit windowChanged(window);
    window->show();
}

// The window holds no editing state: the new one shows the session's selection and
// draft as the old one did, and the old one goes without asking anything (closing it
// would ask about unsaved work, which stays unsaved in the session).
void EditorWindows::changeLanguage(const QString &code) {
    const QString before = CurrentUiLanguage();
    if (!m_launch.window || !m_launch.session || code == before)
        return;
    if (!InstallUiLanguage(code)) {
        InstallUiLanguage(before); // its translation is built in, as the chosen one was to be
        return;
    }
    if (m_places.settings)
        RememberUiLanguage(*m_places.settings, code);
    std::unique_ptr<MainWindow> previous = std::move(m_launch.window);
    m_launch.window = std::make_unique<MainWindow>(*m_launch.session, m_launch.presenter->gate());
    showWindow();
    m_launch.window->takeViewOf(*previous);
    m_launch.window->activateWindow();
}

void EditorWindows::chooseAnotherPrefix() {
    if (!m_launch.window)
        return;
    // The program goes on while no window is open between the two.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const bool closed = m_launch.window->close();
    if (!closed) {
        QGuiApplication::setQuitOnLastWindowClosed(true);
        return;
    }
    emit windowChanged(nullptr);
    m_launch = Launch();
    if (m_chosenEdition)
        m_arguments.edition = m_chosenEdition;
    m_arguments.choosePrefix = true;
    const bool opened = open();
    m_arguments.choosePrefix = false;
    // No choice made: the prefix chosen before opens again.
    if (!opened && !open())
        QCoreApplication::exit(m_launch.exitCode);
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

bool EditorWindows::systemEnds(bool canAsk) {
    EditingSession *session = m_launch.session.get();
    if (!session || !session->hasUnsavedWork())
        return false;
    // Kept before anything is asked: the system may end the program whatever it is
    // told, and the user may not be there to answer.
    const RecoveryCopy copy(m_places.recoveryFolder, m_launch.document->file().path());
    // The copy holds the table, not the pictures replaced: with those unsaved the
    // system is asked to wait as when the copy could not be written.
    const bool kept =
        copy.write(session->tableWithDraft()).ok() && m_launch.document->picturesUnsaved() == 0;
    // A question is open: the user is deciding something, and a second question
    // cannot open inside it. The system is asked to wait.
    if (m_launch.presenter->isAsking() || !canAsk)
        return m_launch.presenter->isAsking() || !kept;
    if (!session->close())
        return true;
    copy.remove(); // saved, or discarded on purpose
    return false;
}

void EditorWindows::commitData(QSessionManager &manager) {
    const bool canAsk = manager.allowsInteraction();
    if (systemEnds(canAsk))
        manager.cancel();
    if (canAsk)
        manager.release();
}

} // namespace treasure::ui
