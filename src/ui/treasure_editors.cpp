/*
 * Builds the controls that edit one treasure on a given window and keeps them in step with the
 * editing session's draft. User input goes from a widget's signal to the session; show() carries
 * the draft the other way, into the fields it is asked for. A flag raised while show() fills the
 * widgets keeps that filling from coming back as user input. The builders must run before
 * fitLabels() and the first show(), which use the widgets they create. Beside each text editor, a
 * counter compares the text's stored size with the room in the record.
 */
#include "ui/treasure_editors.h"

#include "data/value_tables.h"
#include "document/editing_session.h"
#include "ui/caption_frame.h"
#include "ui/enabled_caption.h"
#include "ui/fitted_font.h"
#include "ui/option_group.h"
#include "ui/ui_fonts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <utility>

namespace treasure::ui {

namespace {

const QColor CaptionYellow(255, 255, 0);

QLabel *MakeLabel(const QString &name, const QString &text, const QRect &geometry,
                  QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(SongFont(12));
    QPalette yellow = label->palette();
    yellow.setColor(QPalette::WindowText, CaptionYellow);
    label->setPalette(yellow);
    label->setGeometry(geometry);
    return label; // no background of its own: the window's picture shows through
}

CaptionFrame *MakeFrame(const QString &name, const QString &caption, const QRect &geometry,
                        QWidget *parent) {
    auto *frame = new CaptionFrame(caption, SongFont(12), parent);
    frame->setObjectName(name);
    frame->setGeometry(geometry);
    return frame;
}

// Tactic buttons sit in rows of the design, not in Index order: Index -> (row y, column).
QRect TacticPlace(int index) {
    struct Place {
        int y;
        int column;
    };
    // Built once, on the first call. An index in grid row r gets y = 56 + 24 * r: index 28 is in
    // row 4, column 3, so its y is 152 and its x below is 24 + 72 * 3 = 240. Index 34 stands alone
    // above the grid, and -1 marks a gap. Indexes 30 to 33 have no entry and keep y 0, column 0;
    // an option given one of them needs a place here too.
    static const auto places = [] {
        std::array<Place, 35> table{};
        table[34] = {24, 0};
        const int rows[][6] = {{0, 1, 2, 3, 4, 5},       {6, 7, 8, 9, 10, 11},
                               {12, 13, 14, 15, -1, -1}, {16, 17, 18, 19, 20, 21},
                               {22, 23, 24, 28, 29, -1}, {25, 26, 27, -1, -1, -1}};
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 6; ++column)
                if (const int i = rows[row][column]; i >= 0)
                    table[std::size_t(i)] = {56 + 24 * row, column};
        return table;
    }();
    // at() throws for an index outside 0 to 34 instead of reading past the table. The rectangle is
    // relative to the tactic frame, not to the window.
    const Place place = places.at(std::size_t(index));
    return QRect(24 + 72 * place.column, place.y, 73, 25);
}

} // namespace

TreasureEditors::TreasureEditors(EditingSession &session, QWidget *window)
    : QObject(window), m_session(session) {
    // In the design's order: a later control is drawn over an earlier one where they touch.
    buildNameEditor(window);
    buildOptionGroups(window);
    buildBiographyEditor(window);
    buildEnabledSelector(window);
    buildByteCounts(window);
    fitLabels(window);
    show(AllDraftFields);
    // textChanged also fires when setText() is called from code, hence the check of m_showing. The
    // session must take the text before the count is refreshed, because the count is worked out
    // from the session's copy and not from the widget.
    connect(m_nameEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!m_showing)
            m_session.setName(text);
        showByteCount(EditField::Name);
    });
    connect(m_biographyEdit, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing)
            m_session.setBiography(m_biographyEdit->toPlainText());
        showByteCount(EditField::Biography);
    });
    passOn(m_categoryGroup, EditField::Category);
    passOn(m_originGroup, EditField::Origin);
    passOn(m_gradeGroup, EditField::Grade);
    passOn(m_tacticGroup, EditField::Tactic);
    // The item index serves as the stored value, 0 or 1; index -1, no selection, becomes an empty
    // value.
    connect(m_enabledSelector, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_showing)
            m_session.setValue(EditField::Enabled,
                               index >= 0 ? std::optional<std::int32_t>(index) : std::nullopt);
    });
}

// The labels keep the design's places and sizes in every language: where one of them
// does not fit, all take the size at which the longest fits, so that they still read
// as one set.
void TreasureEditors::fitLabels(QWidget *window) {
    // The labels are not kept as members, so they are found by the object names given in the build
    // functions. A name changed in one place only would make findChild() return null, and the loop
    // below dereferences the result.
    QList<QLabel *> labels;
    for (const char *name : {"nameLabel", "biographyLabel", "gradeLabel", "enabledLabel"})
        labels.append(window->findChild<QLabel *>(QLatin1String(name)));
    // Starting from the design size means the labels can only shrink from it, never grow.
    QFont smallest = SongFont(12);
    for (const QLabel *label : labels) {
        const QFont fitted = FittedFont(SongFont(12), label->text(), label->size());
        if (fitted.pointSizeF() < smallest.pointSizeF())
            smallest = fitted;
    }
    for (QLabel *label : labels)
        label->setFont(smallest);
}

void TreasureEditors::passOn(OptionGroup *group, EditField field) {
    // Only a button going on is passed to the session. Clearing a group switches a button off and
    // none on, so it never reaches the session from here.
    connect(group, &QButtonGroup::buttonToggled, this,
            [this, group, field](QAbstractButton *, bool checked) {
                // One toggle off and one on for every choice: the one that lands counts.
                if (!m_showing && checked)
                    m_session.setValue(field, group->selectedValue());
            });
}

void TreasureEditors::buildNameEditor(QWidget *window) {
    QLabel *nameLabel =
        MakeLabel(QStringLiteral("nameLabel"),
                  QCoreApplication::translate("treasure::ui::TreasureEditors", "名："),
                  {160, 32, 32, 16}, window);
    m_nameEdit = new QLineEdit(window);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_nameEdit->setGeometry(200, 32, 153, 18);
    m_nameEdit->setFrame(true);
    nameLabel->setBuddy(m_nameEdit);
}

void TreasureEditors::buildOptionGroups(QWidget *window) {
    QLabel *gradeLabel =
        MakeLabel(QStringLiteral("gradeLabel"),
                  QCoreApplication::translate("treasure::ui::TreasureEditors", "等级"),
                  {24, 440, 33, 17}, window);
    // Five options to a row, in window coordinates since this group has no frame: option 7 lands
    // at x = 64 + 64 * 2 = 192, y = 440 + 24 = 464. The group must have at least one button, as
    // the first one becomes the label's buddy.
    m_gradeGroup = new OptionGroup(ValueGroup::Grade, QStringLiteral("grade"), window, [](int i) {
        return QRect(64 + 64 * (i % 5), 440 + 24 * (i / 5), 65, 25);
    });
    // The label reads before the first option, as the eye reads it.
    gradeLabel->setBuddy(m_gradeGroup->buttons().first());
    m_gradeGroup->setCaption(gradeLabel->text());

    CaptionFrame *categoryFrame =
        MakeFrame(QStringLiteral("categoryFrame"),
                  QCoreApplication::translate("treasure::ui::TreasureEditors", "種類"),
                  {64, 168, 321, 265}, window);
    // Four options to a row, measured from the frame's corner: option 5 lands at x = 104, y = 48.
    m_categoryGroup =
        new OptionGroup(ValueGroup::Category, QStringLiteral("category"), categoryFrame,
                        [](int i) { return QRect(40 + 64 * (i % 4), 24 + 24 * (i / 4), 65, 25); });

    CaptionFrame *originFrame =
        MakeFrame(QStringLiteral("originFrame"),
                  QCoreApplication::translate("treasure::ui::TreasureEditors", "產地"),
                  {424, 184, 289, 89}, window);
    m_originGroup = new OptionGroup(ValueGroup::Origin, QStringLiteral("origin"), originFrame,
                                    [](int i) { return QRect(32 + 72 * i, 40, 73, 25); });

    CaptionFrame *tacticFrame =
        MakeFrame(QStringLiteral("tacticFrame"),
                  QCoreApplication::translate("treasure::ui::TreasureEditors", "戰法"),
                  {424, 280, 465, 209}, window);
    m_tacticGroup =
        new OptionGroup(ValueGroup::Tactic, QStringLiteral("tactic"), tacticFrame, TacticPlace);
    for (const auto &[group, frame] :
         {std::pair{m_categoryGroup, categoryFrame}, std::pair{m_originGroup, originFrame},
          std::pair{m_tacticGroup, tacticFrame}})
        group->setCaption(frame->caption());
}

void TreasureEditors::buildBiographyEditor(QWidget *window) {
    QLabel *biographyLabel =
        MakeLabel(QStringLiteral("biographyLabel"),
                  QCoreApplication::translate("treasure::ui::TreasureEditors", "列传："),
                  {160, 56, 48, 16}, window);
    m_biographyEdit = new QPlainTextEdit(window);
    m_biographyEdit->setObjectName(QStringLiteral("biographyEdit"));
    m_biographyEdit->setGeometry(200, 56, 273, 113);
    m_biographyEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // With both bars off and lines wrapped at the widget's width, a long text moves only with the
    // cursor or the wheel.
    m_biographyEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_biographyEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab has to leave the editor for the next control, so it cannot type a tab character into the
    // text.
    m_biographyEdit->setTabChangesFocus(true);
    biographyLabel->setBuddy(m_biographyEdit);
}

void TreasureEditors::buildEnabledSelector(QWidget *window) {
    QLabel *enabledLabel =
        MakeLabel(QStringLiteral("enabledLabel"),
                  QCoreApplication::translate("treasure::ui::TreasureEditors", "启用"),
                  {24, 504, 33, 17}, window);
    m_enabledSelector = new QComboBox(window);
    m_enabledSelector->setObjectName(QStringLiteral("enabledSelector"));
    // The order matters: each item's index must equal its value, since show() and the change
    // handler use one as the other.
    for (const std::int32_t value : {0, 1})
        m_enabledSelector->addItem(EnabledCaptionText(value));
    // A combo box selects its first item as soon as it is added; this returns it to no selection.
    m_enabledSelector->setCurrentIndex(-1);
    m_enabledSelector->setGeometry(64, 504, 65, 20);
    enabledLabel->setBuddy(m_enabledSelector);
}

// How many bytes each text takes in the game's field, so that a text that will be cut
// is seen before it is stored.
void TreasureEditors::buildByteCounts(QWidget *window) {
    m_nameBytes = new QLabel(window);
    m_nameBytes->setObjectName(QStringLiteral("nameByteCount"));
    m_nameBytes->setGeometry(356, 33, 64, 16);
    m_biographyBytes = new QLabel(window);
    m_biographyBytes->setObjectName(QStringLiteral("biographyByteCount"));
    m_biographyBytes->setGeometry(150, 152, 48, 16);
    m_biographyBytes->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TreasureEditors::showGroup(OptionGroup *group, std::optional<std::int32_t> value) {
    if (value)
        group->selectValue(*value);
    else
        group->selectNone();
}

void TreasureEditors::show(DraftFields fields) {
    const TreasureDraft &draft = m_session.draft();
    const auto has = [&fields](EditField field) { return fields.test(std::size_t(field)); };
    // A plain flag, not a counter: a show() nested inside this stretch would lower it too early
    // for the outer one.
    m_showing = true;
    // An equal text is left alone because setText() would move the cursor to the end and drop the
    // widget's undo history, which would disturb a user who is typing. The biography is treated
    // alike.
    if (has(EditField::Name) && m_nameEdit->text() != draft.name)
        m_nameEdit->setText(draft.name);
    if (has(EditField::Biography) && m_biographyEdit->toPlainText() != draft.biography)
        m_biographyEdit->setPlainText(draft.biography);
    if (has(EditField::Category))
        showGroup(m_categoryGroup, draft.category);
    if (has(EditField::Origin))
        showGroup(m_originGroup, draft.origin);
    if (has(EditField::Grade))
        showGroup(m_gradeGroup, draft.grade);
    if (has(EditField::Tactic))
        showGroup(m_tacticGroup, draft.tactic);
    // A value with no item, such as 7, shows as no selection. The draft still keeps it, because
    // the handler ignores changes made while m_showing is set.
    if (has(EditField::Enabled))
        m_enabledSelector->setCurrentIndex(draft.enabled ? *draft.enabled : -1);
    m_showing = false;
    // Read back rather than taken as set: the editors may keep a text otherwise (a
    // line break as the widget stores it).
    if (has(EditField::Name) && m_nameEdit->text() != draft.name)
        m_session.takeShownText(EditField::Name, m_nameEdit->text());
    if (has(EditField::Biography) && m_biographyEdit->toPlainText() != draft.biography)
        m_session.takeShownText(EditField::Biography, m_biographyEdit->toPlainText());
    // The same text may stand for other bytes now (another treasure's).
    if (has(EditField::Name))
        showByteCount(EditField::Name);
    if (has(EditField::Biography))
        showByteCount(EditField::Biography);
}

void TreasureEditors::focusField(EditField field) {
    // Fields other than the biography all lead to the name editor. The name is selected so that
    // typing replaces it; the biography keeps its cursor.
    if (field == EditField::Biography) {
        m_biographyEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!m_nameEdit->text().isEmpty())
        m_nameEdit->selectAll();
    m_nameEdit->setFocus(Qt::OtherFocusReason);
}

TreasureEditors::TabStops TreasureEditors::tabStops() const {
    const auto inOrder = [](const OptionGroup *group) {
        QList<QWidget *> buttons;
        for (QAbstractButton *button : group->buttons())
            buttons.append(button);
        return buttons;
    };
    // The tactics come before the grades here, although the grade group is built first.
    return {m_nameEdit,
            m_biographyEdit,
            inOrder(m_categoryGroup),
            inOrder(m_originGroup),
            inOrder(m_tacticGroup),
            inOrder(m_gradeGroup),
            m_enabledSelector};
}

void TreasureEditors::showByteCount(EditField field) {
    const bool isName = field == EditField::Name;
    QLabel *label = isName ? m_nameBytes : m_biographyBytes;
    const std::size_t width = isName ? TreasureRecord::NameSize : TreasureRecord::BiographySize;
    const TreasureDocument &document = m_session.document();
    const CodeTables &tables = document.tables();
    // The size is counted in bytes of the edition's stored form after TrimBlanks(), so it can
    // differ from the number of characters typed.
    const text::StoredTextEdit edited = m_session.editedText(field);
    const std::size_t used =
        treasure::TrimBlanks(ToStored(tables, document.edition(), edited.text)).size();
    label->setText(QStringLiteral("%1/%2").arg(used).arg(width));
    // A text that fills the field exactly still fits: in a field of 10 bytes, 10 used is fine and
    // 11 is over.
    const bool over = used > width;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, over ? QColor(255, 255, 255) : CaptionYellow);
    palette.setColor(QPalette::Window, QColor(192, 0, 0));
    label->setPalette(palette);
    label->setAutoFillBackground(over); // red only while the text will be cut
    // What the game will show: typed words in the edition's forms, the cut made.
    const QString stored = QString::fromStdString(
        text::StoredPreview(tables, document.edition(), edited.text, width).utf8());
    // The stored text must stay the last argument put in: a further arg() call would take a "%1"
    // typed by the user for a placeholder.
    QString tip =
        QCoreApplication::translate("treasure::ui::TreasureEditors", "保存为:「%1」").arg(stored);
    if (over)
        tip += QCoreApplication::translate("treasure::ui::TreasureEditors",
                                           "\n超出部分保存时会被截掉");
    label->setToolTip(tip);
}

} // namespace treasure::ui
