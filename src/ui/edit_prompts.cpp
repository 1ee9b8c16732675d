/*
 * Turns the problems the rules found in an edit into messages, and their answers into a single yes
 * or no for the caller. Refusals come first, each ending the run with one message; only an edit
 * that passes them all reaches the questions about cut texts, so nobody agrees to a cut and is
 * then refused. The edit and the document are only read here.
 */
#include "ui/edit_prompts.h"

#include "document/treasure_document.h"
#include "text/stored_text_edit.h"
#include "ui/gbk_qt.h"
#include "ui/user_messages.h"

#include <QStringList>

namespace treasure::ui {

namespace {

QStringList Unencodable(const text::StoredTextEdit &typed) {
    QStringList characters;
    for (const std::string &character : typed.unencodable)
        characters.append(QString::fromStdString(character));
    return characters;
}

} // namespace

// True means refused, the opposite of settle(). The name's characters and the biography's are
// gathered into one line each, so a single message shows everything to change.
bool EditPrompts::refuseUnstorable(const EditOutcome &outcome, const TreasureEdit &edit,
                                   const TypedTexts &typed) {
    QStringList lines;
    const auto check = [&](EditField field, const text::StoredTextEdit &text,
                           const QString &caption) {
        // Typed characters no code of the edition holds never reach the rules.
        QStringList characters = Unencodable(text);
        for (const EditProblem &problem : outcome.problems) {
            if (problem.field != field)
                continue;
            if (problem.kind == EditProblemKind::ZeroCharacter)
                characters.append(QStringLiteral("U+0000"));
            // Control characters have no visible shape, so their code is shown in four hex digits:
            // byte 0x1F becomes "U+001f". The cast keeps a byte above 0x7F from turning negative
            // where char is signed.
            if (problem.kind == EditProblemKind::ControlCharacters)
                for (const ByteString &character : problem.characters)
                    characters.append(QStringLiteral("U+%1").arg(
                        int(static_cast<unsigned char>(character.front())), 4, 16,
                        QLatin1Char('0')));
            // The same character may already be listed, from the typed text or an earlier problem,
            // and is named once.
            if (problem.kind == EditProblemKind::UnstorableCharacters)
                for (const ByteString &character : problem.characters)
                    if (const QString shown = GbkToQString(character); !characters.contains(shown))
                        characters.append(shown);
        }
        // A character that typed text became is named with what was typed.
        QStringList named;
        for (const QString &character : characters) {
            // An origin equal to the character means there is no other typed form to show, and the
            // short caption is enough.
            const std::string origin = text::TypedOrigin(text.conversions, character.toStdString());
            named.append(
                origin == character.toStdString()
                    ? tr("「%1」").arg(character)
                    : tr("「%1」(输入的是「%2」)").arg(character, QString::fromStdString(origin)));
        }
        if (!named.isEmpty())
            lines.append(caption + named.join(QString()));
    };
    // A text the edit does not carry is skipped, even if the outcome or the typed texts hold
    // something for it.
    if (edit.name)
        check(EditField::Name, typed.name, tr("名："));
    if (edit.biography)
        check(EditField::Biography, typed.biography, tr("列传："));
    if (lines.isEmpty())
        return false;
    Tell(m_messages, Question::Icon::Warning,
         tr("下列字符游戏里无法保存,请修改后再试!\n") + lines.join(QLatin1Char('\n')));
    return true;
}

bool EditPrompts::settle(EditKind kind, const EditOutcome &outcome, const TreasureEdit &edit,
                         const TypedTexts &typed) {
    // A name of characters GBK lacks is not empty to the user: those are named below.
    const bool nameUnencodable = !typed.name.unencodable.empty() && edit.name;
    // Passing over the empty name here cannot let it through: unless the full table refuses first,
    // the unencodable characters give refuseUnstorable() at least one line, and it refuses.
    if (outcome.find(EditProblemKind::EmptyName) && !nameUnencodable) {
        Tell(m_messages, Question::Icon::Critical, tr("请输入名字!"));
        return false;
    }
    if (outcome.find(EditProblemKind::TableFull)) {
        Tell(m_messages, Question::Icon::Information,
             tr("宝物库已满,大哥大姐慢请吧!!!!") +
                 tr("\n要腾出位置:在列表中选中一件宝物,按 Delete 删除它"
                    "(也可在列表中点右键),再增加新宝物。"));
        return false;
    }
    if (refuseUnstorable(outcome, edit, typed))
        return false;
    // A name the edition stores as nothing would make the treasure vanish at the next
    // load: to the game it is no name at all.
    if (outcome.find(EditProblemKind::NameStoredAsNothing)) {
        Tell(m_messages, Question::Icon::Critical, tr("请输入名字!"));
        return false;
    }
    // Only the first of these problems is told; a further one shows up when the corrected edit is
    // tried again.
    for (const EditProblem &problem : outcome.problems) {
        if (problem.kind == EditProblemKind::PictureNotChoosable ||
            problem.kind == EditProblemKind::PictureNotInArchive ||
            problem.kind == EditProblemKind::ValueOutOfRange) {
            Tell(m_messages, Question::Icon::Warning,
                 problem.field == EditField::Picture
                     ? tr("第%1号图片无法选用,请重新选择图片!").arg(problem.value)
                     : tr("数值%1超出范围,请重新选择!").arg(problem.value));
            return false;
        }
    }
    // Each cut text gets its own question, so an edit with both name and biography cut asks twice,
    // and the first answer other than Yes drops the whole edit.
    for (const EditProblem &problem : outcome.problems) {
        if (problem.kind != EditProblemKind::TextCut)
            continue;
        const QString caption = problem.field == EditField::Name ? tr("名：") : tr("列传：");
        Question question;
        question.topic = Question::Topic::TextCut;
        question.icon = Question::Icon::Question;
        question.text =
            caption + tr("超出部分会被截掉,将存为:\n「") +
            StoredToQString(m_document.tables(), m_document.edition(), problem.stored) +
            (kind == EditKind::Add ? tr("」\n要截短后增加吗?") : tr("」\n要截短后应用吗?"));
        question.choices = {
            {Question::Answer::Yes, kind == EditKind::Add ? tr("截短并增加") : tr("截短并应用")},
            {Question::Answer::No, tr("取消")}};
        // Nothing is stored unless the user says so.
        question.defaultAnswer = Question::Answer::No;
        question.escapeAnswer = Question::Answer::No;
        if (m_messages.ask(question) != Question::Answer::Yes)
            return false;
    }
    // Reached without any message when the outcome holds none of the problems tested above.
    return true;
}

} // namespace treasure::ui
