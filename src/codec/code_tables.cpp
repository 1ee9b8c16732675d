#include "codec/code_tables.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace treasure {

namespace {

namespace fs = std::filesystem;

// One table file opened for reading. The loaders never create a file: a table that
// is not there is reported, and the conversions then give zero entries.
class TableFile {
public:
    TableFile(const fs::path &folder, const char *name, std::size_t expectedBytes) {
        m_status.fileName = name;
        m_status.path = folder / name;
        m_status.expectedBytes = expectedBytes;

        std::error_code ec;
        const fs::file_status st = fs::status(m_status.path, ec);
        // Tested before ec, since a library may set ec for a missing file too, which would then be
        // reported as Unreadable.
        if (st.type() == fs::file_type::not_found) {
            m_status.state = TableFileState::Missing;
            return;
        }
        if (ec) {
            fail(ec.message());
            return;
        }
        // Some systems let a stream open a folder and fail only at the first read, so it is caught
        // here.
        if (st.type() == fs::file_type::directory) {
            fail("it is a folder, not a file");
            return;
        }
        // Cleared so that a failed open does not report an error left by some earlier call.
        errno = 0;
        m_stream.open(m_status.path, std::ios::binary | std::ios::in);
        if (!m_stream.is_open()) {
            fail(errno != 0 ? std::strerror(errno) : "it cannot be opened");
            return;
        }
        // Provisional: it lets read() proceed, and finish() may still lower it to Short.
        m_status.state = TableFileState::Whole;
    }

    bool usable() const { return m_status.state == TableFileState::Whole; }

    // Reads the next array with one read of its full byte size, straight into its
    // entries: the files hold them little-endian, as the arrays are in memory on
    // every system the editor is built for. A file that ends early fills the entries
    // it holds; the rest stay as they are (zero), a half entry at the end included.
    template <std::size_t N> void read(std::array<std::uint16_t, N> &table) {
        static_assert(std::endian::native == std::endian::little,
                      "the table files are read as little-endian entries");
        if (!usable() || !m_stream.good())
            return;
        m_stream.read(reinterpret_cast<char *>(table.data()), static_cast<std::streamsize>(N * 2));
        const auto got = static_cast<std::size_t>(m_stream.gcount());
        if (m_stream.bad()) {
            table.fill(0);
            fail("read error");
            return;
        }
        if (got % 2 != 0)
            table[got / 2] = 0;
        m_status.bytesRead += got;
    }

    // Closes the file and settles Whole or Short.
    TableFileStatus finish() {
        if (m_stream.is_open())
            m_stream.close();
        // Bytes past the expected size are never read, so a longer file stays Whole. An Unreadable
        // state is kept.
        if (usable() && m_status.bytesRead < m_status.expectedBytes)
            m_status.state = TableFileState::Short;
        return m_status;
    }

private:
    void fail(std::string reason) {
        m_status.state = TableFileState::Unreadable;
        m_status.reason = std::move(reason);
    }

    TableFileStatus m_status;
    std::ifstream m_stream;
};

void LoadJapanese(CodeTables &tables, const fs::path &folder, TableLoadReport &report) {
    TableFile gbkn(folder, GbknFileName, GbknFileSize);
    gbkn.read(tables.SjisTable81);
    gbkn.read(tables.SjisTable87);
    gbkn.read(tables.SjisTable88);
    gbkn.read(tables.SjisTableE0);
    gbkn.read(tables.SjisTableED);
    gbkn.read(tables.SjisTableFA);
    report.files.push_back(gbkn.finish());

    TableFile jisn(folder, JisnFileName, JisnFileSize);
    jisn.read(tables.GbkToSjisTable);
    report.files.push_back(jisn.finish());
}

void LoadChinese(CodeTables &tables, const fs::path &folder, TableLoadReport &report) {
    TableFile gb(folder, GbFileName, GbFileSize);
    gb.read(tables.GbToBig5Table);
    report.files.push_back(gb.finish());

    TableFile big5(folder, Big5FileName, Big5FileSize);
    big5.read(tables.Big5ToGbTable);
    report.files.push_back(big5.finish());
}

} // namespace

bool TableLoadReport::complete() const {
    // Without this, an undecided edition, which lists no files, would pass as complete.
    if (files.empty())
        return false;
    for (const TableFileStatus &f : files)
        if (f.state != TableFileState::Whole)
            return false;
    return true;
}

std::string TableLoadReport::describeProblems() const {
    std::string text;
    for (const TableFileStatus &f : files) {
        // Found nowhere: the folders are listed once below instead of a path per file.
        const std::string where =
            "\"" + f.fileName + "\"" + (searched.empty() ? " (" + f.path.string() + ")" : "");
        switch (f.state) {
        case TableFileState::Whole:
            // Continues the loop over the files, not just the switch, so a whole file adds no
            // empty line.
            continue;
        case TableFileState::Short:
            text += where + " is too short: " + std::to_string(f.bytesRead) + " of " +
                    std::to_string(f.expectedBytes) + " bytes";
            break;
        case TableFileState::Missing:
            text += where + " is missing";
            break;
        case TableFileState::Unreadable:
            text += where + " cannot be read: " + f.reason;
            break;
        }
        text += '\n';
    }
    if (!text.empty() && !searched.empty()) {
        text += "looked in:";
        // The last folder is recognised by its address, which works because the loop takes
        // references into the vector.
        for (const std::filesystem::path &folder : searched)
            text += " \"" + folder.string() + "\"" + (&folder == &searched.back() ? "" : ",");
        text += '\n';
    }
    return text;
}

LoadedCodeTables LoadCodeTables(Edition edition, const std::filesystem::path &folder) {
    // About 100 KB of arrays: built on the heap, then shared read-only. Default-
    // initialized, so that the arrays' own initializers zero them once, not twice as
    // after value-initialization.
    auto tables = std::make_shared_for_overwrite<CodeTables>();
    TableLoadReport report;
    switch (edition) {
    case Edition::Japanese:
        LoadJapanese(*tables, folder, report);
        break;
    case Edition::Chinese:
        LoadChinese(*tables, folder, report);
        break;
    }
    return {std::move(tables), std::move(report)};
}

} // namespace treasure
