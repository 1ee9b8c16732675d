// Random editing sessions, seeded and repeatable, checked after every step against
// what a person may rely on: no treasure changes unless the user applied, added or
// removed it; a removed treasure leaves a slot the game reads as unused; typed edits
// never go without a question; the title's mark is set whenever the table differs
// from the file; no listed treasure is without a name; after a save the file holds
// the table; the highlighted row is the treasure in the editors; a merge of another
// program's changes keeps every treasure the user changed.
//
// TREASURE_MODEL_STEPS sets the steps per seed (more for a longer local run);
// TREASURE_MODEL_SEED runs one seed only. A seed that ever fails stays in Seeds.
#include "data/edit_data_file.h"
#include "shown_editor.h"
#include "ui/option_group.h"
#include "ui/treasure_document.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QUndoStack>
#include <bitset>
#include <random>

using namespace treasure;
using namespace treasure::ui;
using namespace treasure::uitest;

namespace {

using Choice = UserMessages::DiskChangeChoice;

// The seed also picks the edition: even seeds play the Japanese one and odd seeds the Chinese one.
// Keep both kinds in the list.
const int Seeds[] = {1, 2, 3, 4, 5, 6};

// A variable that is unset or not a number reads as 0, so these cases and negative values fall
// back to 300 steps.
int StepsPerSeed() {
    const int steps = qEnvironmentVariableIntValue("TREASURE_MODEL_STEPS");
    return steps > 0 ? steps : 300;
}

// The values index the names in Name and the entries of Weights, and pick turns an index back into
// an Action. A new action goes before Count, with a name and a weight at the same place. Moving
// one changes what each seed plays.
enum class Action {
    ClickRow,
    KeyDown,
    KeyUp,
    TypeName,
    TypeBiography,
    CheckOption,
    ChooseEnabled,
    Add,
    Modify,
    Remove,
    Undo,
    Redo,
    Save,
    OtherProgramSaves,
    CloseCancelled,
    Count
};

// Takes real actions only: Count has no entry, and indexing with it would read past the array.
const char *Name(Action action) {
    static const char *const names[] = {"click a row",
                                        "Down",
                                        "Up",
                                        "type a name",
                                        "type a biography",
                                        "check an option",
                                        "choose enabled",
                                        "add",
                                        "modify",
                                        "remove",
                                        "undo",
                                        "redo",
                                        "save",
                                        "another program saves",
                                        "close, cancelled"};
    return names[int(action)];
}

// How often each action comes, out of their sum: editing and moving most, another
// program's save (which waits for the watcher) least.
const int Weights[int(Action::Count)] = {10, 6, 4, 10, 5, 8, 3, 6, 8, 3, 6, 4, 4, 2, 1};

// The empty name and the blank one lead to the refusals. The last has 15 characters of two bytes,
// 30 in all, and so overflows the 15-byte field and brings up the question about cutting.
const QStringList Names = {
    QStringLiteral("新刀"), QStringLiteral("茶碗"),
    QStringLiteral("香炉"), QString(),
    QStringLiteral("  "),   QStringLiteral("天下無双名物大名物茶入天下一品")};
// Three characters repeated 30 times give 90, or 180 bytes at two each, more than the 153 of a
// biography field.
const QStringList Biographies = {QString(), QStringLiteral("列传文字"),
                                 QStringLiteral("名物。").repeated(30)};

// A copy by value of the two parts that ChangedRecords compares, so that it stays as it was while
// the editor goes on changing its table.
struct Tables {
    std::array<TreasureRecord, TreasureSlots> records;
    std::bitset<TreasureSlots> listed;
};

Tables Of(const TreasureTable &table) {
    return {table.records, table.listed};
}

// A record counts as changed when its bytes differ or when it entered or left the list, even if
// only one of the two happened. The indexes come out in ascending order.
std::vector<int> ChangedRecords(const Tables &before, const Tables &after) {
    std::vector<int> changed;
    for (int i = 0; i < TreasureSlots; ++i)
        if (before.records[std::size_t(i)] != after.records[std::size_t(i)] ||
            before.listed.test(std::size_t(i)) != after.listed.test(std::size_t(i)))
            changed.push_back(i);
    return changed;
}

// Compares the bytes only and leaves out which records are listed. The checks against the file all
// use this measure.
bool SameRecords(const TreasureTable &a, const TreasureTable &b) {
    return a.records == b.records;
}

QString Describe(const std::vector<int> &indexes) {
    QStringList words;
    for (const int i : indexes)
        words.append(QString::number(i));
    return words.join(QLatin1Char(','));
}

// Plays one editor with one random generator. Each step takes a picture of the state, performs an
// action, and compares the result with that picture, with the file, and with m_known, the file's
// content as this editor last knew it.
class Session {
public:
    Session(int seed, Edition edition)
        : m_random(std::uint32_t(seed)), m_editor(edition, SampleTreasures(edition)),
          m_known(m_editor.prefix.load()) {}

    // Has to be asked before the first step, which uses the window without a test.
    bool valid() const { return m_editor.window != nullptr; }

    // One random step; an empty text when every check held.
    QString step(int number) {
        // The action is drawn first, then the answers, then whatever perform needs. A seed stands
        // for this order of draws, so an added or moved draw makes a known seed play another
        // session.
        const Action action = pick();
        // Set before the action, because the questions are answered while it runs.
        answerAtRandom();
        const Tables before = Of(m_editor.table());
        const int selected = m_editor.window->selectedIndex();
        const bool pendingBefore = m_editor.window->hasUnappliedEdits();
        // Which record an undo, a redo or an add will touch can only be read beforehand, as the
        // action itself moves the undo position and fills the free slot.
        const std::optional<int> undoRecord = m_editor.document->undoRecord();
        const std::optional<int> redoRecord = m_editor.document->redoRecord();
        const std::optional<int> freeRecord = m_editor.table().firstFreeIndex();
        // The recorder keeps its messages for the whole session, so a step finds its own by
        // comparing counts from before and after.
        const qsizetype questions = questionCount();
        const qsizetype shown = m_editor.messages.shown.size();
        const std::uint64_t generation = m_editor.document->generation();
        m_reloaded = false;
        m_overwritten = false;
        m_merged = false;

        perform(action);
        // A new generation means that the table was read anew, whichever action led to it. The
        // flag that otherProgramSaves may have set is kept.
        m_reloaded = m_reloaded || m_editor.document->generation() != generation;
        // What the user sees once the event loop has had its turn (a cancelled row
        // change moves the highlight back then).
        QCoreApplication::processEvents();

        const QString where =
            QStringLiteral("step %1 (%2): ").arg(number).arg(QLatin1String(Name(action)));
        // An answer is drawn in every step, asked for or not, so it means something only if a
        // question came up.
        const bool asked = questionCount() > questions;
        const bool applyAnswered =
            asked && m_editor.messages.editAnswer == UserMessages::EditChoice::Apply;
        const std::vector<int> changed = ChangedRecords(before, Of(m_editor.table()));

        // Which records this action may change.
        std::vector<int> allowed;
        // An applied edit belongs to the record shown before the action. If record 2 has edits and
        // the user clicks record 5 and answers Apply, it is record 2 that may change.
        if (applyAnswered && selected >= 0)
            allowed.push_back(selected);
        if ((action == Action::Modify || action == Action::Remove) && selected >= 0)
            allowed.push_back(selected);
        if (action == Action::Add && freeRecord)
            allowed.push_back(*freeRecord);
        if (action == Action::Undo && undoRecord)
            allowed.push_back(*undoRecord);
        if (action == Action::Redo && redoRecord)
            allowed.push_back(*redoRecord);
        // A save or a merge may also take the other program's version of a treasure the
        // user left as the file had it; a save says so.
        const bool saved =
            m_editor.messages.shown.size() > shown &&
            m_editor.messages.shown.last().text.startsWith(QStringLiteral("保存完成!!"));
        // Read after the action, so it already contains what a save in this step wrote.
        const TreasureTable disk = m_editor.prefix.load();
        // After a reload any record may differ, so this check is skipped. The comparison of the
        // whole table with the file further down covers that case.
        if (!m_reloaded)
            for (const int index : changed) {
                if (std::find(allowed.begin(), allowed.end(), index) != allowed.end())
                    continue;
                const auto at = std::size_t(index);
                // Three things must hold: a save or merge took place, the user had not touched the
                // record, and it now equals the file. With grade 5 known and 5 before, a 6 on disk
                // may appear in the table. Had the user set 7 before, it may not.
                const bool theirs = (saved || m_merged) &&
                                    before.records[at] == m_known.records[at] &&
                                    before.listed.test(at) == m_known.listed.test(at) &&
                                    m_editor.table().records[at] == disk.records[at];
                if (!theirs)
                    return where + QStringLiteral("records %1 changed, only %2 may")
                                       .arg(Describe(changed), Describe(allowed));
            }
        // A merge keeps every treasure the user changed as the user left it.
        if (m_merged)
            for (int i = 0; i < TreasureSlots; ++i) {
                const auto at = std::size_t(i);
                // A record that differed from m_known before the step holds the user's work. It
                // must come out of the merge byte for byte, whatever the other program wrote
                // there.
                if (before.records[at] != m_known.records[at] &&
                    before.records[at] != m_editor.table().records[at])
                    return where + QStringLiteral("the merge replaced record %1, which the user "
                                                  "changed")
                                       .arg(i);
            }

        // Applies only to a removal that the user confirmed. After a reload the treasure may
        // rightly be back, since the file still had it.
        if (action == Action::Remove && selected >= 0 && m_editor.messages.confirmAnswer &&
            !m_reloaded) {
            const auto at = std::size_t(selected);
            const Edition edition = m_editor.prefix.edition();
            if (m_editor.table().listed.test(at) ||
                IsRecordUsed(TablesFor(edition), edition, m_editor.table().records[at]))
                return where +
                       QStringLiteral("record %1 was removed, yet it is still used").arg(selected);
        }

        // Typed edits go only through a question, a modify or an add (or more typing).
        const bool pendingAfter = m_editor.window->hasUnappliedEdits();
        // Typing is among these because it can lead back to the stored text: the edits are then no
        // longer pending, though nothing was lost. A modify and an add store them.
        const bool edits = action == Action::TypeName || action == Action::TypeBiography ||
                           action == Action::CheckOption || action == Action::ChooseEnabled ||
                           action == Action::Modify || action == Action::Add;
        if (pendingBefore && !pendingAfter && !asked && !edits)
            return where + QStringLiteral("typed edits were dropped without a question");

        // The file as this editor last read or wrote it: another program's change that
        // the user chose not to read is not the user's unsaved work.
        if ((saved || m_overwritten) && !SameRecords(disk, m_editor.table()))
            return where + QStringLiteral("saved, yet the file differs from the table");
        if (m_reloaded && !SameRecords(disk, m_editor.table()))
            return where + QStringLiteral("read anew, yet the table differs from the file");
        // Comes after the checks above, which need the old m_known, and before the comparison
        // below, which needs the new one. If the user dismisses a question about the disk, m_known
        // stays, and the other program's change does not count as unsaved work.
        if (saved || m_overwritten || m_reloaded || m_merged)
            m_known = disk;
        const bool differs = !SameRecords(m_known, m_editor.table());
        // Holds in one direction only: a difference demands the mark, but a mark without a
        // difference in the records is accepted.
        if (differs && !m_editor.window->isWindowModified())
            return where + QStringLiteral("the table differs from the file, the title is unmarked");
        // The clean state of the undo stack stands for the table as last read or written, so
        // undoing back to it must also bring back the known bytes.
        if (m_editor.document->undoStack().isClean() && differs)
            return where +
                   QStringLiteral("the undo stack is clean, the table differs from the file");
        if (m_editor.window->isWindowModified() != m_editor.document->isModified())
            return where + QStringLiteral("the title's mark is not the document's state");

        // The sessions type empty and blank names on purpose, so this catches any path, undo and
        // merge included, that lets such a name into the list.
        for (int i = 0; i < TreasureSlots; ++i)
            if (m_editor.table().listed.test(std::size_t(i)) &&
                HasNoNameBytes(m_editor.table().records[std::size_t(i)]))
                return where + QStringLiteral("record %1 is listed without a name").arg(i);

        const int shownRecord = m_editor.window->selectedIndex();
        // With no treasure in the editors it is enough that no row is selected, since a view can
        // keep a current row without highlighting it.
        if (m_editor.currentRecord() != shownRecord &&
            !(shownRecord < 0 && !TreasureList(*m_editor.window).selectionModel()->hasSelection()))
            return where + QStringLiteral("the list highlights record %1, the editors show %2")
                               .arg(m_editor.currentRecord())
                               .arg(shownRecord);
        if (shownRecord >= 0 && !m_editor.table().listed.test(std::size_t(shownRecord)))
            return where + QStringLiteral("the editors show record %1, which is not listed")
                               .arg(shownRecord);
        return {};
    }

private:
    // Draws a number below the sum of the weights, 80, and walks through them. A roll of 12 is
    // past the 10 of ClickRow, leaves 2, and 2 is below the 6 of KeyDown, so KeyDown is chosen. An
    // action with weight 0 would never come.
    Action pick() {
        int total = 0;
        for (const int weight : Weights)
            total += weight;
        int roll = std::uniform_int_distribution<int>(0, total - 1)(m_random);
        for (int i = 0; i < int(Action::Count); ++i) {
            if (roll < Weights[i])
                return Action(i);
            roll -= Weights[i];
        }
        // Not reached, as the roll is less than the sum of the weights. It gives the function a
        // value at its end.
        return Action::ClickRow;
    }

    // The count must be at least 1, which is why the draws of a row, a button or a used record
    // first test for an empty set. The standard leaves the distribution's algorithm open, so a
    // seed may play differently with another standard library.
    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    void answerAtRandom() {
        RecordingMessages &messages = m_editor.messages;
        // The casts rely on the choices being numbered from 0 without gaps, three for edits and
        // four for the disk. A choice added to either enum is drawn only once the number here is
        // raised.
        messages.editAnswer = UserMessages::EditChoice(below(3));
        messages.confirmAnswer = below(2) == 0;
        messages.diskAnswer = Choice(below(4));
        // Not random: a close that asks about unsaved changes must be cancelled, or the session
        // would lose its window.
        messages.answer = UserMessages::SaveChoice::Cancel;
    }

    qsizetype questionCount() const {
        const RecordingMessages &messages = m_editor.messages;
        return messages.editQuestions.size() + messages.diskQuestions.size() +
               messages.confirmations.size() + messages.questions;
    }

    // Acts through the window as a user would, and leaves every judgement to step. An action that
    // finds nothing to act on does nothing, and the checks run all the same.
    void perform(Action action) {
        MainWindow &window = *m_editor.window;
        QTableView &list = TreasureList(window);
        switch (action) {
        case Action::ClickRow:
            if (const int rows = list.model()->rowCount(); rows > 0)
                m_editor.clickRow(below(rows));
            break;
        case Action::KeyDown:
            // The typing actions can leave the focus in an editor, where the arrow and Delete keys
            // would edit text instead of reaching the list.
            list.setFocus();
            QTest::keyClick(&list, Qt::Key_Down);
            break;
        case Action::KeyUp:
            list.setFocus();
            QTest::keyClick(&list, Qt::Key_Up);
            break;
        case Action::TypeName:
            m_editor.typeName(Names[below(int(Names.size()))]);
            break;
        case Action::TypeBiography:
            m_editor.typeBiography(Biographies[below(int(Biographies.size()))]);
            break;
        case Action::CheckOption: {
            static const char *const roles[] = {"grade", "category", "origin", "tactic"};
            OptionGroup &group = Group(window, roles[below(4)]);
            const QList<QAbstractButton *> buttons = group.buttons();
            // Checking the button that is already checked is a valid draw too: it changes nothing
            // and must not upset any check.
            if (!buttons.isEmpty())
                buttons[below(int(buttons.size()))]->setChecked(true);
            break;
        }
        case Action::ChooseEnabled: {
            QComboBox &enabled = EnabledSelector(window);
            enabled.setCurrentIndex(below(enabled.count()));
            break;
        }
        case Action::Add:
            m_editor.click("addButton");
            break;
        case Action::Modify:
            // Clicked only while the button is enabled. Otherwise the step passes without an
            // action.
            if (Part<QPushButton>(window, "modifyButton").isEnabled())
                m_editor.click("modifyButton");
            break;
        case Action::Remove:
            list.setFocus();
            QTest::keyClick(&list, Qt::Key_Delete);
            break;
        case Action::Undo:
            window.undo();
            break;
        case Action::Redo:
            window.redo();
            break;
        case Action::Save:
            window.saveTable();
            break;
        case Action::OtherProgramSaves:
            otherProgramSaves();
            break;
        case Action::CloseCancelled:
            window.close();
            // Later steps click and type into the window, so it has to be visible again.
            if (!window.isVisible()) // nothing to ask about: the window closed
                window.show();
            break;
        // Never drawn. With each value named and no default, a compiler can warn when a new action
        // is missing from the switch.
        case Action::Count:
            break;
        }
    }

    // Another program changes one treasure's grade in the file, then the watcher has
    // its quiet moment and the document asks.
    void otherProgramSaves() {
        const TestPrefix &prefix = m_editor.prefix;
        // Opens the same file with its own object and table, so the editor can learn of the change
        // only through the file.
        EditDataFile other(prefix.editDataFile());
        TreasureTable table;
        if (!other.LoadTreasureTable(TablesFor(prefix.edition()), prefix.edition(), table).ok())
            return;
        // Taken from the file's table, not the editor's: the two may list different treasures
        // while there are unsaved changes.
        const std::vector<int> used = table.usedIndexes();
        if (used.empty())
            return;
        TreasureRecord &record =
            table.records[std::size_t(used[std::size_t(below(int(used.size())))])];
        // Goes round within 1 to 10: 4 becomes 5, and 10 becomes 1. The record thus gets a valid
        // grade that differs from the old one each time.
        record.setGrade(record.Grade() == 10 ? 1 : record.Grade() + 1);
        if (!other.SaveTreasureTable(table).ok())
            return;
        const RecordingMessages &messages = m_editor.messages;
        const qsizetype disk = messages.diskQuestions.size();
        const qsizetype confirmations = messages.confirmations.size();
        // qWait keeps the event loop running, which the watcher and the timer need to do their
        // work. Four times the settling time leaves room for a slow machine.
        QTest::qWait(TreasureDocument::settleMilliseconds() * 4);
        const bool reloadAsked = messages.confirmations.size() > confirmations;
        // Without a question the flags stay as they are, and step then allows no change to the
        // table unless the generation moved.
        if (messages.diskQuestions.size() > disk) {
            m_reloaded = messages.diskAnswer == Choice::Reload;
            m_overwritten = messages.diskAnswer == Choice::Overwrite;
            // The answer is drawn without knowing whether a merge will be offered, so Merge counts
            // only if the latest question offered it.
            m_merged = messages.diskAnswer == Choice::Merge && messages.mergeOffers.last();
        } else if (reloadAsked) {
            m_reloaded = messages.confirmAnswer;
        }
    }

    std::mt19937 m_random;
    ShownEditor m_editor;
    // Must stay below m_editor: members are initialised in the order of their declaration, and the
    // constructor loads this one from the editor's prefix.
    TreasureTable m_known; // the file as the editor last read or wrote it
    bool m_reloaded = false;
    bool m_overwritten = false;
    bool m_merged = false; // the other program's changes taken beside the user's
};

} // namespace

class EditingModelTest : public QObject {
    Q_OBJECT

private slots:
    void randomSessionsKeepEveryPromise_data();
    void randomSessionsKeepEveryPromise();
};

// A variable that is unset or 0 runs the whole list, so seed 0 cannot be chosen alone. Any other
// number runs only that seed, with a row of its own if the list lacks it, for example 7.
void EditingModelTest::randomSessionsKeepEveryPromise_data() {
    QTest::addColumn<int>("seed");
    const int only = qEnvironmentVariableIntValue("TREASURE_MODEL_SEED");
    for (const int seed : Seeds)
        if (only == 0 || only == seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    if (only != 0 && std::find(std::begin(Seeds), std::end(Seeds), only) == std::end(Seeds))
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(only))) << only;
}

void EditingModelTest::randomSessionsKeepEveryPromise() {
    QFETCH(int, seed);
    // The parity decides the edition, so the seed alone is enough to repeat a session, given the
    // same number of steps or more.
    Session session(seed, seed % 2 == 0 ? Edition::Japanese : Edition::Chinese);
    QVERIFY(session.valid());
    const int steps = StepsPerSeed();
    for (int i = 0; i < steps; ++i) {
        const QString problem = session.step(i);
        // Stops at the first broken promise, since later steps would build on a state that is
        // already wrong. The text names the seed, the step and the action, which is what a repeat
        // run needs.
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("seed %1, ").arg(seed) + problem));
    }
}

QTEST_MAIN(EditingModelTest)
#include "editing_model_test.moc"
