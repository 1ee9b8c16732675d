#pragma once

#include "common/result.h"
#include "pictures/picture_archive.h"
#include "pictures/picture_replacement.h"

#include <cstdint>
#include <map>
#include <vector>

namespace treasure {

// The pictures an editing run replaced, over the archive as read: what each now shows,
// and what the archive on the disk holds of it as far as this run knows. A document
// makes replacements here, keeps them on its undo stack, applies and takes them back;
// ArchiveFile::save writes the pictures that differ from the disk's.
class PictureChanges {
public:
    // One picture the run touched.
    struct Picture {
        PictureHeader header;
        std::vector<std::uint8_t>
            known; // its shown rows as the disk holds them, as last read or saved
        std::vector<std::uint8_t> current; // and as they now stand
    };

    // The replacement of picture `number`'s pixels by `pixels` (of its display size)
    // from what the picture now shows; not applied. ErrorKind::BadData for a number out
    // of range, pixels of another size, or an archive that may not be written
    // (CheckPicturesWritable).
    Result<PictureReplacement> replacement(const PictureArchive &archive, std::int32_t number,
                                           const DecodedPicture &pixels) const;

    void apply(const PictureReplacement &replacement);
    void takeBack(const PictureReplacement &replacement);

    // Picture `number`'s shown rows as they now stand, and what it shows, as
    // PictureArchive::readShownRows and DecodePicture give them.
    Result<std::vector<std::uint8_t>> shownRows(const PictureArchive &archive,
                                                std::int32_t number) const;
    Result<DecodedPicture> decode(const PictureArchive &archive, std::int32_t number,
                                  std::uint32_t background = 0xFFFFFFFF) const;

    // The pictures that differ from the disk's as known, ascending.
    std::vector<std::int32_t> unsaved() const;
    bool hasUnsaved() const;
    const std::map<std::int32_t, Picture> &pictures() const { return m_pictures; }

    // A save put `rows` on the disk as picture `number`'s shown rows: it now stands so,
    // and the disk is known to hold it.
    void saved(std::int32_t number, std::vector<std::uint8_t> rows);
    // Forgets every picture: for an archive read anew.
    void clear() { m_pictures.clear(); }

private:
    std::map<std::int32_t, Picture> m_pictures;
};

} // namespace treasure
