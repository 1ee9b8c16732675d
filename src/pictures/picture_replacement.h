#pragma once

#include "pictures/picture_archive.h"

#include <cstdint>
#include <span>
#include <vector>

namespace treasure {

// New pixels for one picture of the archive, as data a document keeps on its undo
// stack: applying it puts `after` in place of the picture's shown rows, taking it back
// puts `before` there (PictureChanges). The archive's layout never changes: `after`
// differs from `before` only in the blue, green and red bytes of the pixels shown
// (DisplayHeight rows of min(RowLength, DisplayWidth) columns); the fourth byte of
// every pixel, the columns past the display width and the rows past the display
// height keep what they held.
struct PictureReplacement {
    std::int32_t number = -1;
    PictureHeader header;             // the picture's as read; the rows fit it alone
    DecodedPicture pixels;            // the new pixels, at the picture's display size
    std::vector<std::uint8_t> before; // the shown rows as they stood (readShownRows' layout)
    std::vector<std::uint8_t> after;  // and with the new pixels

    bool changesNothing() const { return before == after; }
};

// `rows` (a picture's shown rows as stored) with the colours of `pixels` in the
// pixels shown; `pixels` has the picture's display size. Everything else of `rows`
// is kept.
std::vector<std::uint8_t> WithPixels(const PictureHeader &header,
                                     std::span<const std::uint8_t> rows,
                                     const DecodedPicture &pixels);

// Whether pictures `numbers` may be written: every picture of the archive passes the
// reader's checks (a damaged archive is never written), and the shown rows of each
// of `numbers` share no byte with the archive's header and index or with any other
// picture's header and pixels, so that writing them changes no other picture.
// ErrorKind::BadData otherwise, naming the picture and why.
Status CheckPicturesWritable(const PictureArchive &archive, std::span<const std::int32_t> numbers);

} // namespace treasure
