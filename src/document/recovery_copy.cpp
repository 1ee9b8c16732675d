/*
 * Keeps one table per edit-data file in a binary file that is named by a hash of the edit-data
 * path and repeats that path inside. write() and read() must agree on the byte layout, so a change
 * to one needs the same change in the other. With an empty folder m_file stays empty: write() then
 * returns an error, read() finds nothing and remove() does nothing.
 */
#include "document/recovery_copy.h"

#include "common/little_endian.h"
#include "common/path_text.h"
#include "data/table_image.h"
#include "document/path_qt.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace treasure {

namespace {

namespace fs = std::filesystem;

constexpr char Magic[] = "treasure-editor recovery 1\n";
constexpr std::size_t MagicSize = sizeof Magic - 1;

// The file's own name in bytes, as the system gives it.
QByteArray NameBytes(const fs::path &path) {
    const std::string text = PathText(path);
    return QByteArray(text.data(), qsizetype(text.size()));
}

} // namespace

fs::path RecoveryCopy::DefaultFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return data.isEmpty() ? fs::path() : PathFromQString(data) / "recovery";
}

RecoveryCopy::RecoveryCopy(fs::path folder, fs::path editData) : m_editData(std::move(editData)) {
    if (folder.empty())
        return;
    // The hash gives a name of fixed length, 40 hex digits, with none of the separators a full
    // path has.
    const QByteArray hash =
        QCryptographicHash::hash(NameBytes(m_editData), QCryptographicHash::Sha1).toHex();
    m_file = folder / (hash.toStdString() + ".recovery");
}

// Magic, the edit-data file's name (length, bytes), the table image, one byte per
// record for whether it is listed.
Status RecoveryCopy::write(const TreasureTable &table) const {
    if (m_file.empty())
        return Error{"there is no folder for the recovery copy", ErrorKind::NotFound};
    std::error_code ec;
    // A failure is not reported here: without the folder, the open below fails and supplies the
    // error.
    fs::create_directories(m_file.parent_path(), ec);
    QByteArray bytes(Magic, qsizetype(MagicSize));
    const QByteArray name = NameBytes(m_editData);
    std::vector<std::uint8_t> length;
    AppendLittleEndian(length, std::uint32_t(name.size()));
    bytes.append(reinterpret_cast<const char *>(length.data()), qsizetype(length.size()));
    bytes.append(name);
    const std::vector<std::uint8_t> image = TableImage(table);
    bytes.append(reinterpret_cast<const char *>(image.data()), qsizetype(image.size()));
    for (std::size_t i = 0; i < TreasureSlots; ++i)
        bytes.append(table.listed.test(i) ? '\1' : '\0');
    QSaveFile out(PathToQString(m_file));
    // QSaveFile writes to a temporary file and commit() renames it over the old copy, so a failed
    // step leaves the old copy in place.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return Error{"\"" + PathText(m_file) +
                         "\" cannot be written: " + out.errorString().toStdString(),
                     ErrorKind::Io, m_file, out.errorString().toStdString()};
    return {};
}

std::optional<TreasureTable> RecoveryCopy::read() const {
    if (m_file.empty())
        return std::nullopt;
    QFile in(PathToQString(m_file));
    // Far larger than a copy; anything longer is not one.
    constexpr qint64 MaxSize = 1 << 20;
    if (!in.open(QIODevice::ReadOnly) || in.size() > MaxSize)
        return std::nullopt;
    const QByteArray bytes = in.readAll();
    const QByteArray name = NameBytes(m_editData);
    const std::size_t nameAt = MagicSize + 4;
    if (std::size_t(bytes.size()) < nameAt || !bytes.startsWith(QByteArray(Magic, MagicSize)))
        return std::nullopt;
    const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.constData());
    const std::uint32_t nameSize = ReadLittleEndian<std::uint32_t>(data + MagicSize);
    const std::size_t imageAt = nameAt + nameSize;
    // The exact total rules out a cut-off file before the table is read: with a 20-byte name the
    // image starts at 27 + 4 + 20 = 51, and TableBytes + TreasureSlots bytes must follow.
    if (nameSize != std::uint32_t(name.size()) ||
        std::size_t(bytes.size()) != imageAt + TableBytes + TreasureSlots ||
        bytes.mid(qsizetype(nameAt), qsizetype(nameSize)) != name)
        return std::nullopt;
    TreasureTable table = ReadTreasureTable(std::span(data + imageAt, TableBytes));
    // The stored flags replace those ReadTreasureTable left; any non-zero byte counts as listed.
    for (std::size_t i = 0; i < TreasureSlots; ++i)
        table.listed.set(i, data[imageAt + TableBytes + i] != 0);
    return table;
}

void RecoveryCopy::remove() const {
    // Taking the error code keeps remove() from throwing, and a copy that cannot be deleted is
    // passed over silently.
    std::error_code ec;
    if (!m_file.empty())
        fs::remove(m_file, ec);
}

} // namespace treasure
