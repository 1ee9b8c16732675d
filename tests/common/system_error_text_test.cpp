#include "common/system_error_text.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace treasure {
namespace {

// Whether `text` is UTF-8 throughout: no stray byte of another encoding (GBK's lead
// bytes are not valid UTF-8 sequences).
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// Fits into a sentence of ours: words, no line end, no closing full stop.
void ExpectFitsASentence(const std::string &text) {
    EXPECT_FALSE(text.empty());
    EXPECT_TRUE(IsUtf8(text)) << text;
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
    EXPECT_NE(text.back(), '.') << text;
    EXPECT_NE(text.back(), ' ') << text;
    EXPECT_FALSE(text.size() >= 3 && text.compare(text.size() - 3, 3, "\xE3\x80\x82") == 0) << text;
}

TEST(SystemErrorText, FitsASentenceForEveryKindOfCode) {
    const std::error_code codes[] = {
        std::make_error_code(std::errc::no_such_file_or_directory),
        std::make_error_code(std::errc::permission_denied),
        std::error_code(ENOSPC, std::generic_category()),
#ifdef _WIN32
        std::error_code(ERROR_ACCESS_DENIED, std::system_category()),
        std::error_code(ERROR_SHARING_VIOLATION, std::system_category()),
        std::error_code(ERROR_LOCK_VIOLATION, std::system_category()),
        std::error_code(ERROR_DISK_FULL, std::system_category()),
#else
        std::error_code(EACCES, std::system_category()),
#endif
    };
    for (const std::error_code &code : codes) {
        SCOPED_TRACE(code.message());
        ExpectFitsASentence(SystemErrorText(code));
    }
    EXPECT_EQ(SystemErrorText(std::make_error_code(std::errc::no_such_file_or_directory)),
              "No such file or directory");
}

#ifdef _WIN32
// The ANSI code page's text as UTF-8.
std::string AnsiToUtf8(const std::string &ansi) {
    std::wstring wide(ansi.size(), L'\0');
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), wide.data(),
                            static_cast<int>(wide.size()))));
    std::string utf8(wide.size() * 3, '\0');
    utf8.resize(static_cast<std::size_t>(
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                            static_cast<int>(utf8.size()), nullptr, nullptr)));
    return utf8;
}

// The standard library gives Windows' own words in the ANSI code page, with their line
// end: on a Chinese system GBK bytes that are no UTF-8, ending in "。\r\n". The same
// words come as UTF-8, without the end.
TEST(SystemErrorText, WindowsWordsInTheUsersLanguageAsUtf8) {
    if (PRIMARYLANGID(GetUserDefaultUILanguage()) != LANG_CHINESE)
        GTEST_SKIP() << "the user's language is not Chinese";
    const std::string library = std::system_category().message(ERROR_ACCESS_DENIED);
    ASSERT_FALSE(IsUtf8(library)) << "the standard library's words are UTF-8 here already";
    const std::string text = SystemErrorText(ERROR_ACCESS_DENIED);
    ExpectFitsASentence(text);
    EXPECT_EQ(text + "\xE3\x80\x82\r\n", AnsiToUtf8(library));
}

TEST(SystemErrorText, UnknownCodeIsNamedByItsNumber) {
    EXPECT_EQ(SystemErrorText(0x2000FFFF), "system error 536936447");
}
#endif

} // namespace
} // namespace treasure
