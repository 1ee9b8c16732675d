// Our converter of OpenCC's exported dictionaries against libopencc itself, which
// only Linux has: every word of the dictionaries and random texts give the same.
#include "text/chinese_converter.h"
#include "text/stored_text.h"

#include <gtest/gtest.h>
#include <opencc/opencc.h>
#include <random>
#include <string>
#include <vector>

namespace treasure::text {
namespace {

// Pairs one OpenCC configuration with the converter that must match it. The converter is held by
// reference and has to outlive this object.
struct Configuration {
    const char *file;
    const ChineseConverter &ours;
    std::vector<const char *> dictionaries; // whose words are tried
};

// A new conversion is covered by both tests once it has a row here; its dictionary names must be
// ones PhraseDictionary::Named knows.
std::vector<Configuration> Configurations() {
    return {
        {"s2t.json", ChineseConverter::SimplifiedToTraditional(), {"STPhrases", "STCharacters"}},
        {"t2s.json", ChineseConverter::TraditionalToSimplified(), {"TSPhrases", "TSCharacters"}},
        {"t2tw.json", ChineseConverter::TraditionalToTaiwan(), {"TWVariants"}},
        {"t2jp.json", ChineseConverter::TraditionalToJapanese(), {"JPVariants"}},
    };
}

TEST(ChineseConverter, GivesWhatOpenCcGivesForEveryWordOfItsDictionaries) {
    for (const Configuration &configuration : Configurations()) {
        const opencc::SimpleConverter opencc(configuration.file);
        int differences = 0;
        for (const char *name : configuration.dictionaries)
            for (const std::u32string_view word : PhraseDictionary::Named(name).words()) {
                // OpenCC takes and gives UTF-8 while our converter works on UTF-32, so both
                // results are compared as UTF-8.
                const std::string text = Utf32ToUtf8(word);
                const std::string ours = Utf32ToUtf8(configuration.ours.convert(word));
                // The count rises only on a mismatch, and only the first ten are printed. With 25
                // mismatches there are ten messages, and the check after the loop reports the 25.
                if (ours != opencc.Convert(text) && ++differences <= 10)
                    ADD_FAILURE() << configuration.file << ": " << text << " -> " << ours
                                  << ", OpenCC " << opencc.Convert(text);
            }
        EXPECT_EQ(differences, 0) << configuration.file;
    }
}

// Texts of random words, characters and ASCII, so that words meet, overlap and are
// cut: the segmentation and the chain are tried where no single word shows them.
TEST(ChineseConverter, GivesWhatOpenCcGivesForRandomTexts) {
    // The fixed seed repeats the same texts on each run with the same standard library. The
    // generator is shared by all configurations, so a change to one row alters the texts of those
    // after it.
    std::mt19937 random(20261214);
    for (const Configuration &configuration : Configurations()) {
        std::vector<std::u32string> pieces = {U"a", U" ", U"1", U"，", U"。"};
        for (const char *name : configuration.dictionaries)
            for (const std::u32string_view word : PhraseDictionary::Named(name).words()) {
                pieces.emplace_back(word);
                // A word ABC adds ABC, A and C. The lone ends let a neighbouring piece complete a
                // word or leave it cut short. Words must not be empty, or the last substr would
                // start out of range.
                pieces.emplace_back(word.substr(0, 1));
                pieces.emplace_back(word.substr(word.size() - 1));
            }
        const opencc::SimpleConverter opencc(configuration.file);
        int differences = 0;
        for (int i = 0; i < 20000; ++i) {
            std::u32string text;
            // One to twelve pieces are joined with nothing between them, so the end of one and the
            // start of the next can form a word that neither holds.
            const int count = std::uniform_int_distribution<int>(1, 12)(random);
            for (int k = 0; k < count; ++k)
                text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() -
                                                                                 1)(random)];
            const std::string utf8 = Utf32ToUtf8(text);
            const std::string ours = Utf32ToUtf8(configuration.ours.convert(text));
            if (ours != opencc.Convert(utf8) && ++differences <= 10)
                ADD_FAILURE() << configuration.file << ": " << utf8 << " -> " << ours << ", OpenCC "
                              << opencc.Convert(utf8);
        }
        // Reports the full number of differing texts, beyond the ten printed.
        EXPECT_EQ(differences, 0) << configuration.file;
    }
}

} // namespace
} // namespace treasure::text
