#pragma once

#include "data/edit_rules.h"

#include <QFrame>
#include <array>

class QPushButton;

namespace treasure {
class PictureArchive;
}

namespace treasure::ui {

class PictureBox;

// The panel of the 39 thumbnails from which a treasure's picture is chosen. It opens
// over the window; a click chooses a picture and leaves the panel open, a double-click
// chooses and closes it, the hide button closes it without a choice. The thumbnails
// are named "thumbnail" and carry their picture number in the property "index".
class PictureChooser : public QFrame {
    Q_OBJECT
public:
    static constexpr int ThumbnailCount = PictureChoices;

    explicit PictureChooser(QWidget *parent);

    // Draws picture n of the archive into thumbnail n, for every thumbnail.
    void drawThumbnails(const PictureArchive &archive);

    // Puts the panel at its place over the window, above everything, and shows it.
    void open();

    // The panel's place in the window's tab order.
    QPushButton *hideButton() const { return m_hideButton; }

signals:
    // A thumbnail that shows a picture was clicked (`confirmed` false) or double-
    // clicked (true). Thumbnails without a picture cannot be chosen.
    void pictureChosen(int number, bool confirmed);

private:
    void choose(int number, bool confirmed);

    std::array<PictureBox *, ThumbnailCount> m_thumbnails{};
    QPushButton *m_hideButton = nullptr;
};

} // namespace treasure::ui
