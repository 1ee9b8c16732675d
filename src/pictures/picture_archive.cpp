#include "pictures/picture_archive.h"

#include "common/little_endian.h"
#include "pictures/archive_source.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <utility>

namespace treasure {

namespace {

constexpr std::int64_t ArchiveHeaderSize = 12;
constexpr std::int64_t IndexEntrySize = 20;
constexpr std::int64_t OffsetInEntry = 16;
constexpr std::int64_t PictureHeaderSize = PictureHeaderBytes;
constexpr std::int64_t BytesPerPixel = StoredPixelBytes;

std::string Num(std::int64_t value) {
    return std::to_string(value);
}

// The fourth stored byte means nothing to the game; every pixel shown is opaque.
constexpr std::uint32_t Opaque = 0xFF000000u;

// Stored pixels (blue, green, red, unused) to 0xFFRRGGBB. `target` may be the very
// memory `stored` points to.
void ToOpaquePixels(const std::uint8_t *stored, std::uint32_t *target, std::size_t count) {
    if constexpr (std::endian::native == std::endian::little) {
        // The stored bytes already are the pixel's value: only the top byte changes.
        // Copying first and then working in place, in blocks of a fixed length, lets
        // the compiler use vector instructions at -O2 too; this is most of the
        // decoder's own work.
        if (static_cast<const void *>(stored) != target)
            std::memcpy(target, stored, count * BytesPerPixel);
        constexpr std::size_t Block = 16;
        std::size_t i = 0;
        for (; i + Block <= count; i += Block)
            for (std::size_t j = 0; j < Block; ++j)
                target[i + j] |= Opaque;
        for (; i < count; ++i)
            target[i] |= Opaque;
    } else {
        // Each pixel is read whole before it is written, so working in place is safe.
        for (std::size_t i = 0; i < count; ++i)
            target[i] = ReadLittleEndian<std::uint32_t>(stored + i * BytesPerPixel) | Opaque;
    }
}

// The archive's own bytes are never trusted: every field that sizes a read or an
// allocation is checked here before it is used.
Status CheckField(const std::string &where, const char *field, std::int32_t value) {
    if (value < 1)
        return Error{where + field + " is " + Num(value) + "; it must be at least 1",
                     ErrorKind::BadData};
    if (value > PictureArchive::MaxSide)
        return Error{where + field + " is " + Num(value) + ", more than " +
                         Num(PictureArchive::MaxSide),
                     ErrorKind::BadData};
    return {};
}

} // namespace

struct PictureArchive::Source {
    std::unique_ptr<ArchiveSource> bytes;
};

PictureArchive::PictureArchive() = default;
PictureArchive::~PictureArchive() = default;
PictureArchive::PictureArchive(PictureArchive &&) noexcept = default;
PictureArchive &PictureArchive::operator=(PictureArchive &&) noexcept = default;

Status PictureArchive::Open(const std::filesystem::path &path) {
    // Taken before the read: a write that comes between then shows as a change.
    std::optional<FileStamp> stamp = StampOf(path);
    auto opened = OpenArchiveFile(path);
    if (!opened.ok())
        return opened.error();
    if (Status loaded = load(std::move(opened.value())); !loaded.ok())
        return loaded;
    m_openedStamp = stamp;
    return {};
}

Status PictureArchive::LoadFromBytes(std::vector<std::uint8_t> bytes) {
    if (Status loaded = load(MakeMemorySource(std::move(bytes))); !loaded.ok())
        return loaded;
    m_openedStamp.reset();
    return {};
}

// Reads the header and the whole index in one read each. A failure leaves the archive
// as it was, so a second load that fails does not take away pictures already shown.
Status PictureArchive::load(std::unique_ptr<ArchiveSource> bytes) {
    const std::string where = bytes->name() + ": ";
    const std::int64_t fileSize = bytes->size();

    std::array<std::uint8_t, ArchiveHeaderSize> header{};
    if (fileSize < ArchiveHeaderSize)
        return Error{where + "the picture archive has " + Num(fileSize) +
                         " bytes, too few for its 12-byte header",
                     ErrorKind::BadData};
    if (!bytes->readAt(0, header.data(), header.size()))
        return Error{where + "cannot read the picture archive's header", ErrorKind::BadData};

    const std::int32_t count = ReadLittleEndian<std::int32_t>(header.data() + 4);
    if (count < 1)
        return Error{where + "the picture archive counts " + Num(count) +
                         " pictures; it must hold at least 1",
                     ErrorKind::BadData};
    // Checked against the file's size before anything is allocated, so a damaged count
    // cannot ask for more memory than the file holds.
    const std::int64_t indexSize = IndexEntrySize * count;
    if (indexSize > fileSize - ArchiveHeaderSize)
        return Error{where + "the picture archive's index of " + Num(count) +
                         " entries runs past the end of the file (" +
                         Num(ArchiveHeaderSize + indexSize) + " bytes needed, " + Num(fileSize) +
                         " present)",
                     ErrorKind::BadData};

    std::vector<std::uint8_t> index(static_cast<std::size_t>(indexSize));
    if (!bytes->readAt(ArchiveHeaderSize, index.data(), index.size()))
        return Error{where + "cannot read the picture archive's index", ErrorKind::BadData};

    std::vector<std::int32_t> offsets(static_cast<std::size_t>(count));
    for (std::size_t k = 0; k < offsets.size(); ++k)
        offsets[k] =
            ReadLittleEndian<std::int32_t>(index.data() + k * IndexEntrySize + OffsetInEntry);

    m_source = std::make_unique<Source>(Source{std::move(bytes)});
    m_offsets = std::move(offsets);
    return {};
}

void PictureArchive::close() {
    m_source.reset();
    m_offsets.clear();
    m_openedStamp.reset();
}

std::string PictureArchive::name() const {
    return m_source ? m_source->bytes->name() : std::string();
}

const RegularFile *PictureArchive::openFile() const {
    return m_source ? m_source->bytes->file() : nullptr;
}

bool PictureArchive::isOpen() const {
    return m_source != nullptr;
}

std::int32_t PictureArchive::PictureCount() const {
    return static_cast<std::int32_t>(m_offsets.size());
}

std::int32_t PictureArchive::PictureOffset(std::int32_t number) const {
    if (number < 0 || number >= PictureCount())
        return -1;
    return m_offsets[static_cast<std::size_t>(number)];
}

Result<PictureHeader> PictureArchive::ReadHeader(std::int32_t number) const {
    if (!m_source)
        return Error{"picture " + Num(number) + ": no picture archive is open",
                     ErrorKind::NotFound};
    ArchiveSource &bytes = *m_source->bytes;
    if (number < 0 || number >= PictureCount())
        return Error{bytes.name() + ": picture " + Num(number) +
                         " does not exist; the archive holds pictures 0 to " +
                         Num(PictureCount() - 1),
                     ErrorKind::BadData};

    const std::string where = bytes.name() + ": picture " + Num(number) + ": ";
    const std::int64_t offset = PictureOffset(number);
    const std::int64_t fileSize = bytes.size();
    if (offset < 0 || offset > fileSize - PictureHeaderSize)
        return Error{where + "its header at offset " + Num(offset) + " lies outside the file (" +
                         Num(fileSize) + " bytes)",
                     ErrorKind::BadData};

    std::array<std::uint8_t, PictureHeaderSize> raw{};
    if (!bytes.readAt(offset, raw.data(), raw.size()))
        return Error{where + "cannot read its header at offset " + Num(offset), ErrorKind::BadData};

    PictureHeader header;
    header.DisplayWidth = ReadLittleEndian<std::int32_t>(raw.data() + 4);
    header.DisplayHeight = ReadLittleEndian<std::int32_t>(raw.data() + 8);
    header.RowLength = ReadLittleEndian<std::int32_t>(raw.data() + 12);
    header.StoredRows = ReadLittleEndian<std::int32_t>(raw.data() + 16);

    for (const auto &[field, value] :
         {std::pair{"DisplayWidth", header.DisplayWidth},
          std::pair{"DisplayHeight", header.DisplayHeight},
          std::pair{"RowLength", header.RowLength}, std::pair{"StoredRows", header.StoredRows}}) {
        if (auto error = CheckField(where, field, value); !error.ok())
            return error.error();
    }
    // Only DisplayHeight rows are shown, but they must come from the stored rows.
    if (header.DisplayHeight > header.StoredRows)
        return Error{where + "DisplayHeight " + Num(header.DisplayHeight) +
                         " is more than StoredRows " + Num(header.StoredRows),
                     ErrorKind::BadData};

    // At most 4096 * 4096 * 4 bytes: 64-bit arithmetic cannot overflow here.
    const std::int64_t blockSize =
        BytesPerPixel * std::int64_t{header.RowLength} * std::int64_t{header.StoredRows};
    const std::int64_t blockStart = offset + PictureHeaderSize;
    if (blockSize > fileSize - blockStart)
        return Error{where + "its pixel block of " + Num(blockSize) + " bytes at offset " +
                         Num(blockStart) + " runs past the end of the file (" + Num(fileSize) +
                         " bytes)",
                     ErrorKind::BadData};
    return header;
}

Result<DecodedPicture> PictureArchive::DecodePicture(std::int32_t number,
                                                     std::uint32_t background) const {
    auto checked = ReadHeader(number);
    if (!checked.ok())
        return checked.error();
    const PictureHeader &header = checked.value();

    if (header.RowLength != header.DisplayWidth) {
        auto rows = readShownRows(number);
        if (!rows.ok())
            return rows.error();
        return DecodeShownRows(header, *rows, background);
    }

    // The usual case: the stored rows are the picture's rows, so they are read
    // straight into place and converted there, without a second buffer.
    DecodedPicture picture;
    picture.width = header.DisplayWidth;
    picture.height = header.DisplayHeight;
    picture.pixels.resize(std::size_t(header.DisplayWidth) * std::size_t(header.DisplayHeight));
    const std::int64_t blockStart = PictureOffset(number) + PictureHeaderSize;
    auto *target = reinterpret_cast<std::uint8_t *>(picture.pixels.data());
    if (!m_source->bytes->readAt(blockStart, target, picture.pixels.size() * BytesPerPixel))
        return Error{m_source->bytes->name() + ": picture " + Num(number) +
                         ": cannot read its pixels at offset " + Num(blockStart),
                     ErrorKind::BadData};
    ToOpaquePixels(target, picture.pixels.data(), picture.pixels.size());
    return picture;
}

Result<std::vector<std::uint8_t>> PictureArchive::readShownRows(std::int32_t number) const {
    auto checked = ReadHeader(number);
    if (!checked.ok())
        return checked.error();
    const PictureHeader &header = checked.value();
    // Only the rows that are shown: they lie together at the start of the pixel block.
    std::vector<std::uint8_t> rows(std::size_t(header.RowLength) *
                                   std::size_t(header.DisplayHeight) * BytesPerPixel);
    const std::int64_t blockStart = PictureOffset(number) + PictureHeaderSize;
    if (!m_source->bytes->readAt(blockStart, rows.data(), rows.size()))
        return Error{m_source->bytes->name() + ": picture " + Num(number) +
                         ": cannot read its pixels at offset " + Num(blockStart),
                     ErrorKind::BadData};
    return rows;
}

DecodedPicture DecodeShownRows(const PictureHeader &header, std::span<const std::uint8_t> rows,
                               std::uint32_t background) {
    const std::size_t rowLength = static_cast<std::size_t>(std::max(header.RowLength, 0));
    const std::size_t width = static_cast<std::size_t>(std::max(header.DisplayWidth, 0));
    const std::size_t height = static_cast<std::size_t>(std::max(header.DisplayHeight, 0));
    const std::size_t rowBytes = rowLength * BytesPerPixel;
    const std::size_t shownColumns = std::min(rowLength, width);
    const std::uint32_t shownBackground = background | Opaque;

    DecodedPicture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.pixels.assign(width * height, shownBackground);
    // Rows the bytes do not reach keep the background: the caller's bytes are not
    // trusted to be complete.
    const std::size_t storedRows = rowBytes == 0 ? 0 : std::min(height, rows.size() / rowBytes);
    for (std::size_t y = 0; y < storedRows; ++y)
        ToOpaquePixels(rows.data() + y * rowBytes, picture.pixels.data() + y * width, shownColumns);
    return picture;
}

} // namespace treasure
