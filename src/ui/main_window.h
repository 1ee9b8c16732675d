#pragma once

#include <QMainWindow>

class QAction;
class QPushButton;
class QToolButton;

namespace treasure {
class EditingSession;
class TreasureDocument;
} // namespace treasure

namespace treasure::ui {

class ImageButton;
class PictureBox;
class PictureChooser;
class TreasureEditors;
class TreasureListPanel;
class UserMessages;

// The editor's window over one editing session: the treasure list, the editors of one
// treasure, the picture with its chooser, and the commands add, modify and save. It
// binds its widgets to the session — passes on what the user does, shows what the
// session holds — and decides nothing itself. Its controls are private; they carry
// object names by role ("treasureList", "nameEdit", "addButton" ...).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 894;
    static constexpr int ClientHeight = 577;
    // Asks again which Wine prefix to open (see choosePrefixRequested).
    static constexpr QKeyCombination ChoosePrefixKey{Qt::CTRL | Qt::SHIFT | Qt::Key_O};

    // The session (and its document) must outlive the window; `messages` tells what
    // the window itself has to say (the key help).
    MainWindow(EditingSession &session, UserMessages &messages, QWidget *parent = nullptr);
    ~MainWindow() override;

    EditingSession &session() const { return m_session; }

    // What the user sees of `previous`, a window over the same session that this one
    // replaces: its place on the screen, the filter's text, the control with the focus
    // and whether the chooser is open. The session holds the rest (selection, draft).
    void takeViewOf(const MainWindow &previous);

signals:
    // The user asked to open the game of another Wine prefix: whoever opened this
    // window closes it (which asks about unsaved changes) and asks which prefix.
    void choosePrefixRequested();
    // The window closes: nothing unsaved was left, or the user saved or discarded it.
    void closeAccepted();
    // The user chose another language for the window (a UiLanguage code): whoever
    // opened this window installs it and builds the window anew over the same session.
    void languageChosen(const QString &code);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildClientArea();
    void buildPictureArea(QWidget *client);
    void buildCommands(QWidget *client);
    void buildHelpButton(QWidget *client);
    void showKeyHelp();
    void buildShortcuts();
    void applyTabOrder();
    void updateTitle();
    void fitToScreen();
    // The session's selection and draft as the widgets show them.
    void showSelection(int index);
    void showDraft(unsigned long fields);
    void showPicture(int number);
    void choosePicture(int number);
    // Replaces picture `number` with an image the user picks, once seen beside it.
    void replacePicture(int number);
    // Writes picture `number` as it shows into a PNG file the user names.
    void exportPicture(int number);
    void pictureChanged(int number);
    void showArchive();
    void rowClicked(int index);

    EditingSession &m_session;
    TreasureDocument &m_document;
    UserMessages &m_messages;

    TreasureEditors *m_editors = nullptr;
    TreasureListPanel *m_list = nullptr;
    PictureBox *m_pictureView = nullptr;
    ImageButton *m_choosePictureButton = nullptr;
    PictureChooser *m_pictureChooser = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_modifyButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QAction *m_removeAction = nullptr;
    QToolButton *m_helpButton = nullptr;
};

} // namespace treasure::ui
