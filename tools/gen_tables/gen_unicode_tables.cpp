// Writes what the programs would otherwise ask ICU at run time, as C++ sources: the
// code pages 932, 936 and 950 in both directions (text/code_page_table.h) and simple
// case folding (location/case_fold_table.h). Runs at build time on the build
// machine; the output depends only on ICU's data. It stops with an error when ICU
// reads a code page otherwise than the tables can say (a character of more than two
// bytes, a byte whose reading depends on more than the byte before it), rather than
// write tables that would read texts differently.
//
//   gen_unicode_tables <code pages .cpp> <case folding .cpp>

#include "generated_source.h"
#include "text/icu_code_page.h"

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unicode/uchar.h>
#include <unicode/uversion.h>
#include <vector>

namespace fs = std::filesystem;
using treasure::generator::WriteFile;
using treasure::generator::WriteNumbers;
using treasure::text::IcuCodePage;
using treasure::text::IcuLenientReader;

namespace {

constexpr char16_t NoCharacter = 0xFFFD;
constexpr std::uint8_t None = 0xFF;

void Require(bool condition, const std::string &what) {
    if (!condition)
        throw std::runtime_error(what);
}

std::string Hex(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

// One code page as text/code_page_table.h lays it out.
struct CodePage {
    std::array<char16_t, 256> single{};
    std::array<std::uint8_t, 256> row{};
    std::array<std::uint8_t, 256> column{};
    std::size_t columns = 0;
    std::vector<char16_t> pairs;
    std::array<std::uint16_t, 256> page{};
    std::vector<std::uint16_t> codes; // page 0 first, all zero
};

std::string Bytes(int a) {
    return std::string(1, static_cast<char>(a));
}
std::string Bytes(int a, int b) {
    return {static_cast<char>(a), static_cast<char>(b)};
}

void ReadingOf(const char *icuName, CodePage &cp) {
    const IcuLenientReader reader(icuName);
    const std::string name(icuName);
    for (int b = 0; b < 256; ++b) {
        const std::u16string alone = reader.read(Bytes(b));
        Require(alone.size() == 1, name + ": byte " + Hex(b) + " reads as several characters");
        cp.single[b] = alone[0];
    }
    // A lead byte is one that ICU reads together with some byte after it.
    cp.row.fill(None);
    int rows = 0;
    for (int b = 0; b < 256; ++b)
        for (int t = 0; t < 256; ++t)
            if (reader.read(Bytes(b, t)).size() == 1) {
                Require(cp.single[b] == NoCharacter,
                        name + ": lead byte " + Hex(b) + " is a character on its own");
                cp.row[b] = static_cast<std::uint8_t>(rows++);
                break;
            }
    Require(rows > 0 && rows < None, name + ": " + std::to_string(rows) + " lead bytes");
    // A trail byte is read together with every lead byte; any other byte after a lead
    // byte leaves the lead byte bad alone and is read again.
    cp.column.fill(None);
    for (int t = 0; t < 256; ++t) {
        int together = 0;
        for (int b = 0; b < 256; ++b) {
            if (cp.row[b] == None)
                continue;
            const std::u16string read = reader.read(Bytes(b, t));
            if (read.size() == 1)
                ++together;
            else
                Require(read == std::u16string(1, NoCharacter) + cp.single[t],
                        name + ": " + Hex(b) + " " + Hex(t) + " reads otherwise than apart");
        }
        Require(together == 0 || together == rows,
                name + ": byte " + Hex(t) + " trails only some lead bytes");
        if (together == rows)
            cp.column[t] = static_cast<std::uint8_t>(cp.columns++);
    }
    Require(cp.columns > 0 && cp.columns < None, name + ": no trail bytes");
    cp.pairs.assign(static_cast<std::size_t>(rows) * cp.columns, NoCharacter);
    for (int b = 0; b < 256; ++b)
        for (int t = 0; t < 256; ++t)
            if (cp.row[b] != None && cp.column[t] != None)
                cp.pairs[cp.row[b] * cp.columns + cp.column[t]] = reader.read(Bytes(b, t))[0];
}

// The code of every character, as ICU writes it without best-fit fallbacks.
void WritingOf(const char *icuName, CodePage &cp) {
    const IcuCodePage code(icuName);
    const std::string name(icuName);
    std::map<int, std::array<std::uint16_t, 256>> pages;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const std::optional<std::uint16_t> written = code.encode(c);
        if (!written)
            continue;
        Require(c <= 0xFFFF, name + ": a code for a character beyond the BMP");
        Require((*written == 0) == (c == 0), name + ": U+0000 is not the zero byte");
        pages[static_cast<int>(c >> 8)][c & 0xFF] = *written;
    }
    cp.codes.assign(256, 0);
    for (const auto &[high, codes] : pages) {
        cp.page[static_cast<std::size_t>(high)] = static_cast<std::uint16_t>(cp.codes.size() / 256);
        cp.codes.insert(cp.codes.end(), codes.begin(), codes.end());
    }
}

std::string Header(const char *what) {
    return std::string("// Generated by gen_unicode_tables from ICU ") + U_ICU_VERSION + "'s " +
           what + ". Do not edit.\n";
}

void WriteCodePages(const fs::path &path) {
    std::ostringstream out;
    out << Header("code pages") << "#include \"text/code_page_table.h\"\n\n"
        << "namespace treasure::text {\n";
    for (const auto &[number, icuName] :
         {std::pair{932, "windows-31j"}, std::pair{936, "windows-936-2000"},
          std::pair{950, "windows-950-2000"}}) {
        CodePage cp;
        ReadingOf(icuName, cp);
        WritingOf(icuName, cp);
        const std::string id = std::to_string(number);
        out << "\nnamespace {\n\nconst char16_t Pairs" << id << "[] = {\n";
        WriteNumbers(out, cp.pairs.data(), cp.pairs.size(), 4);
        out << "};\n\nconst std::uint16_t Codes" << id << "[] = {\n";
        WriteNumbers(out, cp.codes.data(), cp.codes.size(), 4);
        out << "};\n\n} // namespace\n\n// " << icuName << "\nconst CodePageTable CodePage" << id
            << " = {\n    {{\n";
        WriteNumbers(out, cp.single.data(), cp.single.size(), 4);
        out << "    }},\n    {{\n";
        WriteNumbers(out, cp.row.data(), cp.row.size(), 2);
        out << "    }},\n    {{\n";
        WriteNumbers(out, cp.column.data(), cp.column.size(), 2);
        out << "    }},\n    " << cp.columns << ",\n    Pairs" << id << ",\n    {{\n";
        WriteNumbers(out, cp.page.data(), cp.page.size(), 2);
        out << "    }},\n    Codes" << id << ",\n};\n";
    }
    out << "\n} // namespace treasure::text\n";
    WriteFile(path, out.str());
}

void WriteCaseFolding(const fs::path &path) {
    std::map<int, std::array<std::int32_t, 256>> pages;
    for (UChar32 c = 0; c <= 0x10FFFF; ++c)
        if (const UChar32 folded = u_foldCase(c, U_FOLD_CASE_DEFAULT); folded != c)
            pages[c >> 8][static_cast<std::size_t>(c & 0xFF)] = folded - c;
    Require(pages.size() < 255, "too many pages of case folding");
    std::array<std::uint8_t, 0x110000 / 256> pageOf{};
    std::vector<std::int32_t> deltas(256, 0);
    for (const auto &[high, page] : pages) {
        pageOf[static_cast<std::size_t>(high)] = static_cast<std::uint8_t>(deltas.size() / 256);
        deltas.insert(deltas.end(), page.begin(), page.end());
    }
    std::ostringstream out;
    out << Header("simple case folding") << "#include \"location/case_fold_table.h\"\n\n"
        << "namespace treasure {\n\nnamespace {\n\nconst std::int32_t Deltas[] = {\n";
    WriteNumbers(out, deltas.data(), deltas.size(), 0);
    out << "};\n\n} // namespace\n\nconst CaseFoldTable SimpleCaseFolding = {\n    {{\n";
    WriteNumbers(out, pageOf.data(), pageOf.size(), 2);
    out << "    }},\n    Deltas,\n};\n\n} // namespace treasure\n";
    WriteFile(path, out.str());
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::cerr << "usage: gen_unicode_tables <code pages .cpp> <case folding .cpp>\n";
        return 2;
    }
    try {
        for (const fs::path &path : {fs::path(argv[1]), fs::path(argv[2])})
            fs::create_directories(path.parent_path());
        WriteCodePages(argv[1]);
        WriteCaseFolding(argv[2]);
    } catch (const std::exception &e) {
        std::cerr << "gen_unicode_tables: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
