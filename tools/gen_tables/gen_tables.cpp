// Writes the four code-table files that the editor reads beside itself, and the
// GBK -> Big5 supplement that is compiled into the conversions. Runs at build time
// on the build machine; the output depends only on ICU's and OpenCC's data.
//
//   gen_tables <table folder> <supplement .cpp>

#include "common/little_endian.h"
#include "generated_source.h"
#include "text/icu_code_page.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <opencc/opencc.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace treasure::text;

namespace {

constexpr std::uint16_t GetaMarkGbk = 0xA1FE;      // 〓
constexpr std::uint16_t GetaMarkSjis = 0x81AC;     // 〓
constexpr std::uint16_t QuestionMarkBig5 = 0xA148; // ？

// Trail byte of a column in the three numberings of the tables.
std::uint8_t SjisTrail(int cell) {
    return static_cast<std::uint8_t>(cell < 63 ? 0x40 + cell : 0x41 + cell);
}
std::uint8_t GbkTrail(int column) {
    return static_cast<std::uint8_t>(column < 63 ? 0x40 + column : 0x41 + column);
}
std::uint8_t Big5Trail(int column) {
    return static_cast<std::uint8_t>(column < 63 ? 0x40 + column : 0xA1 + column - 63);
}

std::uint16_t Code(int lead, int trail) {
    return static_cast<std::uint16_t>(lead << 8 | trail);
}

using CodeAt = std::function<std::uint16_t(int k)>;

// The middle dot of names: Japanese writes the katakana middle dot (・, U+30FB),
// which GBK lacks, and Chinese the middle dot (·, U+00B7), which Shift-JIS lacks.
// Without this pair a name with a dot would show the geta mark, and the dot could
// not be typed at all for the Japanese edition.
constexpr char32_t KatakanaMiddleDot = U'\u30FB';
constexpr char32_t MiddleDot = U'\u00B7';

struct Converters {
    IcuCodePage sjis{"windows-31j"};
    IcuCodePage gbk{"windows-936-2000"};
    IcuCodePage big5{"windows-950-2000"};
    opencc::SimpleConverter toTraditional{"s2t.json"};
    opencc::SimpleConverter toJapanese{"t2jp.json"};

    char32_t variant(opencc::SimpleConverter &converter, char32_t ch) {
        return SingleCharacter(converter.Convert(ToUtf8(ch))).value_or(ch);
    }
};

// One table: entry k is `convert` of the source code at position k, 0 where the
// source code page assigns nothing.
std::vector<std::uint16_t> Build(int size, const CodeAt &codeAt, const IcuCodePage &source,
                                 const std::function<std::uint16_t(char32_t)> &convert) {
    std::vector<std::uint16_t> table(static_cast<std::size_t>(size));
    for (int k = 0; k < size; ++k)
        if (const std::optional<char32_t> ch = source.decode(codeAt(k)))
            table[static_cast<std::size_t>(k)] = convert(*ch);
    return table;
}

// The six Shift-JIS blocks of GBKN.dat, back to back.
std::vector<std::uint16_t> SjisToGbk(Converters &c) {
    struct Block {
        int firstLead, offset, size;
    };
    const Block blocks[] = {{0x81, 0, 690},  {0x87, 0, 92},  {0x88, 94, 4418},
                            {0xE0, 0, 1980}, {0xED, 0, 376}, {0xFA, 0, 388}};
    const auto toGbk = [&](char32_t ch) {
        if (auto gbk = c.gbk.encode(ch == KatakanaMiddleDot ? MiddleDot : ch))
            return *gbk;
        // The IBM extension rows hold compatibility ideographs; GBK has most of them
        // as the unified ideograph they stand for.
        return c.gbk.encode(CanonicalForm(ch)).value_or(GetaMarkGbk);
    };
    std::vector<std::uint16_t> all;
    for (const Block &b : blocks) {
        const auto codeAt = [&](int k) {
            const int cell = k + b.offset;
            return Code(b.firstLead + cell / 188, SjisTrail(cell % 188));
        };
        const std::vector<std::uint16_t> part = Build(b.size, codeAt, c.sjis, toGbk);
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

const CodeAt GbkCodeAt = [](int k) { return Code(0x81 + k / 190, GbkTrail(k % 190)); };
const CodeAt GbCodeAt = [](int k) { return Code(0xA1 + k / 94, 0xA1 + k % 94); };
const CodeAt Big5CodeAt = [](int k) { return Code(0xA1 + k / 157, Big5Trail(k % 157)); };

// JISN.dat. A simplified character has no Shift-JIS code; the Japanese edition
// shows names in the forms Japanese uses, so the new Japanese form of its
// traditional character comes first (剑 -> 劍 -> 剣), then the traditional one.
std::vector<std::uint16_t> GbkToSjis(Converters &c) {
    return Build(23940, GbkCodeAt, c.gbk, [&](char32_t ch) {
        if (auto sjis = c.sjis.encode(ch == MiddleDot ? KatakanaMiddleDot : ch))
            return *sjis;
        const char32_t traditional = c.variant(c.toTraditional, ch);
        if (auto sjis = c.sjis.encode(c.variant(c.toJapanese, traditional)))
            return *sjis;
        return c.sjis.encode(traditional).value_or(GetaMarkSjis);
    });
}

// GB.DAT: the character itself when Big5 holds it (后 stays 后), else its
// traditional form (发 -> 發).
std::vector<std::uint16_t> GbToBig5(Converters &c) {
    return Build(8178, GbCodeAt, c.gbk, [&](char32_t ch) {
        if (auto big5 = c.big5.encode(ch))
            return *big5;
        return c.big5.encode(c.variant(c.toTraditional, ch)).value_or(QuestionMarkBig5);
    });
}

// BIG5.DAT: GBK holds nearly every Big5 character, traditional ones included.
std::vector<std::uint16_t> Big5ToGbk(Converters &c) {
    return Build(14758, Big5CodeAt, c.big5,
                 [&](char32_t ch) { return c.gbk.encode(ch).value_or(GetaMarkGbk); });
}

// Big5 codes of the GBK pairs outside the GB2312 area; 0 inside it and where Big5
// lacks the character.
std::vector<std::uint16_t> GbkBig5Supplement(Converters &c) {
    std::vector<std::uint16_t> table(23940);
    for (int k = 0; k < 23940; ++k) {
        const std::uint16_t gbk = GbkCodeAt(k);
        const int lead = gbk >> 8, trail = gbk & 0xFF;
        if (lead >= 0xA1 && lead <= 0xF7 && trail >= 0xA1)
            continue;
        if (const std::optional<char32_t> ch = c.gbk.decode(gbk))
            table[static_cast<std::size_t>(k)] = c.big5.encode(*ch).value_or(0);
    }
    return table;
}

void WriteTable(const fs::path &path, const std::vector<std::uint16_t> &table) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(table.size() * 2);
    for (std::uint16_t entry : table)
        treasure::AppendLittleEndian(bytes, entry);
    treasure::generator::WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

void WriteSupplement(const fs::path &path, const std::vector<std::uint16_t> &table) {
    std::ostringstream text;
    text << "// Generated by gen_tables from ICU's code pages 936 and 950. Do not edit.\n"
            "#include \"codec/gbk_big5_supplement.h\"\n\n"
            "namespace treasure {\n\n"
            "const std::array<std::uint16_t, 23940> GbkToBig5Supplement = {{\n";
    treasure::generator::WriteNumbers(text, table.data(), table.size(), 4);
    text << "}};\n\n} // namespace treasure\n";
    treasure::generator::WriteFile(path, text.str());
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::cerr << "usage: gen_tables <table folder> <supplement .cpp>\n";
        return 2;
    }
    try {
        const fs::path folder = argv[1];
        const fs::path supplement = argv[2];
        fs::create_directories(folder);
        fs::create_directories(supplement.parent_path());

        Converters c;
        WriteTable(folder / "GBKN.dat", SjisToGbk(c));
        WriteTable(folder / "JISN.dat", GbkToSjis(c));
        WriteTable(folder / "GB.DAT", GbToBig5(c));
        WriteTable(folder / "BIG5.DAT", Big5ToGbk(c));
        WriteSupplement(supplement, GbkBig5Supplement(c));
    } catch (const std::exception &e) {
        std::cerr << "gen_tables: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
