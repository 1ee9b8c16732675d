#pragma once

#include <QMainWindow>
#include <memory>

class QAction;
class QPushButton;
class QToolButton;

namespace treasure {
struct EditOutcome;
struct TreasureEdit;
} // namespace treasure

namespace treasure::ui {

class EditPrompts;
class ImageButton;
class PictureBox;
class PictureChooser;
class TreasureDocument;
class TreasureEditors;
class TreasureListPanel;
class UserMessages;

// The editor's window over one open document: the treasure list, the editors of one
// treasure, the picture with its chooser, and the commands add, modify and save. It
// shows the document and forwards the user's actions to it; the table, its undo
// stack and its saved state are the document's. Its controls are private; they carry
// object names by role ("treasureList", "nameEdit", "addButton" ...). Selecting a
// treasure by click or key loads it; edits not yet applied are never dropped without
// a question.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 894;
    static constexpr int ClientHeight = 577;
    // Asks again which Wine prefix to open (see choosePrefixRequested).
    static constexpr QKeyCombination ChoosePrefixKey{Qt::CTRL | Qt::SHIFT | Qt::Key_O};

    // The document must outlive the window.
    explicit MainWindow(TreasureDocument &document, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Makes list row `row` (as the list shows it, filtered or not) the current one, as a
    // click on it does: its record is loaded once unapplied edits are settled.
    void selectRow(int row);
    // Shows picture `number` in the picture view and makes it the current picture.
    void choosePicture(int number);

    // Each true when it stored (or saved), false when refused or cancelled. An add
    // stores the editors as a new treasure and leaves the one they showed as it is.
    bool addTreasure();
    bool modifyTreasure();
    // Clears the treasure the editors show to an unused slot, once the user confirmed;
    // undo brings it back. False when nothing is shown, or refused or cancelled.
    bool removeTreasure();
    // The save command of the button and Ctrl+S: edits not yet applied are settled first.
    bool saveTable();
    void undo();
    void redo();

    // The editors differ from the treasure they show: storing them as the modify
    // command does would change its bytes.
    bool hasUnappliedEdits() const;
    // Shows only the rows whose name, captions or biography hold `text`.
    void filterList(const QString &text);

    // The record the editors show; -1 when they show none (at start, after an add
    // was undone).
    int selectedIndex() const { return m_selectedIndex; }
    int currentPicture() const { return m_currentPicture; }

signals:
    // The user asked to open the game of another Wine prefix: whoever opened this
    // window closes it (which asks about unsaved changes) and asks which prefix.
    void choosePrefixRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildClientArea();
    void fitToScreen();
    void buildPictureArea(QWidget *client);
    void buildCommands(QWidget *client);
    void buildHelpButton(QWidget *client);
    void buildShortcuts();
    // The keys of the window and what they do (F1, the "?" button).
    void showKeyHelp();
    void applyTabOrder();
    void updateTitle();
    void drawStartPictures();
    void recordSelected(int index);
    void loadRecord(int index);
    void showNoRecord();
    // Before the editors leave the treasure they show: false when the user cancels
    // or the edits they chose to apply were refused.
    bool settleUnappliedEdits();
    // Stores a checked edit at `index`, once the user has settled its problems.
    bool storeEdit(const QString &text, int index, const TreasureEdit &edit,
                   const EditOutcome &outcome);
    void recordChanged(int index);
    void tableReloaded();

    TreasureDocument &m_document;
    UserMessages &m_messages;
    int m_selectedIndex = -1;
    int m_currentPicture = 0;

    TreasureEditors *m_editors = nullptr;
    std::unique_ptr<EditPrompts> m_prompts;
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
