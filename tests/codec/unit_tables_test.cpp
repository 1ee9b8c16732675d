// The conversions into GBK through unit tables against the same conversions
// through the block arrays: every unit and many mixed texts must give the same
// bytes either way.

#include "codec/conversions.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace treasure {
namespace {

// Arrays of random entries, with many one-byte entries and zeros among them, since
// those are written differently from pairs.
std::unique_ptr<CodeTables> RandomTables() {
    auto t = std::make_unique<CodeTables>();
    std::mt19937 random(7);
    const auto fill = [&random](auto &table) {
        std::uniform_int_distribution<int> kind(0, 9), any(0, 0xFFFF), byte(0, 0xFF);
        for (auto &e : table) {
            const int k = kind(random);
            e = static_cast<std::uint16_t>(k == 0 ? 0 : k < 3 ? byte(random) : any(random));
        }
    };
    fill(t->SjisTable81);
    fill(t->SjisTable87);
    fill(t->SjisTable88);
    fill(t->SjisTableE0);
    fill(t->SjisTableED);
    fill(t->SjisTableFA);
    fill(t->Big5ToGbTable);
    return t;
}

// Texts of every unit on its own, every unit with a byte before it (so that the
// walk meets it at an odd offset too), every single byte, and random runs of bytes
// drawn mostly from lead and trail ranges.
std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (int lead = 0; lead < 256; ++lead) {
        texts.push_back(std::string(1, static_cast<char>(lead)));
        for (int trail = 0; trail < 256; ++trail) {
            const std::string unit = {static_cast<char>(lead), static_cast<char>(trail)};
            texts.push_back(unit);
            texts.push_back("A" + unit + "\xA4");
        }
    }
    std::mt19937 random(11);
    std::uniform_int_distribution<int> length(0, 40), byte(0, 255), high(0x80, 0xFF);
    for (int i = 0; i < 5000; ++i) {
        std::string text;
        for (int n = length(random); n > 0; --n)
            text += static_cast<char>(n % 5 == 0 ? byte(random) : high(random));
        texts.push_back(text);
    }
    return texts;
}

TEST(UnitTables, GiveTheBytesOfTheArrays) {
    const std::unique_ptr<CodeTables> arrays = RandomTables();
    auto units = std::make_unique<CodeTables>(*arrays);
    BuildUnitTables(*units);
    ASSERT_FALSE(arrays->SjisToGbkUnits || arrays->Big5ToGbkUnits);
    ASSERT_TRUE(units->SjisToGbkUnits && units->Big5ToGbkUnits);

    for (const std::string &text : Texts()) {
        ASSERT_EQ(SjisToGbk(*units, text), SjisToGbk(*arrays, text)) << "Shift-JIS " << text;
        ASSERT_EQ(Big5ToGbk(*units, text), Big5ToGbk(*arrays, text)) << "Big5 " << text;
    }
}

} // namespace
} // namespace treasure
