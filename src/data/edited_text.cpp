/*
 * Keeps an edited text as a list of runs, each either bytes already in the edition's encoding or
 * typed GBK, so that kept characters never pass through a conversion. The appends build the list;
 * the blank and zero-byte checks, ToStored and UnstorableTypedCharacters then walk it run by run.
 * Variants noted for a GBK character are held beside the runs and do not affect what is stored.
 */
#include "data/edited_text.h"

#include <algorithm>

namespace treasure {

EditedText::EditedText(ByteString gbk) {
    appendGbk(gbk);
}

EditedText::EditedText(std::string_view gbk) {
    appendGbk(gbk);
}

// The view ends at the first zero byte, so text after one is lost here; the pointer must not be
// null.
EditedText::EditedText(const char *gbk) : EditedText(std::string_view(gbk)) {}

EditedText &EditedText::appendStored(std::string_view stored) {
    return append(Source::Stored, stored);
}

EditedText &EditedText::appendGbk(std::string_view gbk) {
    return append(Source::Gbk, gbk);
}

EditedText &EditedText::append(Source source, std::string_view bytes) {
    if (bytes.empty())
        return *this;
    // Runs are cut only where the source changes: the conversions then see a typed
    // text in one piece, as they would see it typed whole.
    if (!m_runs.empty() && m_runs.back().source == source)
        m_runs.back().bytes.append(bytes);
    else
        m_runs.push_back({source, ByteString(bytes)});
    return *this;
}

namespace {

bool BlanksOnly(TextEncoding encoding, std::string_view text) {
    const std::string_view ideographicBlank = encoding == TextEncoding::ShiftJis ? "\x81\x40"
                                              : encoding == TextEncoding::Big5   ? "\xA1\x40"
                                                                                 : "\xA1\xA1";
    while (!text.empty()) {
        // substr stops at the end of the text, so a character cut short there cannot make
        // remove_prefix overrun. The length must be at least 1, or the loop would not end.
        const std::string_view character = text.substr(0, CharacterLength(encoding, text));
        if (character != " " && character != ideographicBlank)
            return false;
        text.remove_prefix(character.size());
    }
    return true;
}

} // namespace

// A text without runs counts as blank.
bool EditedText::blankOnly(Edition edition) const {
    return std::all_of(m_runs.begin(), m_runs.end(), [edition](const Run &run) {
        return BlanksOnly(run.source == Source::Gbk ? TextEncoding::Gbk : EncodingOf(edition),
                          run.bytes);
    });
}

bool EditedText::holdsZeroByte() const {
    return std::any_of(m_runs.begin(), m_runs.end(),
                       [](const Run &run) { return run.bytes.find('\0') != ByteString::npos; });
}

EditedText &EditedText::noteVariants(Variants variants) {
    // The first non-empty list noted for a character stays; later ones are ignored.
    if (variantsOf(variants.character).empty() && !variants.stored.empty())
        m_variants.push_back(std::move(variants));
    return *this;
}

// The reference may dangle after a later noteVariants, which can move the list's elements.
const std::vector<ByteString> &EditedText::variantsOf(std::string_view gbkCharacter) const {
    static const std::vector<ByteString> none;
    for (const Variants &variants : m_variants)
        if (variants.character == gbkCharacter)
            return variants.stored;
    return none;
}

// Stored runs are copied as they are, so `edition` must be the one they were encoded for.
ByteString ToStored(const CodeTables &tables, Edition edition, const EditedText &text) {
    ByteString stored;
    for (const EditedText::Run &run : text.runs())
        stored += run.source == EditedText::Source::Stored
                      ? run.bytes
                      : GbkToStored(tables, edition, run.bytes);
    return stored;
}

std::vector<ByteString> UnstorableTypedCharacters(const CodeTables &tables, Edition edition,
                                                  const EditedText &text) {
    std::vector<ByteString> found;
    for (const EditedText::Run &run : text.runs()) {
        if (run.source != EditedText::Source::Gbk)
            continue;
        // The search spans all runs: a character typed both before and after a kept run is listed
        // once.
        for (ByteString &character : UnstorableCharacters(tables, edition, run.bytes))
            if (std::find(found.begin(), found.end(), character) == found.end())
                found.push_back(std::move(character));
    }
    return found;
}

} // namespace treasure
