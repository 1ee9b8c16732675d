#include "lacquer.h"

#include "palette.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace treasure::artwork {

namespace {

// A small linear congruential generator: std::minstd_rand would do, but its
// distributions are not guaranteed to give the same numbers on every library.
class Grain {
public:
    explicit Grain(unsigned seed) : m_state(seed) {}
    int next(int range) { // -range .. range
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<int>((m_state >> 8) % static_cast<std::uint32_t>(2 * range + 1)) - range;
    }

private:
    std::uint32_t m_state;
};

int ClampChannel(int value) {
    return std::clamp(value, 0, 255);
}

} // namespace

void AddLacquerGrain(QImage &image, int strength, unsigned seed) {
    Grain grain(seed);
    // Brush marks drift slowly from row to row rather than jumping, which would read
    // as the scan lines of a screen.
    double mark = 0;
    for (int y = 0; y < image.height(); ++y) {
        mark = 0.85 * mark + 0.15 * grain.next(2 * strength);
        const int row = static_cast<int>(std::lround(mark));
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int d = row + grain.next(strength / 2 + 1);
            const QRgb p = line[x];
            line[x] = qRgba(ClampChannel(qRed(p) + d), ClampChannel(qGreen(p) + d),
                            ClampChannel(qBlue(p) + d * 3 / 4), qAlpha(p));
        }
    }
}

QLinearGradient GoldGradient(const QRectF &area) {
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0.0, GoldLight);
    gradient.setColorAt(0.45, Gold);
    gradient.setColorAt(1.0, GoldDark);
    return gradient;
}

QColor WithAlpha(QColor color, int alpha) {
    color.setAlpha(alpha);
    return color;
}

} // namespace treasure::artwork
