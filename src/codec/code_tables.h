#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace treasure {

// File names of the four table files that lie beside the programs.
inline constexpr const char *GbknFileName = "GBKN.dat"; // Shift-JIS -> GBK, six arrays
inline constexpr const char *JisnFileName = "JISN.dat"; // GBK -> Shift-JIS
inline constexpr const char *GbFileName = "GB.DAT";     // GB2312 -> Big5
inline constexpr const char *Big5FileName = "BIG5.DAT"; // Big5 -> GBK

inline constexpr std::size_t GbknFileSize = 15888;
inline constexpr std::size_t JisnFileSize = 47880;
inline constexpr std::size_t GbFileSize = 16356;
inline constexpr std::size_t Big5FileSize = 29516;

// The conversion into GBK of every two-byte unit (lead << 8 | trail), one entry
// each, so that the conversions into GBK read a text with one lookup per character
// instead of finding the block, column and array of every pair. An entry holds the
// GBK bytes (the first one in bits 0-7, the second in bits 8-15), their count in bits
// 16-23 (0, 1 or 2) and UnitPairFlag when the unit's two bytes form one character;
// without it the entry tells what the lead byte alone gives. 256 KB, on the heap.
using UnitTable = std::array<std::uint32_t, 0x10000>;
inline constexpr std::uint32_t UnitPairFlag = 1u << 24;

// Lookup tables of the conversions. Each entry is a target-encoding code, lead byte
// high; an entry below 0x100 is a one-byte character and 0 is emitted as a zero byte.
// Entries are zero until a loader fills them.
struct CodeTables {
    std::array<std::uint16_t, 690> SjisTable81{};      // Shift-JIS lead 0x81-0x84
    std::array<std::uint16_t, 92> SjisTable87{};       // lead 0x87
    std::array<std::uint16_t, 4418> SjisTable88{};     // lead 0x88-0x9F, from 0x889F
    std::array<std::uint16_t, 1980> SjisTableE0{};     // lead 0xE0-0xEA
    std::array<std::uint16_t, 376> SjisTableED{};      // lead 0xED-0xEE
    std::array<std::uint16_t, 388> SjisTableFA{};      // lead 0xFA-0xFC
    std::array<std::uint16_t, 23940> GbkToSjisTable{}; // 126 rows of 190 GBK columns
    std::array<std::uint16_t, 8178> GbToBig5Table{};   // 87 rows of 94 GB2312 cells
    std::array<std::uint16_t, 14758> Big5ToGbTable{};  // 94 rows of 157 Big5 columns

    // True once LoadChineseTables found both Chinese files; the Big5 conversions try
    // the load again, from `folder`, while it is false.
    bool ChineseTablesLoaded = false;
    std::filesystem::path folder;

    // Made from the arrays above by the loaders (BuildSjisToGbkUnits and
    // BuildBig5ToGbkUnits in conversions.h); tables filled in memory have none and
    // are converted through the arrays directly. Whoever changes the arrays after a
    // load must build these again. Copies share them.
    std::shared_ptr<const UnitTable> SjisToGbkUnits;
    std::shared_ptr<const UnitTable> Big5ToGbkUnits;
};

enum class TableFileState {
    Whole,      // the file holds at least its layout's size
    Short,      // shorter than its layout: the entries it holds are filled, the rest stay 0
    Missing,    // no such file; nothing is created
    Unreadable, // exists but cannot be opened or read
};

struct TableFileStatus {
    std::string fileName;
    std::filesystem::path path;
    TableFileState state = TableFileState::Missing;
    std::uintmax_t bytesRead = 0;
    std::uintmax_t expectedBytes = 0;
    std::string reason; // the system's reason for Unreadable
};

// What a loader found, file by file.
struct TableLoadReport {
    std::vector<TableFileStatus> files;
    // Every folder looked at, when none of them held any of the edition's files;
    // otherwise empty, and each file is named with its path.
    std::vector<std::filesystem::path> searched;

    // Every file of the edition is there and whole.
    bool complete() const;
    // One line per file that is not whole, naming it, and the folders looked at when
    // the files were found nowhere; empty when complete().
    std::string describeProblems() const;
};

// Fills the six Shift-JIS -> GBK arrays from GBKN.dat and GbkToSjisTable from
// JISN.dat, each array with one read. Never creates a missing file.
TableLoadReport LoadJapaneseTables(CodeTables &tables, const std::filesystem::path &folder);

// Fills GbToBig5Table from GB.DAT and Big5ToGbTable from BIG5.DAT and sets
// ChineseTablesLoaded (false when a file is missing or unreadable; a short file
// counts as loaded). Remembers `folder` for the retries of the Big5 conversions.
TableLoadReport LoadChineseTables(CodeTables &tables, const std::filesystem::path &folder);

} // namespace treasure
