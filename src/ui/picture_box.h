#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>

namespace treasure {
class PictureArchive;
class PictureChanges;
} // namespace treasure

class QPainter;

namespace treasure::ui {

// A picture surface: a one-pixel flat frame around an inner area that shows one
// treasure picture whole and upright. Drawing a picture gives the inner area the
// picture's display size; a picture larger than the room the window has for it is
// scaled down to fit rather than cut.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QSize outerSize, QSize largestInner, QWidget *parent);

    void setImage(const QImage &image);
    void clearImage();
    const QImage &image() const { return m_image; }
    bool hasImage() const { return !m_image.isNull(); }

    // A marked surface (the chooser's current picture) draws its frame doubled in the
    // highlight colour.
    void setMarked(bool marked);
    bool isMarked() const { return m_marked; }
    // The surface the keys are on (the chooser's thumbnail being looked at) draws a
    // dashed frame inside its edge, whatever the style draws for focus.
    void setFocusMarked(bool marked);
    bool isFocusMarked() const { return m_focusMarked; }

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QSize m_largestInner;
    QImage m_image; // as shown: scaled only when the picture did not fit
    bool m_marked = false;
    bool m_focusMarked = false;
};

// Paints a picture surface into `outer` (frame included): `image` at the inner area's
// top left on `background`, the frame doubled in the highlight colour when `marked`, the
// dashed mark inside the edge when `focusMarked`. The chooser's tiles look the same.
void PaintPictureSurface(QPainter &painter, const QRect &outer, const QImage &image,
                         const QPalette &palette, const QColor &background, bool marked,
                         bool focusMarked);

// Draws picture `number` of the archive, as `changes` (when given) replaced it, into
// `box`. A number outside the archive leaves the box as it was; a damaged picture
// leaves it empty. True when a picture is shown.
bool DrawTreasurePicture(const PictureArchive &archive, int number, PictureBox &box,
                         const PictureChanges *changes = nullptr);

} // namespace treasure::ui
