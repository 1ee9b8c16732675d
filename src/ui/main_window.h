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
class ImageButton;
class PictureBox;
class PictureChooser;
class TreasureEditors;
class TreasureListModel;
class UserMessages;

// `Form1`: the editor's window. The treasure list, the editors of one treasure, the
// picture with its chooser, and the commands add, modify and save. It works on the
// session's table in memory; only the save command writes the file.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 894;
    static constexpr int ClientHeight = 577;

    MainWindow(std::unique_ptr<EditorSession> session, UserMessages &messages,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    EditorSession &session() { return *m_session; }

    // Picture 0 into `Picture2` and pictures 0..38 into the thumbnails.
    void drawStartPictures();
    // Rebuilds the list from the table.
    void RefsMSflx();
    // Puts item 0 ("未启用") into `COM_IO`, as start-up leaves it.
    void resetEnabledSelector();

    // Loads the record of list row `row` into the editors, as a click on it does.
    void selectRow(int row);
    // Shows picture `number` in `Picture2` and makes it the current picture.
    void choosePicture(int number);

    void addTreasure();    // `Command4`
    void modifyTreasure(); // `Command5`
    // `Command6`. True when the table was saved.
    bool saveTable();

    int SelectedIndex() const { return m_selectedIndex; }
    int CurrentPicture() const { return m_currentPicture; }

    TreasureEditors &editors() { return *m_editors; }
    TreasureListModel &listModel() { return *m_model; }
    QTableView *list() const { return m_list; }
    PictureBox *picture() const { return m_picture; }
    PictureChooser *chooser() const { return m_chooser; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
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

    std::unique_ptr<EditorSession> m_session;
    UserMessages &m_messages;
    int m_selectedIndex = -1; // none until a row has been clicked
    int m_currentPicture = 0;

    TreasureEditors *m_editors = nullptr;
    TreasureListModel *m_model = nullptr;
    QTableView *m_list = nullptr;         // `MSFLX`
    QWidget *m_frame = nullptr;           // `Picture10`
    PictureBox *m_picture = nullptr;      // `Picture2`
    ImageButton *m_openChooser = nullptr; // `Command1`
    PictureChooser *m_chooser = nullptr;  // `Picture3`
    QPushButton *m_add = nullptr;         // `Command4`
    QPushButton *m_modify = nullptr;      // `Command5`
    QPushButton *m_save = nullptr;        // `Command6`
};

} // namespace treasure::ui
