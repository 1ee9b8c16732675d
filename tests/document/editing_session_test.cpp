// The editing session without a window: what is pending, what each question is asked
// about and what its answer does, undo and redo around typing, and the saves that
// keep another program's work. The session is driven as a front end drives it, its
// questions answered by a script.
#include "codec/code_tables.h"
#include "data/edit_data_file.h"
#include "data/table_image.h"
#include "data/treasure_edit.h"
#include "document/editing_session.h"
#include "document/treasure_document.h"
#include "support/archive_writer.h"
#include "support/wine_prefix_builder.h"
#include "text/gbk_text.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <filesystem>

using namespace treasure;
namespace fs = std::filesystem;

namespace {

constexpr Edition TheEdition = Edition::Japanese;

fs::path TablesFolder() {
    return fs::path(QCoreApplication::applicationDirPath().toStdU16String());
}

const CodeTables &Tables() {
    static const std::shared_ptr<const CodeTables> tables =
        LoadCodeTables(TheEdition, TablesFolder()).tables;
    return *tables;
}

std::string Stored(const char *utf8, std::size_t width) {
    return EncodeField(Tables(), TheEdition, EditedText(text::Utf8ToGbk(utf8).gbk), width, '\0');
}

// Answers the session's questions as a test says, and notes each one.
class ScriptedQuestions final : public SessionQuestions {
public:
    QStringList asked; // in order, by the question's name
    PendingAnswer pending = PendingAnswer::Cancel;
    CloseAnswer close = CloseAnswer::Cancel;
    DiskAnswer disk = DiskAnswer::Cancel;
    bool yes = false;
    int savedTold = 0;

    bool isAsking() const override { return false; }
    PendingAnswer askPending(const PendingDraft &draft, SettleReason) override {
        asked << QStringLiteral("pending %1").arg(draft.record);
        return pending;
    }
    bool confirmRedoOverTyping(const PendingDraft &) override {
        asked << QStringLiteral("redo over typing");
        return yes;
    }
    bool acceptEdit(EditKind, const EditOutcome &outcome, const TreasureEdit &,
                    const TypedTexts &) override {
        // Refusals refuse; cuts are taken.
        for (const EditProblem &problem : outcome.problems)
            if (problem.kind != EditProblemKind::TextCut) {
                asked << QStringLiteral("refused");
                return false;
            }
        return true;
    }
    bool confirmRemove(int, bool) override { return yes; }
    CloseAnswer askClose(const UnsavedWork &unsaved) override {
        asked << QStringLiteral("close %1 %2").arg(unsaved.records).arg(unsaved.pictures);
        return close;
    }
    DiskAnswer askDiskChange(const DiskChange &, std::optional<int>, bool canMerge) override {
        asked << QStringLiteral("disk change");
        return disk == DiskAnswer::Merge && !canMerge ? DiskAnswer::Cancel : disk;
    }
    bool confirmReload(const DiskChange &) override {
        asked << QStringLiteral("reload");
        return yes;
    }
    GoneAnswer askDiskGone(const DiskChange &) override { return GoneAnswer::Later; }
    DiskAnswer askSaveConflict(const TableMerge &) override {
        asked << QStringLiteral("conflict");
        return disk;
    }
    bool confirmOverwritePictures(const std::vector<std::int32_t> &pictures) override {
        asked << QStringLiteral("picture conflict %1").arg(pictures.front());
        return yes;
    }
    bool confirmSuspiciousSave(const FileSuspicion &) override { return false; }
    bool confirmHardLinks(std::uintmax_t) override {
        asked << QStringLiteral("hard links");
        return yes;
    }
    bool confirmRestore(int) override { return yes; }
    bool keepWaiting(std::chrono::milliseconds) override { return true; }
    void waitEnded() override {}
    void tellAdded(int) override {}
    void tellSaved(const GameSaveReport &) override { ++savedTold; }
    void tellMerged(const TableMerge &) override {}
    void tellNotMerged(const TableMerge &) override {}
    void tellReloadedMeanwhile() override {}
    void tellSuspicious(const FileSuspicion &) override {}
    void tellSaveFailure(const GameSaveError &failed) override {
        asked << QStringLiteral("save failure");
        saveFailure = failed;
    }
    void tellFailure(Failure, const Error &) override { asked << QStringLiteral("failure"); }
    std::optional<GameSaveError> saveFailure;
};

// A game of four treasures in a prefix of its own, opened as the editor opens it.
struct Game {
    Game() : prefix(fs::path(dir.path().toStdU16String()) / "prefix") {
        prefix.writeRegistry({{TheEdition, "C:\\Game"}});
        prefix.writeArchive("C:\\Game",
                            WritePictureArchive(std::vector<ArchivePicture>(
                                40, MakeArchivePicture(4, 4, std::vector<std::uint32_t>(16)))));
        TreasureTable table;
        const char *names[] = {"茶碗", "名刀", "香炉", "花入"};
        for (int i = 0; i < 4; ++i) {
            TreasureRecord &record = table.records[std::size_t(i)];
            record.setName(Stored(names[i], TreasureRecord::NameSize));
            record.setBiography(Stored("名物。", TreasureRecord::BiographySize));
            record.setGrade(10 - i);
            record.setCategory(i);
            record.setTactic(34);
            record.setEnabled(1);
            record.setPicture(i);
        }
        prefix.writeEditData(TheEdition, TableImage(table));
        LocatedGame located;
        located.prefix = prefix.root();
        Result<GameSession, OpenError> opened =
            OpenGameSession(TheEdition, located, {TablesFolder()});
        if (!opened.ok())
            qFatal("the game does not open: %s", opened.error().error.message.c_str());
        document = std::make_unique<TreasureDocument>(std::move(*opened));
        session = std::make_unique<EditingSession>(*document, questions);
    }

    fs::path file() const { return document->file().path(); }
    TreasureTable disk() const {
        EditDataFile other(file());
        TreasureTable table;
        if (!other.LoadTreasureTable(Tables(), TheEdition, table).ok())
            qFatal("the file does not read");
        return table;
    }
    // Another program's own load and save: `change` applied to the table it read.
    void elsewhere(const std::function<void(TreasureTable &)> &change) const {
        EditDataFile other(file());
        TreasureTable table;
        if (!other.LoadTreasureTable(Tables(), TheEdition, table).ok())
            qFatal("the file does not read");
        change(table);
        if (!other.SaveTreasureTable(table).ok())
            qFatal("the other program's save failed");
    }

    QTemporaryDir dir;
    WinePrefixBuilder prefix;
    ScriptedQuestions questions;
    std::unique_ptr<TreasureDocument> document;
    std::unique_ptr<EditingSession> session;
};

} // namespace

class EditingSessionTest : public QObject {
    Q_OBJECT

private slots:
    void onlyRealEditsArePending_data();
    void onlyRealEditsArePending();
    void aDraftOfANewTreasureIsAskedAbout_data();
    void aDraftOfANewTreasureIsAskedAbout();
    void undoTakesBackTypingFirstAndRedoBringsItBack();
    void redoOverTypingAsksFirst();
    void keepingThisSideKeepsItOnlyWhereBothChanged();
    void aKeptTypedEditIsInTheSaveThatSaysSo();
    void hardLinksAreAskedAboutBeforeTheFirstSave();
    void aPictureChangedElsewhereTooIsAskedAboutBeforeItIsWrittenOver();
};

Q_DECLARE_METATYPE(treasure::EditField)

void EditingSessionTest::onlyRealEditsArePending_data() {
    QTest::addColumn<EditField>("field");
    QTest::addColumn<bool>("selected"); // a treasure loaded, or the blank editors
    for (const bool selected : {true, false})
        for (const EditField field :
             {EditField::Name, EditField::Biography, EditField::Category, EditField::Grade,
              EditField::Origin, EditField::Tactic, EditField::Enabled, EditField::Picture})
            QTest::newRow(qPrintable(QStringLiteral("%1, field %2")
                                         .arg(selected ? "treasure" : "no treasure")
                                         .arg(int(field))))
                << field << selected;
}

// Each field set to what it holds is no edit; set to anything else it is one, and the
// only one.
void EditingSessionTest::onlyRealEditsArePending() {
    QFETCH(EditField, field);
    QFETCH(bool, selected);
    Game game;
    EditingSession &session = *game.session;
    if (selected)
        QVERIFY(session.select(1));
    const TreasureDraft held = session.draft();
    const auto set = [&](const TreasureDraft &from, bool other) {
        switch (field) {
        case EditField::Name:
            session.setName(other ? QStringLiteral("新刀") : from.name);
            break;
        case EditField::Biography:
            session.setBiography(other ? QStringLiteral("列传") : from.biography);
            break;
        default: {
            const std::int32_t now = from.value(field).value_or(0);
            // Another value its group has an option for.
            const std::int32_t changed = field == EditField::Grade     ? (now == 10 ? 9 : 10)
                                         : field == EditField::Enabled ? 1 - now
                                         : field == EditField::Tactic  ? (now == 34 ? 0 : 34)
                                                                       : (now == 1 ? 2 : 1);
            session.setValue(field, other ? changed : now);
            break;
        }
        }
    };
    set(held, false);
    QVERIFY(!session.isPending());
    set(held, true);
    QVERIFY(session.isPending());
    QCOMPARE(session.pendingFields(), FieldBit(field));
    set(held, false);
    QVERIFY(!session.isPending());
}

void EditingSessionTest::aDraftOfANewTreasureIsAskedAbout_data() {
    QTest::addColumn<int>("answer"); // PendingAnswer
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<int>("treasuresAfter");
    QTest::newRow("cancel keeps the draft") << int(PendingAnswer::Cancel) << -1 << 4;
    QTest::newRow("discard drops it") << int(PendingAnswer::Discard) << 0 << 4;
    QTest::newRow("apply adds it") << int(PendingAnswer::Apply) << 0 << 5;
}

// A draft typed into the editors before any treasure is shown (at start, after an add
// is undone, after a remove) is work like any other: a row click and a close ask.
void EditingSessionTest::aDraftOfANewTreasureIsAskedAbout() {
    QFETCH(int, answer);
    QFETCH(int, selectedAfter);
    QFETCH(int, treasuresAfter);
    Game game;
    EditingSession &session = *game.session;
    session.setName(QStringLiteral("新刀"));
    QVERIFY(session.isPending());
    game.questions.pending = PendingAnswer(answer);

    QCOMPARE(session.select(0), selectedAfter == 0);
    QCOMPARE(game.questions.asked, QStringList{QStringLiteral("pending -1")});
    QCOMPARE(session.selectedIndex(), selectedAfter);
    QCOMPARE(game.document->table().TreasureCount(), treasuresAfter);
    if (selectedAfter < 0)
        QCOMPARE(session.draft().name, QStringLiteral("新刀"));

    // Closing over a draft asks, as over any unsaved work.
    if (selectedAfter < 0) {
        game.questions.asked.clear();
        QVERIFY(!session.close());
        QCOMPARE(game.questions.asked, QStringList{QStringLiteral("close 0 0")});
    }
}

void EditingSessionTest::undoTakesBackTypingFirstAndRedoBringsItBack() {
    Game game;
    EditingSession &session = *game.session;
    TreasureDocument &document = *game.document;
    QVERIFY(session.select(1));
    session.setValue(EditField::Grade, 4);
    QVERIFY(session.modify());
    QVERIFY(session.select(0));
    session.setName(QStringLiteral("改名"));

    // The typing first, as a text editor does; the step on record 1 stays.
    QVERIFY(session.undo());
    QCOMPARE(session.draft().name, QStringLiteral("茶碗"));
    QVERIFY(!session.isPending());
    QCOMPARE(document.table().records[1].Grade(), 4);
    QCOMPARE(session.selectedIndex(), 0);
    QVERIFY(session.redo());
    QCOMPARE(session.draft().name, QStringLiteral("改名"));
    QVERIFY(game.questions.asked.isEmpty());

    // Then the step, whose treasure is shown afterwards.
    QVERIFY(session.undo());
    QVERIFY(session.undo());
    QCOMPARE(document.table().records[1].Grade(), 9);
    QCOMPARE(session.selectedIndex(), 1);
    QVERIFY(!document.isModified());
    QVERIFY(session.redo());
    QCOMPARE(document.table().records[1].Grade(), 4);
    QVERIFY(game.questions.asked.isEmpty());
}

// Typing after an undo stands in the way of the redo: applying it would end the
// redo history, so the question is only whether to discard it.
void EditingSessionTest::redoOverTypingAsksFirst() {
    Game game;
    EditingSession &session = *game.session;
    QVERIFY(session.select(1));
    session.setValue(EditField::Grade, 4);
    QVERIFY(session.modify());
    QVERIFY(session.undo());
    session.setName(QStringLiteral("改名"));

    game.questions.yes = false;
    QVERIFY(!session.redo());
    QCOMPARE(session.draft().name, QStringLiteral("改名"));
    QCOMPARE(game.document->table().records[1].Grade(), 9);

    game.questions.yes = true;
    QVERIFY(session.redo());
    QCOMPARE(game.questions.asked.size(), 2);
    QCOMPARE(game.document->table().records[1].Grade(), 4);
    QCOMPARE(session.draft().name, QStringLiteral("名刀"));
}

// Both sides changed record 0, the other program also record 2: keeping this side's
// version keeps it for record 0 only, and the other program's record 2 is saved too.
void EditingSessionTest::keepingThisSideKeepsItOnlyWhereBothChanged() {
    Game game;
    EditingSession &session = *game.session;
    QVERIFY(session.select(0));
    session.setValue(EditField::Grade, 5);
    QVERIFY(session.modify());
    game.elsewhere([](TreasureTable &table) {
        table.records[0].setGrade(3);
        table.records[2].setGrade(2);
    });
    game.questions.disk = DiskAnswer::KeepMine;

    QVERIFY(session.save());
    QCOMPARE(game.questions.asked, QStringList{QStringLiteral("conflict")});
    const TreasureTable disk = game.disk();
    QCOMPARE(disk.records[0].Grade(), 5);
    QCOMPARE(disk.records[2].Grade(), 2);
    QCOMPARE(game.document->table().records[2].Grade(), 2);
    QVERIFY(!game.document->isModified());
}

// Keeping this side's work when it is only typed: the typing is applied and saved,
// or, when the rules refuse it, nothing is saved and no save is reported.
void EditingSessionTest::aKeptTypedEditIsInTheSaveThatSaysSo() {
    for (const bool refused : {false, true}) {
        Game game;
        EditingSession &session = *game.session;
        QVERIFY(session.select(1));
        session.setName(refused ? QStringLiteral("  ") : QStringLiteral("新名"));
        game.questions.close = CloseAnswer::Save;

        QCOMPARE(session.close(), !refused);
        QCOMPARE(game.questions.savedTold, refused ? 0 : 1);
        const std::string name(game.disk().records[1].Name());
        QCOMPARE(name.substr(0, 4) == Stored("新名", TreasureRecord::NameSize).substr(0, 4),
                 !refused);
    }
}

// A picture replaced here that another program changed too in the archive: the save
// asks; kept, nothing of either file is written; overwritten, this side's picture is
// written with the table and the other program's archive is the backup.
void EditingSessionTest::aPictureChangedElsewhereTooIsAskedAboutBeforeItIsWrittenOver() {
    for (const bool overwrite : {false, true}) {
        Game game;
        EditingSession &session = *game.session;
        QVERIFY(session.select(0));
        session.setValue(EditField::Grade, 5);
        QVERIFY(session.modify());
        const RgbaImage red{4, 4, std::vector<std::uint32_t>(16, 0xFFFF0000)};
        QVERIFY(session.replacePicture(3, red, ImageFit::Fit, QStringLiteral("replace")));
        QCOMPARE(game.document->picturesUnsaved(), 1);
        QCOMPARE(game.document->undoPicture(), std::optional<std::int32_t>(3));

        // Another program writes picture 3 blue.
        const fs::path archive = game.document->paths().archiveFile;
        std::vector<ArchivePicture> pictures(
            40, MakeArchivePicture(4, 4, std::vector<std::uint32_t>(16)));
        pictures[3] = MakeArchivePicture(4, 4, std::vector<std::uint32_t>(16, 0x0000FF));
        const auto stamp = fs::last_write_time(archive);
        game.prefix.writeArchive("C:\\Game", WritePictureArchive(pictures));
        fs::last_write_time(archive, stamp + std::chrono::seconds(2));
        const TreasureTable before = game.disk();

        game.questions.yes = overwrite;
        QCOMPARE(session.save(), overwrite);
        QCOMPARE(game.questions.asked, QStringList{QStringLiteral("picture conflict 3")});
        PictureArchive disk;
        QVERIFY(disk.Open(archive).ok());
        QCOMPARE(disk.DecodePicture(3).value().pixels.front(),
                 overwrite ? 0xFFFF0000u : 0xFF0000FFu);
        QCOMPARE(game.disk().records[0].Grade(), overwrite ? 5 : before.records[0].Grade());
        QCOMPARE(game.document->isModified(), !overwrite);
        if (overwrite) {
            PictureArchive backup;
            QVERIFY(backup.Open(game.document->game().archiveFile->backupPath()).ok());
            QCOMPARE(backup.DecodePicture(3).value().pixels.front(), 0xFF0000FFu);
        }
    }
}

void EditingSessionTest::hardLinksAreAskedAboutBeforeTheFirstSave() {
    Game game;
    EditingSession &session = *game.session;
    fs::create_hard_link(game.file(), fs::path(game.file()) += ".other");
    QVERIFY(session.select(0));
    session.setValue(EditField::Grade, 5);
    QVERIFY(session.modify());
    const TreasureTable before = game.disk();

    game.questions.yes = false;
    QVERIFY(!session.save());
    QCOMPARE(game.questions.asked, QStringList{QStringLiteral("hard links")});
    QCOMPARE(game.disk().records[0].Grade(), before.records[0].Grade());

    game.questions.yes = true;
    QVERIFY(session.save());
    session.setValue(EditField::Grade, 6);
    QVERIFY(session.modify());
    QVERIFY(session.save());
    QCOMPARE(game.questions.asked.size(), 2); // asked once more, then not again
    QCOMPARE(game.disk().records[0].Grade(), 6);
}

QTEST_GUILESS_MAIN(EditingSessionTest)
#include "editing_session_test.moc"
