#pragma once

#include <QPointer>
#include <QWidget>

namespace treasure::ui {

// A ring drawn around whichever control of an area has the keyboard focus, the same
// for every control: the style draws no focus mark on the picture button, the
// selector or a radio button over the window's artwork, and a mark of its own would
// differ from control to control. It lies over the area, lets the mouse through and
// follows the focus; controls inside `excluded` (the chooser, which marks the
// thumbnail looked at itself) are left alone. Its object name is "focusMark".
class FocusMark : public QWidget {
    Q_OBJECT
public:
    FocusMark(QWidget *area, QWidget *excluded);

    // The control the ring is around; none while the focus is elsewhere.
    QWidget *markedWidget() const { return m_marked; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *focused);
    void place();

    QWidget *m_area;
    QWidget *m_excluded;
    QPointer<QWidget> m_marked;
};

} // namespace treasure::ui
