#include "code_page.h"
#include "text/edition_code_page.h"

namespace treasure::text {

namespace {

// One converter each per thread, opened on first use: ICU converters hold state.
const tables::CodePage &Converter(CodePage page) {
    switch (page) {
    case CodePage::Japanese: {
        thread_local const tables::CodePage japanese("windows-31j");
        return japanese;
    }
    case CodePage::Chinese: {
        thread_local const tables::CodePage chinese("windows-950-2000");
        return chinese;
    }
    case CodePage::Gbk:
        break;
    }
    thread_local const tables::CodePage gbk("windows-936-2000");
    return gbk;
}

} // namespace

std::optional<char32_t> DecodeCharacter(CodePage page, std::string_view bytes) {
    return Converter(page).decode(bytes);
}

std::optional<std::string> EncodeCharacter(CodePage page, char32_t character) {
    return Converter(page).encodeBytes(character);
}

} // namespace treasure::text
