#include "demo_pictures.h"

#include "painters.h"
#include "picture_kit.h"

#include <QImage>
#include <QPainter>
#include <array>

namespace treasure::demo {

namespace {

// The painter of each category, in category group index order.
constexpr std::array<Painter, CategoryCount> Painters = {
    PaintTeaCaddy,   PaintTeaJar,   PaintKettle,        PaintTeaBowl, // 0-3
    PaintFlowerVase, PaintTeaScoop, PaintIncenseBurner, PaintWaterJar,    PaintSword,
    PaintSpear,      PaintHorse,    PaintBow, // 8-11
    PaintGun,        PaintGun,      PaintGun,           PaintArmour,      PaintHelmet,
    PaintBook,       PaintBook,     PaintBook, // 16-19
    PaintBook,       PaintBook,     PaintCannon,        PaintBook,        PaintBook,
    PaintBook,       PaintBook,     PaintBook, // 24-27
    PaintBook,       PaintBook,     PaintBook,          PaintInkPainting, PaintColourPainting,
    PaintSweets,     PaintSake,     PaintIncenseWood, // 32-35
};

// Pictures of the game are not all of one size; a few here are a pixel or three
// smaller or larger, so that sizing by the picture's own header is exercised.
QSize SizeOf(int number) {
    switch (number) {
    case 5:
        return {94, 96};
    case 17:
        return {96, 95};
    case 30:
        return {97, 97};
    case 44:
        return {95, 94};
    case 63:
        return {96, 93};
    default:
        return {96, 96};
    }
}

// Paper a little warmer or cooler from picture to picture.
QColor PaperTone(int number) {
    static const QColor tones[] = {QColor(0xEE, 0xE4, 0xCC), QColor(0xE8, 0xE0, 0xCA),
                                   QColor(0xF0, 0xE6, 0xD2), QColor(0xE6, 0xDE, 0xC4)};
    return tones[number % 4];
}

ArchivePicture DrawPicture(int number) {
    const QSize size = SizeOf(number);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size.width() / Canvas, size.height() / Canvas);
        PaintPaper(p, PaperTone(number), static_cast<unsigned>(number));
        const int category = number / PicturesPerCategory;
        Painters[static_cast<std::size_t>(category)](p, category, number % PicturesPerCategory);
    }
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(size.width() * size.height()));
    for (int y = 0; y < size.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < size.width(); ++x)
            pixels.push_back(row[x] & 0x00FFFFFFu);
    }
    return MakeArchivePicture(size.width(), size.height(), std::move(pixels));
}

} // namespace

std::vector<ArchivePicture> DrawDemoPictures() {
    std::vector<ArchivePicture> pictures;
    pictures.reserve(DemoPictureCount);
    for (int number = 0; number < DemoPictureCount; ++number)
        pictures.push_back(DrawPicture(number));
    return pictures;
}

} // namespace treasure::demo
