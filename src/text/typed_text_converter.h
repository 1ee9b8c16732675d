#pragma once

#include "common/edition.h"

#include <string>
#include <string_view>
#include <vector>

namespace treasure::text {

// Typed text in the forms a reader of the edition expects, by OpenCC's dictionaries,
// read whole words before characters (头发 is 頭髮, not 頭發), through the text
// module's own converter (ChineseConverter), so every platform stores the same: for
// the Chinese edition simplified Chinese to traditional as Taiwan writes it; for the
// Japanese edition simplified to traditional and then to the Japanese forms (頭髪).
// Only simplified forms are converted: any other character the edition's code page
// holds is the player's own spelling and stays as typed (頭髮 and 龍野 for the
// Japanese edition too); one it does not hold takes the edition's form (擊 is 撃 for
// the Japanese edition, 着 is 著 for the Chinese one).
class TypedTextConverter {
public:
    explicit TypedTextConverter(Edition edition);

    // The converter of `edition`, kept for the run.
    static const TypedTextConverter &For(Edition edition);

    // For each character of `text`, the forms it may be stored as, the one the
    // edition's reader writes first and the character itself last: one form for a
    // character `typed` does not mark, which stays as it is and serves as the context
    // the words are read in; for a typed one, its form in the edition, then its
    // traditional form, then itself, each once (钟表 for the Japanese edition: 鐘,
    // then 錶, 表). The caller stores the first form the edition can store, so typed
    // text never becomes a character the game cannot store while one of its forms
    // can be.
    std::vector<std::u32string> convert(std::u32string_view text,
                                        const std::vector<bool> &typed) const;

private:
    Edition m_edition;
};

} // namespace treasure::text
