#include "generated_tables.h"
#include "text/edition_code_page.h"
#include "text/stored_text.h"
#include "text/stored_text_edit.h"

#include <gtest/gtest.h>
#include <iostream>
#include <string>

namespace treasure::text {
namespace {

using testing::GeneratedTables;

// What the views show, and what the command line writes for the same field, which
// must be the same.
std::string Shown(Edition edition, std::string_view stored) {
    const std::string shown = StoredText::Read(GeneratedTables(edition), edition, stored).utf8();
    EXPECT_EQ(ShownUtf8(edition, stored), shown) << "the command line's reading of " << shown;
    return shown;
}

struct ShownCase {
    const char *what;
    Edition edition;
    std::string stored;
    std::string shown;
};

TEST(StoredText, DropsThePaddingOfAddAndModify) {
    const ShownCase cases[] = {
        {"zero padding", Edition::Japanese, std::string("\x82\xC9") + std::string(13, '\0'), "に"},
        {"blank padding", Edition::Japanese, std::string("\x82\xC9") + std::string(13, ' '), "に"},
        {"Big5 with blanks inside", Edition::Chinese, " \xC4\x5F \xAA\xAB      ", " 寶 物"},
        {"bytes behind a zero", Edition::Chinese, std::string("AB\0CD", 5), "AB"},
        {"nothing", Edition::Chinese, std::string(15, ' '), ""},
    };
    for (const ShownCase &c : cases)
        EXPECT_EQ(Shown(c.edition, c.stored), c.shown) << c.what;
}

TEST(StoredText, ShowsTheGameCharactersThatGbkLacks) {
    struct Case {
        Edition edition;
        std::string stored;
        std::string shown;
    };
    const Case cases[] = {
        {Edition::Japanese, "\x81\xF4", "♪"},
        {Edition::Japanese, "\x87\x4A\x87\x53", "⑪⑳"},
        {Edition::Japanese, "\x81\xCD\x81\xCB\x81\xF5\x81\xF7", "∀⇒†¶"},
        {Edition::Japanese, "\x87\x8B\x87\x5F", "㈲㍉"},
        {Edition::Japanese, "\x81\x45", "・"}, // the tables give the Chinese middle dot
        {Edition::Japanese, "\x91\xBA\x81\xF4\x90\xB3", "村♪正"},
        {Edition::Chinese, "\xA1\x45\xA3\xE1", "‧€"},
        // Half a character at the end, and a code the code page leaves unassigned.
        {Edition::Chinese, "\xA7\xF8\xA7", "村\uFFFD"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Shown(c.edition, c.stored), c.shown) << c.shown;
}

// The command line's reading goes straight from the bytes to UTF-8: every byte and
// pair, alone and after a lead byte that may take its first byte, with blanks after
// it, is written as the views show it.
TEST(StoredText, TheCommandLineReadsEveryCodeAsTheViewsShowIt) {
    for (const Edition edition : {Edition::Japanese, Edition::Chinese}) {
        const CodeTables &tables = GeneratedTables(edition);
        int differ = 0;
        for (const std::string before : {"", "\x81"})
            for (int code = 0x01; code <= 0xFFFF; ++code) {
                std::string field = before;
                if (code >= 0x100)
                    field += static_cast<char>(code >> 8);
                field += static_cast<char>(code & 0xFF);
                field += "  ";
                const std::string shown = StoredText::Read(tables, edition, field).utf8();
                if (ShownUtf8(edition, field) != shown && ++differ <= 5)
                    ADD_FAILURE() << EditionCode(edition) << ' ' << std::hex << code << " shows as "
                                  << shown << " but is written as " << ShownUtf8(edition, field);
            }
        EXPECT_EQ(differ, 0) << EditionCode(edition);
    }
}

// What a view shows is the character the file holds, in the forms the edition
// writes, never one the tables or the conversions of typed text would make of it.
TEST(StoredText, ShowsTheStoredCharactersAndNothingElse) {
    const ShownCase cases[] = {
        {"麺条, not 麵条", Edition::Japanese, "\x96\xCB\x8F\xF0", "麺条"},
        {"Japanese forms beside traditional ones", Edition::Japanese,
         "\x97\xB3\x97\xB4\x94\xAF\xE9\x9B\x8C\x95\x99\x98", "竜龍髪髮剣劍"},
        {"NEC's and IBM's rows", Edition::Japanese, "\xED\x9E\xFB\xFC\x87\x40", "德髙①"},
        {"a code past the box drawing of row 8, which the tables read as a blank",
         Edition::Japanese, "\x90\xAA\x84\xBF", "征\uFFFD"},
        {"a user-defined code", Edition::Japanese, "\xF0\x40", "\uFFFD"},
        {"traditional forms", Edition::Chinese, "\xC4\xD1\xAD\xB1\xBC\x43", "麵面劍"},
        {"a user-defined code, which the tables copy as GBK's 丂", Edition::Chinese,
         "\xA7\xF8\x81\x40", "村\uFFFD"},
        {"the last user-defined row", Edition::Chinese, "\xFE\xFE", "\uFFFD"},
    };
    for (const ShownCase &c : cases)
        EXPECT_EQ(Shown(c.edition, c.stored), c.shown) << c.what;
}

// Every character the edition's code page assigns, set between two others: it shows
// as that code page reads it, and an edit of the character before it keeps its bytes.
TEST(StoredText, EveryCharacterOfTheCodePageShowsAsItselfAndSurvivesAnEditBesideIt) {
    struct Page {
        Edition edition;
        const char *name;
        std::string before, replaced, after; // the neighbours, stored
        const char *typed;                   // what replaces `before`
    };
    const Page editions[] = {
        {Edition::Japanese, "code page 932", "\x82\xCC", "\x82\xC9", "\x82\xCC", "に"},
        {Edition::Chinese, "code page 950", "\xC4\x5F", "\xAA\xAB", "\xC4\x5F", "物"},
    };
    for (const Page &e : editions) {
        const TextEncoding page = EncodingOf(e.edition);
        const CodeTables &tables = GeneratedTables(e.edition);
        int assigned = 0, shownAsItself = 0, survived = 0;
        for (int code = 0x01; code <= 0xFFFF; ++code) {
            std::string bytes;
            if (code >= 0x100)
                bytes += static_cast<char>(code >> 8);
            bytes += static_cast<char>(code & 0xFF);
            const std::optional<char32_t> own = DecodeCharacter(page, bytes);
            // A one-byte code read as the first byte of a pair is not a character alone.
            if (!own || EncodeCharacter(page, *own) != bytes)
                continue;
            ++assigned;
            const std::string stored = e.before + bytes + e.after;
            const StoredText text = StoredText::Read(tables, e.edition, stored);
            const std::u32string expected = StoredText::Read(tables, e.edition, e.before).shown() +
                                            *own +
                                            StoredText::Read(tables, e.edition, e.after).shown();
            if (text.shown() == expected)
                ++shownAsItself;
            else
                ADD_FAILURE() << std::hex << code << " shows as " << text.utf8();

            std::string edited = text.utf8();
            edited.replace(0, StoredText::Read(tables, e.edition, e.before).utf8().size(), e.typed);
            const StoredTextEdit edit = EditStoredText(tables, e.edition, text, edited);
            if (ToStored(tables, e.edition, edit.text) == e.replaced + bytes + e.after)
                ++survived;
            else
                ADD_FAILURE() << std::hex << code << " is lost by an edit beside it";
        }
        // The shares of the closing report.
        std::cout << e.name << ": " << assigned << " characters assigned, " << shownAsItself
                  << " shown as themselves, " << survived << " kept through an edit beside them\n";
        EXPECT_GT(assigned, 7000);
    }
}

} // namespace
} // namespace treasure::text
