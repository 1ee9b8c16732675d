#pragma once

#include "ui/user_messages.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

namespace treasure::ui {

struct EditorSession;

// Stands between the table in the window and the edit-data file on the disk, so that
// neither silently replaces the other. It warns when the loaded file does not look
// like the edition's edit-data file and asks before writing it; it watches the file
// while the editor is open and, when another program changes it, offers to read it
// anew; and every save goes through the core's check for such a change, which it
// turns into the same question.
class EditDataGuard : public QObject {
    Q_OBJECT
public:
    // How long the file must stay quiet before it is compared: a save of another
    // program is a burst of events (temporary file, backup, rename).
    static constexpr int SettleMilliseconds = 200;

    EditDataGuard(EditorSession &session, UserMessages &messages, QObject *parent = nullptr);

    // After the start's load: warns about a suspicious file and starts watching.
    void fileLoaded();

    // Saves the table and tells the user how it went. True when the file was written.
    bool save();

signals:
    // The table was read anew from the disk; what shows it must follow.
    void tableReloaded();

private:
    void fileEvent();
    void compareWithDisk();
    void watch();
    bool saveChecked(bool overwrite);
    bool saveAsked(bool overwrite);
    void reload();
    QString suspicionText() const;
    QString changedText() const;

    EditorSession &m_session;
    UserMessages &m_messages;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    bool m_asking = false;       // a question about the file is open
    bool m_suspiciousOk = false; // the user agreed to write a suspicious file
};

} // namespace treasure::ui
