/*
 * Holds a fixed list of twelve treasures, worded for both editions, and turns it into the bytes of
 * one edition's edit-data file. Each entry's texts are encoded and measured first, then set in the
 * table's record of the same index together with the numbers and some filler bytes, and the
 * finished table becomes the file image. The first text that cannot be encoded or does not fit
 * ends the build with an error, so no partly filled image is returned. Nothing is random, so an
 * edition gives the same input to the table on every run.
 */
#include "demo_treasures.h"

#include "data/table_image.h"
#include "data/treasure_record.h"
#include "data/treasure_table.h"
#include "demo_pictures.h"
#include "edition_text.h"

#include <array>

namespace treasure::demo {

namespace {

// Tea utensils, blades, a horse, guns, armour, a book, a painting, sweets and incense:
// one or more of every kind of field value the window shows. Record 9 is disabled.
constexpr std::array Treasures{
    DemoTreasure{"九十九髪茄子", "九十九髮茄子", "つくもなす",
                 "唐物茄子茶入。足利義満が愛蔵し、松永久秀が織田信長に献じた天下の名物。本能寺の変"
                 "で焼けたが、"
                 "漆で継がれて蘇ったという。",
                 "唐物茄子茶入。足利義滿珍藏，松永久秀獻給織田信長的天下名物。相傳本能寺之變中燒損"
                 "，以漆修補而重生。",
                 0, 10, 2, 34, 0, true},
    DemoTreasure{"平蜘蛛", "平蜘蛛", "ひらぐも",
                 "蜘蛛が這いつくばったような平たい姿の茶釜。松永久秀は信長の所望を拒み、信貴山城で"
                 "釜と共に果てたと"
                 "伝わる。",
                 "形似蜘蛛伏地的扁平茶釜。松永久秀拒絕信長索求，相傳於信貴山城與此釜同歸於盡。", 2,
                 9, 0, 23, 1, true},
    DemoTreasure{
        "曜変天目", "曜變天目", "ようへんてんもく",
        "宋代建窯の黒釉茶碗。漆黒の釉に星のような斑紋が浮かび、光を受けて瑠璃色に輝く。世に三つしか"
        "残らぬ"
        "至宝。",
        "宋代建窯黑釉茶碗。漆黑釉面浮現星辰般的斑紋，映光則閃耀琉璃色彩。世間僅存三件的至寶。", 3,
        10, 2, 34, 1, true},
    DemoTreasure{"童子切安綱", "童子切安綱", "どうじぎりやすつな",
                 "伯耆の刀工安綱が鍛えた太刀。源頼光が大江山の酒呑童子を斬ったと伝わり、天下五剣の"
                 "一つに数えられ"
                 "る。",
                 "伯耆刀匠安綱所鍛的太刀。相傳源賴光以此斬殺大江山酒吞童子，名列天下五劍之一。", 8,
                 8, 0, 8, 0, true},
    DemoTreasure{"日本号", "日本號", "にほんごう",
                 "正三位の位を賜ったという大身槍。母里友信が福島正則との飲み比べに勝ち、見事に呑み"
                 "取った逸話で名"
                 "高い。",
                 "相傳曾受正三位官位的大身槍。母里友信與福島正則比酒獲勝而贏得此槍，傳為佳話。", 9,
                 7, 0, 0, 1, true},
    DemoTreasure{"松風", "松風", "まつかぜ",
                 "前田慶次が乗りこなしたと伝わる巨躯の黒馬。誰も御せぬ荒馬であったが、慶次にだけは"
                 "心を許したとい"
                 "う。",
                 "相傳前田慶次所騎的高大黑馬。本是無人能馭的烈馬，唯獨對慶次俯首聽命。", 10, 6, 0,
                 7, 0, true},
    DemoTreasure{"種子島銃", "種子島銃", "たねがしまじゅう",
                 "種子島に漂着した南蛮人がもたらした火縄銃。島主種子島時堯が二挺を買い求め、刀鍛冶"
                 "に写しを作らせ"
                 "た。",
                 "漂流至種子島的南蠻人帶來的火繩銃。島主種子島時堯購得兩挺，命刀匠仿製。", 12, 5, 1,
                 17, 0, true},
    DemoTreasure{"南蛮胴具足", "南蠻胴具足", "なんばんどうぐそく",
                 "西洋の甲冑を仕立て直した当世具足。鉄砲の弾をも弾く厚い胴を持ち、南蛮好みの武将に"
                 "珍重された。",
                 "以西洋鎧甲改製的當世具足。胴甲厚實足以擋下鐵砲彈丸，深受喜好南蠻風物的武將珍視。",
                 15, 4, 1, 24, 1, true},
    DemoTreasure{"ドチリナ", "Doctrina教義", "どちりな",
                 "宣教師が刊行した教理問答の書。ローマ字で記され、南蛮の教えと学問を今に伝える。",
                 "傳教士刊行的教理問答書。以羅馬字寫成，傳達南蠻的教義與學問。", 27, 2, 1, 26, 0,
                 true},
    DemoTreasure{"秋冬山水図", "秋冬山水圖", "しゅうとうさんすいず",
                 "雪舟等楊の筆になる水墨の山水画。鋭い筆致で切り立つ崖と冬の寂寥を描き出す。",
                 "雪舟等楊所繪的水墨山水畫。以銳利筆觸描繪峭壁與冬日的寂寥。", 31, 3, 0, 34, 0,
                 false},
    DemoTreasure{"金平糖", "金平糖", "こんぺいとう",
                 "南蛮の宣教師が献上した砂糖菓子。星のような形と甘さに、信長も目を細めたという。",
                 "南蠻傳教士所獻的砂糖點心。其星形外觀與甜味，據說連信長也為之展顏。", 33, 1, 1, 28,
                 1, true},
    DemoTreasure{
        "蘭奢待", "蘭奢待", "らんじゃたい",
        "東大寺正倉院に伝わる天下第一の名香。足利義政や織田信長が、勅許を得て一片を切り取った。",
        "東大寺正倉院所藏的天下第一名香。足利義政與織田信長曾奉敕切取一片。", 35, 9, 2, 25, 0,
        true},
};

// Made-up values standing where the game keeps bookkeeping of its own, so that a
// save can be seen to carry them through untouched.
void FillOpaqueFields(TreasureRecord &record, std::size_t index, const DemoTreasure &t) {
    auto bytes = record.bytes();
    // One is added so that the first record's mark is not zero and can be told from an empty byte.
    // Index and category are both small enough here to fit in a byte.
    bytes[TreasureRecord::OpaqueTextOffset] = static_cast<std::uint8_t>(index + 1);
    bytes[TreasureRecord::OpaqueTextOffset + 1] = 0x80;
    bytes[TreasureRecord::OpaqueTextOffset + 2] = static_cast<std::uint8_t>(t.category);
    bytes[TreasureRecord::OpaqueTextOffset + 15] = 0xFF;
    // The two numbers cover both signs: a grade of 10 gives 10000, while the second counts down
    // from -1 for index 0 to -12 for index 11.
    const std::int32_t value1 = t.grade * t.grade * 100;
    const std::int32_t value2 = -1 - static_cast<std::int32_t>(index);
    // Writes both numbers lowest byte first, whatever the byte order of the machine. 10000 becomes
    // 10 27 00 00 in hexadecimal and -2 becomes FE FF FF FF. The cast to unsigned comes before the
    // shift so that a negative number gives its plain bit pattern.
    for (int i = 0; i < 4; ++i) {
        bytes[TreasureRecord::OpaqueValue1Offset + i] =
            static_cast<std::uint8_t>(static_cast<std::uint32_t>(value1) >> (8 * i));
        bytes[TreasureRecord::OpaqueValue2Offset + i] =
            static_cast<std::uint8_t>(static_cast<std::uint32_t>(value2) >> (8 * i));
    }
}

// Encodes a text and checks it against its field's width.
Status StoreText(Edition edition, std::string_view utf8, std::size_t width, std::string &out) {
    // The same text can take a different number of bytes in each edition's encoding, so only the
    // encoded form can be measured.
    auto encoded = EncodeForEdition(edition, utf8);
    if (!encoded.ok())
        return encoded.error();
    // The width counts bytes, not characters, and a text that fills the field exactly is accepted.
    // A longer one is refused rather than cut, which could split a character of several bytes.
    if (encoded->size() > width)
        return Error{"\"" + std::string(utf8) + "\" takes " + std::to_string(encoded->size()) +
                         " bytes, the field holds " + std::to_string(width),
                     ErrorKind::BadData};
    // Reached only after both checks, so on failure the caller's string keeps what it held.
    out = std::move(*encoded);
    return {};
}

} // namespace

// The span views the constant array itself, which lives as long as the program, so callers may
// keep it.
std::span<const DemoTreasure> DemoTreasures() {
    return Treasures;
}

Result<std::vector<std::uint8_t>> BuildDemoEditData(Edition edition) {
    const bool japanese = edition == Edition::Japanese;
    TreasureTable table;
    // The second bound keeps the index inside the table should the list ever outgrow its slots;
    // surplus treasures would be left out without an error. Slots past the list stay as the table
    // was created.
    for (std::size_t i = 0; i < Treasures.size() && i < TreasureSlots; ++i) {
        // This must be a reference, since the setters have to change the record in the table and
        // not a copy.
        TreasureRecord &record = table.records[i];
        {
            const DemoTreasure &t = Treasures[i];
            std::string name, reading, biography;
            // Texts are gathered in local strings before the record is touched, so its setters
            // only get texts that passed the check.
            if (auto err = StoreText(edition, japanese ? t.japaneseName : t.chineseName,
                                     TreasureRecord::NameSize, name);
                !err.ok())
                return err.error();
            if (auto err = StoreText(edition, japanese ? t.japaneseBiography : t.chineseBiography,
                                     TreasureRecord::BiographySize, biography);
                !err.ok())
                return err.error();
            // Only the Japanese edition gets a reading. For the Chinese one the string stays empty
            // and is still passed to the setter below.
            if (japanese) {
                if (auto err = StoreText(edition, t.reading, TreasureRecord::ReadingSize, reading);
                    !err.ok())
                    return err.error();
            }
            record.setName(name);
            record.setReading(reading);
            record.setBiography(biography);
            record.setEnabled(t.enabled ? 1 : 0);
            record.setCategory(t.category);
            record.setGrade(t.grade);
            record.setOrigin(t.origin);
            record.setTactic(t.tactic);
            // The number must follow the order in which the demo archive is drawn, two pictures to
            // a category. Category 33 with variant 1 gives 67, which the drawing code splits back
            // into 33 and 1.
            record.setPicture(DemoPictureNumber(t.category, t.pictureVariant));
            FillOpaqueFields(record, i, t);
        }
    }
    return TableImage(table);
}

} // namespace treasure::demo
