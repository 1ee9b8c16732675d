#include "ui/editor_windows.h"

#include "ui/main_window.h"
#include "ui/treasure_document.h"

#include <QGuiApplication>

namespace treasure::ui {

EditorWindows::EditorWindows(const EditorArguments &arguments, UserMessages &messages,
                             QSettings &settings, std::vector<std::filesystem::path> tableFolders,
                             LaunchQuestions questions)
    : m_arguments(arguments), m_messages(messages), m_settings(settings),
      m_tableFolders(std::move(tableFolders)), m_questions(std::move(questions)) {
    // The edition once chosen stays when the user picks another prefix.
    m_questions.edition = [this, ask = std::move(m_questions.edition)] {
        return m_chosenEdition = ask();
    };
}

EditorWindows::~EditorWindows() = default;

bool EditorWindows::open() {
    Launch next = LaunchEditor(m_arguments, m_messages, m_settings, m_tableFolders, m_questions);
    if (!next.window) {
        m_launch.exitCode = next.exitCode;
        return false;
    }
    m_launch = std::move(next);
    // Queued, so that the window is not deleted inside its own signal.
    connect(m_launch.window.get(), &MainWindow::choosePrefixRequested, this,
            &EditorWindows::chooseAnotherPrefix, Qt::QueuedConnection);
    emit windowChanged(m_launch.window.get());
    m_launch.window->show();
    return true;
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

} // namespace treasure::ui
