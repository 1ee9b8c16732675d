#include "artwork.h"
#include "lacquer.h"
#include "palette.h"

#include <QPainter>

namespace treasure::artwork {

QImage DrawFrame() {
    // The picture covers (3, 4) to (99, 100); the border is what stays around it:
    // four rows on top, three pixels on the other sides.
    QImage image(103, 104, QImage::Format_RGB32);
    image.fill(Paper);
    QPainter p(&image);

    const QRectF all(0, 0, 103, 104);
    p.fillRect(all, GoldGradient(all));
    // Dark outer edge, a bright bevel, and a lacquer line right against the picture.
    p.setPen(LacquerDeep);
    p.drawRect(0, 0, 102, 103);
    p.setPen(GoldLight);
    p.drawLine(1, 1, 101, 1);
    p.drawLine(1, 1, 1, 102);
    p.setPen(GoldDark);
    p.drawLine(2, 102, 101, 102);
    p.drawLine(101, 2, 101, 102);
    p.setPen(LacquerRedDark);
    p.drawRect(2, 3, 98, 98);
    // What a smaller picture leaves open shows paper.
    p.fillRect(3, 4, 97, 97, Paper);
    return image;
}

} // namespace treasure::artwork
