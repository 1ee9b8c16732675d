/*
 * Decodes and encodes single characters through ICU, choosing the converter by the text encoding.
 * Both functions go through Converter, so they use the same table in both directions.
 */
#include "text/edition_code_page.h"
#include "text/icu_code_page.h"

namespace treasure::text {

namespace {

// One converter each per thread, opened on first use: ICU converters hold state.
const IcuCodePage &Converter(TextEncoding encoding) {
    // Each case has its own thread_local, so a thread opens only the converters it asks for. The
    // reference belongs to the calling thread and must not be handed to another.
    switch (encoding) {
    case TextEncoding::ShiftJis: {
        thread_local const IcuCodePage japanese("windows-31j");
        return japanese;
    }
    case TextEncoding::Big5: {
        thread_local const IcuCodePage chinese("windows-950-2000");
        return chinese;
    }
    case TextEncoding::Gbk:
        break;
    }
    thread_local const IcuCodePage gbk("windows-936-2000");
    return gbk;
}

} // namespace

std::optional<char32_t> DecodeCharacter(TextEncoding encoding, std::string_view bytes) {
    return Converter(encoding).decode(bytes);
}

std::optional<std::string> EncodeCharacter(TextEncoding encoding, char32_t character) {
    return Converter(encoding).encodeBytes(character);
}

} // namespace treasure::text
