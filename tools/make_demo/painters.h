#pragma once

class QPainter;

namespace treasure::demo {

// Each painter draws one kind of treasure on the 96 x 96 canvas over paper that is
// already there. `variant` (0 or 1) picks one of two looks of the kind; `category`
// lets one painter serve several kinds (books, guns).
using Painter = void (*)(QPainter &p, int category, int variant);

// Tea utensils (categories 0 to 7).
void PaintTeaCaddy(QPainter &p, int category, int variant);
void PaintTeaJar(QPainter &p, int category, int variant);
void PaintKettle(QPainter &p, int category, int variant);
void PaintTeaBowl(QPainter &p, int category, int variant);
void PaintFlowerVase(QPainter &p, int category, int variant);
void PaintTeaScoop(QPainter &p, int category, int variant);
void PaintIncenseBurner(QPainter &p, int category, int variant);
void PaintWaterJar(QPainter &p, int category, int variant);

// Arms and armour (8 to 16, 22).
void PaintSword(QPainter &p, int category, int variant);
void PaintSpear(QPainter &p, int category, int variant);
void PaintHorse(QPainter &p, int category, int variant);
void PaintBow(QPainter &p, int category, int variant);
void PaintGun(QPainter &p, int category, int variant); // 12, 13 and 14
void PaintArmour(QPainter &p, int category, int variant);
void PaintHelmet(QPainter &p, int category, int variant);
void PaintCannon(QPainter &p, int category, int variant);

// Books of every subject (17 to 21, 23 to 30).
void PaintBook(QPainter &p, int category, int variant);

// Paintings, sweets, sake and incense wood (31 to 35).
void PaintInkPainting(QPainter &p, int category, int variant);
void PaintColourPainting(QPainter &p, int category, int variant);
void PaintSweets(QPainter &p, int category, int variant);
void PaintSake(QPainter &p, int category, int variant);
void PaintIncenseWood(QPainter &p, int category, int variant);

} // namespace treasure::demo
