#include "location/case_fold.h"

#include "location/utf16.h"

#include <array>
#include <cstdint>

namespace treasure {

namespace {

// How the lower-case letters of one range become upper case.
enum class Step : std::uint8_t {
    Offset,  // every unit: unit - delta
    OddPair, // upper case on the even unit, lower case on the odd one after it
    EvenPair // upper case on the odd unit, lower case on the even one after it
};

struct CaseRange {
    char16_t first;
    char16_t last;
    Step step;
    char16_t delta;
};

constexpr std::array<CaseRange, 25> Ranges{{
    {u'a', u'z', Step::Offset, 0x20},     {0x00E0, 0x00F6, Step::Offset, 0x20},
    {0x00F8, 0x00FE, Step::Offset, 0x20}, {0x0100, 0x012F, Step::OddPair, 1},
    {0x0132, 0x0137, Step::OddPair, 1},   {0x0139, 0x0148, Step::EvenPair, 1},
    {0x014A, 0x0177, Step::OddPair, 1},   {0x0179, 0x017E, Step::EvenPair, 1},
    {0x03AD, 0x03AF, Step::Offset, 0x25}, {0x03B1, 0x03C1, Step::Offset, 0x20},
    {0x03C3, 0x03CB, Step::Offset, 0x20}, {0x03CD, 0x03CE, Step::Offset, 0x3F},
    {0x0430, 0x044F, Step::Offset, 0x20}, {0x0450, 0x045F, Step::Offset, 0x50},
    {0x0460, 0x0481, Step::OddPair, 1},   {0x048A, 0x04BF, Step::OddPair, 1},
    {0x04C1, 0x04CE, Step::EvenPair, 1},  {0x04D0, 0x052F, Step::OddPair, 1},
    {0x0561, 0x0586, Step::Offset, 0x30}, {0x1E00, 0x1E95, Step::OddPair, 1},
    {0x1EA0, 0x1EFF, Step::OddPair, 1},   {0x2170, 0x217F, Step::Offset, 0x10},
    {0x24D0, 0x24E9, Step::Offset, 0x1A}, {0xFF41, 0xFF5A, Step::Offset, 0x20},
    {0x03C2, 0x03C2, Step::Offset, 0x1F}, // final sigma
}};

} // namespace

char16_t UpcaseUnit(char16_t unit) {
    switch (unit) {
    case 0x00FF:
        return 0x0178;
    case 0x03AC:
        return 0x0386;
    case 0x03CC:
        return 0x038C;
    default:
        break;
    }
    for (const CaseRange &range : Ranges) {
        if (unit < range.first || unit > range.last) {
            continue;
        }
        switch (range.step) {
        case Step::Offset:
            return static_cast<char16_t>(unit - range.delta);
        case Step::OddPair:
            return (unit & 1) ? static_cast<char16_t>(unit - 1) : unit;
        case Step::EvenPair:
            return (unit & 1) ? unit : static_cast<char16_t>(unit - 1);
        }
    }
    return unit;
}

std::u16string Upcase(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t &unit : out) {
        unit = UpcaseUnit(unit);
    }
    return out;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a == b) {
        return true;
    }
    // Names that are not UTF-8 (possible on a Linux file system) would all decode to
    // the same replacement characters: such names only match exactly.
    if (!IsValidUtf8(a) || !IsValidUtf8(b)) {
        return false;
    }
    return Upcase(Utf8ToUtf16(a)) == Upcase(Utf8ToUtf16(b));
}

} // namespace treasure
