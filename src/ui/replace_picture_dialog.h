#pragma once

#include "pictures/image_to_picture.h"
#include "ui/user_messages.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QRadioButton;

namespace treasure::ui {

class PictureBox;

// Asks whether an image is to take a picture's place: the picture as it shows now
// ("oldPicture") and as it would show ("newPicture"), side by side at the game's size.
// An image of another size is fitted in whole or cropped to fill, the user's choice
// ("fitChoice", "cropChoice"), and the new picture shows each at once. "替换" (Enter)
// replaces, "取消" (Esc) keeps the picture.
class ReplacePictureDialog : public QDialog {
    Q_OBJECT
public:
    ReplacePictureDialog(ReplacementQuestion question, QWidget *parent);

    ImageFit fit() const { return m_fit; }
    // The new picture as shown, for the fit chosen.
    const QImage &newPicture() const;

private:
    void showFit(ImageFit fit);

    ReplacementQuestion m_question;
    ImageFit m_fit = ImageFit::Fit;
    PictureBox *m_oldPicture = nullptr;
    PictureBox *m_newPicture = nullptr;
    QLabel *m_sizes = nullptr;
};

} // namespace treasure::ui
