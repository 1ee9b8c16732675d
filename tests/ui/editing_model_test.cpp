// Random editing sessions, seeded and repeatable, driven through the window with real
// clicks, keys and typed text, against a model of the test's own: its own table, its
// own undo history, its own draft field by field, its own idea of what is pending and
// which question comes. After every step the window's table must equal the model's
// byte for byte, the file the model's file, the editors the model's draft, and the
// questions asked the ones the model expects. The expected bytes of an edit are the
// core's edit rules applied to what the model typed. Pictures replaced are steps of
// the same history: the window's pictures and the archive's must be the model's too.
//
// TREASURE_MODEL_STEPS sets the steps per seed (more for a longer local run);
// TREASURE_MODEL_SEED runs one seed only. A seed that ever fails stays in Seeds.
#include "data/edit_data_file.h"
#include "data/table_image.h"
#include "data/table_merge.h"
#include "data/treasure_edit.h"
#include "data/value_tables.h"
#include "document/edit_data_watcher.h"
#include "pictures/picture_archive.h"
#include "shown_editor.h"
#include "text/stored_text.h"
#include "text/stored_text_edit.h"
#include "ui/option_group.h"
#include "ui/picture_chooser.h"
#include "ui/treasure_list_model.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <random>

using namespace treasure;
using namespace treasure::ui;
using namespace treasure::uitest;

namespace {

using Answer = Question::Answer;
using Topic = Question::Topic;

// A seed's parity picks the edition, odd for the Chinese and even for the Japanese, so the list
// needs some of both.
const int Seeds[] = {1, 2, 3, 4, 5, 6};

// An unset variable or one that is not a number reads as 0, and like a negative number it gives
// the default of 500.
int StepsPerSeed() {
    const int steps = qEnvironmentVariableIntValue("TREASURE_MODEL_STEPS");
    return steps > 0 ? steps : 500;
}

// The order ties three things together: ActionNames and Weights are indexed by these values, so a
// new action needs its entry in both at the same place.
enum class Action {
    ClickRow,
    KeyDown,
    TypeName,
    TypeBiography,
    CheckOption,
    ChooseEnabled,
    ChoosePicture,
    ReplacePicture,
    Add,
    Modify,
    Remove,
    Undo,
    Redo,
    Save,
    OtherProgramSaves,
    Close,
    // Not an action but their number; it has to stay last.
    Count
};

// One name for each action, in the order of the enum: step() looks the name up without a range
// check.
const char *const ActionNames[] = {"click a row",
                                   "Down",
                                   "type a name",
                                   "type a biography",
                                   "check an option",
                                   "choose enabled",
                                   "choose a picture",
                                   "replace a picture",
                                   "add",
                                   "modify",
                                   "remove",
                                   "undo",
                                   "redo",
                                   "save",
                                   "another program saves",
                                   "close"};

// How often each action comes, out of their sum: editing and moving most, another
// program's save (which waits for the watcher) and closing least.
const int Weights[int(Action::Count)] = {10, 4, 10, 5, 8, 3, 3, 3, 5, 7, 3, 7, 5, 4, 2, 2};

// The archive is written with this many pictures. The ChoosePicture step compares with a plain 40,
// which has to follow a change here.
constexpr int PictureCount = 40;
// The colours a replacement gives a whole picture.
const QRgb ReplacementColours[] = {0xFF102030, 0xFFE0D0C0, 0xFF00FF00};

// Besides plain names there are those that lead to a refusal or a question: empty, blanks only,
// one character that cannot be stored, and one of 15 characters, which at two bytes each makes 30
// for a field of 15.
const QStringList Names = {QStringLiteral("新刀"),
                           QStringLiteral("茶碗"),
                           QStringLiteral("香炉"),
                           QString(),
                           QStringLiteral("  "),
                           QStringLiteral("天下無双名物大名物茶入天下一品"),
                           QStringLiteral("名刀\U0001F5E1")}; // a character no code holds
// The last one is 90 characters long, 180 bytes at two bytes each, and so is cut to fit the field
// of 153.
const QStringList Biographies = {QString(), QStringLiteral("列传文字"),
                                 QStringLiteral("名物。").repeated(30)};

// The editors' fields as the model holds them.
struct Draft {
    QString name;
    QString biography;
    // Empty where the record holds a value that no option stands for. pending() does not count an
    // empty one as a difference.
    std::optional<std::int32_t> category, origin, grade, tactic, enabled;
    std::int32_t picture = 0;
    // Compares field by field, the empty options included; undo, typing and pending edits are all
    // decided with it.
    friend bool operator==(const Draft &, const Draft &) = default;
};

// A value as an option group shows it: where the group has an option for it.
std::optional<std::int32_t> Shown(ValueGroup group, std::int32_t value) {
    return OptionForValue(group, value) ? std::optional(value) : std::nullopt;
}

// A record's bytes together with whether it is in the list. A change to either one makes a step in
// the history.
struct Slot {
    TreasureRecord record;
    bool listed = false;
    friend bool operator==(const Slot &, const Slot &) = default;
};
using Slots = std::array<Slot, TreasureSlots>;
// What each picture shows: none for the archive's own pixels, else the one colour a
// replacement gave it.
using Pictures = std::array<std::optional<QRgb>, PictureCount>;

// Leaves out the header, which check() compares on its own. TableOf() is the way back and takes
// the header from a table given as the shape.
Slots SlotsOf(const TreasureTable &table) {
    Slots held;
    for (std::size_t i = 0; i < held.size(); ++i)
        held[i] = {table.records[i], table.listed.test(i)};
    return held;
}

// Gives the core's functions the full table they work on. Everything but the records and the
// listed flags comes from `shape`.
TreasureTable TableOf(const Slots &held, const TreasureTable &shape) {
    TreasureTable table = shape;
    for (std::size_t i = 0; i < held.size(); ++i) {
        table.records[i] = held[i].record;
        table.listed.set(i, held[i].listed);
    }
    return table;
}

// The editor over one prefix, opened again after each close.
struct Editor {
    // The registry, the archive and the treasures are written before open(), because the start of
    // the editor reads them.
    explicit Editor(Edition edition) : prefix(edition) {
        prefix.writeRegistry();
        prefix.writeArchive(FixturePictures(PictureCount));
        prefix.writeTreasures(SampleTreasures(edition));
        open();
    }
    // Also used after a close, with the same prefix and the same recorded messages. A start that
    // failed leaves no window, and Session::valid() reports that.
    void open() {
        launch = StartEditor(prefix, messages);
        if (launch.window)
            launch.window->show();
    }
    // These three dereference without a check, so they may be used only after an open() that gave
    // a window.
    MainWindow &window() const { return *launch.window; }
    EditingSession &session() const { return *launch.session; }
    TreasureDocument &document() const { return *launch.document; }

    // The order matters: members are destroyed in reverse, so the window in `launch` goes before
    // the messages and the prefix it was started with.
    TestPrefix prefix;
    RecordingMessages messages;
    Launch launch;
};

// Repeats in plain data what the window should do. Each command has a method here that changes the
// tables, the history and the draft and appends to m_expected the questions and messages the user
// should see. Session runs the same action on both sides, with the same answers, and then
// compares. For the bytes of an edit, a removal or a merge the model calls the core's own
// functions.
class Model {
public:
    Model(Edition edition, const TreasureTable &disk)
        : m_edition(edition), m_tables(TablesFor(edition)) {
        read(disk);
    }

private:
    // The session under test reads what the model holds to compare it with the window.
    friend class Session;

    // ---- what the model holds ----
    Edition m_edition;
    // Held by reference, so what TablesFor() gives has to outlive the model.
    const CodeTables &m_tables;
    TreasureTable m_shape; // the header, as the file has it
    Slots m_table;         // the table in the window
    // The base of the three-way merge: what differs from it in m_table was changed here, what
    // differs in m_disk was changed by another program.
    Slots m_known;         // the file as the editor last read, wrote or took it
    Slots m_disk;          // the file on the disk
    // A step belongs either to a record or to a picture: one of `index` and `picture` is -1, and
    // the other pair of before and after values is left empty.
    struct Step {
        int index; // the record; -1 for a picture's step
        Slot before, after;
        std::uint64_t serial;
        int picture = -1;
        std::optional<QRgb> pictureBefore, pictureAfter;
    };
    Pictures m_pictures{};    // in the window
    Pictures m_pictureDisk{}; // in the archive on the disk
    std::vector<Step> m_history;
    // The number of steps applied. Those before it can be undone, those from it on can be redone.
    std::size_t m_position = 0;
    std::optional<std::size_t> m_clean = 0; // none: no position is the file's any more
    // Counts on through read(), so a serial is not used twice in the life of a model.
    std::uint64_t m_nextSerial = 1;
    // For each record, the serial that the next step had when another program's version was taken
    // over; older steps no longer apply to it. After a take-over at serial 4, step 3 on that
    // record is skipped and step 4 works as usual. A 0 blocks nothing, as serials start at 1.
    std::array<std::uint64_t, TreasureSlots> m_takenOver{};
    int m_selected = -1;
    Draft m_draft = Blank();
    // The draft as it was when last loaded. What differs from it in m_draft is what the user
    // changed since.
    Draft m_loaded = Blank();
    TreasureRecord m_loadedRecord; // whose texts the draft's unchanged characters keep
    // Typing that an undo took out of the editors. The next redo puts it back, unless something
    // typed or loaded in between has dropped it.
    std::optional<Draft> m_undoneTyping;
    // The questions a step asks, by topic, in order.
    QList<Topic> m_expected;

public:
    // What the editors show at the start with no treasure selected. The first check already
    // compares the window with it.
    static Draft Blank() {
        Draft draft;
        draft.category = 0;
        draft.origin = 0;
        draft.grade = 10;
        draft.tactic = 34;
        draft.enabled = 0;
        return draft;
    }

    // A record as the editors show it: the texts decoded, and the values as options where there is
    // one for them.
    Draft of(const TreasureRecord &record) const {
        Draft draft;
        draft.name = QString::fromStdString(
            text::StoredText::Read(m_tables, m_edition, record.Name()).utf8());
        draft.biography = QString::fromStdString(
            text::StoredText::Read(m_tables, m_edition, record.Biography()).utf8());
        draft.category = Shown(ValueGroup::Category, record.Category());
        draft.origin = Shown(ValueGroup::Origin, record.Origin());
        draft.grade = Shown(ValueGroup::Grade, record.Grade());
        draft.tactic = Shown(ValueGroup::Tactic, record.Tactic());
        // The selector offers 0 and 1 only. With any other value it shows no entry, index -1 in
        // check(), so the draft stays empty here.
        draft.enabled = record.Enabled() == 0 || record.Enabled() == 1
                            ? std::optional(record.Enabled())
                            : std::nullopt;
        draft.picture = record.Picture();
        return draft;
    }

    // Makes the disk's table the window's and starts a new history. The selection and the draft
    // are left as they are: reload() and Session::close() settle those afterwards, each in its own
    // way.
    void read(const TreasureTable &disk) {
        m_shape = disk;
        // All three are alike after a read, so nothing counts as changed on either side.
        m_table = m_known = m_disk = SlotsOf(disk);
        m_pictures = m_pictureDisk; // replacements go with the history
        m_history.clear();
        m_position = 0;
        // Equal to the position, so the table counts as unmodified.
        m_clean = 0;
        // With the history empty there is no step left that would have to be skipped.
        m_takenOver = {};
    }

    // An empty m_clean differs from any position, so the table then stays modified wherever undo
    // and redo lead.
    bool modified() const { return m_clean != m_position; }

    // In ascending order, which is also the order of the rows: the entry at n is the record in row
    // n.
    std::vector<int> listed() const {
        std::vector<int> indexes;
        for (int i = 0; i < TreasureSlots; ++i)
            if (m_table[std::size_t(i)].listed)
                indexes.push_back(i);
        return indexes;
    }

    // ---- the draft ----

    text::StoredTextEdit typed(bool name) const {
        // The typed text is worked into the stored one, so that characters left alone keep their
        // bytes. It is held in a variable because the string_view below points into it.
        const QByteArray utf8 = (name ? m_draft.name : m_draft.biography).toUtf8();
        return text::EditStoredText(
            m_tables, m_edition,
            text::StoredText::Read(m_tables, m_edition,
                                   name ? m_loadedRecord.Name() : m_loadedRecord.Biography()),
            std::string_view(utf8.constData(), std::size_t(utf8.size())));
    }

    // An add gives both texts. A modify gives only a text that differs from the loaded one, so an
    // untouched field keeps its bytes and padding: with just the grade changed, name and biography
    // stay unset.
    TreasureEdit edit(EditKind kind) const {
        TreasureEdit edit;
        if (kind == EditKind::Add || m_draft.name != m_loaded.name)
            edit.name = typed(true).text;
        if (kind == EditKind::Add || m_draft.biography != m_loaded.biography)
            edit.biography = typed(false).text;
        edit.category = m_draft.category;
        edit.origin = m_draft.origin;
        edit.grade = m_draft.grade;
        edit.tactic = m_draft.tactic;
        edit.enabled = m_draft.enabled;
        edit.picture = m_draft.picture;
        return edit;
    }

    // Tells whether applying the draft would change anything. It looks at the record in the table
    // rather than only at the typing, so text that would be stored as the same bytes is not
    // pending.
    bool pending() const {
        // With no record to compare with, a difference from the draft last loaded is enough.
        if (m_selected < 0)
            return m_draft != m_loaded;
        const TreasureRecord &record = m_table[std::size_t(m_selected)].record;
        const auto textPending = [&](bool name) {
            if ((name ? m_draft.name : m_draft.biography) ==
                (name ? m_loaded.name : m_loaded.biography))
                return false;
            const text::StoredTextEdit edited = typed(name);
            // Such text has no stored form to compare. It still counts as pending, or it would be
            // lost without a question.
            if (!edited.unencodable.empty())
                return true;
            // An edit of this one text alone; the picture is set to the record's own, so that only
            // the text can make the result differ.
            TreasureEdit only;
            only.picture = record.Picture();
            (name ? only.name : only.biography) = edited.text;
            return StoredRecord(m_tables, m_edition, EditKind::Modify, record, only) != record;
        };
        // An empty option means the user has chosen nothing in that group, and the record's value
        // stays.
        const auto differs = [](const std::optional<std::int32_t> &value, std::int32_t held) {
            return value && *value != held;
        };
        return textPending(true) || textPending(false) ||
               differs(m_draft.category, record.Category()) ||
               differs(m_draft.origin, record.Origin()) || differs(m_draft.grade, record.Grade()) ||
               differs(m_draft.tactic, record.Tactic()) ||
               differs(m_draft.enabled, record.Enabled()) || m_draft.picture != record.Picture();
    }

    // Selects the record and makes its contents both the draft and the state it is measured
    // against, so nothing is pending afterwards. Callers that change the record have to do so
    // first.
    void load(int index) {
        m_selected = index;
        // A copy: later steps change m_table, while typed text has to be compared with the record
        // as it was loaded.
        m_loadedRecord = m_table[std::size_t(index)].record;
        m_draft = m_loaded = of(m_loadedRecord);
        m_undoneTyping.reset();
    }

    // The editors keep what they show, and that becomes the new loaded state, so nothing is
    // pending. m_loadedRecord stays too: a later add can still keep the bytes of its unchanged
    // characters.
    void dropSelection() {
        m_selected = -1;
        m_loaded = m_draft;
        m_undoneTyping.reset();
    }

    // New typing ends the chance to bring back typing undone before it.
    void typing(const Draft &draft) {
        m_draft = draft;
        m_undoneTyping.reset();
    }

    // ---- the table ----

    void push(int index, const Slot &after) {
        // Copied before the slot is overwritten, for the undo. An equal result makes no step, so a
        // modify without effect neither marks the table modified nor ends the redo history.
        const Slot before = m_table[std::size_t(index)];
        if (before == after)
            return;
        // As an undo stack does: a step after an undo ends the redo history, and with
        // it a clean state that lay there.
        m_history.resize(m_position);
        // Saved at position 3, undone to 2 and then edited, the position is 3 again but the
        // contents are others. The mark has to go, or that state would pass for the saved one.
        if (m_clean && *m_clean > m_position)
            m_clean.reset();
        // The slot is written together with the step, so that m_table is always what the steps up
        // to m_position have led to, apart from records taken over.
        m_history.push_back({index, before, after, m_nextSerial++, -1, {}, {}});
        ++m_position;
        m_table[std::size_t(index)] = after;
    }

    // A replacement: a step unless the picture shows that colour already.
    void replacePicture(int number, QRgb colour) {
        const std::optional<QRgb> before = m_pictures[std::size_t(number)];
        // Placed before the test below: undone typing is dropped even when the replacement changes
        // nothing.
        m_undoneTyping.reset();
        if (before == colour)
            return;
        m_history.resize(m_position);
        if (m_clean && *m_clean > m_position)
            m_clean.reset();
        // Shares the one history with the records, so undo and redo run through both in the order
        // they were done.
        m_history.push_back({-1, {}, {}, m_nextSerial++, number, before, colour});
        ++m_position;
        m_pictures[std::size_t(number)] = colour;
    }

    // Only writes the step's before or after state; moving m_position is left to undo() and
    // redo().
    void applyStep(const Step &step, bool forward) {
        if (step.picture >= 0) {
            m_pictures[std::size_t(step.picture)] =
                forward ? step.pictureAfter : step.pictureBefore;
            return;
        }
        // Another program's version has replaced the state this step started from. The step is
        // passed over but still uses up its place in the history, so that undo needs one more
        // press to get past it.
        if (step.serial < m_takenOver[std::size_t(step.index)])
            return;
        m_table[std::size_t(step.index)] = forward ? step.after : step.before;
    }

    // Not pushed as a step: an undo cannot take another program's change out again. The mark keeps
    // the steps already in the history from writing over it.
    void takeOver(const std::vector<int> &indexes, const Slots &from) {
        for (const int index : indexes) {
            m_table[std::size_t(index)] = from[std::size_t(index)];
            m_takenOver[std::size_t(index)] = m_nextSerial;
        }
    }

    // Asks the core's own rule on a copy of the table; empty when the table is full.
    std::optional<int> firstFree() const {
        TreasureTable table = TableOf(m_table, m_shape);
        return table.firstFreeIndex();
    }

    EditContext context() const { return {m_tables, m_edition, 40, -1}; }

    // What the window's rules do with an edit: stored, or refused (a message), or a
    // cut asked about and declined.
    bool accepts(EditKind kind, const EditOutcome &outcome, const TreasureEdit &edit,
                 bool confirmCuts) {
        // A text the edit does not carry is not looked at, so characters in an unchanged field
        // cannot stop a modify.
        const bool nameUnencodable = edit.name && !typed(true).unencodable.empty();
        const bool bioUnencodable = edit.biography && !typed(false).unencodable.empty();
        (void)kind;
        // Any problem other than a cut refuses the edit with one message, before a question about
        // a cut can come.
        for (const EditProblem &problem : outcome.problems) {
            switch (problem.kind) {
            case EditProblemKind::TextCut:
                break;
            default:
                m_expected.append(Topic::Message);
                return false;
            }
        }
        if (nameUnencodable || bioUnencodable) {
            m_expected.append(Topic::Message);
            return false;
        }
        for (const EditProblem &problem : outcome.problems) {
            (void)problem;
            // One question for each text that is cut. With two too long, a yes gives two of them,
            // while a no ends it after the first, as one answer serves for the whole step.
            m_expected.append(Topic::TextCut);
            if (!confirmCuts)
                return false;
        }
        return true;
    }

    bool add(bool confirmCuts) {
        // May be empty. CheckEdit() then gets a null record, and the test of `index` below keeps
        // push() from being reached.
        const std::optional<int> index = firstFree();
        TreasureTable table = TableOf(m_table, m_shape);
        const TreasureEdit e = edit(EditKind::Add);
        const EditOutcome outcome = CheckEdit(
            context(), EditKind::Add, index ? &table.records[std::size_t(*index)] : nullptr, e);
        // accepts() stands first so that its questions and messages are noted even when there is
        // no free record.
        if (!accepts(EditKind::Add, outcome, e, confirmCuts) || !index)
            return false;
        // The order matters: load() reads the slot that push() has just written.
        push(*index, {outcome.record, true});
        load(*index);
        m_expected.append(Topic::Message); // 新宝物到位!!
        return true;
    }

    bool modify(bool confirmCuts) {
        if (m_selected < 0)
            return false;
        // Refers into m_table, so the outcome has to be worked out before push() overwrites the
        // slot.
        const TreasureRecord &record = m_table[std::size_t(m_selected)].record;
        const TreasureEdit e = edit(EditKind::Modify);
        const EditOutcome outcome = CheckEdit(context(), EditKind::Modify, &record, e);
        if (!accepts(EditKind::Modify, outcome, e, confirmCuts))
            return false;
        push(m_selected, {outcome.record, true});
        // Done even when push() found nothing to change: the editors then show the text as stored
        // and nothing stays pending.
        load(m_selected);
        return true;
    }

    // Without a selection the draft is a new treasure, so applying it means adding it.
    bool apply(bool confirmCuts) {
        return m_selected >= 0 ? modify(confirmCuts) : add(confirmCuts);
    }

    // Edits not yet applied, settled by the user's answer; true to go on.
    bool settle(Answer answer, bool confirmCuts) {
        // With nothing pending no question comes, and the caller goes on at once.
        if (!pending())
            return true;
        m_expected.append(Topic::PendingEdits);
        switch (answer) {
        case Answer::Apply:
            // A refused edit or a declined cut also stops the caller, so the typing is not lost.
            return apply(confirmCuts);
        case Answer::Discard:
            m_draft = m_loaded;
            m_undoneTyping.reset();
            return true;
        default:
            return false;
        }
    }

    void follow(int index) {
        // Undoing an add takes the shown record out of the list: the selection is dropped and its
        // texts stay in the editors. Undoing a removal lists the record again, and it is loaded
        // even if another one was shown.
        if (m_selected == index && !m_table[std::size_t(index)].listed)
            dropSelection();
        if (m_table[std::size_t(index)].listed)
            load(index);
    }

    // Another program's version of the treasure shown came in: the editors show it,
    // unless they hold typing.
    void followTaken(const std::vector<int> &taken) {
        // A draft that differs from the loaded one is the user's typing and must not be replaced.
        if (m_selected >= 0 && m_draft == m_loaded &&
            std::find(taken.begin(), taken.end(), m_selected) != taken.end())
            follow(m_selected);
    }

    void undo() {
        // Typing counts as the latest change. The first undo takes it back as a whole and puts it
        // aside for redo(); the next one goes on to the history.
        if (pending()) {
            const Draft typing = m_draft;
            m_draft = m_loaded;
            m_undoneTyping = typing;
            return;
        }
        if (m_position == 0)
            return;
        // The position moves before the step is applied, and also when applyStep() skips a record
        // that was taken over.
        const Step step = m_history[--m_position];
        applyStep(step, false);
        if (step.picture < 0)
            follow(step.index);
    }

    void redo(bool discardTyping) {
        // The counterpart of the first branch of undo(): the typing comes back before any step is
        // redone, and without a question.
        if (m_undoneTyping) {
            m_draft = *m_undoneTyping;
            m_undoneTyping.reset();
            return;
        }
        if (m_position == m_history.size())
            return;
        // A picture's step leaves the editors and their typing alone.
        if (pending() && m_history[m_position].picture < 0) {
            m_expected.append(Topic::RedoOverTyping);
            if (!discardTyping)
                return;
            // Agreed to: the typing is dropped, and the step below is redone.
            m_draft = m_loaded;
        }
        const Step step = m_history[m_position++];
        applyStep(step, true);
        if (step.picture < 0)
            follow(step.index);
    }

    void remove(bool confirm) {
        if (m_selected < 0)
            return;
        m_expected.append(Topic::Remove);
        if (!confirm)
            return;
        // Typing is dropped first, because dropSelection() keeps whatever the draft holds at that
        // moment.
        m_draft = m_loaded;
        const int index = m_selected;
        // The core's removal runs on a copy, so that the change reaches m_table only through
        // push() and can be undone.
        TreasureTable table = TableOf(m_table, m_shape);
        RemoveTreasure(table, m_tables, index);
        push(index, {table.records[std::size_t(index)], false});
        dropSelection();
    }

    // The file read anew: the table is the disk's; the editors follow.
    void reload() {
        read(TableOf(m_disk, m_shape));
        // With no treasure selected the draft is left as it is, typing included.
        if (m_selected < 0)
            return;
        if (m_table[std::size_t(m_selected)].listed) {
            load(m_selected);
        } else {
            // The shown record is no longer in the file's list. The editors take what the slot
            // holds now, and no treasure stays selected.
            m_draft = m_loaded = of(m_table[std::size_t(m_selected)].record);
            dropSelection();
        }
    }

    // A save of the table: merged with another program's changes where they touch no
    // treasure changed here; `keepMine` answers the conflicts in this side's favour.
    // False when nothing was written.
    bool write(bool keepMine, Answer conflictAnswer) {
        // A change on one side is taken as it is; a record changed on both sides in different ways
        // is a conflict. If only record 2 changed on the disk and only record 0 here, the result
        // has both changes and fromDisk holds 2.
        TableMerge merge = MergeTables(TableOf(m_known, m_shape), TableOf(m_disk, m_shape),
                                       TableOf(m_table, m_shape));
        if (!merge.clean() && !keepMine) {
            m_expected.append(Topic::SaveConflict);
            // Reloading gives up this side's changes. It returns false because nothing was
            // written, which also keeps a window from closing.
            if (conflictAnswer == Answer::Reload) {
                reload();
                return false;
            }
            if (conflictAnswer != Answer::KeepMine)
                return false;
            merge = MergeTables(TableOf(m_known, m_shape), TableOf(m_disk, m_shape),
                                TableOf(m_table, m_shape));
        }
        // Conflicts stay this side's (merge.table holds this side's there).
        takeOver(merge.fromDisk, SlotsOf(merge.table));
        followTaken(merge.fromDisk);
        // After the take-over, so that the file gets the other program's records along with this
        // side's.
        m_disk = m_known = m_table;
        // One save writes the table and the replaced pictures together.
        m_pictureDisk = m_pictures;
        // The history stays, so an undo after a save is possible and makes the table modified
        // again.
        m_clean = m_position;
        m_expected.append(Topic::Message); // 保存完成!!
        return true;
    }
};

// Plays one random session on the window and the model side by side. step() picks an action and
// the answers, perform() carries it out on both, and check() compares everything they hold. The
// answers lie ready in the messages before the action starts, because questions are asked while a
// click is still being handled.
class Session {
public:
    // The model starts from the file the editor was given. This relies on m_editor being declared
    // before m_model, as members are built in that order.
    Session(int seed, Edition edition)
        : m_random(std::uint32_t(seed)), m_editor(edition),
          m_model(edition, m_editor.prefix.load()) {}

    // To be asked before the first step, since the steps use the window without a check.
    bool valid() const { return m_editor.launch.window != nullptr; }

    // One random step; an empty text when every check held.
    QString step(int number) {
        const Action action = pick();
        answerAtRandom();
        // The record of questions grows through the whole session, so only those from here on
        // belong to this step.
        const qsizetype asked = m_editor.messages.asked.size();
        // Cleared before the action, because the model adds to the list while perform() runs.
        m_model.m_expected.clear();

        perform(action);
        // What the user sees once the event loop has had its turn (a cancelled row
        // change moves the highlight back then).
        QCoreApplication::processEvents();

        const QString where = QStringLiteral("step %1 (%2): ")
                                  .arg(number)
                                  .arg(QLatin1String(ActionNames[int(action)]));
        QList<Topic> topics;
        for (qsizetype i = asked; i < m_editor.messages.asked.size(); ++i)
            topics.append(m_editor.messages.asked[i].topic);
        if (qEnvironmentVariableIsSet("TREASURE_MODEL_TRACE"))
            qDebug("%s asked %s (expected %s), selected %d, pending %d, answers edit %d disk %d "
                   "close %d confirm %d",
                   qPrintable(where), qPrintable(Describe(topics)),
                   qPrintable(Describe(m_model.m_expected)), m_model.m_selected,
                   int(m_model.pending()), int(m_editor.messages.editAnswer),
                   int(m_editor.messages.diskAnswer), int(m_editor.messages.answer),
                   int(m_editor.messages.confirmAnswer));
        // Not QList's ==: Qt 6.4 compares two empty lists with memcmp on null data.
        if (!std::equal(topics.begin(), topics.end(), m_model.m_expected.begin(),
                        m_model.m_expected.end()))
            return where + QStringLiteral("asked %1, the model expects %2")
                               .arg(Describe(topics), Describe(m_model.m_expected));
        return check(where);
    }

private:
    // Topics appear as their numbers, such as [2,5], and a step without a question as [].
    static QString Describe(const QList<Topic> &topics) {
        QStringList words;
        for (const Topic topic : topics)
            words.append(QString::number(int(topic)));
        return QLatin1Char('[') + words.join(QLatin1Char(',')) + QLatin1Char(']');
    }

    // Returns the first difference found, starting with the stored bytes, since a wrong table
    // would show in the editors too. An empty text means that everything agreed.
    QString check(const QString &where) {
        const TreasureDocument &document = m_editor.document();
        const Slots table = SlotsOf(document.table());
        for (int i = 0; i < TreasureSlots; ++i)
            if (table[std::size_t(i)] != m_model.m_table[std::size_t(i)])
                return where + QStringLiteral("record %1 differs from the model's").arg(i);
        if (document.table().header != m_model.m_shape.header)
            return where + QStringLiteral("the header differs from the model's");
        // The file is read anew at each check, so a write that should not have happened shows at
        // the step that made it.
        const Slots disk = SlotsOf(m_editor.prefix.load());
        for (int i = 0; i < TreasureSlots; ++i)
            if (disk[std::size_t(i)] != m_model.m_disk[std::size_t(i)])
                return where +
                       QStringLiteral("the file's record %1 differs from the model's").arg(i);

        const EditingSession &session = m_editor.session();
        if (session.selectedIndex() != m_model.m_selected)
            return where + QStringLiteral("the editors show record %1, the model %2")
                               .arg(session.selectedIndex())
                               .arg(m_model.m_selected);
        // Compared only while a treasure is selected; without one the list's highlight is left
        // open.
        if (m_editor.launch.window && m_model.m_selected >= 0 &&
            currentRecord() != m_model.m_selected)
            return where + QStringLiteral("the list highlights record %1, the editors show %2")
                               .arg(currentRecord())
                               .arg(m_model.m_selected);
        const MainWindow &window = m_editor.window();
        const Draft &draft = m_model.m_draft;
        if (NameEdit(window).text() != draft.name)
            return where + QStringLiteral("the name shows \"%1\", the model \"%2\"")
                               .arg(NameEdit(window).text(), draft.name);
        if (BiographyEdit(window).toPlainText() != draft.biography)
            return where + QStringLiteral("the biography differs from the model's");
        const std::pair<const char *, std::optional<std::int32_t>> groups[] = {
            {"category", draft.category},
            {"origin", draft.origin},
            {"grade", draft.grade},
            {"tactic", draft.tactic}};
        for (const auto &[role, value] : groups)
            if (Group(window, role).selectedValue() != value)
                return where + QStringLiteral("the %1 group shows %2, the model %3")
                                   .arg(QLatin1String(role))
                                   .arg(Group(window, role).selectedValue().value_or(-1))
                                   .arg(value.value_or(-1));
        const int enabled = EnabledSelector(window).currentIndex();
        // An index of -1 means that no entry is chosen, which the draft holds as an empty value.
        if ((enabled < 0 ? std::nullopt : std::optional<std::int32_t>(enabled)) != draft.enabled)
            return where + QStringLiteral("the enabled selector differs from the model's");
        if (session.draft().picture != draft.picture)
            return where + QStringLiteral("picture %1 is chosen, the model has %2")
                               .arg(session.draft().picture)
                               .arg(draft.picture);
        if (session.isPending() != m_model.pending())
            return where + QStringLiteral("pending is %1, the model says %2")
                               .arg(session.isPending())
                               .arg(m_model.pending());
        if (document.isModified() != m_model.modified())
            return where + QStringLiteral("modified is %1, the model says %2")
                               .arg(document.isModified())
                               .arg(m_model.modified());
        if (window.isWindowModified() != document.isModified())
            return where + QStringLiteral("the title's mark is not the document's state");
        // Opened anew each time, so its pictures are those on the disk, while the document also
        // knows replacements not saved yet.
        PictureArchive archive;
        if (!archive.Open(m_editor.prefix.archiveFile()).ok())
            return where + QStringLiteral("the archive does not open");
        for (int number = 0; number < PictureCount; ++number) {
            const auto shows = [&](const Result<DecodedPicture> &picture,
                                   const std::optional<QRgb> &colour) {
                if (!picture.ok())
                    return false;
                const QRgb top = picture->pixels.front();
                // Two pixels tell the cases apart: the corner and the one at row 5, column 5,
                // which in a picture 20 wide is index 105. A fixture picture has a black corner
                // and its own colour inside; a replacement has its one colour in both.
                const QRgb inside = picture->pixels[std::size_t(5 * picture->width + 5)];
                return colour ? top == *colour && inside == *colour
                              : top == 0xFF000000u && inside == FixtureColour(number);
            };
            if (!shows(document.decodePicture(number), m_model.m_pictures[std::size_t(number)]))
                return where + QStringLiteral("picture %1 differs from the model's").arg(number);
            if (!shows(archive.DecodePicture(number), m_model.m_pictureDisk[std::size_t(number)]))
                return where + QStringLiteral("the archive's picture %1 differs from the model's")
                                   .arg(number);
        }
        // What differs from the file is always unsaved.
        if (m_model.m_table != m_model.m_known && !document.isModified())
            return where + QStringLiteral("the table differs from the file, nothing is unsaved");
        return {};
    }

    int currentRecord() const {
        const QModelIndex current = TreasureList(m_editor.window()).currentIndex();
        const QItemSelectionModel *selection = TreasureList(m_editor.window()).selectionModel();
        // A current row need not be selected. Only a row that is both counts as highlighted;
        // otherwise the answer is -1.
        if (!current.isValid() || !selection->isSelected(current))
            return -1;
        return current.data(TreasureListModel::RecordIndexRole).toInt();
    }

    // Draws an action by weight. With a roll of 12 the first weight, 10, is passed and 2 remains,
    // which is below the next weight, 4, so the action is KeyDown.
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
        // Not reached, since the roll is below the sum of the weights.
        return Action::ClickRow;
    }

    // From 0 to count - 1, so count must be at least 1. A seed repeats its session with the same
    // standard library: the generator's numbers are fixed by the standard, the way the
    // distribution uses them is not.
    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    // Sets an answer for each kind of question, whether or not the step will ask it. The model is
    // handed the same values, so both sides act on one decision.
    void answerAtRandom() {
        RecordingMessages &messages = m_editor.messages;
        const Answer pendingAnswers[] = {Answer::Apply, Answer::Discard, Answer::Cancel};
        messages.editAnswer = pendingAnswers[below(3)];
        // One yes or no serves the cut, the removal, the redo over typing and the plain reload.
        messages.confirmAnswer = below(2) == 0;
        const Answer diskAnswers[] = {Answer::Merge, Answer::Reload, Answer::KeepMine,
                                      Answer::Cancel};
        // Used for a conflict during a save as well as for the question about another program's
        // change.
        messages.diskAnswer = diskAnswers[below(4)];
        const Answer closeAnswers[] = {Answer::Save, Answer::Discard, Answer::Cancel};
        messages.answer = closeAnswers[below(3)];
        // Now and then the user looks at the two pictures and keeps the old one.
        messages.fitAnswer = below(4) == 0 ? std::nullopt : std::optional(ImageFit::Fit);
    }

    QTableView &list() const { return TreasureList(m_editor.window()); }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The keys are meant as commands on the list. With the focus in a text field, Delete and
        // Ctrl+Z can act on the field's text instead.
        list().setFocus();
        QTest::keyClick(&list(), key, modifiers);
    }

    // Each case acts on the window first and then calls the model's counterpart. What the model
    // needs to know of the window beforehand has to be read before the click.
    void perform(Action action) {
        RecordingMessages &messages = m_editor.messages;
        Model &model = m_model;
        MainWindow &window = m_editor.window();
        switch (action) {
        case Action::ClickRow: {
            const std::vector<int> rows = model.listed();
            if (rows.empty())
                break;
            const int row = below(int(rows.size()));
            // The model's own row for the click: with records 0, 1, 2 and 5 listed, row 3 is
            // record 5.
            const int target = rows[std::size_t(row)];
            // Now and then another program saves while the question is open.
            const bool meanwhile = below(4) == 0 && model.pending() && target != model.m_selected;
            if (meanwhile)
                messages.whileAsking = [this] { otherProgramWrites(); };
            clickRow(row);
            // Taken away at once, or the next question of any kind would start another save.
            messages.whileAsking = {};
            // A click on the treasure already shown asks nothing and loads nothing. For another
            // one the pending edits are settled first, and a cancel leaves the selection where it
            // was.
            if (target != model.m_selected &&
                model.settle(messages.editAnswer, messages.confirmAnswer))
                model.load(target);
            // The file changed while the first question was open, so the question about the disk
            // is dealt with once the row change is done.
            if (meanwhile)
                awaitDiskQuestion();
            break;
        }
        case Action::KeyDown: {
            if (model.m_selected < 0)
                break;
            const std::vector<int> rows = model.listed();
            // The next listed record after the one shown: with 0, 1, 2 and 5 listed, 2 is followed
            // by 5. On the last row there is none, and the key then raises no question.
            const auto next = std::upper_bound(rows.begin(), rows.end(), model.m_selected);
            key(Qt::Key_Down);
            if (next != rows.end() && model.settle(messages.editAnswer, messages.confirmAnswer))
                model.load(*next);
            break;
        }
        case Action::TypeName:
        case Action::TypeBiography: {
            const bool name = action == Action::TypeName;
            const QString text = name ? Names[below(int(Names.size()))]
                                      : Biographies[below(int(Biographies.size()))];
            // Read before TypeInto() clears the field, to know whether that clearing changes
            // anything.
            const QString before = name ? model.m_draft.name : model.m_draft.biography;
            TypeInto(name ? static_cast<QWidget &>(NameEdit(window)) : BiographyEdit(window), text);
            // The model takes the text as the field holds it after the typing, not as it was sent.
            Draft draft = model.m_draft;
            (name ? draft.name : draft.biography) =
                name ? NameEdit(window).text() : BiographyEdit(window).toPlainText();
            // Clearing the field first is a change of its own, unless it was empty.
            if (!before.isEmpty() || draft != model.m_draft)
                model.typing(draft);
            break;
        }
        case Action::CheckOption: {
            static const std::pair<const char *, ValueGroup> groups[] = {
                {"grade", ValueGroup::Grade},
                {"category", ValueGroup::Category},
                {"origin", ValueGroup::Origin},
                {"tactic", ValueGroup::Tactic}};
            const auto &[role, group] = groups[below(4)];
            const std::span<const ValueOption> options = Options(group);
            // The button is found by the option's index, but the draft takes its value; for the
            // grade the two differ.
            const ValueOption &option = options[std::size_t(below(int(options.size())))];
            // On the indicator: a short caption leaves the button's middle unclickable.
            QAbstractButton *button = Group(window, role).button(option.index);
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
            Draft draft = model.m_draft;
            (group == ValueGroup::Grade      ? draft.grade
             : group == ValueGroup::Category ? draft.category
             : group == ValueGroup::Origin   ? draft.origin
                                             : draft.tactic) = option.value;
            // A click on the option already checked changes nothing, so typing undone before it
            // can still be brought back.
            if (draft != model.m_draft)
                model.typing(draft);
            break;
        }
        case Action::ChooseEnabled: {
            // Index and stored value are the same here, 0 or 1.
            const int index = below(2);
            EnabledSelector(window).setCurrentIndex(index);
            Draft draft = model.m_draft;
            draft.enabled = index;
            if (draft != model.m_draft)
                model.typing(draft);
            break;
        }
        case Action::ChoosePicture: {
            // As a double-click in the chooser chooses; a number the archive lacks is
            // none to choose.
            const int number = below(44);
            emit Part<PictureChooser>(window, "pictureChooser").pictureChosen(number);
            if (number < 40 && number != model.m_draft.picture) {
                Draft draft = model.m_draft;
                draft.picture = number;
                model.typing(draft);
            }
            break;
        }
        case Action::ReplacePicture: {
            // As the preview's button asks, with an image of the picture's own size in
            // one colour picked.
            const int number = below(PictureCount);
            const QRgb colour = ReplacementColours[below(int(std::size(ReplacementColours)))];
            // Laid ready before the signal, as the answer to the question for an image file.
            messages.fileAnswer = image(number, colour);
            emit Part<PictureChooser>(window, "pictureChooser").replacePictureAsked(number);
            // Without an answer to the fitting question the old picture stays, and the model makes
            // no step.
            if (messages.fitAnswer)
                model.replacePicture(number, colour);
            break;
        }
        case Action::Add:
            QTest::mouseClick(&Part<QPushButton>(window, "addButton"), Qt::LeftButton);
            model.add(messages.confirmAnswer);
            break;
        case Action::Modify:
            // A disabled button takes no click, so the model is not asked to modify either.
            if (!Part<QPushButton>(window, "modifyButton").isEnabled())
                break;
            QTest::mouseClick(&Part<QPushButton>(window, "modifyButton"), Qt::LeftButton);
            model.modify(messages.confirmAnswer);
            break;
        case Action::Remove:
            // Pressed even with nothing selected; the model then expects no question and no
            // change.
            key(Qt::Key_Delete);
            model.remove(messages.confirmAnswer);
            break;
        case Action::Undo:
            key(Qt::Key_Z, Qt::ControlModifier);
            model.undo();
            break;
        case Action::Redo:
            key(Qt::Key_Y, Qt::ControlModifier);
            model.redo(messages.confirmAnswer);
            break;
        case Action::Save:
            key(Qt::Key_S, Qt::ControlModifier);
            // Pending edits come first: they become part of what is saved, or are dropped, or stop
            // the save.
            if (model.settle(messages.editAnswer, messages.confirmAnswer))
                model.write(false, messages.diskAnswer);
            break;
        case Action::OtherProgramSaves:
            otherProgramWrites();
            awaitDiskQuestion();
            break;
        case Action::Close:
            close();
            break;
        case Action::Count:
            break;
        }
    }

    void clickRow(int row) {
        QTableView &view = list();
        // Scrolls only when the row is out of view. The cell's place is asked for again at the
        // click, because scrolling moves it.
        const QRect cell = view.visualRect(view.model()->index(row, TreasureListModel::Name));
        if (!view.viewport()->rect().contains(cell.center()))
            view.scrollTo(view.model()->index(row, TreasureListModel::Name));
        QTest::mouseClick(
            view.viewport(), Qt::LeftButton, {},
            view.visualRect(view.model()->index(row, TreasureListModel::Name)).center());
    }

    // An image file of picture `number`'s size in one colour, as a painting program
    // would leave it.
    std::filesystem::path image(int number, QRgb colour) {
        // Named after picture and colour, for example 7-ff102030.png, so each combination is
        // painted once and used again in later steps.
        const QString path =
            m_images.filePath(QStringLiteral("%1-%2.png").arg(number).arg(colour, 8, 16));
        if (!QFile::exists(path)) {
            // The same size as the picture it replaces. PNG keeps the pixels exactly, which the
            // colour comparison in check() needs.
            const ArchivePicture picture = FixturePicture(number);
            QImage pixels(picture.displayWidth, picture.displayHeight, QImage::Format_RGB32);
            pixels.fill(colour);
            pixels.save(path);
        }
        return std::filesystem::path(path.toStdU16String());
    }

    // Clears the field and commits the text in one input method event, as an input method does for
    // characters that have no key. sendEvent() delivers at once, so the field holds the text on
    // return.
    static void TypeInto(QWidget &editor, const QString &text) {
        if (auto *line = qobject_cast<QLineEdit *>(&editor))
            line->clear();
        if (auto *plain = qobject_cast<QPlainTextEdit *>(&editor))
            plain->clear();
        QInputMethodEvent input;
        input.setCommitString(text);
        QCoreApplication::sendEvent(&editor, &input);
    }

    // Another program's own load and save of the file: a grade, a name, or a treasure
    // removed.
    void otherProgramWrites() {
        const TestPrefix &prefix = m_editor.prefix;
        // Its own load and save, apart from the editor under test, which can learn of the change
        // only through the file.
        EditDataFile other(prefix.editDataFile());
        TreasureTable table;
        // A failure here or in the save leaves m_pendingDisk unset, so no question is waited for.
        if (!other.LoadTreasureTable(TablesFor(prefix.edition()), prefix.edition(), table).ok())
            return;
        const std::vector<int> used = table.usedIndexes();
        if (used.empty())
            return;
        const int index = used[std::size_t(below(int(used.size())))];
        TreasureRecord &record = table.records[std::size_t(index)];
        switch (below(3)) {
        case 0:
            // Goes round from 10 to 1 and otherwise up by one, so the grade always changes and
            // stays within 1 to 10.
            record.setGrade(record.Grade() == 10 ? 1 : record.Grade() + 1);
            break;
        case 1:
            // One of nine names, padded with blanks. The record may already hold the one drawn,
            // and the file then ends up with the same contents.
            record.setName(StoredField(prefix.edition(), QStringLiteral("他名%1").arg(below(9)),
                                       TreasureRecord::NameSize, ' '));
            break;
        default:
            RemoveTreasure(table, TablesFor(prefix.edition()), index);
            break;
        }
        if (!other.SaveTreasureTable(table).ok())
            return;
        // Read back from the file, so the model holds the bytes that were really written.
        m_model.m_disk = SlotsOf(prefix.load());
        m_pendingDisk = true;
    }

    // The watcher's question about another program's change, and what its answer does.
    void awaitDiskQuestion() {
        if (!m_pendingDisk)
            return;
        m_pendingDisk = false;
        RecordingMessages &messages = m_editor.messages;
        Model &model = m_model;
        // Taken before the wait below, which lets the event loop run and the question come.
        const qsizetype before = messages.asked.size();
        // The file compared with what the editor knows: nothing to ask when it is the same.
        if (model.m_disk == model.m_known)
            return;
        // Waits up to ten seconds. If no question comes the macro records a failure and returns
        // from this function, so the model is not carried on.
        QTRY_VERIFY_WITH_TIMEOUT(messages.asked.size() > before, 10000);
        // Decides which question is due: with nothing unsaved a plain offer to reload, otherwise
        // the choice between merging, reloading and keeping this side's version.
        const bool unsaved = model.modified() || model.pending();
        if (!unsaved) {
            model.m_expected.append(Topic::Reload);
            if (messages.confirmAnswer)
                model.reload();
            return;
        }
        model.m_expected.append(Topic::DiskChange);
        // The treasure with typed edits, or -1 for none.
        const int typedIndex = model.pending() && model.m_selected >= 0 ? model.m_selected : -1;
        const TableMerge merge =
            MergeTables(TableOf(model.m_known, model.m_shape), TableOf(model.m_disk, model.m_shape),
                        TableOf(model.m_table, model.m_shape));
        // A merge also has to leave the treasure being typed on alone. With typing on record 2 and
        // another program's change to record 2 it is not possible, even if the merge itself has no
        // conflict.
        const bool canMerge =
            merge.clean() && std::find(merge.fromDisk.begin(), merge.fromDisk.end(), typedIndex) ==
                                 merge.fromDisk.end();
        Answer answer = messages.diskAnswer;
        // Where a merge is not possible, the answer has the effect of a cancel.
        if (answer == Answer::Merge && !canMerge)
            answer = Answer::Cancel;
        switch (answer) {
        case Answer::Merge:
            // Only records changed on the disk are taken. This side's changes stay in the table
            // and stay unsaved, as nothing is written here.
            model.takeOver(merge.fromDisk, model.m_disk);
            // The disk's version becomes the new base, so that a later save does not see the same
            // changes again.
            model.m_known = model.m_disk;
            // With the mark gone the table counts as modified at each position until the next save
            // or reload.
            if (!merge.alike.empty())
                model.m_clean.reset();
            model.m_expected.append(Topic::Message);
            model.followTaken(merge.fromDisk);
            break;
        case Answer::Reload:
            // With a treasure selected its typing is given up. A draft for a new treasure stays in
            // the editors.
            if (model.m_selected >= 0)
                model.m_draft = model.m_loaded;
            model.reload();
            break;
        case Answer::KeepMine:
            // Typed edits belong to this side's version and are stored first. If they are refused
            // or a cut is declined, nothing is written.
            if (model.pending() && !model.apply(messages.confirmAnswer))
                break;
            // Conflicts are already decided, so write() asks nothing and the answer passed here is
            // not used.
            model.write(true, Answer::Cancel);
            break;
        // A cancel leaves m_known as it was, so the next save still meets the other program's
        // changes and merges them or asks.
        default:
            break;
        }
        // Let the window show what the answer did before it is compared.
        QCoreApplication::processEvents();
    }

    void close() {
        RecordingMessages &messages = m_editor.messages;
        Model &model = m_model;
        // Worked out before the window is asked to close: afterwards the model's own steps below
        // would change it.
        const bool unsaved = model.modified() || model.pending();
        const bool closed = m_editor.window().close();
        bool mayClose = true;
        if (unsaved) {
            model.m_expected.append(Topic::Close);
            switch (messages.answer) {
            case Answer::Save:
                // Both parts may keep the window open: edits that are refused or whose cut is
                // declined, and a conflict that is not resolved. If the first fails, nothing is
                // written.
                mayClose = (!model.pending() || model.apply(messages.confirmAnswer)) &&
                           model.write(false, messages.diskAnswer);
                break;
            case Answer::Discard:
                break;
            default:
                mayClose = false;
                break;
            }
        }
        if (closed != mayClose) {
            // Reported through a flag, as this function has no message to return; the sides have
            // parted, and the model is not reset.
            closeMismatch = true;
            return;
        }
        if (!closed)
            return;
        // The next start: the file as the disk holds it, the editors blank.
        m_editor.launch = Launch();
        // The old window and its session were given up just above, so the new start reads the
        // files with no other editor on them.
        m_editor.open();
        // Resets the tables, the pictures and the history to the disk's state. The selection and
        // the draft are not part of it and are reset below.
        model.read(m_editor.prefix.load());
        model.m_selected = -1;
        model.m_draft = model.m_loaded = Model::Blank();
        // The new editors have no loaded record, so typed text must not take bytes from the last
        // one.
        model.m_loadedRecord = TreasureRecord();
        model.m_undoneTyping.reset();
    }

    std::mt19937 m_random;
    // Holds the painted image files and removes them with the session.
    QTemporaryDir m_images;
    Editor m_editor;
    // Declared after m_editor, whose file it reads when it is built.
    Model m_model;
    // Set when another program's save succeeded and cleared when its question is awaited, so that
    // one save is answered for once.
    bool m_pendingDisk = false;

public:
    // Public because the test reads it after each step.
    bool closeMismatch = false;
};

} // namespace

// One test, run once for each seed. Each run has its own prefix, window and model, so a failing
// seed can be run alone with the same result.
class EditingModelTest : public QObject {
    Q_OBJECT

private slots:
    void randomSessionsMatchTheModel_data();
    void randomSessionsMatchTheModel();
};

// With no seed given, or 0, each entry of Seeds gets a row. A seed of 3 leaves only that row, and
// one that is not in the list, such as 42, gets its row from the last lines.
void EditingModelTest::randomSessionsMatchTheModel_data() {
    QTest::addColumn<int>("seed");
    const int only = qEnvironmentVariableIntValue("TREASURE_MODEL_SEED");
    for (const int seed : Seeds)
        if (only == 0 || only == seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    if (only != 0 && std::find(std::begin(Seeds), std::end(Seeds), only) == std::end(Seeds))
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(only))) << only;
}

void EditingModelTest::randomSessionsMatchTheModel() {
    QFETCH(int, seed);
    // Seeds 1, 3 and 5 play the Chinese edition, 2, 4 and 6 the Japanese one.
    Session session(seed, seed % 2 == 0 ? Edition::Japanese : Edition::Chinese);
    QVERIFY(session.valid());
    const int steps = StepsPerSeed();
    for (int i = 0; i < steps; ++i) {
        const QString problem = session.step(i);
        // Looked at before the text of the step: after a close that went differently on the two
        // sides, the text would only tell of what followed from it.
        QVERIFY2(!session.closeMismatch,
                 qPrintable(QStringLiteral("seed %1, step %2: the window closed when the model "
                                           "kept it, or the other way round")
                                .arg(seed)
                                .arg(i)));
        // Stops at the first step that differs, since every later step would start from two
        // different states. The text names the seed, the step and the action.
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("seed %1, ").arg(seed) + problem));
    }
}

// Makes the QApplication and runs the seeds. The moc file is included below because the class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(EditingModelTest)
#include "editing_model_test.moc"
