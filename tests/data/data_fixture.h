#pragma once

// Small edit-data files and code tables built in code, so each test shows the bytes
// it depends on.

#include "codec/code_tables.h"
#include "data/table_image.h"
#include "data/treasure_table.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

namespace treasure::testing {

using Bytes = std::vector<std::uint8_t>;

// Hiragana: GBK A4 A1.. and Shift-JIS 82 9F.. run in parallel.
inline constexpr std::string_view KanaNi = "\xA4\xCB"; // に
inline constexpr std::string_view KanaJi = "\xA4\xB8"; // じ
inline constexpr std::string_view KanaYu = "\xA4\xE5"; // ゅ
inline constexpr std::string_view KanaU = "\xA4\xA6";  // う
inline constexpr std::string_view KanaKi = "\xA4\xAD"; // き

// GBK ideographic blank; the Shift-JIS one is 81 40.
inline constexpr std::string_view IdeographicBlank = "\xA1\xA1";

// Two GB2312 characters and the Big5 codes the test tables give them.
inline constexpr std::string_view GbBao = "\xB1\xA6";   // 宝
inline constexpr std::string_view Big5Bao = "\xC4\x5F"; // 寶
inline constexpr std::string_view GbWu = "\xCE\xEF";    // 物
inline constexpr std::string_view Big5Wu = "\xAA\xAB";  // 物

inline std::size_t GbkTableIndex(std::uint8_t lead, std::uint8_t trail) {
    return static_cast<std::size_t>((lead - 0x81) * 190 +
                                    (trail <= 0x7E ? trail - 0x40 : trail - 0x41));
}

// Japanese tables that know the hiragana both ways and the ideographic blank;
// everything else stays zero, as with a short table file.
inline CodeTables JapaneseTables() {
    CodeTables t;
    for (std::uint8_t trail = 0xA1; trail <= 0xF3; ++trail) {
        const auto sjisTrail = static_cast<std::uint8_t>(0x9F + (trail - 0xA1));
        t.GbkToSjisTable[GbkTableIndex(0xA4, trail)] =
            static_cast<std::uint16_t>(0x8200 | sjisTrail);
        // Shift-JIS block 81..84: 188 columns a lead byte, columns as in GBK.
        t.SjisTable81[188 + (sjisTrail - 0x41)] = static_cast<std::uint16_t>(0xA400 | trail);
    }
    t.GbkToSjisTable[GbkTableIndex(0xA1, 0xA1)] = 0x8140;
    t.SjisTable81[0] = 0xA1A1;
    return t;
}

inline CodeTables ChineseTables() {
    CodeTables t;
    const auto gb = [](std::string_view c) {
        return static_cast<std::size_t>((std::uint8_t(c[0]) - 0xA1) * 94 +
                                        (std::uint8_t(c[1]) - 0xA1));
    };
    const auto big5 = [](std::string_view c) {
        const auto trail = std::uint8_t(c[1]);
        return static_cast<std::size_t>((std::uint8_t(c[0]) - 0xA1) * 157 +
                                        (trail <= 0x7E ? trail - 0x40 : 63 + trail - 0xA1));
    };
    const auto code = [](std::string_view c) {
        return static_cast<std::uint16_t>(std::uint8_t(c[0]) << 8 | std::uint8_t(c[1]));
    };
    t.GbToBig5Table[gb(GbBao)] = code(Big5Bao);
    t.GbToBig5Table[gb(GbWu)] = code(Big5Wu);
    t.Big5ToGbTable[big5(Big5Bao)] = code(GbBao);
    t.Big5ToGbTable[big5(Big5Wu)] = code(GbWu);
    return t;
}

inline std::string Repeat(std::string_view s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

inline std::string Padded(std::string_view s, std::size_t width, char pad) {
    std::string out(s);
    out.resize(width, pad);
    return out;
}

// A record full of recognisable bytes, with the given name bytes.
inline TreasureRecord RecordNamed(std::string_view name, std::uint8_t seed) {
    TreasureRecord r;
    std::mt19937 gen(seed);
    for (std::uint8_t &b : r.bytes())
        b = static_cast<std::uint8_t>(gen());
    r.setName(Padded(name, TreasureRecord::NameSize, '\0'));
    return r;
}

// A whole file: header, 100 records, tail.
inline Bytes FileImage(const HeaderText &header,
                       const std::array<TreasureRecord, TreasureSlots> &records,
                       const Bytes &tail = {}) {
    TreasureTable table;
    table.header = header;
    table.hasHeader = true;
    table.records = records;
    Bytes out = TableImage(table);
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

inline Bytes ReadFile(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const std::filesystem::path &path, const Bytes &bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

#ifndef _WIN32
// Runs `action` with files limited to 4096 bytes, so that writes fail as on a full
// disk, and gives back what it returned.
template <typename Action> auto OnAFullDisk(Action &&action) {
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    auto result = action();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    return result;
}
#endif

// A folder of its own for each test, removed afterwards.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        m_folder = std::filesystem::temp_directory_path() /
                   ("treasure-data-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(m_folder);
        m_file = m_folder / "KDATA000.12T";
    }
    void TearDown() override {
        std::error_code ec;
        // Read-only marks left by a failed test must not keep the folder around.
        for (const auto &entry : std::filesystem::recursive_directory_iterator(m_folder, ec))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_folder, ec);
    }

    std::filesystem::path m_folder;
    std::filesystem::path m_file;
};

} // namespace treasure::testing
