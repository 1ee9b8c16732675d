#include "ui/picture_chooser.h"

#include "ui/picture_box.h"
#include "ui/ui_fonts.h"

#include <QPushButton>

namespace treasure::ui {

namespace {
constexpr QPoint OpenedAt(48, 40);
constexpr QRect ClosedGeometry(880, 24, 841, 537);
constexpr int Pitch = 104;
constexpr QSize ThumbnailSize(97, 97);
// The largest picture a cell takes before it would touch its neighbour.
constexpr QSize LargestThumbnail(Pitch - 4, Pitch - 4);
} // namespace

PictureChooser::PictureChooser(QWidget *parent) : QFrame(parent) {
    setObjectName(QStringLiteral("pictureChooser"));
    setGeometry(ClosedGeometry);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(64, 64, 64));
    dark.setColor(QPalette::WindowText, QColor(0, 0, 0));
    setPalette(dark);
    setAutoFillBackground(true);

    for (int i = 0; i < ThumbnailCount; ++i) {
        auto *box = new PictureBox(ThumbnailSize, LargestThumbnail, this);
        box->setObjectName(QStringLiteral("thumbnail"));
        box->setProperty("index", i);
        box->move(8 + Pitch * (i % 8), 8 + Pitch * (i / 8));
        connect(box, &PictureBox::clicked, this, [this, i] { choose(i, false); });
        connect(box, &PictureBox::doubleClicked, this, [this, i] { choose(i, true); });
        m_thumbnails[std::size_t(i)] = box;
    }
    m_thumbnails[0]->setToolTip(QStringLiteral("双击可确定"));

    m_hideButton = new QPushButton(QStringLiteral("隐"), this);
    m_hideButton->setObjectName(QStringLiteral("hideButton"));
    m_hideButton->setFont(LishuFont(26.25));
    m_hideButton->setGeometry(744, 488, 89, 33);
    connect(m_hideButton, &QPushButton::clicked, this, &QWidget::hide);

    hide();
}

void PictureChooser::drawThumbnails(const PictureArchive &archive) {
    for (int i = 0; i < ThumbnailCount; ++i)
        DrawTreasurePicture(archive, i, *m_thumbnails[std::size_t(i)]);
}

void PictureChooser::open() {
    move(OpenedAt);
    raise();
    show();
}

void PictureChooser::choose(int number, bool confirmed) {
    if (!m_thumbnails[std::size_t(number)]->hasImage())
        return;
    emit pictureChosen(number, confirmed);
    if (confirmed)
        hide();
}

} // namespace treasure::ui
