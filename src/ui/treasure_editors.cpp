/*
 * Builds the controls that show one treasure and turns what they hold into a TreasureEdit. Loading
 * a record keeps each text twice: in its stored form, the base that typed text is converted
 * against, and as the widget shows it, which tells whether the user changed it. The edit, the
 * lists for the refusals and the byte counts share one conversion, so they agree on what a typed
 * text becomes. The byte counts are built last because they connect to both text editors and read
 * them at once. The document is held by reference and has to outlive this object.
 */
#include "ui/treasure_editors.h"

#include "data/value_tables.h"
#include "ui/caption_frame.h"
#include "ui/gbk_qt.h"
#include "ui/option_group.h"
#include "ui/treasure_document.h"
#include "ui/ui_fonts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace treasure::ui {

namespace {

const QColor CaptionYellow(255, 255, 0);

QLabel *MakeLabel(const QString &name, const QString &text, const QRect &geometry,
                  QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(SongFont(12));
    // This is a copy: changing it has no effect on the label until setPalette() hands it back.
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
    // The place is looked up because the index does not give it by arithmetic alone. Index 28
    // stands in row 4, column 3 of the array below, so its y is 56 + 24 * 4 = 152 and its x is 24
    // + 72 * 3 = 240. Index 34 is set by hand, alone on a line above the six rows.
    struct Place {
        int y;
        int column;
    };
    // Worked out once, on the first call, and kept for later ones.
    static const auto places = [] {
        std::array<Place, 35> table{};
        table[34] = {24, 0};
        // Each entry is an option index and its position here is the place on screen; -1 fills up
        // a shorter row and is skipped below.
        const int rows[][6] = {{0, 1, 2, 3, 4, 5},       {6, 7, 8, 9, 10, 11},
                               {12, 13, 14, 15, -1, -1}, {16, 17, 18, 19, 20, 21},
                               {22, 23, 24, 28, 29, -1}, {25, 26, 27, -1, -1, -1}};
        for (int row = 0; row < 6; ++row)
            for (int column = 0; column < 6; ++column)
                if (const int i = rows[row][column]; i >= 0)
                    table[std::size_t(i)] = {56 + 24 * row, column};
        return table;
    }();
    // at() throws for an index outside 0 to 34; a negative one becomes a huge unsigned number and
    // is caught the same way.
    const Place place = places.at(std::size_t(index));
    // One pixel wider and higher than the step of 72 by 24, so neighbouring buttons overlap by a
    // pixel.
    return QRect(24 + 72 * place.column, place.y, 73, 25);
}

} // namespace

TreasureEditors::TreasureEditors(const TreasureDocument &document, QWidget *window)
    : QObject(window), m_document(document) {
    // In the design's order: a later control is drawn over an earlier one where they touch.
    buildNameEditor(window);
    buildOptionGroups(window);
    buildBiographyEditor(window);
    buildEnabledSelector(window);
    buildByteCounts(window);
}

void TreasureEditors::buildNameEditor(QWidget *window) {
    MakeLabel(QStringLiteral("nameLabel"),
              QCoreApplication::translate("treasure::ui::TreasureEditors", "名："),
              {160, 32, 32, 16}, window);
    m_nameEdit = new QLineEdit(window);
    m_nameEdit->setObjectName(QStringLiteral("nameEdit"));
    m_nameEdit->setGeometry(200, 32, 153, 18);
    m_nameEdit->setFrame(true);
}

void TreasureEditors::buildOptionGroups(QWidget *window) {
    MakeLabel(QStringLiteral("gradeLabel"),
              QCoreApplication::translate("treasure::ui::TreasureEditors", "等级"),
              {24, 440, 33, 17}, window);
    // Five to a row, in window coordinates, since this group has no frame. Index 7 falls in column
    // 2 of row 1: x = 64 + 128 = 192, y = 440 + 24 = 464.
    m_gradeGroup = new OptionGroup(ValueGroup::Grade, QStringLiteral("grade"), window, [](int i) {
        return QRect(64 + 64 * (i % 5), 440 + 24 * (i / 5), 65, 25);
    });

    CaptionFrame *categoryFrame =
        MakeFrame(QStringLiteral("categoryFrame"),
                  QCoreApplication::translate("treasure::ui::TreasureEditors", "種類"),
                  {64, 168, 321, 265}, window);
    // The frame is the parent here, so the places count from its corner and moving the frame moves
    // the buttons too. Four to a row: index 6 lands at x = 40 + 128 = 168, y = 24 + 24 = 48.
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

    // The design's initial selections: 茶入, 日本, 一等級 and 無.
    m_categoryGroup->button(0)->setChecked(true);
    m_originGroup->button(0)->setChecked(true);
    m_gradeGroup->button(0)->setChecked(true);
    m_tacticGroup->button(34)->setChecked(true);
}

void TreasureEditors::buildBiographyEditor(QWidget *window) {
    MakeLabel(QStringLiteral("biographyLabel"),
              QCoreApplication::translate("treasure::ui::TreasureEditors", "列传："),
              {160, 56, 48, 16}, window);
    m_biographyEdit = new QPlainTextEdit(window);
    m_biographyEdit->setObjectName(QStringLiteral("biographyEdit"));
    m_biographyEdit->setGeometry(200, 56, 273, 113);
    m_biographyEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_biographyEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_biographyEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without this the Tab key would put a tab character into the biography instead of moving on
    // to the next control.
    m_biographyEdit->setTabChangesFocus(true);
}

void TreasureEditors::buildEnabledSelector(QWidget *window) {
    MakeLabel(QStringLiteral("enabledLabel"),
              QCoreApplication::translate("treasure::ui::TreasureEditors", "启用"),
              {24, 504, 33, 17}, window);
    m_enabledSelector = new QComboBox(window);
    m_enabledSelector->setObjectName(QStringLiteral("enabledSelector"));
    // The items are added in value order, so an item's index is also the record's value. load(),
    // edit() and resetEnabledSelector() all rely on that.
    for (const std::int32_t value : {0, 1}) {
        const std::string_view caption = EnabledCaption(value);
        m_enabledSelector->addItem(QString::fromUtf8(caption.data(), qsizetype(caption.size())));
    }
    // Adding the first item to an empty combo box selects it. Taking the selection back means "no
    // value", which edit() leaves out, until a record is loaded or the selector is reset.
    m_enabledSelector->setCurrentIndex(-1);
    m_enabledSelector->setGeometry(64, 504, 65, 20);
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
    connect(m_nameEdit, &QLineEdit::textChanged, this, [this] { showByteCount(EditField::Name); });
    connect(m_biographyEdit, &QPlainTextEdit::textChanged, this,
            [this] { showByteCount(EditField::Biography); });
    // No text has changed yet, so no signal has filled the labels. These calls already use the
    // document's code tables, which therefore must be there before this object is built.
    showByteCount(EditField::Name);
    showByteCount(EditField::Biography);
}

void TreasureEditors::load(const TreasureRecord &record) {
    const CodeTables &tables = m_document.tables();
    // Before the editors change: their byte counts read these.
    m_storedName = text::StoredText::Read(tables, m_document.edition(), record.Name());
    m_storedBiography = text::StoredText::Read(tables, m_document.edition(), record.Biography());
    m_nameEdit->setText(QString::fromStdString(m_storedName.utf8()));
    m_biographyEdit->setPlainText(QString::fromStdString(m_storedBiography.utf8()));
    // Read back rather than kept as set: the editors may normalise line breaks.
    m_loadedName = m_nameEdit->text();
    m_loadedBiography = m_biographyEdit->toPlainText();
    // From here on the texts count as unchanged until they differ from the loaded ones.
    m_loaded = true;

    m_categoryGroup->selectValue(record.Category());
    m_originGroup->selectValue(record.Origin());
    m_gradeGroup->selectValue(record.Grade());
    m_tacticGroup->selectValue(record.Tactic());
    const std::int32_t enabled = record.Enabled();
    // A value other than 0 or 1 has no item: a record holding 5 shows an empty selector, and
    // edit() then leaves the value out rather than replacing it with 0 or 1.
    m_enabledSelector->setCurrentIndex(enabled == 0 || enabled == 1 ? enabled : -1);
}

// Compares contents, not keystrokes: a letter typed and deleted again leaves the name unchanged.
// Before the first load there is nothing to compare with, so the text counts as changed and edit()
// always includes it.
bool TreasureEditors::nameChanged() const {
    return !m_loaded || m_nameEdit->text() != m_loadedName;
}

bool TreasureEditors::biographyChanged() const {
    return !m_loaded || m_biographyEdit->toPlainText() != m_loadedBiography;
}

// A field left unset in the result means "keep what the record holds". With `keepUnchangedTexts`
// false both texts are given even when untouched; the picture is passed through as the caller
// chose it, since no editor here holds it.
TreasureEdit TreasureEditors::edit(int picture, bool keepUnchangedTexts) const {
    TreasureEdit edit;
    if (!keepUnchangedTexts || nameChanged())
        edit.name = editedText(EditField::Name).text;
    if (!keepUnchangedTexts || biographyChanged())
        edit.biography = editedText(EditField::Biography).text;
    edit.category = m_categoryGroup->selectedValue();
    edit.origin = m_originGroup->selectedValue();
    edit.grade = m_gradeGroup->selectedValue();
    edit.tactic = m_tacticGroup->selectedValue();
    // The index serves as the value, 0 or 1; -1 means nothing is selected.
    if (m_enabledSelector->currentIndex() >= 0)
        edit.enabled = m_enabledSelector->currentIndex();
    edit.picture = picture;
    return edit;
}

// Converts what the widget holds now against the stored text from the last load. Nothing is
// cached, so each caller pays for a conversion and gets a result that matches the widget at that
// moment.
text::StoredTextEdit TreasureEditors::editedText(EditField field) const {
    const bool isName = field == EditField::Name;
    // Kept in a variable because the view passed below points into its bytes.
    const QByteArray utf8 = (isName ? m_nameEdit->text() : m_biographyEdit->toPlainText()).toUtf8();
    return text::EditStoredText(m_document.tables(), m_document.edition(),
                                isName ? m_storedName : m_storedBiography,
                                std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

std::vector<text::TypedConversion> TreasureEditors::typedConversions(EditField field) const {
    return editedText(field).conversions;
}

QStringList TreasureEditors::unencodable(EditField field) const {
    QStringList characters;
    for (const std::string &character : editedText(field).unencodable)
        characters.append(QString::fromStdString(character));
    return characters;
}

QString TreasureEditors::nameText() const {
    return m_nameEdit->text();
}

void TreasureEditors::selectAllAndFocusName() {
    // With the whole name selected, the next key typed replaces it.
    if (!m_nameEdit->text().isEmpty())
        m_nameEdit->selectAll();
    m_nameEdit->setFocus(Qt::OtherFocusReason);
}

void TreasureEditors::resetEnabledSelector() {
    // This selects the item for value 0, so a following edit() does give an enabled value, unlike
    // with an empty selector.
    m_enabledSelector->setCurrentIndex(0);
}

TreasureEditors::TabStops TreasureEditors::tabStops() const {
    const auto inOrder = [](const OptionGroup *group) {
        QList<QWidget *> buttons;
        for (QAbstractButton *button : group->buttons())
            buttons.append(button);
        return buttons;
    };
    // Filled by position, in the order the struct declares its members. The four lists have the
    // same type, so swapping two of them would still compile and quietly change the tab order.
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
    const CodeTables &tables = m_document.tables();
    const text::StoredTextEdit edited = editedText(field);
    // Counted after conversion and without the blanks TrimBlanks drops, so the number can differ
    // from the characters on screen.
    const std::size_t used =
        treasure::TrimBlanks(ToStored(tables, m_document.edition(), edited.text)).size();
    label->setText(QStringLiteral("%1/%2").arg(used).arg(width));
    // A text that fills the field exactly still fits. With a width of 15, eight characters of two
    // bytes each give "16/15" and turn the label red, while 15 bytes do not.
    const bool over = used > width;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, over ? QColor(255, 255, 255) : CaptionYellow);
    palette.setColor(QPalette::Window, QColor(192, 0, 0));
    label->setPalette(palette);
    label->setAutoFillBackground(over); // red only while the text will be cut
    // What the game will show: typed words in the edition's forms, the cut made.
    const QString stored = QString::fromStdString(
        text::StoredPreview(tables, m_document.edition(), edited.text, width).utf8());
    QString tip =
        QCoreApplication::translate("treasure::ui::TreasureEditors", "保存为:「%1」").arg(stored);
    if (over)
        tip += QCoreApplication::translate("treasure::ui::TreasureEditors",
                                           "\n超出部分保存时会被截掉");
    label->setToolTip(tip);
}

} // namespace treasure::ui
