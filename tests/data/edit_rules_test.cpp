/*
 * Runs CheckEdit over small edits and compares what it reports and what it would store. A test
 * pairs code tables for an edition with a record and a TreasureEdit, in which a field left unset
 * means no change, and hands them over as an add or a modify. The EditOutcome that comes back
 * carries a list of problems in a fixed order, which the tests index directly, and a record
 * holding the converted, padded text. Typed text is converted from GBK to the edition's encoding,
 * while runs appended as stored pass through as bytes, so many cases differ just in how their text
 * was put together.
 */
#include "data/edit_rules.h"
#include "data/value_tables.h"
#include "data_fixture.h"

#include <gtest/gtest.h>

namespace treasure {
namespace {

using namespace treasure::testing;

// The Shift-JIS bytes that KanaNi, typed in GBK, is expected to be stored as. Being two bytes
// long, it also serves to count field widths: seven of them fill 14 of the 15 bytes of a name.
const std::string SjisNi = "\x82\xC9";

// A used record holding values no option stands for, so that a modify that leaves
// them alone can be seen to keep them.
TreasureRecord OddRecord() {
    TreasureRecord record = RecordNamed(SjisNi, 7);
    // Rows further down depend on these numbers. Category 40 is accepted on a modify because this
    // record holds it, yet refused on an add; tactic 30 is refused because it is neither an option
    // nor the 31 held here.
    record.setCategory(40);
    record.setGrade(6);
    record.setOrigin(1);
    record.setTactic(31);
    record.setEnabled(2);
    // Picture 50 lies past 38, the last picture that can be chosen without further knowledge. A
    // modify that repeats 50 passes because the record already holds it, so tests set it to keep
    // the picture out of their results.
    record.setPicture(50);
    return record;
}

// One problem a row expects. Where the first test compares value, a row that omits it also demands
// that the problem reports 0, as text problems do.
struct Expected {
    EditProblemKind kind;
    EditField field;
    std::int32_t value = 0;
};

// Each row is one call of CheckEdit against the same record, and its expected list must match in
// order as well as in content: a name problem stands before a picture problem. An empty list means
// the edit is accepted.
TEST(EditRules, ReportEachProblemWithItsField) {
    struct Case {
        const char *what;
        Edition edition;
        EditKind kind;
        TreasureEdit edit;
        std::vector<Expected> expected;
        // A count, not a highest index: with 20, picture 19 passes and 20 is PictureNotInArchive.
        // When set, it replaces the other limits in both directions, so 72 admits picture 71 while
        // 20 refuses picture 30 even though the table uses 70. A modify that keeps the held
        // picture passes regardless. Without a count, a bad picture is PictureNotChoosable
        // instead.
        std::optional<std::int32_t> archivePictures = std::nullopt;
        // Matters while the archive count is unknown, and can raise the limit above 38: with 70,
        // picture 70 passes and 71 does not. The default of -1 leaves the limit at 38. The last
        // row puts the greatest std::int32_t here, where a limit computed as this value plus one
        // would overflow.
        std::int32_t largestInTable = -1;
    };
    // Picture 50 adds no problem on a modify, since the record holds it. On an add it is judged
    // like a new choice, which is why the first row expects PictureNotChoosable next to EmptyName.
    const auto named = [](EditedText name) {
        TreasureEdit edit;
        edit.name = std::move(name);
        edit.picture = 50;
        return edit;
    };
    // Takes a pointer to member, so one helper can set any of the numeric fields. The picture rows
    // pass grade 10, a valid option, as filler and vary the third argument. The name stays unset,
    // and the add rows built this way show that an unset name is not reported as EmptyName.
    const auto with = [](auto field, std::int32_t value, std::int32_t picture = 50) {
        TreasureEdit edit;
        edit.*field = value;
        edit.picture = picture;
        return edit;
    };
    using E = EditProblemKind;
    using F = EditField;
    // The text rows turn on the edition. Shift-JIS drops a typed tab or line break and Big5 keeps
    // it, so a lone tab is NameStoredAsNothing in Japanese and accepted in Chinese. A dropped
    // character beside storable text is ControlCharacters instead, because something is left to
    // store.
    const Case cases[] = {
        {"blanks alone, add",
         Edition::Japanese,
         EditKind::Add,
         named("   "),
         {{E::EmptyName, F::Name}, {E::PictureNotChoosable, F::Picture, 50}}},
        {"emptied name, modify",
         Edition::Chinese,
         EditKind::Modify,
         named(""),
         {{E::EmptyName, F::Name}}},
        // Ideographic blanks show as nothing too, typed or kept from the file.
        {"ideographic blanks alone, typed",
         Edition::Japanese,
         EditKind::Modify,
         named(Repeat(IdeographicBlank, 2)),
         {{E::EmptyName, F::Name}}},
        {"ideographic and ASCII blanks",
         Edition::Japanese,
         EditKind::Modify,
         named(" " + std::string(IdeographicBlank) + " "),
         {{E::EmptyName, F::Name}}},
        {"a kept Shift-JIS ideographic blank beside a typed one",
         Edition::Japanese,
         EditKind::Modify,
         named(EditedText().appendStored("\x81\x40").appendGbk(IdeographicBlank)),
         {{E::EmptyName, F::Name}}},
        {"a kept Big5 ideographic blank",
         Edition::Chinese,
         EditKind::Modify,
         named(EditedText().appendStored("\xA1\x40 ")),
         {{E::EmptyName, F::Name}}},
        {"an ideographic blank inside a name",
         Edition::Japanese,
         EditKind::Modify,
         named(std::string(KanaNi) + std::string(IdeographicBlank) + std::string(KanaNi)),
         {}},
        {"a lone tab, Japanese",
         Edition::Japanese,
         EditKind::Modify,
         named("\t"),
         {{E::NameStoredAsNothing, F::Name}}},
        {"a lone tab, Chinese: Big5 keeps it", Edition::Chinese, EditKind::Modify, named("\t"), {}},
        {"a line break inside a name, Japanese: dropped",
         Edition::Japanese,
         EditKind::Modify,
         named(std::string(KanaNi) + "\n" + std::string(KanaNi)),
         {{E::ControlCharacters, F::Name}}},
        {"ESC and DEL in a biography, Japanese: dropped",
         Edition::Japanese,
         EditKind::Modify,
         [] {
             TreasureEdit edit;
             // Two different control characters in one field still make a single problem; the kana
             // keep the text from being empty once they are dropped.
             edit.biography = std::string(KanaNi) + "\x1b" + std::string(KanaNi) + "\x7f";
             edit.picture = 50;
             return edit;
         }(),
         {{E::ControlCharacters, F::Biography}}},
        {"a line break the file holds, typed text beside it, Japanese: kept as stored",
         Edition::Japanese,
         EditKind::Modify,
         [] {
             TreasureEdit edit;
             // The line break comes in through appendStored, so it is not converted and cannot be
             // dropped. Typed through appendGbk, the same byte would be refused as
             // ControlCharacters.
             edit.biography = EditedText().appendStored(SjisNi + "\n").appendGbk(KanaNi);
             edit.picture = 50;
             return edit;
         }(),
         {}},
        {"a line break inside a name, Chinese: Big5 keeps it",
         Edition::Chinese,
         EditKind::Modify,
         named(std::string(GbBao) + "\n" + std::string(GbBao)),
         {}},
        {"ASCII, Japanese",
         Edition::Japanese,
         EditKind::Modify,
         named("Sword"),
         {{E::UnstorableCharacters, F::Name}}},
        {"ASCII, Chinese", Edition::Chinese, EditKind::Modify, named("Sword"), {}},
        {"a character Shift-JIS lacks",
         Edition::Japanese,
         EditKind::Modify,
         named(std::string(KanaNi) + std::string(GbBao)),
         {{E::UnstorableCharacters, F::Name}}},
        {"a character Big5 lacks",
         Edition::Chinese,
         EditKind::Modify,
         named("\x81\x40"),
         {{E::UnstorableCharacters, F::Name}}},
        {"a zero character",
         Edition::Chinese,
         EditKind::Modify,
         named(std::string(GbBao) + std::string(1, '\0')),
         {{E::ZeroCharacter, F::Name}}},
        {"eight kana",
         Edition::Japanese,
         EditKind::Modify,
         named(Repeat(KanaNi, 8)),
         {{E::TextCut, F::Name}}},
        {"a plain grade change",
         Edition::Japanese,
         EditKind::Modify,
         with(&TreasureEdit::grade, 10),
         {}},
        {"grade past its options",
         Edition::Japanese,
         EditKind::Modify,
         with(&TreasureEdit::grade, 11),
         {{E::ValueOutOfRange, F::Grade, 11}}},
        {"tactic without option",
         Edition::Japanese,
         EditKind::Modify,
         with(&TreasureEdit::tactic, 30),
         {{E::ValueOutOfRange, F::Tactic, 30}}},
        {"category held, modify",
         Edition::Japanese,
         EditKind::Modify,
         with(&TreasureEdit::category, 40),
         {}},
        {"category held, add",
         Edition::Japanese,
         EditKind::Add,
         with(&TreasureEdit::category, 40, 3),
         {{E::ValueOutOfRange, F::Category, 40}}},
        {"origin 3",
         Edition::Chinese,
         EditKind::Modify,
         with(&TreasureEdit::origin, 3),
         {{E::ValueOutOfRange, F::Origin, 3}}},
        {"enabled held", Edition::Japanese, EditKind::Modify, with(&TreasureEdit::enabled, 2), {}},
        {"enabled 3",
         Edition::Japanese,
         EditKind::Modify,
         with(&TreasureEdit::enabled, 3),
         {{E::ValueOutOfRange, F::Enabled, 3}}},
        {"picture held past the choices",
         Edition::Japanese,
         EditKind::Modify,
         with(&TreasureEdit::grade, 10, 50),
         {},
         20},
        {"last choosable picture",
         Edition::Japanese,
         EditKind::Modify,
         with(&TreasureEdit::grade, 10, 38),
         {}},
        {"picture past the choices",
         Edition::Japanese,
         EditKind::Modify,
         with(&TreasureEdit::grade, 10, 39),
         {{E::PictureNotChoosable, F::Picture, 39}}},
        {"negative picture",
         Edition::Japanese,
         EditKind::Modify,
         with(&TreasureEdit::grade, 10, -1),
         {{E::PictureNotChoosable, F::Picture, -1}}},
        {"picture past the archive",
         Edition::Japanese,
         EditKind::Modify,
         with(&TreasureEdit::grade, 10, 20),
         {{E::PictureNotInArchive, F::Picture, 20}},
         20},
        {"last picture of the archive",
         Edition::Japanese,
         EditKind::Modify,
         with(&TreasureEdit::grade, 10, 19),
         {},
         20},
        {"archive unknown",
         Edition::Japanese,
         EditKind::Modify,
         with(&TreasureEdit::grade, 10, 20),
         {}},
        {"past the choices, but a picture the table uses",
         Edition::Japanese,
         EditKind::Add,
         with(&TreasureEdit::grade, 10, 70),
         {},
         std::nullopt,
         70},
        {"past the table's largest picture",
         Edition::Japanese,
         EditKind::Add,
         with(&TreasureEdit::grade, 10, 71),
         {{E::PictureNotChoosable, F::Picture, 71}},
         std::nullopt,
         70},
        {"past the choices, held by a large archive",
         Edition::Japanese,
         EditKind::Add,
         with(&TreasureEdit::grade, 10, 71),
         {},
         72},
        {"the archive decides, not the table",
         Edition::Japanese,
         EditKind::Add,
         with(&TreasureEdit::grade, 10, 30),
         {{E::PictureNotInArchive, F::Picture, 30}},
         20,
         70},
        {"negative picture with an archive",
         Edition::Japanese,
         EditKind::Add,
         with(&TreasureEdit::grade, 10, -1),
         {{E::PictureNotInArchive, F::Picture, -1}},
         72},
        {"the largest number a file can hold",
         Edition::Japanese,
         EditKind::Add,
         with(&TreasureEdit::grade, 10, 2147483646),
         {},
         std::nullopt,
         2147483647},
    };
    CodeTables japanese = JapaneseTables();
    CodeTables chinese = ChineseTables();
    // Shared by all rows. It is const, so a row gets its result in the outcome's own record and
    // cannot change what the next row starts from.
    const TreasureRecord record = OddRecord();
    for (const Case &c : cases) {
        const CodeTables &tables = c.edition == Edition::Japanese ? japanese : chinese;
        const EditOutcome outcome = CheckEdit(
            {tables, c.edition, c.archivePictures, c.largestInTable}, c.kind, &record, c.edit);
        // EXPECT rather than ASSERT, so a wrong count does not keep the remaining rows from
        // running. The loop below therefore stops at the shorter of the two lists to stay within
        // both.
        EXPECT_EQ(outcome.problems.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < std::min(c.expected.size(), outcome.problems.size()); ++i) {
            const EditProblem &found = outcome.problems[i];
            EXPECT_EQ(found.kind, c.expected[i].kind) << c.what;
            EXPECT_EQ(found.field, c.expected[i].field) << c.what;
            EXPECT_EQ(found.value, c.expected[i].value) << c.what;
        }
        // An outcome is ok exactly when it has no problems; even a mere cut of the text makes it
        // false.
        EXPECT_EQ(outcome.ok(), c.expected.empty()) << c.what;
    }
}

TEST(EditRules, NamesEachUnstorableCharacterOnce) {
    CodeTables japanese = JapaneseTables();
    const TreasureRecord record = OddRecord();
    TreasureEdit edit;
    // Characters are listed in order of first appearance: A and GbBao both occur twice here but
    // are expected once each, and the kana between them is storable and left out.
    edit.name = "A" + std::string(GbBao) + "A" + std::string(KanaNi) + std::string(GbBao) + "\t";
    edit.biography = std::string(GbWu);
    edit.picture = 50;
    const EditOutcome outcome =
        CheckEdit({japanese, Edition::Japanese, std::nullopt}, EditKind::Modify, &record, edit);
    // ASSERT is needed here because the lines below index the vector, which would be read past its
    // end if it were shorter.
    ASSERT_EQ(outcome.problems.size(), 2u);
    // Only the first problem of a field is named; the tab's comes after these.
    EXPECT_EQ(outcome.problems[0].characters, (std::vector<ByteString>{"A", std::string(GbBao)}));
    EXPECT_EQ(outcome.problems[1].field, EditField::Biography);
    EXPECT_EQ(outcome.problems[1].characters, (std::vector<ByteString>{std::string(GbWu)}));
}

// A refusal carries what the text noted the edition can store in place of each
// character; a character without a note has no variants.
TEST(EditRules, UnstorableCharactersCarryTheirVariants) {
    CodeTables japanese = JapaneseTables();
    const TreasureRecord record = OddRecord();
    TreasureEdit edit;
    // GbBao is noted twice and keeps the two codes of the first note; the A has no note at all.
    // Both are unstorable in Japanese, which puts them into one problem.
    edit.name = EditedText(std::string(GbBao) + "A")
                    .noteVariants({std::string(GbBao), {"\x95\xF3", "\x95\xF4"}})
                    .noteVariants({std::string(GbBao), {"\x81\x40"}}); // the first note stays
    edit.picture = 50;
    const EditOutcome outcome =
        CheckEdit({japanese, Edition::Japanese, std::nullopt}, EditKind::Modify, &record, edit);
    ASSERT_EQ(outcome.problems.size(), 1u);
    EXPECT_EQ(outcome.problems[0].characters, (std::vector<ByteString>{std::string(GbBao), "A"}));
    // Variants run parallel to characters, index for index. The A without a note still gets an
    // empty entry, so position 1 in one list belongs to position 1 in the other.
    EXPECT_EQ(outcome.problems[0].variants,
              (std::vector<std::vector<ByteString>>{{"\x95\xF3", "\x95\xF4"}, {}}));
    // The note is no part of the text.
    EXPECT_EQ(*edit.name, EditedText(std::string(GbBao) + "A"));
}

TEST(EditRules, NamesEachDroppedControlCharacterOnce) {
    CodeTables japanese = JapaneseTables();
    const TreasureRecord record = OddRecord();
    TreasureEdit edit;
    // The line break occurs twice but is named once, giving line break, ESC, tab in order of first
    // appearance. The kana are storable, so the name does not end up as nothing.
    edit.name = std::string(KanaNi) + "\n" + std::string(KanaNi) + "\x1b\n\t";
    edit.picture = 50;
    const EditOutcome outcome =
        CheckEdit({japanese, Edition::Japanese, std::nullopt}, EditKind::Modify, &record, edit);
    ASSERT_EQ(outcome.problems.size(), 1u);
    EXPECT_EQ(outcome.problems[0].characters, (std::vector<ByteString>{"\n", "\x1b", "\t"}));
}

// Text too long for its field is cut at a whole character. The problem reports what remains, the
// length the full text needed and the width of the field, and the outcome's record already holds
// the cut text.
TEST(EditRules, ACutSaysWhatIsStored) {
    struct Case {
        const char *what;
        Edition edition;
        EditKind kind;
        bool name;
        std::string gbk;
        std::string stored; // without padding
        // Bytes the whole text takes after conversion, before the cut: eight kana need 16, and 77
        // kana need 154 against a biography of 153.
        std::size_t length;
    };
    // In the Big5 row AB and seven pairs make 16 bytes. Cutting at 15 would leave half of the
    // seventh pair, so six pairs are kept and 14 bytes are stored.
    const Case cases[] = {
        {"eight kana into the name", Edition::Japanese, EditKind::Add, true, Repeat(KanaNi, 8),
         Repeat(SjisNi, 7), 16},
        {"a Big5 pair across the end", Edition::Chinese, EditKind::Modify, true,
         "AB" + Repeat(GbBao, 7), "AB" + Repeat(Big5Bao, 6), 16},
        {"77 kana into the biography", Edition::Japanese, EditKind::Modify, false,
         Repeat(KanaJi, 77), Repeat("\x82\xB6", 76), 154},
    };
    CodeTables japanese = JapaneseTables();
    CodeTables chinese = ChineseTables();
    const TreasureRecord record = OddRecord();
    for (const Case &c : cases) {
        const CodeTables &tables = c.edition == Edition::Japanese ? japanese : chinese;
        TreasureEdit edit;
        (c.name ? edit.name : edit.biography) = c.gbk;
        // Picture 3 is choosable and below the archive count of 40, so it passes for the add as
        // well as the modifies and leaves the cut as the sole problem.
        edit.picture = 3;
        const EditOutcome outcome = CheckEdit({tables, c.edition, 40}, c.kind, &record, edit);
        // The pointer is null when no problem has that kind, so it has to be asserted before it is
        // used below.
        const EditProblem *cut = outcome.find(EditProblemKind::TextCut);
        ASSERT_NE(cut, nullptr) << c.what;
        EXPECT_EQ(outcome.problems.size(), 1u) << c.what;
        EXPECT_EQ(cut->field, c.name ? EditField::Name : EditField::Biography) << c.what;
        EXPECT_EQ(cut->stored, c.stored) << c.what;
        EXPECT_EQ(cut->length, c.length) << c.what;
        EXPECT_EQ(cut->width, c.name ? TreasureRecord::NameSize : TreasureRecord::BiographySize);
        // What the problem says is what the record would hold, padding aside.
        const std::string_view field = c.name ? outcome.record.Name() : outcome.record.Biography();
        EXPECT_EQ(field.substr(0, c.stored.size()), c.stored) << c.what;
        // An add pads with zero bytes and a modify with blanks. The search starts right behind the
        // stored text, and npos means that only padding follows; for seven kana that is the single
        // byte at index 14.
        EXPECT_EQ(field.find_first_not_of(c.kind == EditKind::Add ? '\0' : ' ', c.stored.size()),
                  std::string_view::npos)
            << c.what;
    }
}

TEST(EditRules, TheRecordIsStoredAsTheEditSays) {
    CodeTables japanese = JapaneseTables();
    // A stored name the conversions could not give back: "AB" is lost through Shift-JIS.
    TreasureRecord record = OddRecord();
    // Two ASCII bytes, one two-byte kana and eleven zeros fill the 15 bytes of the name exactly,
    // so the comparison below covers the whole field, padding included.
    record.setName("AB" + SjisNi + std::string(11, '\0'));
    TreasureEdit edit;
    edit.biography = std::string(KanaNi);
    edit.grade = 10;
    edit.picture = 50;

    const EditOutcome modified =
        CheckEdit({japanese, Edition::Japanese, std::nullopt}, EditKind::Modify, &record, edit);
    EXPECT_TRUE(modified.ok());
    EXPECT_EQ(modified.record.Name(), record.Name()); // untouched: kept byte for byte
    // Only the edited biography is converted and padded anew, here with blanks up to 153 bytes.
    // The untouched name keeps its zero padding in the same record.
    EXPECT_EQ(modified.record.Biography(), Padded(SjisNi, 153, ' '));
    EXPECT_EQ(modified.record.Grade(), 10);
    // The edit leaves the category unset, so 40 is carried over although no option stands for it.
    EXPECT_EQ(modified.record.Category(), 40);
    EXPECT_EQ(modified.record.Reading(), record.Reading());

    edit.name = std::string(KanaJi);
    // The edit is reused, so biography and grade are still set from above. The picture has to
    // change, because 50 is accepted only where a modify keeps it and would be refused on this
    // add.
    edit.picture = 3;
    const EditOutcome added =
        CheckEdit({japanese, Edition::Japanese, std::nullopt}, EditKind::Add, &record, edit);
    EXPECT_TRUE(added.ok());
    EXPECT_EQ(added.record.Name(), Padded("\x82\xB6", 15, '\0'));
    EXPECT_EQ(added.record.Biography(), Padded(SjisNi, 153, '\0'));
    EXPECT_EQ(added.record.Picture(), 3);
}

// Passing no record to an add is how a full table is told to CheckEdit. The other checks still
// run, so the user learns of the empty name in the same pass, with TableFull listed first.
TEST(EditRules, AFullTableIsOneMoreProblem) {
    CodeTables japanese = JapaneseTables();
    TreasureEdit edit;
    // Set to empty, which differs from leaving it unset: a name that is set is checked and
    // reported as EmptyName.
    edit.name = "";
    const EditOutcome outcome =
        CheckEdit({japanese, Edition::Japanese, std::nullopt}, EditKind::Add, nullptr, edit);
    ASSERT_EQ(outcome.problems.size(), 2u);
    EXPECT_EQ(outcome.problems[0].kind, EditProblemKind::TableFull);
    EXPECT_EQ(outcome.problems[1].kind, EditProblemKind::EmptyName);
}

// Follows names made of stored and typed runs. Stored runs skip conversion, so codes unknown to
// the tables survive, but the checks for blanks, zero bytes and width apply to the joined text.
TEST(EditRules, KeptRunsAreTheFilesOwnAndOnlyTypedRunsAreChecked) {
    struct Case {
        const char *what;
        EditedText name;
        // Only kind and field are compared in this test; the value is not looked at.
        std::vector<Expected> expected;
        std::string stored; // the name field without its padding, when stored
    };
    const std::string note = "\x81\xF4"; // a code the test tables do not know
    // Takes a view with a length, so a zero byte can be inside. The row that needs one builds a
    // std::string of 3 bytes for that reason, as a bare literal would end at the zero.
    const auto kept = [](std::string_view stored) { return EditedText().appendStored(stored); };
    using E = EditProblemKind;
    using F = EditField;
    // Kept AB is stored while a typed A is refused, since only the typed run goes through
    // Shift-JIS. Seven kept kana take 14 bytes and a typed one brings the total to 16, so the
    // typed one is cut. Trimming works across runs: leading blanks kept from the file and a
    // trailing typed blank both go.
    const Case cases[] = {
        {"a kept code beside a typed kana", kept(note).appendGbk(KanaNi), {}, note + SjisNi},
        {"kept ASCII, which typing would lose", kept("AB").appendGbk(KanaNi), {}, "AB" + SjisNi},
        {"typed ASCII", kept(note).appendGbk("A"), {{E::UnstorableCharacters, F::Name}}, ""},
        {"blanks kept and typed", kept("  ").appendGbk(" "), {{E::EmptyName, F::Name}}, ""},
        {"a zero byte kept", kept(std::string("\x82\xC9\0", 3)), {{E::ZeroCharacter, F::Name}}, ""},
        {"kept bytes count toward the width",
         kept(Repeat(SjisNi, 7)).appendGbk(KanaNi),
         {{E::TextCut, F::Name}},
         Repeat(SjisNi, 7)},
        {"blanks around are trimmed",
         kept("  ").appendStored(note).appendGbk(std::string(KanaNi) + " "),
         {},
         note + SjisNi},
    };
    CodeTables japanese = JapaneseTables();
    const TreasureRecord record = OddRecord();
    for (const Case &c : cases) {
        TreasureEdit edit;
        edit.name = c.name;
        edit.picture = record.Picture();
        const EditOutcome outcome =
            CheckEdit({japanese, Edition::Japanese, std::nullopt}, EditKind::Modify, &record, edit);
        // The loop below relies on equal sizes and has no bound of its own for the problems, so
        // this must stop the test on a mismatch, even though later rows are then not run.
        ASSERT_EQ(outcome.problems.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(outcome.problems[i].kind, c.expected[i].kind) << c.what;
            EXPECT_EQ(outcome.problems[i].field, c.expected[i].field) << c.what;
        }
        // An empty stored text means the row makes no claim about the record. The cut row does
        // fill it in, so its record is compared although the edit is refused.
        if (!c.stored.empty()) {
            EXPECT_EQ(outcome.record.Name(), Padded(c.stored, TreasureRecord::NameSize, ' '))
                << c.what;
        }
    }
}

// The fallback is the plain decimal number with its sign, so a value that no option stands for,
// such as the category 40 of OddRecord, can still be shown.
TEST(CaptionOrNumber, ShowsTheNumberWhereNoOptionStands) {
    EXPECT_EQ(CaptionOrNumber(ValueGroup::Grade, 10), "一等級");
    EXPECT_EQ(CaptionOrNumber(ValueGroup::Category, 40), "40");
    EXPECT_EQ(CaptionOrNumber(ValueGroup::Tactic, -3), "-3");
}

} // namespace
} // namespace treasure
