/*
 * Previews an image beside the picture it would replace and lets the user pick how it is fitted.
 * The constructor lays out both boxes and offers the fit choices only when the sizes differ. Each
 * choice runs through showFit, which records the fit and recomputes the preview from the question
 * kept in the dialog. After the dialog is accepted, the caller reads the choice from fit().
 */
#include "ui/replace_picture_dialog.h"

#include "ui/picture_box.h"
#include "ui/picture_image.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace treasure::ui {

namespace {

// Pictures are shown at the game's size up to this; a larger one is scaled down.
constexpr QSize LargestShown(256, 256);

} // namespace

// The question is moved into the member, so the body must read m_question; the parameter no longer
// holds the pictures.
ReplacePictureDialog::ReplacePictureDialog(ReplacementQuestion question, QWidget *parent)
    : QDialog(parent), m_question(std::move(question)) {
    setObjectName(QStringLiteral("replacePictureDialog"));
    setWindowTitle(tr("替换图片 %1").arg(m_question.number));
    const DecodedPicture &shown = m_question.shown;
    const QSize size(shown.width, shown.height);
    // Each side is capped on its own: a 300×100 picture gets 256×100 of room, a 96×64 one keeps
    // its size.
    const QSize room = size.boundedTo(LargestShown);

    auto *grid = new QGridLayout;
    auto *oldCaption = new QLabel(tr("现在的图片"), this);
    auto *newCaption = new QLabel(tr("新的图片"), this);
    m_oldPicture = new PictureBox(room + QSize(2, 2), room, this);
    m_oldPicture->setObjectName(QStringLiteral("oldPicture"));
    m_oldPicture->setAccessibleName(tr("现在的图片"));
    m_oldPicture->setImage(PictureToImage(shown));
    m_newPicture = new PictureBox(room + QSize(2, 2), room, this);
    m_newPicture->setObjectName(QStringLiteral("newPicture"));
    m_newPicture->setAccessibleName(tr("新的图片"));
    grid->addWidget(oldCaption, 0, 0);
    grid->addWidget(newCaption, 0, 1);
    grid->addWidget(m_oldPicture, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(m_newPicture, 1, 1, Qt::AlignLeft | Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    // Equal sizes leave nothing to choose: the radio buttons are not created and m_fit stays at
    // Fit.
    const bool sameSize =
        m_question.image.width == shown.width && m_question.image.height == shown.height;
    m_sizes = new QLabel(this);
    m_sizes->setObjectName(QStringLiteral("replacementSizes"));
    m_sizes->setWordWrap(true);
    m_sizes->setText(
        sameSize
            ? tr("图像与图片一样大(%1×%2 像素),逐像素采用。").arg(shown.width).arg(shown.height)
            : tr("图像 %1×%2 像素,图片 %3×%4 像素。")
                  .arg(m_question.image.width)
                  .arg(m_question.image.height)
                  .arg(shown.width)
                  .arg(shown.height));
    layout->addWidget(m_sizes);
    if (!sameSize) {
        auto *fitChoice = new QRadioButton(tr("缩放:完整显示图像,按比例居中"), this);
        fitChoice->setObjectName(QStringLiteral("fitChoice"));
        auto *cropChoice = new QRadioButton(tr("裁剪:按比例填满图片,切去多出的部分"), this);
        cropChoice->setObjectName(QStringLiteral("cropChoice"));
        // Checked before the signal is connected, so this does not draw a preview; the showFit
        // call at the end of the constructor draws the first one.
        fitChoice->setChecked(true);
        auto *choices = new QButtonGroup(this);
        choices->addButton(fitChoice);
        choices->addButton(cropChoice);
        // One connection serves both buttons. The group is exclusive, so picking cropChoice
        // unchecks fitChoice, whose toggled(false) then selects Crop.
        connect(fitChoice, &QRadioButton::toggled, this,
                [this](bool checked) { showFit(checked ? ImageFit::Fit : ImageFit::Crop); });
        layout->addWidget(fitChoice);
        layout->addWidget(cropChoice);
    }

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *replace = buttons->addButton(tr("替换"), QDialogButtonBox::AcceptRole);
    replace->setObjectName(QStringLiteral("replaceButton"));
    replace->setDefault(true);
    QPushButton *cancel = buttons->addButton(tr("取消"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Needed in both cases: with equal sizes there is no radio button to fill the new picture's
    // box.
    showFit(ImageFit::Fit);
}

// Reads the image back from the preview box, so it follows the last showFit call.
const QImage &ReplacePictureDialog::newPicture() const {
    return m_newPicture->image();
}

// The fit is stored before the conversion, so fit() reports the choice even when no preview can be
// made. On failure the box is cleared, or it would go on showing the result of the previous fit.
void ReplacePictureDialog::showFit(ImageFit fit) {
    m_fit = fit;
    const Result<DecodedPicture> pixels = ImageForPicture(m_question.shown, m_question.image, fit);
    if (pixels.ok())
        m_newPicture->setImage(PictureToImage(*pixels));
    else
        m_newPicture->clearImage();
}

} // namespace treasure::ui
