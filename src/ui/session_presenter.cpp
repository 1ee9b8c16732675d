/*
 * Turns the events of one open document into worded questions and messages, and the user's button
 * presses into typed answers. It changes nothing in the document: callers act on the answer
 * returned. Questions go through ask and messages through tell, and both end at the question gate,
 * which counts them as open while they run. The text helpers in the first half supply names,
 * conflicts and file paths to the questions and messages that follow.
 */
#include "ui/session_presenter.h"

#include "data/value_tables.h"
#include "document/path_qt.h"
#include "ui/document_captions.h"
#include "ui/edition_caption.h"
#include "ui/error_text.h"
#include "ui/gbk_qt.h"

#include <QStringList>

namespace treasure::ui {

namespace {

using Answer = Question::Answer;
using Icon = Question::Icon;
using Topic = Question::Topic;

} // namespace

// The prompts are given the gate and not the raw messages, so what they ask through it also counts
// as open. The gate keeps a reference, so messages must outlive the presenter.
SessionPresenter::SessionPresenter(const TreasureDocument &document, UserMessages &messages)
    : m_document(document), m_gate(messages), m_prompts(document, m_gate) {}

// Blocks until the gate returns an answer. The default answer belongs to Enter and the escape
// answer to Esc; the callers below choose them so that a stray key does the least harm.
Answer SessionPresenter::ask(Topic topic, Icon icon, const QString &text,
                             const QList<Question::Choice> &choices, Answer defaultAnswer,
                             Answer escapeAnswer) {
    Question question;
    question.topic = topic;
    question.icon = icon;
    question.text = text;
    question.choices = choices;
    question.defaultAnswer = defaultAnswer;
    question.escapeAnswer = escapeAnswer;
    return m_gate.ask(question);
}

void SessionPresenter::tell(Icon icon, const QString &text, const QString &details) {
    Tell(m_gate, icon, text, details);
}

// ---- words the questions share ----

QString SessionPresenter::nameOf(int record) const {
    // The index is not checked here, so callers pass a real record number; the negative number of
    // a new treasure must be handled before this.
    const QString name = StoredToQString(m_document.tables(), m_document.edition(),
                                         m_document.table().records[std::size_t(record)].Name())
                             .trimmed();
    // A blank name would leave empty quotes in the question, so record 12 without a name is called
    // 第12号.
    return name.isEmpty() ? tr("第%1号").arg(record) : name;
}

QString SessionPresenter::namesOf(const std::vector<int> &records) const {
    // Enough to recognise them; a long list would hide the question.
    constexpr std::size_t Named = 10;
    QString names;
    for (std::size_t i = 0; i < records.size() && i < Named; ++i)
        names += tr("「%1」").arg(nameOf(records[i]));
    // Gives the total, not the remainder: 13 records show ten names followed by 等13件.
    if (records.size() > Named)
        names += tr("等%1件").arg(records.size());
    return names;
}

// Empty when the merge has neither record conflicts nor a header conflict; callers test for that
// before they add a line break.
QString SessionPresenter::conflictText(const TableMerge &merge) const {
    QStringList lines;
    if (!merge.conflicts.empty()) {
        // Both sides of each, as each side calls it: the other program may have
        // renamed the treasure.
        QStringList both;
        for (std::size_t i = 0; i < merge.conflicts.size() && i < 10; ++i) {
            const int record = merge.conflicts[i];
            QString theirs = StoredToQString(m_document.tables(), m_document.edition(),
                                             merge.disk.records[std::size_t(record)].Name())
                                 .trimmed();
            // A record no longer listed on disk counts as deleted, whatever name its bytes still
            // hold.
            if (!merge.disk.listed.test(std::size_t(record)))
                theirs = tr("(已删除)");
            // The number is filled in first and both names together in one call, so a name that
            // itself contains a percent marker is not taken for a place to fill.
            both.append(
                tr("第%1号:这里是「%2」,其他程序是「%3」")
                    .arg(record)
                    .arg(nameOf(record), theirs.isEmpty() ? tr("第%1号").arg(record) : theirs));
        }
        // Only ten conflicts are spelled out; the closing line gives the full count, so 14
        // conflicts end in 等14件.
        if (merge.conflicts.size() > 10)
            both.append(tr("等%1件").arg(merge.conflicts.size()));
        lines.append(tr("这里和其他程序都修改了下列宝物,无法合并:\n") +
                     both.join(QLatin1Char('\n')));
    }
    if (merge.headerConflict)
        lines.append(tr("这里和其他程序都修改了文件开头的标识,无法合并。"));
    return lines.join(QLatin1Char('\n'));
}

// The prefix line is left out when the document has no prefix to show.
QString SessionPresenter::fileAndPrefix() const {
    const QString file = Unbroken(ShownFile(m_document));
    const QString prefix = PrefixInMessage(m_document);
    return prefix.isEmpty() ? file : file + tr("\n所在的 Wine 前缀:") + Unbroken(prefix);
}

QString SessionPresenter::archiveName() const {
    return Unbroken(ShownArchive(m_document));
}

QString SessionPresenter::changedText() const {
    return tr("编辑数据文件已被其他程序修改:\n") + fileAndPrefix();
}

// Collects every sign that the file is not what it should be, one line each, below the file's
// path. The result ends without a question, so that confirmSuspiciousSave and tellSuspicious can
// each add their own closing line.
QString SessionPresenter::suspicionText(const FileSuspicion &found) const {
    const Edition edition = m_document.edition();
    QString text =
        tr("这个文件看起来不是%1的编辑数据文件:\n%2").arg(EditionCaption(edition), fileAndPrefix());
    const QString other = EditionCaption(OtherEdition(edition));
    // An empty or zeroed file is reported as such only; a remark about its header would add
    // nothing.
    if (found.emptyOrZeros)
        text += tr("\n文件是空的,或只有零字节:保存会写入一整张宝物表。");
    else if (found.unknownHeader)
        text += tr("\n开头不是编辑数据文件的标识。");
    const auto indexes = [](const std::vector<int> &records) {
        QStringList list;
        for (const int index : records)
            list.append(QString::number(index));
        return list.join(QStringLiteral(", "));
    };
    // The two name checks are independent of each other and of the header, so both lines may
    // appear for one file.
    if (!found.unreadableNames.empty())
        text += tr("\n第 %1 号记录的名字本版本无法读取,是否是%2的文件?")
                    .arg(indexes(found.unreadableNames), other);
    if (!found.otherEditionNames.empty())
        text += tr("\n第 %1 号记录的名字按%2读取才通顺:这看起来是%2的文件,请以%2打开。")
                    .arg(indexes(found.otherEditionNames), other);
    return text;
}

// ---- questions ----

PendingAnswer SessionPresenter::askPending(const PendingDraft &pending, SettleReason reason) {
    (void)reason; // the same question for every road: what the answer does is the same
    // A negative record marks a draft that belongs to no record yet. It has no stored name to look
    // up, so the typed one is shown, and the Add button maps to the same Apply result as for an
    // existing treasure.
    if (pending.record < 0) {
        const QString name = pending.draft.name.trimmed();
        const QString shown = name.isEmpty() ? tr("(无名)") : name;
        switch (ask(Topic::PendingEdits, Icon::Question,
                    tr("编辑器中的新宝物「%1」尚未增加。\n增加为新宝物、放弃,还是取消?").arg(shown),
                    {{Answer::Add, tr("增加为新宝物")},
                     {Answer::Discard, tr("放弃")},
                     {Answer::Cancel, tr("取消")}},
                    Answer::Cancel, Answer::Cancel)) {
        case Answer::Add:
            return PendingAnswer::Apply;
        case Answer::Discard:
            return PendingAnswer::Discard;
        default:
            return PendingAnswer::Cancel;
        }
    }
    const QString name = nameOf(pending.record);
    // Enter or Esc keep the edits and the treasure they belong to. The answer says
    // where the edits go.
    switch (ask(Topic::PendingEdits, Icon::Question,
                tr("「%1」的修改尚未应用。\n应用到「%1」、放弃修改,还是取消?").arg(name),
                {{Answer::Apply, tr("应用到「%1」").arg(name)},
                 {Answer::Discard, tr("放弃修改")},
                 {Answer::Cancel, tr("取消")}},
                Answer::Cancel, Answer::Cancel)) {
    case Answer::Apply:
        return PendingAnswer::Apply;
    case Answer::Discard:
        return PendingAnswer::Discard;
    default:
        return PendingAnswer::Cancel;
    }
}

// True only for the explicit discard button; Enter and Esc both cancel and keep the typing.
bool SessionPresenter::confirmRedoOverTyping(const PendingDraft &pending) {
    const QString name = pending.record >= 0 ? nameOf(pending.record) : tr("新宝物");
    return ask(Topic::RedoOverTyping, Icon::Question,
               tr("重做会放弃「%1」尚未应用的修改。\n(应用这些修改会结束可以重做的步骤。)")
                   .arg(name),
               {{Answer::Discard, tr("放弃修改并重做")}, {Answer::Cancel, tr("取消")}},
               Answer::Cancel, Answer::Cancel) == Answer::Discard;
}

bool SessionPresenter::acceptEdit(EditKind kind, const EditOutcome &outcome,
                                  const TreasureEdit &edit, const TypedTexts &typed) {
    return m_prompts.settle(kind, outcome, edit, typed);
}

bool SessionPresenter::confirmRemove(int record, bool dropsTyping) {
    // Enter and Esc both answer No, so a removal needs the delete button itself. The extra line
    // appears only when typed text would be lost as well.
    QString text = tr("删除宝物「%1」?\n它的位置会空出来,可以再增加新宝物;Ctrl+Z 可以撤销删除。")
                       .arg(nameOf(record));
    if (dropsTyping)
        text += tr("\n编辑器中尚未应用的修改也一并放弃。");
    return ask(Topic::Remove, Icon::Question, text,
               {{Answer::Yes, tr("删除")}, {Answer::No, tr("取消")}}, Answer::No,
               Answer::No) == Answer::Yes;
}

CloseAnswer SessionPresenter::askClose(const UnsavedWork &unsaved) {
    // The picture wording is used only when pictures are the sole unsaved work. With 0 records, no
    // typing and 2 pictures it speaks of the archive; with 1 record and 2 pictures it speaks of
    // the treasure data.
    QString text = unsaved.records > 0 || unsaved.typing || unsaved.pictures == 0
                       ? tr("宝物数据已修改,尚未保存到文件。\n要保存文件吗?")
                       : tr("替换的图片尚未保存到图片库。\n要保存文件吗?");
    // Mentions the pictures only when the first sentence spoke of treasures; otherwise it would
    // say the same thing twice.
    if (unsaved.pictures > 0 && (unsaved.records > 0 || unsaved.typing))
        text += tr("\n(替换的%n张图片也会保存到图片库。)", nullptr, unsaved.pictures);
    if (unsaved.typing)
        text += tr("\n(编辑器中尚未应用的修改会先应用。)");
    // Enter saves, while Esc cancels the closing; work is dropped only by the discard button.
    switch (ask(Topic::Close, Icon::Warning, text,
                {{Answer::Save, tr("保存文件")},
                 {Answer::Discard, tr("不保存")},
                 {Answer::Cancel, tr("取消")}},
                Answer::Save, Answer::Cancel)) {
    case Answer::Save:
        return CloseAnswer::Save;
    case Answer::Discard:
        return CloseAnswer::Discard;
    default:
        return CloseAnswer::Cancel;
    }
}

// Explains what is at stake here, then offers the ways out. canMerge governs three things that
// must agree: the explanation, the merge button and the default answer.
DiskAnswer SessionPresenter::askDiskChange(const DiskChange &change, std::optional<int> typedRecord,
                                           bool canMerge) {
    // Lists only the kinds of work that exist, since reloading would drop them; with none the
    // sentence is left out.
    QStringList lost;
    if (change.unsavedRecords > 0)
        lost.append(tr("%1件宝物已应用但尚未保存的修改").arg(change.unsavedRecords));
    if (change.unsavedPictures > 0)
        lost.append(tr("替换后尚未保存的%n张图片", nullptr, change.unsavedPictures));
    if (typedRecord)
        lost.append(tr("「%1」尚未应用的修改").arg(nameOf(*typedRecord)));
    QString text = changedText();
    if (!lost.isEmpty())
        text += QLatin1Char('\n') + tr("这里还有:") + lost.join(tr("、")) + tr("。");
    // Conflicts are worded only when merging is not offered, as the reason why it is not.
    if (canMerge)
        text += tr("\n合并:保留这里的修改,并读入其他程序对其他宝物的修改(不保存)。");
    else if (const QString conflicts = conflictText(change.merge); !conflicts.isEmpty())
        text += QLatin1Char('\n') + conflicts;
    text += tr("\n重新读取:放弃这里的修改;覆盖:保存这里的修改,两边都改了的宝物以这里为准,"
               "其他程序对别的宝物的修改一并保存(其他程序的版本留作备份)。");
    QList<Question::Choice> choices;
    // Merge comes first when offered. It must be among the choices whenever it is the default
    // answer below.
    if (canMerge)
        choices.append({Answer::Merge, tr("合并(保留双方的修改,不保存)")});
    choices.append({Answer::Reload, tr("重新读取(放弃这里的修改)")});
    choices.append({Answer::KeepMine, tr("覆盖(以这里为准保存)")});
    choices.append({Answer::Cancel, tr("取消")});
    // Either loss of a change takes a click on its own button: Enter merges, which
    // loses nothing, or else cancels, as Escape does.
    switch (ask(Topic::DiskChange, Icon::Warning, text, choices,
                canMerge ? Answer::Merge : Answer::Cancel, Answer::Cancel)) {
    case Answer::Merge:
        return DiskAnswer::Merge;
    case Answer::Reload:
        return DiskAnswer::Reload;
    case Answer::KeepMine:
        return DiskAnswer::KeepMine;
    default:
        return DiskAnswer::Cancel;
    }
}

// Enter reloads and Esc does not, unlike in askDiskChange, where reloading is never the default
// because it gives up changes made here.
bool SessionPresenter::confirmReload(const DiskChange &change) {
    (void)change;
    return ask(Topic::Reload, Icon::Question, changedText() + tr("\n要重新读取吗?"),
               {{Answer::Yes, tr("重新读取")}, {Answer::No, tr("不读取")}}, Answer::Yes,
               Answer::No) == Answer::Yes;
}

GoneAnswer SessionPresenter::askDiskGone(const DiskChange &change) {
    // Any state other than Missing is worded as an emptied file, so callers should come here only
    // for a file that is gone or empty.
    const QString what = change.state == DiskState::Missing ? tr("编辑数据文件已被其他程序删除:\n")
                                                            : tr("编辑数据文件已被其他程序清空:\n");
    // Esc means later, not never: the text tells the user that a later save also writes the file
    // back.
    return ask(Topic::DiskGone, Icon::Warning,
               what + fileAndPrefix() + tr("\n现在把这里的宝物表写回文件吗?(以后保存时也会写回。)"),
               {{Answer::WriteBack, tr("写回文件")}, {Answer::Later, tr("稍后")}},
               Answer::WriteBack, Answer::Later) == Answer::WriteBack
               ? GoneAnswer::WriteBack
               : GoneAnswer::Later;
}

// Asked during a save, so merging is not among the choices: the user overwrites, reloads or
// cancels. Both overwriting and reloading lose one side's version of the conflicting records, so
// Enter and Esc cancel.
DiskAnswer SessionPresenter::askSaveConflict(const TableMerge &merge) {
    QString text = changedText();
    if (const QString conflicts = conflictText(merge); !conflicts.isEmpty())
        text += QLatin1Char('\n') + conflicts;
    text += tr("\n覆盖:这些宝物以这里为准,其他程序对别的宝物的修改一并保存"
               "(其他程序的版本留作备份);重新读取:放弃这里的修改,读取其他程序的版本。");
    switch (ask(Topic::SaveConflict, Icon::Warning, text,
                {{Answer::KeepMine, tr("覆盖(以这里为准保存)")},
                 {Answer::Reload, tr("重新读取(放弃这里的修改)")},
                 {Answer::Cancel, tr("取消")}},
                Answer::Cancel, Answer::Cancel)) {
    case Answer::KeepMine:
        return DiskAnswer::KeepMine;
    case Answer::Reload:
        return DiskAnswer::Reload;
    default:
        return DiskAnswer::Cancel;
    }
}

bool SessionPresenter::confirmOverwritePictures(const std::vector<std::int32_t> &pictures) {
    QStringList numbers;
    for (const std::int32_t number : pictures)
        numbers.append(QString::number(number));
    // The archive's path and the picture numbers are filled in by one call, so a percent sign in
    // the path cannot disturb the numbers.
    return ask(Topic::PictureConflict, Icon::Warning,
               tr("图片库已被其他程序修改:\n%1\n它也改了这里替换的图片:%2号。\n"
                  "覆盖:这些图片以这里为准,其他程序对别的图片的修改保留"
                  "(其他程序的版本留作备份)。")
                   .arg(archiveName(), numbers.join(tr("、"))),
               {{Answer::Yes, tr("覆盖(以这里为准保存)")}, {Answer::No, tr("取消")}}, Answer::No,
               Answer::No) == Answer::Yes;
}

// Enter and Esc both refuse, so writing over a file that may belong to something else takes a
// deliberate click.
bool SessionPresenter::confirmSuspiciousSave(const FileSuspicion &suspicion) {
    return ask(Topic::SuspiciousFile, Icon::Warning, suspicionText(suspicion) + tr("\n仍要保存吗?"),
               {{Answer::Yes, tr("仍然保存")}, {Answer::No, tr("取消")}}, Answer::No,
               Answer::No) == Answer::Yes;
}

bool SessionPresenter::confirmHardLinks(std::uintmax_t names) {
    // The count goes in before the path, so marker-like text in the path is never searched for a
    // place to fill.
    return ask(Topic::HardLinks, Icon::Warning,
               tr("这个文件有 %1 个名字(硬链接):\n%2\n保存只把新文件放在这个名字下,"
                  "其他名字仍是旧文件。要保存吗?")
                   .arg(names)
                   .arg(fileAndPrefix()),
               {{Answer::Yes, tr("保存")}, {Answer::No, tr("取消")}}, Answer::No,
               Answer::No) == Answer::Yes;
}

bool SessionPresenter::confirmRestore(int records) {
    return ask(Topic::Restore, Icon::Question,
               tr("上次编辑器没有正常结束,留下了 %1 件宝物未保存的修改:\n%2\n"
                  "要恢复这些修改吗?(恢复后可以撤销;保存后才写入文件。)")
                   .arg(records)
                   .arg(fileAndPrefix()),
               {{Answer::Yes, tr("恢复")}, {Answer::No, tr("放弃")}}, Answer::Yes,
               Answer::No) == Answer::Yes;
}

// The text shows whole seconds, rounded down: 1500 ms reads as 1. The gate still receives the
// milliseconds, and its answer decides whether the caller waits on.
bool SessionPresenter::keepWaiting(std::chrono::milliseconds waited) {
    return m_gate.keepWaiting(
        tr("另一个程序正在保存编辑数据文件,等它保存完毕后再保存……\n已等待 %1 秒。")
            .arg(waited.count() / 1000),
        int(waited.count()));
}

// Passed straight on by the gate without counting as an open question, as there is nothing to
// answer.
void SessionPresenter::waitEnded() {
    m_gate.waitEnded();
}

// ---- messages ----

void SessionPresenter::tellAdded(int record) {
    QString text = tr("新宝物到位!!");
    // The game skips a treasure that is not enabled; the start leaves it so.
    if (m_document.table().records[std::size_t(record)].Enabled() != 1)
        text += tr("\n「%1」没有启用,游戏会跳过它:在「启用」中选「启用」后再应用即可。")
                    .arg(nameOf(record));
    tell(Icon::Information, text);
}

// Builds one message from the table's report and the picture archive's report. Each line appears
// only if its report has something to tell, so a plain save shows just the first sentence.
void SessionPresenter::tellSaved(const GameSaveReport &saved) {
    const SaveReport &report = saved.table;
    const ArchiveSaveReport &pictures = saved.pictures;
    QString text = tr("保存完成!!");
    if (!report.mergedRecords.empty())
        text += tr("\n已合并另一程序对%1件宝物的修改:%2")
                    .arg(report.mergedRecords.size())
                    .arg(namesOf(report.mergedRecords));
    if (report.keptOtherVersion) {
        // As the game names the file, unless a link put the backup beside another.
        const EditDataFile &file = m_document.file();
        // When the target differs from the path, the backup's real location is shown, because
        // adding .bak to the displayed name would point to the wrong folder.
        const QString backup = file.target() == file.path()
                                   ? Unbroken(ShownFile(m_document) + QStringLiteral(".bak"))
                                   : UnbrokenPath(file.backupPath());
        text += tr("\n其他程序的版本留作备份:\n") + backup;
    }
    if (!pictures.written.empty())
        text += tr("\n替换的%n张图片已写入图片库。", nullptr, int(pictures.written.size()));
    if (pictures.changedOnDisk)
        text += tr("\n其他程序对别的图片的修改已保留。");
    // Reads the backup path from the game's archive file, so a report with this flag set requires
    // that file to be present.
    if (pictures.keptOtherVersion)
        text += tr("\n其他程序的图片库留作备份:\n") +
                UnbrokenPath(m_document.game().archiveFile->backupPath());
    QString details;
    // A copy, as the report is const: the table's warnings come first, then the archive's. A
    // single one is enough to turn the icon into a warning, although the save itself succeeded.
    std::vector<std::string> warnings = report.warnings;
    warnings.insert(warnings.end(), pictures.warnings.begin(), pictures.warnings.end());
    if (!warnings.empty()) {
        text += tr("\n较早的备份没能全部依次保留(详见详细信息)。");
        for (const std::string &warning : warnings)
            details += QString::fromStdString(warning) + QLatin1Char('\n');
    }
    tell(warnings.empty() ? Icon::Information : Icon::Warning, text, details);
}

// Counts and names the records taken from disk, and reminds the user that the merged table exists
// only in the editor so far.
void SessionPresenter::tellMerged(const TableMerge &merge) {
    tell(Icon::Information, tr("已合并另一程序对%1件宝物的修改:%2\n这里的修改尚未保存。")
                                .arg(merge.fromDisk.size())
                                .arg(namesOf(merge.fromDisk)));
}

void SessionPresenter::tellNotMerged(const TableMerge &merge) {
    // Conflicts may be absent here; then the first sentence stands alone without a trailing line
    // break.
    const QString conflicts = conflictText(merge);
    tell(Icon::Warning, tr("其他程序刚刚又修改了编辑数据文件,没有合并。") +
                            (conflicts.isEmpty() ? QString() : QLatin1Char('\n') + conflicts));
}

void SessionPresenter::tellReloadedMeanwhile() {
    tell(Icon::Warning, tr("编辑数据文件已重新读取,这次修改没有存入,请重新输入。"));
}

void SessionPresenter::tellSuspicious(const FileSuspicion &suspicion) {
    tell(Icon::Warning, suspicionText(suspicion) + tr("\n保存前会再次询问。"));
}

// Gets both the data file and the archive name, since a save covers both and either may be the one
// that failed.
void SessionPresenter::tellSaveFailure(const GameSaveError &failed) {
    const ErrorText worded = WordSaveError(failed, fileAndPrefix(), archiveName());
    tell(Icon::Critical, worded.text, worded.details);
}

void SessionPresenter::tellFailure(Failure what, const Error &error) {
    // Only a failed picture replacement has its own wording; every other kind is reported as a
    // failure to read the data file.
    const ErrorText worded = what == Failure::ReplacePicture
                                 ? WordPictureError(error)
                                 : WordError(ErrorAct::Read, error, fileAndPrefix());
    tell(Icon::Critical, worded.text, worded.details);
}

} // namespace treasure::ui
