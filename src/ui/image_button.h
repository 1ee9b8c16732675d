#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace treasure::ui {

// A push button that shows a picture instead of a caption, and a second picture
// while it is held down.
class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    ImageButton(const QPixmap &normal, const QPixmap &pressed, QWidget *parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_normal;
    QPixmap m_pressed;
};

} // namespace treasure::ui
