#include "document/editing_session.h"

#include "data/value_tables.h"

namespace treasure {

namespace {

// The record's stored value of a field the draft holds as a value.
std::int32_t RecordValue(const TreasureRecord &record, EditField field) {
    switch (field) {
    case EditField::Category:
        return record.Category();
    case EditField::Origin:
        return record.Origin();
    case EditField::Grade:
        return record.Grade();
    case EditField::Tactic:
        return record.Tactic();
    case EditField::Enabled:
        return record.Enabled();
    case EditField::Picture:
        return record.Picture();
    case EditField::Name:
    case EditField::Biography:
        break;
    }
    return 0;
}

constexpr EditField ValueFields[] = {EditField::Category, EditField::Grade,   EditField::Origin,
                                     EditField::Tactic,   EditField::Enabled, EditField::Picture};

} // namespace

EditingSession::EditingSession(TreasureDocument &document, SessionQuestions &questions,
                               QObject *parent)
    : QObject(parent), m_document(document), m_questions(questions) {
    connect(&m_document, &TreasureDocument::recordChanged, this, &EditingSession::recordChanged);
    connect(&m_document, &TreasureDocument::reloaded, this, &EditingSession::tableReloaded);
    connect(&m_document, &TreasureDocument::changedOnDisk, this, &EditingSession::takeDiskChange);
}

EditingSession::~EditingSession() {
    m_document.disconnect(this);
}

// ---- the draft ----

text::StoredTextEdit EditingSession::editedText(EditField field) const {
    const bool isName = field == EditField::Name;
    const QByteArray utf8 = (isName ? m_draft.name : m_draft.biography).toUtf8();
    return text::EditStoredText(m_document.tables(), m_document.edition(),
                                isName ? m_storedName : m_storedBiography,
                                std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

TreasureEdit EditingSession::edit(EditKind kind) const {
    TreasureEdit edit;
    // A text the user did not change keeps its stored bytes, even where the
    // conversions would not give them back.
    const bool keepUnchanged = kind == EditKind::Modify;
    if (!keepUnchanged || m_draft.name != m_loaded.name)
        edit.name = editedText(EditField::Name).text;
    if (!keepUnchanged || m_draft.biography != m_loaded.biography)
        edit.biography = editedText(EditField::Biography).text;
    edit.category = m_draft.category;
    edit.origin = m_draft.origin;
    edit.grade = m_draft.grade;
    edit.tactic = m_draft.tactic;
    edit.enabled = m_draft.enabled;
    edit.picture = m_draft.picture;
    return edit;
}

DraftFields EditingSession::pendingFields() const {
    if (m_selected < 0)
        return DifferentFields(m_draft, m_loaded);
    const TreasureRecord &record = m_document.table().records[std::size_t(m_selected)];
    DraftFields pending;
    // A text is an edit when it was changed and storing it changes the record's
    // bytes; characters no code holds never reach the edit, but they are typed.
    const auto textPending = [&](EditField field, const QString &now, const QString &loaded) {
        if (now == loaded)
            return false;
        const text::StoredTextEdit edited = editedText(field);
        if (!edited.unencodable.empty())
            return true;
        TreasureEdit only;
        only.picture = record.Picture();
        (field == EditField::Name ? only.name : only.biography) = edited.text;
        return StoredRecord(m_document.tables(), m_document.edition(), EditKind::Modify, record,
                            only) != record;
    };
    pending[std::size_t(EditField::Name)] =
        textPending(EditField::Name, m_draft.name, m_loaded.name);
    pending[std::size_t(EditField::Biography)] =
        textPending(EditField::Biography, m_draft.biography, m_loaded.biography);
    for (const EditField field : ValueFields) {
        const std::optional<std::int32_t> value = m_draft.value(field);
        pending[std::size_t(field)] = value && *value != RecordValue(record, field);
    }
    return pending;
}

void EditingSession::draftEdited(const TreasureDraft &draft) {
    if (draft == m_draft)
        return;
    m_draft = draft;
    m_undoneTyping.reset();
    notePending();
}

void EditingSession::setName(const QString &text) {
    TreasureDraft draft = m_draft;
    draft.name = text;
    draftEdited(draft);
}

void EditingSession::setBiography(const QString &text) {
    TreasureDraft draft = m_draft;
    draft.biography = text;
    draftEdited(draft);
}

void EditingSession::setValue(EditField field, std::optional<std::int32_t> value) {
    TreasureDraft draft = m_draft;
    draft.setValue(field, value);
    draftEdited(draft);
}

void EditingSession::setPicture(std::int32_t number) {
    setValue(EditField::Picture, number);
}

void EditingSession::takeShownText(EditField field, const QString &text) {
    QString &now = field == EditField::Name ? m_draft.name : m_draft.biography;
    QString &loaded = field == EditField::Name ? m_loaded.name : m_loaded.biography;
    if (now != loaded)
        return; // typed: the widget's own text is the user's
    now = text;
    loaded = text;
    notePending();
}

void EditingSession::setDraft(const TreasureDraft &draft, bool asLoaded) {
    const DraftFields fields = DifferentFields(m_draft, draft);
    m_draft = draft;
    if (asLoaded)
        m_loaded = draft;
    m_undoneTyping.reset();
    if (fields.any())
        emit draftChanged(fields);
    notePending();
}

void EditingSession::notePending() {
    const bool pending = isPending();
    if (pending == m_pending)
        return;
    m_pending = pending;
    emit pendingChanged(pending);
}

void EditingSession::load(int index) {
    const TreasureRecord &record = m_document.table().records[std::size_t(index)];
    // Read once per load, and not at all where the bytes are those read last (the
    // treasure loaded again after an undo of one of its values).
    if (!m_storedFrom || m_storedFrom->Name() != record.Name())
        m_storedName =
            text::StoredText::Read(m_document.tables(), m_document.edition(), record.Name());
    if (!m_storedFrom || m_storedFrom->Biography() != record.Biography())
        m_storedBiography =
            text::StoredText::Read(m_document.tables(), m_document.edition(), record.Biography());
    m_storedFrom = record;
    m_selected = index;
    ++m_loads;
    setDraft(TreasureDraft::Of(record, m_storedName, m_storedBiography), true);
    // Also when it was shown already: the record loaded anew (after an undo, say) is
    // the one the user looks at.
    emit selectionChanged(index);
}

void EditingSession::dropSelection() {
    if (m_selected < 0)
        return;
    m_selected = -1;
    m_loaded = m_draft;
    m_undoneTyping.reset();
    notePending();
    emit selectionChanged(-1);
}

// ---- commands ----

bool EditingSession::settle(SettleReason reason, Settle how) {
    if (!isPending())
        return true;
    if (how == Settle::Apply)
        return applyDraft();
    switch (m_questions.askPending({m_selected, m_draft}, reason)) {
    case PendingAnswer::Apply:
        return applyDraft();
    case PendingAnswer::Discard:
        setDraft(m_loaded, false);
        return true;
    case PendingAnswer::Cancel:
        break;
    }
    return false;
}

bool EditingSession::applyDraft() {
    return m_selected >= 0 ? modify() : add();
}

bool EditingSession::select(int index) {
    if (index == m_selected)
        return true;
    if (index < 0 || index >= TreasureSlots || !m_document.table().listed.test(std::size_t(index)))
        return false;
    if (!settle(SettleReason::Select))
        return false;
    load(index);
    return true;
}

bool EditingSession::storeChecked(const QString &text, EditKind kind, int index,
                                  const EditOutcome &outcome) {
    // The table the edit was checked against: a question may run the event loop.
    const std::uint64_t generation = m_document.generation();
    if (!m_questions.acceptEdit(kind, outcome, edit(kind),
                                {editedText(EditField::Name), editedText(EditField::Biography)})) {
        if (!outcome.problems.empty())
            emit refusedAt(outcome.problems.front().field);
        return false;
    }
    if (index < 0)
        return false;
    if (!m_document.storeRecord(text, index, outcome.record, generation)) {
        m_questions.tellReloadedMeanwhile();
        return false;
    }
    return true;
}

bool EditingSession::add() {
    const std::optional<int> index = m_document.table().firstFreeIndex();
    const TreasureRecord *record =
        index ? &m_document.table().records[std::size_t(*index)] : nullptr;
    const EditOutcome outcome =
        CheckEdit(m_document.editContext(), EditKind::Add, record, edit(EditKind::Add));
    if (!storeChecked(tr("增加新宝物"), EditKind::Add, index.value_or(-1), outcome))
        return false;
    load(*index);
    m_questions.tellAdded(*index);
    return true;
}

bool EditingSession::modify() {
    const int index = m_selected;
    if (index < 0)
        return false;
    const TreasureRecord &record = m_document.table().records[std::size_t(index)];
    const EditOutcome outcome =
        CheckEdit(m_document.editContext(), EditKind::Modify, &record, edit(EditKind::Modify));
    if (!storeChecked(tr("保存修改"), EditKind::Modify, index, outcome))
        return false;
    // The editors show what was stored (a cut text as it was cut), also when nothing
    // changed.
    load(index);
    return true;
}

bool EditingSession::remove() {
    const int index = m_selected;
    if (index < 0)
        return false;
    if (!m_questions.confirmRemove(index, isPending()))
        return false;
    // The typed edits go with the treasure, as the question said; the editors keep
    // what it held, as a draft that an add may store again.
    setDraft(m_loaded, false);
    return m_document.removeRecord(tr("删除宝物"), index);
}

void EditingSession::recordChanged(int index) {
    if (index != m_selected)
        return;
    if (!m_document.table().listed.test(std::size_t(index))) {
        dropSelection(); // an add undone, a remove: nothing shows its record any more
        return;
    }
    // Typing is never replaced unasked; every road to a change of the treasure in the
    // editors settles it first. (Compared with what was loaded: the record is new.)
    if (m_draft == m_loaded)
        load(index);
}

bool EditingSession::undo() {
    if (isPending()) {
        const TreasureDraft typing = m_draft;
        setDraft(m_loaded, false);
        m_undoneTyping = typing;
        return true;
    }
    if (!m_document.canUndo())
        return false;
    const std::optional<int> index = m_document.undoRecord();
    const unsigned loads = m_loads;
    m_document.undo();
    if (index)
        showStepped(*index, loads);
    return true;
}

bool EditingSession::redo() {
    if (m_undoneTyping) {
        const TreasureDraft typing = *m_undoneTyping;
        setDraft(typing, false);
        return true;
    }
    if (!m_document.canRedo())
        return false;
    // A picture's step leaves the editors alone: typing stays as it is.
    const std::optional<int> index = m_document.redoRecord();
    if (index && isPending()) {
        // Applying the typing would push a step and end the redo history.
        if (!m_questions.confirmRedoOverTyping({m_selected, m_draft}))
            return false;
        setDraft(m_loaded, false);
    }
    const unsigned loads = m_loads;
    m_document.redo();
    if (index)
        showStepped(*index, loads);
    return true;
}

// After an undo or a redo the treasure the step changed is the one shown, as far as
// it is still listed. Loaded once: the document's word of the change loads it
// already where it was the one shown.
void EditingSession::showStepped(int index, unsigned loadsBefore) {
    if (!m_document.table().listed.test(std::size_t(index)))
        return;
    if (m_selected == index && m_loads != loadsBefore)
        return;
    load(index);
}

bool EditingSession::save() {
    return saveTable(Settle::Ask);
}

bool EditingSession::saveTable(Settle how, SaveChoices choices) {
    if (!settle(SettleReason::Save, how))
        return false;
    const EditDataFile &file = m_document.file();
    if (file.suspicion().suspicious() && !m_suspiciousOk) {
        if (!m_questions.confirmSuspiciousSave(file.suspicion()))
            return false;
        m_suspiciousOk = true;
    }
    if (const std::uintmax_t names = file.hardLinkCount(); names > 1 && !m_hardLinksOk) {
        if (!m_questions.confirmHardLinks(names))
            return false;
        m_hardLinksOk = true;
    }
    const auto keepWaiting = [this](std::chrono::milliseconds waited) {
        return m_questions.keepWaiting(waited);
    };
    // The core merged whatever it could: only a treasure or a picture changed on both
    // sides is left for the user to decide, each file once.
    for (;;) {
        Result<GameSaveReport, GameSaveError> saved = m_document.save(choices, keepWaiting);
        m_questions.waitEnded();
        if (saved.ok()) {
            m_questions.tellSaved(*saved);
            return true;
        }
        const GameSaveError &failed = saved.error();
        const bool conflict = failed.error.kind == ErrorKind::ChangedOnDisk;
        if (conflict && failed.failed == GameSaveError::File::Table &&
            choices.table != IfChangedOnDisk::Overwrite) {
            const Result<DiskChange> change = m_document.diskChange();
            switch (m_questions.askSaveConflict(change.ok() ? change->merge : TableMerge{})) {
            case DiskAnswer::Reload:
                reloadTable();
                return false;
            case DiskAnswer::KeepMine:
                choices.table = IfChangedOnDisk::Overwrite;
                continue;
            case DiskAnswer::Merge:
            case DiskAnswer::Cancel:
                return false;
            }
        }
        if (conflict && failed.failed == GameSaveError::File::Archive &&
            !failed.pictureConflicts.empty() && choices.archive != IfChangedOnDisk::Overwrite) {
            if (!m_questions.confirmOverwritePictures(failed.pictureConflicts))
                return false;
            choices.archive = IfChangedOnDisk::Overwrite;
            continue;
        }
        m_questions.tellSaveFailure(failed);
        return false;
    }
}

bool EditingSession::replacePicture(std::int32_t number, const RgbaImage &image, ImageFit fit,
                                    const QString &text) {
    const Result<DecodedPicture> shown = m_document.decodePicture(number);
    const Result<DecodedPicture> pixels =
        shown.ok() ? ImageForPicture(*shown, image, fit) : Result<DecodedPicture>(shown.error());
    Result<PictureReplacement> replacement = pixels.ok()
                                                 ? m_document.pictureReplacement(number, *pixels)
                                                 : Result<PictureReplacement>(pixels.error());
    if (!replacement.ok()) {
        m_questions.tellFailure(SessionQuestions::Failure::ReplacePicture, replacement.error());
        return false;
    }
    // A replacement ends the redo history as any edit does; typing in the editors is
    // another record's business and stays.
    m_undoneTyping.reset();
    return m_document.replacePicture(text, std::move(*replacement));
}

bool EditingSession::close() {
    if (!hasUnsavedWork())
        return true;
    switch (m_questions.askClose(
        {m_document.recordsUnsaved(), m_document.picturesUnsaved(), isPending()})) {
    case CloseAnswer::Save:
        // The answer was to keep everything: typed edits are applied, not asked about.
        return saveTable(Settle::Apply);
    case CloseAnswer::Discard:
        return true;
    case CloseAnswer::Cancel:
        break;
    }
    return false;
}

void EditingSession::reloadTable() {
    const Status loaded = m_document.reload();
    m_suspiciousOk = false;
    if (!loaded.ok())
        m_questions.tellFailure(SessionQuestions::Failure::Reload, loaded.error());
    else if (m_document.file().suspicion().suspicious())
        m_questions.tellSuspicious(m_document.file().suspicion());
}

void EditingSession::tableReloaded() {
    // The editors would otherwise hold the old record, and a modify would write it
    // back over what was just read. A draft of a new treasure is no record's: it stays.
    if (m_selected < 0)
        return;
    if (m_document.table().listed.test(std::size_t(m_selected)))
        load(m_selected);
    else {
        setDraft(TreasureDraft::Of(m_document.tables(), m_document.edition(),
                                   m_document.table().records[std::size_t(m_selected)]),
                 true);
        dropSelection();
    }
}

void EditingSession::warnIfSuspicious() {
    if (m_document.file().suspicion().suspicious())
        m_questions.tellSuspicious(m_document.file().suspicion());
}

void EditingSession::takeDiskChange() {
    // Never a question inside another: the file is looked at again once it is answered.
    if (m_questions.isAsking()) {
        m_document.recheckDisk();
        return;
    }
    const Result<DiskChange> change = m_document.diskChange();
    if (!change.ok()) {
        m_questions.tellFailure(SessionQuestions::Failure::Compare, change.error());
        return;
    }
    switch (change->state) {
    case DiskState::AsKnown:
        return;
    case DiskState::Missing:
    case DiskState::Emptied:
        // Nothing of the other program's is lost by writing this side's table back.
        if (m_questions.askDiskGone(*change) == GoneAnswer::WriteBack)
            saveTable(Settle::Ask);
        return;
    case DiskState::Changed:
        break;
    }
    if (!hasUnsavedWork()) {
        if (m_questions.confirmReload(*change))
            reloadTable();
        return;
    }
    // Typed edits to a treasure count as its change; a draft of a new treasure is no
    // record's and stays whatever the answer.
    const std::optional<int> typed =
        isPending() && m_selected >= 0 ? std::optional(m_selected) : std::nullopt;
    switch (m_questions.askDiskChange(*change, typed, change->canMerge(typed))) {
    case DiskAnswer::Merge:
        mergeFromDisk(typed);
        break;
    case DiskAnswer::Reload:
        if (m_selected >= 0)
            setDraft(m_loaded, false);
        reloadTable();
        break;
    case DiskAnswer::KeepMine:
        // Answered already: this side's version where both sides changed a treasure.
        saveTable(Settle::Apply, {IfChangedOnDisk::Overwrite, IfChangedOnDisk::Merge});
        break;
    case DiskAnswer::Cancel:
        break;
    }
}

void EditingSession::mergeFromDisk(std::optional<int> typed) {
    const Result<DiskMerge> merged = m_document.takeDiskChanges(typed);
    if (!merged.ok()) {
        m_questions.tellFailure(SessionQuestions::Failure::Compare, merged.error());
        return;
    }
    if (!merged->taken) {
        m_questions.tellNotMerged(merged->merge);
        m_document.recheckDisk(); // asked again about the file as it now is
        return;
    }
    m_questions.tellMerged(merged->merge);
}

TreasureTable EditingSession::tableWithDraft() const {
    TreasureTable table = m_document.table();
    if (!isPending())
        return table;
    const EditKind kind = m_selected >= 0 ? EditKind::Modify : EditKind::Add;
    const std::optional<int> index =
        m_selected >= 0 ? std::optional(m_selected) : table.firstFreeIndex();
    if (!index)
        return table;
    const EditOutcome outcome =
        CheckEdit(m_document.editContext(), kind, &table.records[std::size_t(*index)], edit(kind));
    // Only what the rules take as it is: a cut or a refusal needs the user.
    if (outcome.ok())
        StoreRecord(table, *index, outcome.record);
    return table;
}

void EditingSession::offerRecovery(const TreasureTable &recovered) {
    int differing = 0;
    for (int i = 0; i < TreasureSlots; ++i)
        if (RecordState::Of(recovered, i) != RecordState::Of(m_document.table(), i))
            ++differing;
    if (differing == 0 || !m_questions.confirmRestore(differing))
        return;
    m_document.restoreRecords(tr("恢复上次未保存的修改"), recovered);
}

} // namespace treasure
