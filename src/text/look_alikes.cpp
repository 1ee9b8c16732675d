#include "text/look_alikes.h"

namespace treasure::text {

char32_t StoredLookAlike(Edition edition, char32_t typed) {
    if (edition != Edition::Japanese)
        return typed;
    switch (typed) {
    case U'\u2014': // EM DASH
        return U'\u2015';
    case U'\u301C': // WAVE DASH
        return U'\uFF5E';
    case U'\u2016': // DOUBLE VERTICAL LINE
        return U'\u2225';
    case U'\u2212': // MINUS SIGN
        return U'\uFF0D';
    case U'\u00A2': // CENT SIGN
        return U'\uFFE0';
    case U'\u00A3': // POUND SIGN
        return U'\uFFE1';
    case U'\u00AC': // NOT SIGN
        return U'\uFFE2';
    default:
        return typed;
    }
}

} // namespace treasure::text
