#pragma once

#include <QColor>

namespace treasure::artwork {

// Black and red lacquer, gold and paper: the materials of the period's fine
// furnishings. Every piece draws from these so that they sit together.
inline const QColor LacquerBlack{0x17, 0x11, 0x0E};
inline const QColor LacquerDeep{0x0D, 0x09, 0x08};
inline const QColor LacquerRed{0x6E, 0x1B, 0x15};
inline const QColor LacquerRedDark{0x43, 0x0E, 0x0B};
inline const QColor Gold{0xC9, 0xA2, 0x4A};
inline const QColor GoldLight{0xF0, 0xD9, 0x92};
inline const QColor GoldDark{0x7E, 0x5E, 0x22};
inline const QColor Paper{0xEE, 0xE3, 0xC8};

} // namespace treasure::artwork
