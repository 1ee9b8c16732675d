#include "codec/conversions.h"

#include "codec/gbk_big5_supplement.h"

#include <algorithm>

namespace treasure {

namespace {

using Byte = std::uint8_t;

constexpr std::uint16_t FullWidthSpaceGbk = 0xA1A1;
constexpr std::uint16_t GetaMarkGbk = 0xA1FE;
constexpr std::uint16_t GetaMarkSjis = 0x81AC;
constexpr std::uint16_t QuestionMarkGbk = 0xA3BF;
constexpr std::uint16_t QuestionMarkSjis = 0x8148;
constexpr std::uint16_t QuestionMarkBig5 = 0xA148;

Byte at(std::string_view text, std::size_t i) {
    return static_cast<Byte>(text[i]);
}

// An entry is written lead byte first; an entry below 0x100 is one byte (0 too).
void append_entry(ByteString &out, std::uint16_t entry) {
    if (entry >= 0x100)
        out += static_cast<char>(entry >> 8);
    out += static_cast<char>(entry & 0xFF);
}

bool is_gbk_lead(Byte b) {
    return b >= 0x81 && b <= 0xFE;
}
bool is_gbk_trail(Byte b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE);
}

// Column of a GBK trail byte: 0x7F is not a trail byte, so 0x80 follows 0x7E.
int gbk_column(Byte t) {
    return t <= 0x7E ? t - 0x40 : t - 0x41;
}

// Index of a GBK pair in a 126 x 190 table (JISN.dat and the Big5 supplement).
std::size_t gbk_index(Byte lead, Byte trail) {
    return static_cast<std::size_t>((lead - 0x81) * 190 + gbk_column(trail));
}

// The editor reads every text through the GBK code page, so a text splits into
// units by the GBK rule whatever encoding its bytes are in. Returns 2 for a pair.
std::size_t gbk_unit_length(std::string_view text, std::size_t i) {
    return i + 1 < text.size() && is_gbk_lead(at(text, i)) && is_gbk_trail(at(text, i + 1)) ? 2 : 1;
}

bool is_blank_only(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// The Shift-JIS lead-byte blocks that GBKN.dat covers, one array each.
struct SjisBlock {
    Byte firstLead;
    Byte lastLead;
    int offset; // subtracted from the index; block 0x88 starts at 0x889F
    const std::uint16_t *table;
    int size;
};

template <std::size_t N>
constexpr SjisBlock block(Byte first, Byte last, int offset,
                          const std::array<std::uint16_t, N> &t) {
    return {first, last, offset, t.data(), static_cast<int>(N)};
}

void sjis_unit_to_gbk(const CodeTables &tables, Byte lead, Byte trail, ByteString &out) {
    const SjisBlock blocks[] = {
        block(0x81, 0x84, 0, tables.SjisTable81),  block(0x87, 0x87, 0, tables.SjisTable87),
        block(0x88, 0x9F, 94, tables.SjisTable88), block(0xE0, 0xEA, 0, tables.SjisTableE0),
        block(0xED, 0xEE, 0, tables.SjisTableED),  block(0xFA, 0xFC, 0, tables.SjisTableFA),
    };
    for (const SjisBlock &b : blocks) {
        if (lead < b.firstLead || lead > b.lastLead)
            continue;
        // Trail bytes 0xFD and 0xFE appear in no Shift-JIS text; the callers expect
        // GBK bytes, so they read as a blank like any other code past a table.
        if (trail > 0xFC) {
            append_entry(out, FullWidthSpaceGbk);
            return;
        }
        const int k = (lead - b.firstLead) * 188 + gbk_column(trail) - b.offset;
        append_entry(out, k >= 0 && k < b.size ? b.table[k] : FullWidthSpaceGbk);
        return;
    }
}

// Big5 code of a GBK pair outside the GB2312 area, 0 when Big5 lacks it.
std::uint16_t supplement_entry(Byte lead, Byte trail) {
    if (!is_gbk_lead(lead) || !is_gbk_trail(trail))
        return 0;
    return GbkToBig5Supplement[gbk_index(lead, trail)];
}

bool chinese_tables_ready(CodeTables &tables) {
    if (!tables.ChineseTablesLoaded)
        LoadChineseTables(tables, tables.folder);
    return tables.ChineseTablesLoaded;
}

std::uint16_t pair_code(Byte lead, Byte trail) {
    return static_cast<std::uint16_t>(lead << 8 | trail);
}

} // namespace

int GbPairIndex(std::uint8_t lead, std::uint8_t trail) {
    return (lead - 0xA1) * 94 + (trail - 0xA1);
}

bool IsGbPair(std::uint8_t lead, std::uint8_t trail) {
    return lead >= 0xA1 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE;
}

int Big5PairIndex(std::uint8_t lead, std::uint8_t trail) {
    if (trail >= 0x40 && trail <= 0x7E)
        return (lead - 0xA1) * 157 + (trail - 0x40);
    if (trail >= 0xA1 && trail <= 0xFE)
        return (lead - 0xA1) * 157 + 63 + (trail - 0xA1);
    return 0;
}

bool IsBig5Pair(std::uint8_t lead, std::uint8_t trail) {
    return lead >= 0xA1 && ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE));
}

ByteString GbkToSjis(const CodeTables &tables, std::string_view gbk) {
    ByteString out;
    if (is_blank_only(gbk))
        return out;
    out.reserve(gbk.size());
    for (std::size_t i = 0; i < gbk.size();) {
        const std::size_t n = gbk_unit_length(gbk, i);
        if (n == 2)
            append_entry(out, tables.GbkToSjisTable[gbk_index(at(gbk, i), at(gbk, i + 1))]);
        i += n;
    }
    return out;
}

ByteString SjisToGbk(const CodeTables &tables, std::string_view sjis) {
    ByteString out;
    if (is_blank_only(sjis))
        return out;
    out.reserve(sjis.size());
    for (std::size_t i = 0; i < sjis.size();) {
        const std::size_t n = gbk_unit_length(sjis, i);
        if (n == 2)
            sjis_unit_to_gbk(tables, at(sjis, i), at(sjis, i + 1), out);
        i += n;
    }
    return out;
}

// The Big5 conversions walk byte by byte with no notion of character boundaries:
// after a copied byte the very next byte is tried as a lead byte.
ByteString GbkToBig5(CodeTables &tables, std::string_view gbk) {
    if (!chinese_tables_ready(tables))
        return ByteString(gbk);
    ByteString out;
    out.reserve(gbk.size());
    for (std::size_t i = 0; i < gbk.size();) {
        const Byte lead = at(gbk, i);
        if (i + 1 < gbk.size()) {
            const Byte trail = at(gbk, i + 1);
            if (IsGbPair(lead, trail)) {
                append_entry(out, tables.GbToBig5Table[GbPairIndex(lead, trail)]);
                i += 2;
                continue;
            }
            // GB.DAT covers GB2312 only; the rest of GBK holds many traditional
            // characters that Big5 has too, and copying their GBK bytes would store
            // garbage in the game's file.
            if (const std::uint16_t big5 = supplement_entry(lead, trail)) {
                append_entry(out, big5);
                i += 2;
                continue;
            }
        }
        out += static_cast<char>(lead);
        ++i;
    }
    return out;
}

ByteString Big5ToGbk(CodeTables &tables, std::string_view big5) {
    if (!chinese_tables_ready(tables))
        return ByteString(big5);
    constexpr int lastIndex =
        static_cast<int>(std::tuple_size_v<decltype(tables.Big5ToGbTable)>) - 1;
    ByteString out;
    out.reserve(big5.size());
    for (std::size_t i = 0; i < big5.size();) {
        const Byte lead = at(big5, i);
        if (i + 1 < big5.size()) {
            const Byte trail = at(big5, i + 1);
            const int k = Big5PairIndex(lead, trail);
            if (IsBig5Pair(lead, trail) && k >= 0 && k <= lastIndex) {
                append_entry(out, tables.Big5ToGbTable[static_cast<std::size_t>(k)]);
                i += 2;
                continue;
            }
        }
        out += static_cast<char>(lead);
        ++i;
    }
    return out;
}

std::size_t AnsiByteLength(std::string_view text) {
    return text.size();
}

ByteString PadToWidth(ByteString text, std::int16_t width, char pad) {
    const std::size_t n = AnsiByteLength(text);
    if (width > 0 && static_cast<std::size_t>(width) > n)
        text.append(static_cast<std::size_t>(width) - n, pad);
    return text;
}

ByteString FitToWidth(std::string_view text, std::size_t width, TextEncoding encoding) {
    const auto is_lead = [encoding](Byte b) {
        if (encoding == TextEncoding::ShiftJis)
            return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        return b >= 0x81 && b <= 0xFE;
    };
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next =
            is_lead(at(text, end)) && end + 1 < text.size() ? end + 2 : end + 1;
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

TextEncoding StoredEncoding(Edition edition) {
    switch (edition) {
    case Edition::Japanese:
        return TextEncoding::ShiftJis;
    case Edition::Chinese:
        return TextEncoding::Big5;
    case Edition::Undecided:
        break;
    }
    return TextEncoding::Gbk;
}

ByteString StoredToGbk(CodeTables &tables, Edition edition, std::string_view stored) {
    switch (StoredEncoding(edition)) {
    case TextEncoding::ShiftJis:
        return SjisToGbk(tables, stored);
    case TextEncoding::Big5:
        return Big5ToGbk(tables, stored);
    case TextEncoding::Gbk:
        break;
    }
    return ByteString(stored);
}

ByteString GbkToStored(CodeTables &tables, Edition edition, std::string_view gbk) {
    switch (StoredEncoding(edition)) {
    case TextEncoding::ShiftJis:
        return GbkToSjis(tables, gbk);
    case TextEncoding::Big5:
        return GbkToBig5(tables, gbk);
    case TextEncoding::Gbk:
        break;
    }
    return ByteString(gbk);
}

std::vector<ByteString> UnstorableCharacters(CodeTables &tables, Edition edition,
                                             std::string_view gbk) {
    const TextEncoding target = StoredEncoding(edition);
    std::vector<ByteString> found;
    if (target == TextEncoding::Gbk)
        return found;
    // Without its tables the Big5 conversion leaves GBK bytes in the field, which
    // the game would show as other characters.
    const bool big5Ready = target == TextEncoding::Big5 && chinese_tables_ready(tables);

    const auto unstorable_pair = [&](Byte lead, Byte trail) {
        const std::uint16_t code = pair_code(lead, trail);
        if (target == TextEncoding::ShiftJis) {
            const std::uint16_t e = tables.GbkToSjisTable[gbk_index(lead, trail)];
            return e == 0 || (e == GetaMarkSjis && code != GetaMarkGbk) ||
                   (e == QuestionMarkSjis && code != QuestionMarkGbk);
        }
        if (!big5Ready)
            return true;
        if (IsGbPair(lead, trail)) {
            const std::uint16_t e = tables.GbToBig5Table[GbPairIndex(lead, trail)];
            return e == 0 || (e == QuestionMarkBig5 && code != QuestionMarkGbk);
        }
        return supplement_entry(lead, trail) == 0;
    };

    for (std::size_t i = 0; i < gbk.size();) {
        const std::size_t n = gbk_unit_length(gbk, i);
        const Byte b = at(gbk, i);
        const bool bad =
            n == 2 ? unstorable_pair(b, at(gbk, i + 1))
                   : target == TextEncoding::ShiftJis && ((b >= 0x21 && b <= 0x7E) || b == 0x80);
        if (bad) {
            ByteString ch(gbk.substr(i, n));
            if (std::find(found.begin(), found.end(), ch) == found.end())
                found.push_back(std::move(ch));
        }
        i += n;
    }
    return found;
}

} // namespace treasure
