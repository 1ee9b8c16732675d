/*
 * Builds a band with the enlarged picture on the left and its caption, users and buttons on the
 * right. The constructor creates the children and derives the band's height and the text's left
 * edge from the largest thumbnail; showPicture then only swaps the content, and resizeEvent places
 * text and buttons for the current width. Clicks are passed on as the class's own signals, so
 * putting the band away or choosing the picture is left to whoever connects to them.
 */
#include "ui/picture_preview.h"

#include "ui/picture_box.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace treasure::ui {

namespace {
constexpr int Padding = 6;
constexpr int TextGap = 12;
constexpr int CaptionHeight = 20;
constexpr int ButtonHeight = 26;
} // namespace

PicturePreview::PicturePreview(QSize largestThumbnail, QWidget *parent) : QFrame(parent) {
    setObjectName(QStringLiteral("picturePreview"));
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAutoFillBackground(true);
    const QSize largest = largestThumbnail * Scale;
    // Scaled height, the 2 extra pixels of the picture box, then padding and frame line above and
    // below: a thumbnail 100 high gives 200 + 2 + 12 + 2 = 216.
    m_bandHeight = largest.height() + 2 + 2 * Padding + 2 * lineWidth();

    m_picture = new PictureBox(largest + QSize(2, 2), largest, this);
    m_picture->setObjectName(QStringLiteral("previewPicture"));
    m_picture->move(lineWidth() + Padding, lineWidth() + Padding);
    m_picture->setToolTip(tr("单击收起预览,双击选用"));
    m_picture->setAccessibleName(tr("放大的图片"));
    connect(m_picture, &PictureBox::clicked, this, &PicturePreview::putAway);
    connect(m_picture, &PictureBox::doubleClicked, this, &PicturePreview::chosen);
    m_textLeft = m_picture->x() + largest.width() + 2 + TextGap;

    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("previewCaption"));
    QPalette yellow = m_caption->palette();
    yellow.setColor(QPalette::WindowText, QColor(255, 255, 0));
    m_caption->setPalette(yellow);

    m_users = new QLabel(this);
    m_users->setObjectName(QStringLiteral("previewUsers"));
    m_users->setWordWrap(true);
    m_users->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette light = m_users->palette();
    light.setColor(QPalette::WindowText, QColor(235, 235, 235));
    m_users->setPalette(light);

    m_replaceButton = new QPushButton(tr("替换图片…"), this);
    m_replaceButton->setObjectName(QStringLiteral("replacePictureButton"));
    m_replaceButton->setToolTip(tr("用一张图像(PNG、JPEG、BMP)替换这张图片;保存时写入图片库"));
    connect(m_replaceButton, &QPushButton::clicked, this, &PicturePreview::replaceAsked);
    m_exportButton = new QPushButton(tr("导出图片…"), this);
    m_exportButton->setObjectName(QStringLiteral("exportPictureButton"));
    m_exportButton->setToolTip(tr("把这张图片存为 PNG 文件"));
    connect(m_exportButton, &QPushButton::clicked, this, &PicturePreview::exportAsked);
    // Comes last because resizeEvent uses the label and button pointers set above.
    resize(width(), m_bandHeight);
}

void PicturePreview::showPicture(int number, const QImage &thumbnail, const QString &users) {
    // The pixels kept sharp: each one becomes a square of Scale x Scale.
    m_picture->setImage(
        thumbnail.scaled(thumbnail.size() * Scale, Qt::KeepAspectRatio, Qt::FastTransformation));
    m_caption->setText(tr("图 %1  双击或 Enter 选用,Esc 取消").arg(number));
    m_users->setText(users);
    show();
}

const QImage &PicturePreview::image() const {
    return m_picture->image();
}

void PicturePreview::setReplaceable(bool replaceable) {
    m_replaceButton->setEnabled(replaceable);
}

void PicturePreview::resizeEvent(QResizeEvent *event) {
    QFrame::resizeEvent(event);
    // Beside the largest enlarged picture, whatever the size of the one shown.
    const int left = m_textLeft;
    const int top = lineWidth() + Padding;
    // A band narrower than the picture's column leaves no room; zero keeps the widths from going
    // negative.
    const int room = std::max(0, width() - left - lineWidth() - Padding);
    m_caption->setGeometry(left, top, room, CaptionHeight);
    const int bottom = height() - lineWidth() - Padding;
    // The names take the height between caption and buttons: in a band 216 high, bottom is 209,
    // the names start at 33 and are 144 high, and the buttons start at 183.
    m_users->setGeometry(left, top + CaptionHeight + Padding, room,
                         bottom - ButtonHeight - Padding - (top + CaptionHeight + Padding));
    // The buttons side by side under the names, each as wide as its caption asks.
    int x = left;
    for (QPushButton *button : {m_replaceButton, m_exportButton}) {
        // The first button is served first: with a room of 150 and hints of 100 each, it gets 100
        // and the second the remaining 150 - 106 = 44, or zero once nothing is left.
        const int wide = std::min(button->sizeHint().width(), std::max(0, left + room - x));
        button->setGeometry(x, bottom - ButtonHeight, wide, ButtonHeight);
        x += wide + Padding;
    }
}

} // namespace treasure::ui
