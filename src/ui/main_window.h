#pragma once

#include <QMainWindow>
#include <memory>

class QPushButton;
class QTableView;

namespace treasure {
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
class TreasureListModel;
class UserMessages;

// The editor's window: the treasure list, the editors of one treasure, the picture
// with its chooser, and the commands add, modify and save. It works on the session's
// table in memory; only the save command writes the file. Its controls are private;
// they carry object names by role ("treasureList", "nameEdit", "addButton" ...).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 894;
    static constexpr int ClientHeight = 577;

    MainWindow(std::unique_ptr<EditorSession> session, UserMessages &messages,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    EditorSession &session() { return *m_session; }

    // Picture 0 into the picture view and pictures 0..38 into the chooser's thumbnails.
    void drawStartPictures();
    // Rebuilds the list from the whole table, as after a load.
    void refreshList();
    // Shows "未启用" in the enabled selector, as start-up leaves it.
    void resetEnabledSelector();

    // Loads the record of list row `row` into the editors, as a click on it does.
    void selectRow(int row);
    // Shows picture `number` in the picture view and makes it the current picture.
    void choosePicture(int number);

    // After the start's load: warns about a file that does not look like the
    // edition's and watches the file for other programs' changes.
    void fileLoaded();

    void addTreasure();
    void modifyTreasure();
    // True when the table was saved.
    bool saveTable();

    int selectedIndex() const { return m_selectedIndex; }
    int currentPicture() const { return m_currentPicture; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildClientArea();
    void buildPictureArea(QWidget *client);
    void buildList(QWidget *client);
    void buildCommands(QWidget *client);
    void applyTabOrder();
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
    int m_selectedIndex = -1; // none until a row has been clicked
    int m_currentPicture = 0;

    TreasureEditors *m_editors = nullptr;
    TreasureListModel *m_model = nullptr;
    QTableView *m_treasureList = nullptr;
    PictureBox *m_pictureView = nullptr;
    ImageButton *m_choosePictureButton = nullptr;
    PictureChooser *m_pictureChooser = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_modifyButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    EditDataGuard *m_fileGuard = nullptr;
};

} // namespace treasure::ui
