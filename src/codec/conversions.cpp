#include "codec/conversions.h"

#include "codec/gbk_big5_supplement.h"

#include <algorithm>
#include <array>
#include <utility>

namespace treasure {

namespace {

using Byte = std::uint8_t;

constexpr std::uint16_t FullWidthSpaceGbk = 0xA1A1;
constexpr std::uint16_t GetaMarkGbk = 0xA1FE;
constexpr std::uint16_t GetaMarkSjis = 0x81AC;
constexpr std::uint16_t QuestionMarkGbk = 0xA3BF;
constexpr std::uint16_t QuestionMarkSjis = 0x8148;
constexpr std::uint16_t QuestionMarkBig5 = 0xA148;

Byte ByteAt(std::string_view text, std::size_t i) {
    return static_cast<Byte>(text[i]);
}

// The output of a conversion, sized up front: every conversion writes at most two
// bytes for a pair it reads and at most one for a single byte, so the input's length
// bounds the output. The loops write through a local cursor, which the compiler
// keeps in a register.
class Output {
public:
    explicit Output(std::size_t inputSize) : m_text(inputSize, '\0') {}

    char *begin() { return m_text.data(); }

    ByteString take(const char *end) && {
        m_text.resize(static_cast<std::size_t>(end - m_text.data()));
        return std::move(m_text);
    }

private:
    ByteString m_text;
};

// An entry is written lead byte first; an entry below 0x100 is one byte (0 too).
// Only called for a pair just read, so there is room for two bytes: the second byte
// is written either way and kept only for a two-byte entry.
inline void PutEntry(char *&cursor, std::uint16_t e) {
    const bool twoBytes = e >= 0x100;
    cursor[0] = static_cast<char>(twoBytes ? e >> 8 : e);
    cursor[1] = static_cast<char>(e & 0xFF);
    cursor += twoBytes ? 2 : 1;
}

bool IsGbkLead(Byte b) {
    return b >= 0x81 && b <= 0xFE;
}

// Column of a trail byte, -1 where the byte trails nothing. GBK: 0x40-0x7E then
// 0x80-0xFE (0x7F is skipped, so 0x80 follows 0x7E); the Shift-JIS cell is the same
// number for 0x40-0xFC. Big5: 0x40-0x7E then 0xA1-0xFE.
using Columns = std::array<std::int16_t, 256>;
constexpr Columns GbkColumns = [] {
    Columns c{};
    for (int b = 0; b < 256; ++b)
        c[b] = static_cast<std::int16_t>(b >= 0x40 && b <= 0x7E   ? b - 0x40
                                         : b >= 0x80 && b <= 0xFE ? b - 0x41
                                                                  : -1);
    return c;
}();
constexpr Columns Big5Columns = [] {
    Columns c{};
    for (int b = 0; b < 256; ++b)
        c[b] = static_cast<std::int16_t>(b >= 0x40 && b <= 0x7E   ? b - 0x40
                                         : b >= 0xA1 && b <= 0xFE ? b - 0xA1 + 63
                                                                  : -1);
    return c;
}();

// Index of a GBK pair in a 126 x 190 table (JISN.dat and the Big5 supplement).
std::size_t GbkIndex(Byte lead, int column) {
    return static_cast<std::size_t>((lead - 0x81) * 190 + column);
}

// The editor reads every text through the GBK code page, so a text splits into
// units by the GBK rule whatever encoding its bytes are in. Calls
// pair(lead, trail, column) for every two-byte unit and single(byte) for every
// other byte.
template <typename Pair, typename Single>
void ForEachGbkUnit(std::string_view text, Pair pair, Single single) {
    const Byte *p = reinterpret_cast<const Byte *>(text.data());
    const Byte *const end = p + text.size();
    while (p < end) {
        const Byte lead = *p;
        if (end - p > 1 && IsGbkLead(lead)) {
            const int column = GbkColumns[p[1]];
            if (column >= 0) {
                pair(lead, p[1], column);
                p += 2;
                continue;
            }
        }
        single(lead);
        ++p;
    }
}

bool IsBlankOnly(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// The Shift-JIS lead-byte blocks that GBKN.dat covers, one array each, in the order
// of the arrays in the file.
struct SjisBlock {
    int firstLead, lastLead;
    int offset; // subtracted from the index: block 0x88 starts at 0x889F
    int size;
};
constexpr SjisBlock SjisBlocks[] = {{0x81, 0x84, 0, 690},   {0x87, 0x87, 0, 92},
                                    {0x88, 0x9F, 94, 4418}, {0xE0, 0xEA, 0, 1980},
                                    {0xED, 0xEE, 0, 376},   {0xFA, 0xFC, 0, 388}};
template <typename Table> constexpr int SizeOf = static_cast<int>(std::tuple_size_v<Table>);
static_assert(SjisBlocks[0].size == SizeOf<decltype(CodeTables::SjisTable81)> &&
              SjisBlocks[1].size == SizeOf<decltype(CodeTables::SjisTable87)> &&
              SjisBlocks[2].size == SizeOf<decltype(CodeTables::SjisTable88)> &&
              SjisBlocks[3].size == SizeOf<decltype(CodeTables::SjisTableE0)> &&
              SjisBlocks[4].size == SizeOf<decltype(CodeTables::SjisTableED)> &&
              SjisBlocks[5].size == SizeOf<decltype(CodeTables::SjisTableFA)>);

// What a byte means as the first byte of a Shift-JIS unit: NoPair for a byte that
// starts no GBK pair, NoBlock for a GBK lead byte in no block, else its block, the
// index of the row's cell 0 in the block's array, and the cells [firstCell,
// firstCell + cellCount) that the array holds. A cell outside them gives a
// full-width space; so do the cells of the trail bytes 0xFD and 0xFE (188, 189),
// which appear in no Shift-JIS text and still must give GBK bytes.
struct SjisRow {
    static constexpr std::int8_t NoPair = -2, NoBlock = -1;
    std::int8_t block = NoPair;
    std::uint8_t firstCell = 0, cellCount = 0;
    std::int16_t base = 0;
};
constexpr std::array<SjisRow, 256> SjisRows = [] {
    std::array<SjisRow, 256> rows{};
    for (int lead = 0x81; lead <= 0xFE; ++lead)
        rows[lead].block = SjisRow::NoBlock;
    for (int b = 0; b < 6; ++b) {
        const SjisBlock &block = SjisBlocks[b];
        for (int lead = block.firstLead; lead <= block.lastLead; ++lead) {
            const int base = (lead - block.firstLead) * 188 - block.offset;
            const int first = std::clamp(-base, 0, 188);
            const int end = std::clamp(block.size - base, 0, 188);
            rows[lead] = {static_cast<std::int8_t>(b), static_cast<std::uint8_t>(first),
                          static_cast<std::uint8_t>(end - first), static_cast<std::int16_t>(base)};
        }
    }
    return rows;
}();

// Big5 code of a GBK pair outside the GB2312 area, 0 when Big5 lacks it.
std::uint16_t SupplementEntry(Byte lead, Byte trail) {
    const int column = GbkColumns[trail];
    if (!IsGbkLead(lead) || column < 0)
        return 0;
    return GbkToBig5Supplement[GbkIndex(lead, column)];
}

std::uint16_t PairCode(Byte lead, Byte trail) {
    return static_cast<std::uint16_t>(lead << 8 | trail);
}

// A GB2312 pair (rows 0xA1-0xF7, cells 0xA1-0xFE) and its index in GbToBig5Table.
bool IsGbPair(Byte lead, Byte trail) {
    return lead >= 0xA1 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE;
}

std::size_t GbPairIndex(Byte lead, Byte trail) {
    return static_cast<std::size_t>((lead - 0xA1) * 94 + (trail - 0xA1));
}

} // namespace

ByteString GbkToSjis(const CodeTables &tables, std::string_view gbk) {
    if (IsBlankOnly(gbk))
        return {};
    Output out(gbk.size());
    char *cursor = out.begin();
    ForEachGbkUnit(
        gbk,
        [&](Byte lead, Byte, int column) {
            PutEntry(cursor, tables.GbkToSjisTable[GbkIndex(lead, column)]);
        },
        [](Byte) {});
    return std::move(out).take(cursor);
}

// Straight through the six block arrays as GBKN.dat holds them. A byte that starts
// no pair gives nothing, and so does a pair in no block. Texts are mostly pairs: the
// other cases take a branch of their own, so that the step of a pair is a predicted
// jump and the next lookup starts before this one has finished.
ByteString SjisToGbk(const CodeTables &tables, std::string_view sjis) {
    if (IsBlankOnly(sjis))
        return {};
    const std::uint16_t *const arrays[] = {tables.SjisTable81.data(), tables.SjisTable87.data(),
                                           tables.SjisTable88.data(), tables.SjisTableE0.data(),
                                           tables.SjisTableED.data(), tables.SjisTableFA.data()};
    Output out(sjis.size());
    char *cursor = out.begin();
    const Byte *p = reinterpret_cast<const Byte *>(sjis.data());
    const Byte *const end = p + sjis.size();
    // The last byte of a text has no trail and gives nothing on its own.
    while (end - p > 1) {
        const SjisRow &row = SjisRows[p[0]];
        const int cell = GbkColumns[p[1]];
        if (row.block < 0 || cell < 0) [[unlikely]] {
            p += row.block == SjisRow::NoBlock && cell >= 0 ? 2 : 1;
            continue;
        }
        const bool held = static_cast<unsigned>(cell - row.firstCell) < row.cellCount;
        PutEntry(cursor, held ? arrays[row.block][row.base + cell] : FullWidthSpaceGbk);
        p += 2;
    }
    return std::move(out).take(cursor);
}

// The Big5 conversions walk byte by byte with no notion of character boundaries:
// after a copied byte the very next byte is tried as a lead byte.
ByteString GbkToBig5(const CodeTables &tables, std::string_view gbk) {
    Output out(gbk.size());
    char *cursor = out.begin();
    const std::size_t n = gbk.size();
    for (std::size_t i = 0; i < n;) {
        const Byte lead = ByteAt(gbk, i);
        if (i + 1 < n) {
            const Byte trail = ByteAt(gbk, i + 1);
            if (IsGbPair(lead, trail)) {
                PutEntry(cursor, tables.GbToBig5Table[GbPairIndex(lead, trail)]);
                i += 2;
                continue;
            }
            // GB.DAT covers GB2312 only; the rest of GBK holds many traditional
            // characters that Big5 has too, and copying their GBK bytes would store
            // other characters in the game's file.
            if (const std::uint16_t big5 = SupplementEntry(lead, trail)) {
                PutEntry(cursor, big5);
                i += 2;
                continue;
            }
        }
        *cursor++ = static_cast<char>(lead);
        ++i;
    }
    return std::move(out).take(cursor);
}

// Straight through Big5ToGbTable as BIG5.DAT holds it; a byte that leads no pair is
// copied, the last byte of a text too.
ByteString Big5ToGbk(const CodeTables &tables, std::string_view big5) {
    // Lead bytes 0xA1-0xFE index rows 0-93, the whole table; 0xFF would be past it.
    static_assert((0xFE - 0xA1) * 157 + 156 == SizeOf<decltype(CodeTables::Big5ToGbTable)> - 1);
    Output out(big5.size());
    char *cursor = out.begin();
    const Byte *p = reinterpret_cast<const Byte *>(big5.data());
    const Byte *const end = p + big5.size();
    while (end - p > 1) {
        const Byte lead = p[0];
        const int column = Big5Columns[p[1]];
        if (lead < 0xA1 || lead > 0xFE || column < 0) [[unlikely]] {
            *cursor++ = static_cast<char>(lead);
            ++p;
            continue;
        }
        PutEntry(cursor,
                 tables.Big5ToGbTable[static_cast<std::size_t>((lead - 0xA1) * 157 + column)]);
        p += 2;
    }
    if (p < end)
        *cursor++ = static_cast<char>(*p);
    return std::move(out).take(cursor);
}

ByteString PadToWidth(ByteString text, std::int16_t width, char pad) {
    const std::size_t n = text.size();
    if (width > 0 && static_cast<std::size_t>(width) > n)
        text.append(static_cast<std::size_t>(width) - n, pad);
    return text;
}

std::size_t CharacterLength(TextEncoding encoding, std::string_view text) {
    if (text.size() < 2)
        return text.size();
    const Byte lead = ByteAt(text, 0);
    const Byte trail = ByteAt(text, 1);
    bool pair = false;
    switch (encoding) {
    case TextEncoding::ShiftJis:
        pair = ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) &&
               ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFC));
        break;
    case TextEncoding::Big5:
        pair = lead >= 0x81 && lead <= 0xFE &&
               ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE));
        break;
    case TextEncoding::Gbk:
        pair = lead >= 0x81 && lead <= 0xFE &&
               ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFE));
        break;
    }
    return pair ? 2 : 1;
}

ByteString FitToWidth(std::string_view text, std::size_t width, TextEncoding encoding) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + CharacterLength(encoding, text.substr(end));
        if (next > width)
            break;
        end = next;
    }
    return ByteString(text.substr(0, end));
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return text.substr(0, 0);
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

TextEncoding EncodingOf(Edition edition) {
    switch (edition) {
    case Edition::Japanese:
        return TextEncoding::ShiftJis;
    case Edition::Chinese:
        return TextEncoding::Big5;
    }
    return TextEncoding::Gbk;
}

ByteString StoredToGbk(const CodeTables &tables, Edition edition, std::string_view stored) {
    switch (EncodingOf(edition)) {
    case TextEncoding::ShiftJis:
        return SjisToGbk(tables, stored);
    case TextEncoding::Big5:
        return Big5ToGbk(tables, stored);
    case TextEncoding::Gbk:
        break;
    }
    return ByteString(stored);
}

ByteString GbkToStored(const CodeTables &tables, Edition edition, std::string_view gbk) {
    switch (EncodingOf(edition)) {
    case TextEncoding::ShiftJis:
        return GbkToSjis(tables, gbk);
    case TextEncoding::Big5:
        return GbkToBig5(tables, gbk);
    case TextEncoding::Gbk:
        break;
    }
    return ByteString(gbk);
}

std::vector<ByteString> UnstorableCharacters(const CodeTables &tables, Edition edition,
                                             std::string_view gbk) {
    const TextEncoding target = EncodingOf(edition);
    std::vector<ByteString> found;
    if (target == TextEncoding::Gbk)
        return found;
    const auto name = [&found](std::string_view ch) {
        if (std::find(found.begin(), found.end(), ch) == found.end())
            found.emplace_back(ch);
    };
    ForEachGbkUnit(
        gbk,
        [&](Byte lead, Byte trail, int column) {
            const std::uint16_t code = PairCode(lead, trail);
            bool lost = false;
            if (target == TextEncoding::ShiftJis) {
                const std::uint16_t e = tables.GbkToSjisTable[GbkIndex(lead, column)];
                lost = e == 0 || (e == GetaMarkSjis && code != GetaMarkGbk) ||
                       (e == QuestionMarkSjis && code != QuestionMarkGbk);
            } else if (IsGbPair(lead, trail)) {
                const std::uint16_t e = tables.GbToBig5Table[GbPairIndex(lead, trail)];
                lost = e == 0 || (e == QuestionMarkBig5 && code != QuestionMarkGbk);
            } else {
                lost = SupplementEntry(lead, trail) == 0;
            }
            if (lost) {
                const char ch[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                name(std::string_view(ch, 2));
            }
        },
        [&](Byte b) {
            // The Shift-JIS conversion drops one-byte characters; the Big5 one copies them.
            if (target == TextEncoding::ShiftJis && ((b >= 0x21 && b <= 0x7E) || b == 0x80)) {
                const char ch = static_cast<char>(b);
                name(std::string_view(&ch, 1));
            }
        });
    return found;
}

} // namespace treasure
