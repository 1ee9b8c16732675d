#pragma once

#include "data/edit_rules.h"

#include <QFrame>
#include <vector>

class QPushButton;
class QScrollArea;

namespace treasure {
class PictureArchive;
}

namespace treasure::ui {

class PictureBox;

// The panel from which a treasure's picture is chosen: a thumbnail for every picture
// of the archive, in a grid that scrolls when the pictures are more than the panel
// shows. It opens over the window; a click chooses a picture and leaves the panel
// open, a double-click chooses and closes it, the hide button and Esc close it
// without a choice. The current picture's thumbnail is marked. Thumbnails are decoded
// when they first come into view, so a large archive costs nothing until it is seen.
// The thumbnails are named "thumbnail" and carry their picture number in the
// property "index".
class PictureChooser : public QFrame {
    Q_OBJECT
public:
    // The design's grid, kept even for an archive with fewer pictures (or none).
    static constexpr int DesignThumbnails = PictureChoices;

    explicit PictureChooser(QWidget *parent);

    // The archive whose pictures the thumbnails show; it must outlive the chooser.
    // Its pictures are drawn as they come into view.
    void setArchive(const PictureArchive &archive);
    int thumbnailCount() const { return int(m_thumbnails.size()); }

    // Puts the panel at its place over the window, above everything, shows it and
    // scrolls the current picture into view.
    void open();

    // Marks the thumbnail of picture `number`; a number without one marks none.
    void setCurrentPicture(int number);
    int markedPicture() const { return m_marked; }

    // The panel's place in the window's tab order.
    QPushButton *hideButton() const { return m_hideButton; }

signals:
    // A thumbnail that shows a picture was clicked (`confirmed` false) or double-
    // clicked (true). Thumbnails without a picture cannot be chosen.
    void pictureChosen(int number, bool confirmed);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildThumbnails(int count);
    void placeHideButton(bool scrolling);
    void drawVisibleThumbnails();
    void choose(int number, bool confirmed);

    const PictureArchive *m_archive = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_grid = nullptr;
    std::vector<PictureBox *> m_thumbnails;
    std::vector<bool> m_drawn;
    int m_marked = -1;
    int m_columns = 8;
    QPushButton *m_hideButton = nullptr;
};

} // namespace treasure::ui
