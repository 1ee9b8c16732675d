#pragma once

#include "ui/editor_launch.h"

#include <QObject>

class QSessionManager;

namespace treasure::ui {

// The editor's windows for the run, one at a time: the first from the command line,
// then another each time the user asks for another prefix (Ctrl+Shift+O). The
// window open then closes first, asking about unsaved changes, and the game of the
// prefix chosen opens in a new one; when no prefix is chosen, the one before opens
// again. The edition chosen at the start stays. A language chosen in the window takes
// effect at once, in a window built anew over the same editing session: nothing is
// asked and nothing of the session changes.
//
// When the system ends the session (shutdown, log-off) while work is unsaved, a
// recovery copy is kept first; then the close question is asked where the system lets
// the program ask, and the shutdown is cancelled when the user cancels, or when a
// question is already open (the user is in the middle of answering it). The next
// start offers the copy.
class EditorWindows : public QObject {
    Q_OBJECT
public:
    EditorWindows(const EditorArguments &arguments, UserMessages &messages, LaunchPlaces places,
                  LaunchQuestions questions);
    ~EditorWindows() override;

    // Opens and shows a window as the arguments say; false when there is none and the
    // program ends with exitCode().
    bool open();
    MainWindow *window() const { return m_launch.window.get(); }
    EditingSession *session() const { return m_launch.session.get(); }
    int exitCode() const { return m_launch.exitCode; }

    // What the system's end of the session does here: true when the end must be
    // cancelled. `canAsk`: the system lets the program ask the user now.
    bool systemEnds(bool canAsk);

signals:
    // The window that is open now, or none between two of them; the program's
    // message boxes take it as their parent.
    void windowChanged(treasure::ui::MainWindow *window); // named in full for queued use and spies

private:
    void showWindow();
    void chooseAnotherPrefix();
    void changeLanguage(const QString &code);
    void commitData(QSessionManager &manager);

    EditorArguments m_arguments;
    UserMessages &m_messages;
    LaunchPlaces m_places;
    LaunchQuestions m_questions;
    std::optional<Edition> m_chosenEdition;
    Launch m_launch;
};

} // namespace treasure::ui
