/*
 * Turns the problems found in an edit into messages and decides whether the edit may go on. settle
 * takes them in a fixed order and stops at the first refusal; the questions about cut text come
 * last, so the user is not asked to agree to an edit that is then refused. Unstorable characters
 * are gathered from two places: the editors know those that got no code, the outcome those the
 * rules refused.
 */
#include "ui/edit_prompts.h"

#include "text/stored_text_edit.h"
#include "ui/gbk_qt.h"
#include "ui/treasure_document.h"
#include "ui/treasure_editors.h"
#include "ui/user_messages.h"

#include <QStringList>

namespace treasure::ui {

// Only the fields set in `edit` are looked at, and their lines share one message. False means
// there was nothing to name and no message was shown.
bool EditPrompts::refuseUnstorable(const EditOutcome &outcome, const TreasureEdit &edit) {
    QStringList lines;
    const auto check = [&](EditField field, const QString &caption) {
        // Typed characters no code of the edition holds never reach the rules.
        QStringList characters = m_editors.unencodable(field);
        for (const EditProblem &problem : outcome.problems) {
            if (problem.field != field)
                continue;
            if (problem.kind == EditProblemKind::ZeroCharacter)
                characters.append(QStringLiteral("U+0000"));
            // The byte is shown by its number: 0x1f becomes U+001f. The cast keeps a byte of 0x80
            // or above from turning negative where char is signed.
            if (problem.kind == EditProblemKind::ControlCharacters)
                for (const ByteString &character : problem.characters)
                    characters.append(QStringLiteral("U+%1").arg(
                        int(static_cast<unsigned char>(character.front())), 4, 16,
                        QLatin1Char('0')));
            // The editors may have listed the same character already, so a repeat is skipped.
            if (problem.kind == EditProblemKind::UnstorableCharacters)
                for (const ByteString &character : problem.characters)
                    if (const QString shown = GbkToQString(character); !characters.contains(shown))
                        characters.append(shown);
        }
        // A character that typed text became is named with what was typed.
        const std::vector<text::TypedConversion> conversions = m_editors.typedConversions(field);
        QStringList named;
        for (const QString &character : characters) {
            // For 头 stored as 頭 the message names 頭 and adds that 头 was typed. Without a
            // conversion TypedOrigin gives the character back, and the short form is used.
            const std::string typed = text::TypedOrigin(conversions, character.toStdString());
            named.append(
                typed == character.toStdString()
                    ? tr("「%1」").arg(character)
                    : tr("「%1」(输入的是「%2」)").arg(character, QString::fromStdString(typed)));
        }
        if (!named.isEmpty())
            lines.append(caption + named.join(QString()));
    };
    if (edit.name)
        check(EditField::Name, tr("名："));
    if (edit.biography)
        check(EditField::Biography, tr("列传："));
    if (lines.isEmpty())
        return false;
    m_messages.show(UserMessages::Icon::Warning,
                    tr("下列字符游戏里无法保存,请修改后再试!\n") + lines.join(QLatin1Char('\n')));
    return true;
}

void EditPrompts::refuseEmptyName() {
    m_messages.show(UserMessages::Icon::Critical, tr("请输入名字!"));
    m_editors.selectAllAndFocusName();
}

// True lets the edit go on; false means the user was told why not, or declined.
bool EditPrompts::settle(const EditOutcome &outcome, const TreasureEdit &edit) {
    // A name of characters GBK lacks is not empty to the user: those are named below.
    if (outcome.find(EditProblemKind::EmptyName) &&
        m_editors.unencodable(EditField::Name).isEmpty()) {
        refuseEmptyName();
        return false;
    }
    if (outcome.find(EditProblemKind::TableFull)) {
        m_messages.show(UserMessages::Icon::Information,
                        tr("宝物库已满,大哥大姐慢请吧!!!!") +
                            tr("\n要腾出位置:在列表中选中一件宝物,按 Delete 删除它"
                               "(也可在列表中点右键),再增加新宝物。"));
        return false;
    }
    // This comes before the check for a name stored as nothing, so that characters which can be
    // named are named, rather than the name being called missing.
    if (refuseUnstorable(outcome, edit))
        return false;
    // A name the edition stores as nothing would make the treasure vanish at the next
    // load: to the game it is no name at all.
    if (outcome.find(EditProblemKind::NameStoredAsNothing)) {
        refuseEmptyName();
        return false;
    }
    // The first such problem ends the check, so one message appears even when several values are
    // refused.
    for (const EditProblem &problem : outcome.problems) {
        if (problem.kind == EditProblemKind::PictureNotChoosable ||
            problem.kind == EditProblemKind::PictureNotInArchive ||
            problem.kind == EditProblemKind::ValueOutOfRange) {
            m_messages.show(UserMessages::Icon::Warning,
                            problem.field == EditField::Picture
                                ? tr("第%1号图片无法选用,请重新选择图片!").arg(problem.value)
                                : tr("数值%1超出范围,请重新选择!").arg(problem.value));
            return false;
        }
    }
    for (const EditProblem &problem : outcome.problems) {
        if (problem.kind != EditProblemKind::TextCut)
            continue;
        const QString caption = problem.field == EditField::Name ? tr("名：") : tr("列传：");
        // Asked for each cut text: with name and biography both cut there are two questions, and a
        // single no stops the edit.
        if (!m_messages.confirm(
                caption + tr("超出部分保存时会被截掉,将保存为:\n「") +
                StoredToQString(m_document.tables(), m_document.edition(), problem.stored) +
                tr("」\n要保存吗?")))
            return false;
    }
    return true;
}

} // namespace treasure::ui
