#include "data/file_suspicion.h"

#include "codec/conversions.h"

#include <algorithm>

namespace treasure {

namespace {

template <std::size_t N>
bool StartsWith(std::span<const std::uint8_t> bytes, const std::array<std::uint8_t, N> &text) {
    return bytes.size() >= N && std::equal(text.begin(), text.end(), bytes.begin());
}

} // namespace

bool HasKnownHeader(std::span<const std::uint8_t> bytes) {
    return StartsWith(bytes, DefaultHeaderText) || StartsWith(bytes, ShortHeaderText);
}

namespace {

bool IsSjisLead(std::uint8_t b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool IsSjisTrail(std::uint8_t b) {
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

bool IsBig5Lead(std::uint8_t b) {
    return b >= 0xA1 && b <= 0xF9;
}

bool IsBig5Trail(std::uint8_t b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0xA1 && b <= 0xFE);
}

std::uint8_t At(std::string_view text, std::size_t i) {
    return static_cast<std::uint8_t>(text[i]);
}

// The name up to its first zero byte, without the blanks that pad it.
std::string_view NameText(std::string_view field) {
    return TrimBlanks(field.substr(0, std::min(field.find('\0'), field.size())));
}

// How a name reads in one edition's encoding: whether every byte belongs to a
// character of it, how many characters it shows as replacement, private-use or
// unassigned characters (or half-width kana, which no treasure name has), and how
// many it shows as kana or ideographs.
struct Reading {
    bool wellFormed = true;
    int odd = 0;
    int plain = 0;
};

// Shift-JIS, judged by the JIS rows where the tables of this edition are not loaded;
// with them, a code past the table (which converts to a full-width blank) is
// unassigned.
Reading ReadShiftJis(const CodeTables &tables, bool loaded, std::string_view name) {
    Reading reading;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const std::uint8_t b = At(name, i);
        if (b < 0x80)
            continue;
        if (b >= 0xA1 && b <= 0xDF) {
            ++reading.odd;
            continue;
        }
        if (!IsSjisLead(b) || i + 1 >= name.size() || !IsSjisTrail(At(name, i + 1))) {
            reading.wellFormed = false;
            ++reading.odd;
            continue;
        }
        const std::uint8_t trail = At(name, i + 1);
        ++i;
        if (b >= 0xEB && b != 0xED && b != 0xEE && b < 0xFA) {
            ++reading.odd; // user-defined: private use
            continue;
        }
        if (loaded && !(b == 0x81 && trail == 0x40)) {
            const char pair[] = {static_cast<char>(b), static_cast<char>(trail)};
            if (SjisToGbk(tables, std::string_view(pair, 2)) == "\xA1\xA1") {
                ++reading.odd;
                continue;
            }
        }
        const bool kana = (b == 0x82 && trail >= 0x9F) || (b == 0x83 && trail <= 0x96);
        const bool kanji = (b >= 0x88 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEA);
        if (kana || kanji)
            ++reading.plain;
    }
    return reading;
}

// Big5, judged by its lead and trail bytes, and with this edition's table loaded,
// by whether the table holds the character.
Reading ReadBig5(const CodeTables &tables, bool loaded, std::string_view name) {
    Reading reading;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const std::uint8_t b = At(name, i);
        if (b < 0x80)
            continue;
        if (!IsBig5Lead(b) || i + 1 >= name.size() || !IsBig5Trail(At(name, i + 1))) {
            reading.wellFormed = false;
            ++reading.odd;
            continue;
        }
        const std::uint8_t trail = At(name, i + 1);
        ++i;
        if (loaded) {
            const std::size_t column = trail <= 0x7E ? trail - 0x40u : trail - 0xA1u + 63u;
            if (tables.Big5ToGbTable[(b - 0xA1u) * 157u + column] == 0) {
                ++reading.odd;
                continue;
            }
        }
        // Hanzi; the rows C6 A1 to C8 FE hold symbols and kana only some systems have.
        if ((b >= 0xA4 && b <= 0xC5) || b >= 0xC9)
            ++reading.plain;
    }
    return reading;
}

// The other edition reads the name plainly better: well-formed there, showing kana
// or everyday characters, and with fewer odd characters than this edition shows.
bool ReadsAsTheOtherEdition(const CodeTables &tables, Edition edition, std::string_view field) {
    const std::string_view name = NameText(field);
    if (name.empty())
        return false;
    const bool japanese = edition == Edition::Japanese;
    const Reading sjis = ReadShiftJis(tables, japanese, name);
    const Reading big5 = ReadBig5(tables, !japanese, name);
    const Reading &own = japanese ? sjis : big5;
    const Reading &other = japanese ? big5 : sjis;
    return other.wellFormed && other.plain > 0 && own.odd > other.odd;
}

} // namespace

std::vector<int> NamesOfTheOtherEdition(const TreasureTable &table, Edition edition,
                                        const CodeTables &tables) {
    std::vector<int> found;
    for (const int i : table.usedIndexes())
        if (ReadsAsTheOtherEdition(tables, edition,
                                   table.records[static_cast<std::size_t>(i)].Name()))
            found.push_back(i);
    return found;
}

bool IsShortAndBlank(std::span<const std::uint8_t> bytes) {
    return bytes.size() < TableBytes &&
           std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

FileSuspicion InspectEditData(std::span<const std::uint8_t> bytes, const TreasureTable &table) {
    FileSuspicion found;
    found.unknownHeader = !bytes.empty() && !HasKnownHeader(bytes);
    for (int i = 0; i < TreasureSlots; ++i) {
        const TreasureRecord &record = table.records[static_cast<std::size_t>(i)];
        // A zero first byte marks a free record in either edition, whatever follows
        // it, so only a name that starts with a byte can tell the editions apart.
        if (table.listed.test(static_cast<std::size_t>(i)) || record.Name().front() == '\0' ||
            HasNoNameBytes(record))
            continue;
        found.unreadableNames.push_back(i);
    }
    return found;
}

} // namespace treasure
