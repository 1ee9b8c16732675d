#pragma once

#include <QFont>
#include <QFrame>
#include <QString>

namespace treasure::ui {

// A frame with its caption set into the top edge, in the window's dark frame colour
// with a yellow caption. Drawn by hand rather than by a style sheet, which would
// restyle every option button inside it and slow the window's construction.
class CaptionFrame : public QFrame {
    Q_OBJECT
public:
    // The caption has a font of its own; the controls inside keep the window's.
    CaptionFrame(const QString &caption, const QFont &captionFont, QWidget *parent);

    QString caption() const { return m_caption; }
    QFont captionFont() const { return m_captionFont; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    QFont m_captionFont;
};

} // namespace treasure::ui
