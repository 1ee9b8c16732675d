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

// `Picture3`: the panel of the 39 thumbnails `Picture4` from which a treasure's picture
// is chosen. It opens over the window; a click chooses a picture and leaves the panel
// open, a double-click chooses and closes it, `Command2` closes it without a choice.
class PictureChooser : public QFrame {
    Q_OBJECT
public:
    static constexpr int ThumbnailCount = PictureChoices;

    explicit PictureChooser(QWidget *parent);

    // Draws picture n of the archive into thumbnail n, for every thumbnail.
    void drawThumbnails(const PictureArchive &archive);

    // Puts the panel at its place over the window, above everything, and shows it.
    void open();

    PictureBox *thumbnail(int number) const { return m_thumbnails.at(std::size_t(number)); }
    QPushButton *hideButton() const { return m_hide; }

signals:
    // A thumbnail that shows a picture was clicked (`confirmed` false) or double-
    // clicked (true). Thumbnails without a picture cannot be chosen.
    void pictureChosen(int number, bool confirmed);

private:
    void choose(int number, bool confirmed);

    std::array<PictureBox *, ThumbnailCount> m_thumbnails{};
    QPushButton *m_hide = nullptr; // `Command2`
};

} // namespace treasure::ui
