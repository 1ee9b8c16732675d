#pragma once

#include "data/edit_rules.h"

#include <QFrame>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;

namespace treasure {
class PictureArchive;
}

namespace treasure::ui {

class PictureBox;

// The panel from which a treasure's picture is chosen: a thumbnail for every picture
// of the archive, in a grid that scrolls when the pictures are more than the panel
// shows. It opens over the window. A click looks at a picture: it shows it enlarged
// in the preview ("picturePreview") and changes nothing; the arrow keys look from
// thumbnail to thumbnail. A double-click, or Enter on the picture looked at, chooses
// it and closes the panel; the hide button and Esc close it without a choice, so the
// treasure keeps the picture it had. The current picture's thumbnail is marked, the
// one looked at carries a focus mark. Thumbnails are decoded when they first come
// into view, so a large archive costs nothing until it is seen. The thumbnails are
// named "thumbnail" and carry their picture number in the property "index".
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
    // The thumbnail looked at (clicked or reached by the arrow keys); -1 for none.
    int lookedPicture() const { return m_looked; }

    // The panel's place in the window's tab order.
    QPushButton *hideButton() const { return m_hideButton; }

signals:
    // A thumbnail that shows a picture was chosen (double-click or Enter). Thumbnails
    // without a picture cannot be chosen.
    void pictureChosen(int number);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildThumbnails(int count);
    void placeHideButton(bool scrolling);
    void buildPreview();
    void drawVisibleThumbnails();
    // Moves the focus mark to thumbnail `number` and shows its picture enlarged.
    void look(int number);
    void placePreview();
    void choose(int number);

    const PictureArchive *m_archive = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_grid = nullptr;
    std::vector<PictureBox *> m_thumbnails;
    std::vector<bool> m_drawn;
    int m_marked = -1;
    int m_looked = -1;
    int m_columns = 8;
    QPushButton *m_hideButton = nullptr;
    QFrame *m_preview = nullptr;
    PictureBox *m_previewPicture = nullptr;
    QLabel *m_previewCaption = nullptr;
};

} // namespace treasure::ui
