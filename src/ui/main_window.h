#pragma once

#include <QMainWindow>
#include <memory>

class QItemSelection;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QUndoStack;

namespace treasure {
struct EditContext;
struct EditOutcome;
struct TreasureEdit;
class TreasureRecord;
enum class EditKind;
} // namespace treasure

namespace treasure::ui {

struct EditorSession;
class EditDataGuard;
class ImageButton;
class PictureBox;
class PictureChooser;
class TreasureEditors;
class TreasureFilterModel;
class TreasureListModel;
class TreasureListView;
class UserMessages;

// The editor's window: the treasure list, the editors of one treasure, the picture
// with its chooser, and the commands add, modify and save. It works on the session's
// table in memory; only the save command writes the file. Its controls are private;
// they carry object names by role ("treasureList", "nameEdit", "addButton" ...).
// Selecting a treasure by click or key loads it; edits not yet applied are never
// dropped without a question; add and modify go through an undo stack whose clean
// state is the saved file.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 894;
    static constexpr int ClientHeight = 577;

    MainWindow(std::unique_ptr<EditorSession> session, UserMessages &messages,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    EditorSession &session() { return *m_session; }

    // Picture 0 into the picture view; the chooser gets the archive and draws its
    // thumbnails as they come into view.
    void drawStartPictures();
    // Rebuilds the list from the whole table, as after a load.
    void refreshList();
    // Shows "未启用" in the enabled selector, as start-up leaves it.
    void resetEnabledSelector();

    // Makes list row `row` (as the list shows it, filtered or not) the current one, as a
    // click on it does: its record is loaded once unapplied edits are settled.
    void selectRow(int row);
    // Shows picture `number` in the picture view and makes it the current picture.
    void choosePicture(int number);

    // After the start's load: warns about a file that does not look like the
    // edition's and watches the file for other programs' changes.
    void fileLoaded();

    // Each true when it stored (or saved), false when refused or cancelled.
    bool addTreasure();
    bool modifyTreasure();
    bool saveTable();
    // The save command of the button and Ctrl+S: edits not yet applied are settled first.
    void saveWithEdits();
    void undo();
    void redo();

    // The editors differ from the treasure they show: storing them as the modify
    // command does would change its bytes.
    bool hasUnappliedEdits() const;
    // Shows only the rows whose name or captions hold `text`.
    void filterList(const QString &text);

    int selectedIndex() const { return m_selectedIndex; }
    int currentPicture() const { return m_currentPicture; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildClientArea();
    void buildPictureArea(QWidget *client);
    void buildList(QWidget *client);
    void buildCommands(QWidget *client);
    void buildFilter(QWidget *client);
    void buildShortcuts();
    void applyTabOrder();
    void updateTitle();
    void selectedRowChanged(const QModelIndex &current);
    void loadRecord(int index);
    // Before the editors leave the treasure they show: false when the user cancels
    // or the edits they chose to apply were refused. Discarded edits are dropped from
    // the editors, except before an add, which stores them as a new treasure.
    enum class Leaving { ForAnotherTreasure, ForAnAdd };
    bool settleUnappliedEdits(Leaving leaving = Leaving::ForAnotherTreasure);
    void recordApplied(int index);
    void pushRecordCommand(const QString &text, int index, const TreasureRecord &stored);
    EditContext editContext() const;
    EditOutcome checkEdit(EditKind kind, const TreasureRecord *record,
                          const TreasureEdit &edit) const;
    // Shows the edit's problems: false after refusing, or when the user declines a cut.
    bool settleProblems(const EditOutcome &outcome, const TreasureEdit &edit);
    bool refuseUnstorable(const EditOutcome &outcome, const TreasureEdit &edit);
    void refuseEmptyName();
    void makeRowCurrent(int recordIndex);
    void showReloadedTable();

    std::unique_ptr<EditorSession> m_session;
    UserMessages &m_messages;
    int m_selectedIndex = -1; // the record the editors show; none until one is selected
    int m_currentPicture = 0;
    bool m_settling = false;        // an apply asked for by a row change is being stored
    bool m_movingSelection = false; // the window itself moves the list's current row

    TreasureEditors *m_editors = nullptr;
    TreasureListModel *m_model = nullptr;
    TreasureFilterModel *m_filter = nullptr;
    TreasureListView *m_treasureList = nullptr;
    QLineEdit *m_filterEdit = nullptr;
    QUndoStack *m_undoStack = nullptr;
    PictureBox *m_pictureView = nullptr;
    ImageButton *m_choosePictureButton = nullptr;
    PictureChooser *m_pictureChooser = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_modifyButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    EditDataGuard *m_fileGuard = nullptr;
};

} // namespace treasure::ui
