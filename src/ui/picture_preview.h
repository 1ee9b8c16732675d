#pragma once

#include <QFrame>
#include <QImage>

class QLabel;
class QPushButton;

namespace treasure::ui {

class PictureBox;

// The chooser's enlarged picture: a band across the chooser with the picture looked at
// shown at twice its size, its number, what the keys do and which treasures use it,
// and the buttons that replace the picture with an image and write it out as one.
// The chooser docks it at the edge away from the picture looked at and gives the grid
// the rest, so it never lies over a tile. A click on the picture puts it away, a
// double-click chooses it.
class PicturePreview : public QFrame {
    Q_OBJECT
public:
    static constexpr int Scale = 2;

    explicit PicturePreview(QSize largestThumbnail, QWidget *parent);

    // The band's height: the largest thumbnail at twice its size, in its frames.
    int bandHeight() const { return m_bandHeight; }

    // Shows picture `number`, whose thumbnail is `thumbnail`, with what `users` says of
    // the treasures that use it.
    void showPicture(int number, const QImage &thumbnail, const QString &users);

    // The enlarged picture as shown.
    const QImage &image() const;

    // Whether the picture can be replaced (the archive can be written).
    void setReplaceable(bool replaceable);
    QPushButton *replaceButton() const { return m_replaceButton; }
    QPushButton *exportButton() const { return m_exportButton; }

signals:
    void putAway();
    void chosen();
    void replaceAsked();
    void exportAsked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    PictureBox *m_picture = nullptr;
    QLabel *m_caption = nullptr;
    QLabel *m_users = nullptr;
    QPushButton *m_replaceButton = nullptr;
    QPushButton *m_exportButton = nullptr;
    int m_bandHeight = 0;
    int m_textLeft = 0;
};

} // namespace treasure::ui
