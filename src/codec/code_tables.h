#pragma once

#include "common/edition.h"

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

// Lookup tables of the conversions, in the layout of the files they are read from,
// and the conversions index them as they are: nothing is derived from them at run
// time. Each entry is a target-encoding code, lead byte high; an entry below 0x100 is
// a one-byte character and 0 is emitted as a zero byte. Entries are zero until a
// loader fills them.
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

    // Every file of the edition is there and whole (and there was one to read).
    bool complete() const;
    // One line per file that is not whole, naming it, and the folders looked at when
    // the files were found nowhere; empty when complete().
    std::string describeProblems() const;
};

// The code tables of one edition and what the load found. The tables are shared
// and never change after the load: everything else takes them as const.
struct LoadedCodeTables {
    std::shared_ptr<const CodeTables> tables; // never null; a missing file leaves zeros
    TableLoadReport report;
};

// Reads the table files of `edition` from `folder`, once for a run: GBKN.dat and
// JISN.dat for the Japanese edition, GB.DAT and BIG5.DAT for the Chinese one, each
// array with one read straight into its entries. Never creates a missing file.
// Callers refuse to go on unless report.complete(): converting with a missing or
// short table would store zero bytes for names.
LoadedCodeTables LoadCodeTables(Edition edition, const std::filesystem::path &folder);

} // namespace treasure
