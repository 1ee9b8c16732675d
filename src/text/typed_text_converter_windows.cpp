#include "text/typed_text_converter.h"

namespace treasure::text {

// Debian has no OpenCC for Windows: the Windows build stores typed text through the
// code tables alone, as the editor always did.
struct TypedTextConverter::Dictionaries {};

TypedTextConverter::TypedTextConverter(Edition edition)
    : m_edition(edition), m_problem("OpenCC: not part of the Windows build") {}

TypedTextConverter::~TypedTextConverter() = default;

const TypedTextConverter &TypedTextConverter::For(Edition edition) {
    static const TypedTextConverter japanese(Edition::Japanese);
    static const TypedTextConverter chinese(Edition::Chinese);
    return edition == Edition::Japanese ? japanese : chinese;
}

std::u32string TypedTextConverter::convert(std::u32string_view text,
                                           const std::vector<bool> &) const {
    return std::u32string(text);
}

} // namespace treasure::text
