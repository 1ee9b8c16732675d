#pragma once

#include "ui/editor_launch.h"

#include <QObject>

namespace treasure::ui {

// The editor's windows for the run, one at a time: the first from the command line,
// then another each time the user asks for another prefix (Ctrl+Shift+O). The
// window open then closes first, asking about unsaved changes, and the game of the
// prefix chosen opens in a new one; when no prefix is chosen, the one before opens
// again. The edition chosen at the start stays.
class EditorWindows : public QObject {
    Q_OBJECT
public:
    EditorWindows(const EditorArguments &arguments, UserMessages &messages, QSettings &settings,
                  std::vector<std::filesystem::path> tableFolders, LaunchQuestions questions);
    ~EditorWindows() override;

    // Opens and shows a window as the arguments say; false when there is none and the
    // program ends with exitCode().
    bool open();
    MainWindow *window() const { return m_launch.window.get(); }
    TreasureDocument *document() const { return m_launch.document.get(); }
    int exitCode() const { return m_launch.exitCode; }

signals:
    // The window that is open now, or none between two of them; the program's
    // message boxes take it as their parent.
    void windowChanged(treasure::ui::MainWindow *window); // named in full for queued use and spies

private:
    void chooseAnotherPrefix();

    EditorArguments m_arguments;
    UserMessages &m_messages;
    QSettings &m_settings;
    std::vector<std::filesystem::path> m_tableFolders;
    LaunchQuestions m_questions;
    std::optional<Edition> m_chosenEdition;
    Launch m_launch;
};

} // namespace treasure::ui
