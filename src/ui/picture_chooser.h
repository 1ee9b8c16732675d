#pragma once

#include "data/edit_rules.h"

#include <QFont>
#include <QFrame>

class QModelIndex;
class QPushButton;

namespace treasure {
class PictureArchive;
class PictureChanges;
} // namespace treasure

namespace treasure::ui {

class PicturePreview;
class PictureUsage;
class ThumbnailDelegate;
class ThumbnailModel;
class ThumbnailView;

// The panel from which a treasure's picture is chosen: a tile for every picture of the
// archive, in a grid ("thumbnailView", over a ThumbnailModel) that scrolls when the
// pictures are more than the panel shows. It opens over the window. A click looks at a
// picture: it shows it enlarged in the preview ("picturePreview") and changes nothing;
// the arrow keys look from tile to tile. A double-click, or Enter on the picture
// looked at, chooses it and closes the panel; the hide button and Esc close it without
// a choice, so the treasure keeps the picture it had. The current picture's tile is
// marked, the one looked at carries a dashed mark; each tile shows its number and
// whether a treasure uses it, and its tooltip names those treasures. Pictures are
// decoded as their tiles are painted and kept in a bounded cache, so an archive of any
// size costs its index until it is seen. The preview docks at the edge of the panel
// away from the picture looked at and the grid keeps the rest, every tile where it was.
class PictureChooser : public QFrame {
    Q_OBJECT
public:
    // The design's grid, kept even for an archive with fewer pictures (or none).
    static constexpr int DesignThumbnails = PictureChoices;

    explicit PictureChooser(QWidget *parent);

    // The archive whose pictures the tiles show, as `changes` (when given) replaced
    // them; both must outlive the chooser. `replaceable`: the pictures can be replaced.
    void setArchive(const PictureArchive &archive, const PictureChanges *changes = nullptr,
                    bool replaceable = false);
    // Picture `number` shows other pixels: its tile and its preview show them.
    void pictureChanged(int number);
    int thumbnailCount() const;

    // Which treasures use each picture, for the tiles' marks and tooltips and the
    // preview. The chooser's own; whoever knows the table keeps it up to date.
    PictureUsage &usage() const { return *m_usage; }

    // Puts the panel at its place over the window, above everything, shows it and
    // scrolls the current picture into view.
    void open();

    // Marks the tile of picture `number`; a number without one marks none.
    void setCurrentPicture(int number);
    int markedPicture() const;
    // The tile looked at (clicked or reached by the arrow keys); -1 for none.
    int lookedPicture() const { return m_looked; }

    // The panel's place in the window's tab order: the preview's buttons while it
    // shows, then the hide button.
    QPushButton *replaceButton() const;
    QPushButton *exportButton() const;
    QPushButton *hideButton() const { return m_hideButton; }

signals:
    // A tile that shows a picture was chosen (double-click or Enter). Tiles without a
    // picture cannot be chosen.
    void pictureChosen(int number);
    // The user asked to replace picture `number` with an image, or to write it out.
    void replacePictureAsked(int number);
    void exportPictureAsked(int number);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent *event) override;

private:
    enum class Dock { None, Top, Bottom };

    void layOut(int count);
    void placeHideButton(bool scrolling);
    void fitHideCaption();
    // Looks at tile `number` from the keys: the view scrolls to it.
    void look(int number);
    void lookedChanged(const QModelIndex &current);
    void showPreview(const QModelIndex &looked);
    void hidePreview();
    void dock(Dock edge);
    void choose(int number);

    ThumbnailModel *m_model = nullptr;
    ThumbnailDelegate *m_delegate = nullptr;
    ThumbnailView *m_view = nullptr;
    PictureUsage *m_usage = nullptr;
    PicturePreview *m_preview = nullptr;
    QPushButton *m_hideButton = nullptr;
    QRect m_gridRoom; // the view's place with no preview docked
    Dock m_dock = Dock::None;
    int m_looked = -1;
    int m_columns = 8;
    bool m_previewOnLook = true;
    QSize m_captionRoom; // the room the hide button gives its caption
    QSize m_fittedRoom;  // and the room its caption's font was fitted to
};

} // namespace treasure::ui
