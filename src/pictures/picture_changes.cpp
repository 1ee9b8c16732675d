/*
 * Keeps two copies of the shown rows of each picture touched: what the disk is known to hold, and
 * what the picture now shows. A replacement is worked out as a before and after pair without being
 * stored; applying it or taking it back swaps only the current copy, which reads then prefer to
 * the archive. Being unsaved is a comparison of the two copies, so undoing back to the disk's
 * bytes leaves nothing to write.
 */
#include "pictures/picture_changes.h"

#include <string>

namespace treasure {

Result<PictureReplacement> PictureChanges::replacement(const PictureArchive &archive,
                                                       std::int32_t number,
                                                       const DecodedPicture &pixels) const {
    const std::int32_t numbers[] = {number};
    if (Status writable = CheckPicturesWritable(archive, numbers); !writable.ok())
        return writable.error();
    Result<PictureHeader> header = archive.ReadHeader(number);
    if (!header.ok())
        return header.error();
    // WithPixels indexes the pixels by row and width, so a buffer shorter than width x height
    // would be read past its end.
    if (pixels.width != header->DisplayWidth || pixels.height != header->DisplayHeight ||
        pixels.pixels.size() != std::size_t(pixels.width) * std::size_t(pixels.height))
        return Error{archive.name() + ": picture " + std::to_string(number) + " is " +
                         std::to_string(header->DisplayWidth) + " x " +
                         std::to_string(header->DisplayHeight) + " pixels; the new pixels are " +
                         std::to_string(pixels.width) + " x " + std::to_string(pixels.height),
                     ErrorKind::BadData};
    // These are the rows as they now stand, so a second replacement of one picture has the first
    // one's result as its `before`.
    Result<std::vector<std::uint8_t>> rows = shownRows(archive, number);
    if (!rows.ok())
        return rows.error();

    PictureReplacement replacement;
    replacement.number = number;
    replacement.header = *header;
    replacement.pixels = pixels;
    replacement.after = WithPixels(*header, *rows, pixels);
    // Moved last, because WithPixels still reads these rows.
    replacement.before = std::move(*rows);
    return replacement;
}

void PictureChanges::apply(const PictureReplacement &replacement) {
    // An existing entry is left alone, so `known` keeps the disk's rows: with A on the disk,
    // applying A to B and then B to C leaves `known` A and `current` C.
    const auto [at, added] = m_pictures.try_emplace(
        replacement.number, Picture{replacement.header, replacement.before, {}});
    at->second.current = replacement.after;
}

void PictureChanges::takeBack(const PictureReplacement &replacement) {
    // A replacement applied before the pictures were forgotten left nothing to take
    // back from; what it put there is then what the disk is known to hold.
    const auto [at, added] = m_pictures.try_emplace(
        replacement.number, Picture{replacement.header, replacement.after, {}});
    at->second.current = replacement.before;
}

Result<std::vector<std::uint8_t>> PictureChanges::shownRows(const PictureArchive &archive,
                                                            std::int32_t number) const {
    if (const auto found = m_pictures.find(number); found != m_pictures.end())
        return found->second.current;
    return archive.readShownRows(number);
}

Result<DecodedPicture> PictureChanges::decode(const PictureArchive &archive, std::int32_t number,
                                              std::uint32_t background) const {
    const auto found = m_pictures.find(number);
    if (found == m_pictures.end())
        return archive.DecodePicture(number, background);
    // The header stored with the rows gives their row length and size.
    return DecodeShownRows(found->second.header, found->second.current, background);
}

std::vector<std::int32_t> PictureChanges::unsaved() const {
    std::vector<std::int32_t> numbers;
    // The map is ordered by number, which makes the result ascending.
    for (const auto &[number, picture] : m_pictures)
        if (picture.current != picture.known)
            numbers.push_back(number);
    return numbers;
}

bool PictureChanges::hasUnsaved() const {
    for (const auto &[number, picture] : m_pictures)
        if (picture.current != picture.known)
            return true;
    return false;
}

void PictureChanges::saved(std::int32_t number, std::vector<std::uint8_t> rows) {
    Picture &picture = m_pictures[number];
    // Both copies end equal, so the picture no longer counts as unsaved; the copy must come before
    // the move.
    picture.known = rows;
    picture.current = std::move(rows);
}

} // namespace treasure
