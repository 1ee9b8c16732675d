#include "ui/treasure_editors.h"

#include "data/value_tables.h"
#include "ui/caption_frame.h"
#include "ui/editor_session.h"
#include "ui/gbk_qt.h"
#include "ui/option_group.h"
#include "ui/ui_fonts.h"

#include <QAbstractButton>
#include <QComboBox>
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
    const Place place = places.at(std::size_t(index));
    return QRect(24 + 72 * place.column, place.y, 73, 25);
}

} // namespace

TreasureEditors::TreasureEditors(EditorSession &session, QWidget *window)
    : QObject(window), m_session(session) {
    labels[0] =
        MakeLabel(QStringLiteral("Label1"), QStringLiteral("名："), {160, 32, 32, 16}, window);
    Text1 = new QLineEdit(window);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(200, 32, 153, 18);
    Text1->setFrame(true);

    Cmd_LV = new OptionGroup(ValueGroup::Grade, QStringLiteral("Cmd_LV"), window, [](int i) {
        return QRect(64 + 64 * (i % 5), 440 + 24 * (i / 5), 65, 25);
    });

    Frame1 =
        MakeFrame(QStringLiteral("Frame1"), QStringLiteral("種類"), {64, 168, 321, 265}, window);
    Cmd_Zol = new OptionGroup(ValueGroup::Category, QStringLiteral("Cmd_Zol"), Frame1, [](int i) {
        return QRect(40 + 64 * (i % 4), 24 + 24 * (i / 4), 65, 25);
    });

    Frame2 =
        MakeFrame(QStringLiteral("Frame2"), QStringLiteral("產地"), {424, 184, 289, 89}, window);
    CMD_CD = new OptionGroup(ValueGroup::Origin, QStringLiteral("CMD_CD"), Frame2,
                             [](int i) { return QRect(32 + 72 * i, 40, 73, 25); });

    Frame3 =
        MakeFrame(QStringLiteral("Frame3"), QStringLiteral("戰法"), {424, 280, 465, 209}, window);
    Option1 = new OptionGroup(ValueGroup::Tactic, QStringLiteral("Option1"), Frame3, TacticPlace);

    labels[1] =
        MakeLabel(QStringLiteral("Label2"), QStringLiteral("列传："), {160, 56, 48, 16}, window);
    Text2 = new QPlainTextEdit(window);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(200, 56, 273, 113);
    Text2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text2->setTabChangesFocus(true);

    labels[2] =
        MakeLabel(QStringLiteral("Label3"), QStringLiteral("等级"), {24, 440, 33, 17}, window);
    labels[3] =
        MakeLabel(QStringLiteral("Label4"), QStringLiteral("启用"), {24, 504, 33, 17}, window);

    COM_IO = new QComboBox(window);
    COM_IO->setObjectName(QStringLiteral("COM_IO"));
    for (const std::int32_t value : {0, 1}) {
        const std::string_view caption = EnabledCaption(value);
        COM_IO->addItem(QString::fromUtf8(caption.data(), qsizetype(caption.size())));
    }
    COM_IO->setCurrentIndex(-1);
    COM_IO->setGeometry(64, 504, 65, 20);

    // The design's initial selections: 茶入, 日本, 一等級 and 無.
    Cmd_Zol->button(0)->setChecked(true);
    CMD_CD->button(0)->setChecked(true);
    Cmd_LV->button(0)->setChecked(true);
    Option1->button(34)->setChecked(true);

    // How many bytes each text takes in the game's field, so that a text that will be
    // cut is seen before it is stored.
    nameBytes = new QLabel(window);
    nameBytes->setObjectName(QStringLiteral("Text1Bytes"));
    nameBytes->setGeometry(356, 33, 64, 16);
    biographyBytes = new QLabel(window);
    biographyBytes->setObjectName(QStringLiteral("Text2Bytes"));
    biographyBytes->setGeometry(150, 152, 48, 16);
    biographyBytes->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString &text) {
        showByteCount(nameBytes, text, TreasureRecord::NameSize);
    });
    connect(Text2, &QPlainTextEdit::textChanged, this, [this] {
        showByteCount(biographyBytes, Text2->toPlainText(), TreasureRecord::BiographySize);
    });
    showByteCount(nameBytes, {}, TreasureRecord::NameSize);
    showByteCount(biographyBytes, {}, TreasureRecord::BiographySize);
}

void TreasureEditors::load(const TreasureRecord &record) {
    CodeTables &tables = *m_session.tables;
    Text1->setText(StoredToQString(tables, m_session.edition, record.Name()));
    Text2->setPlainText(StoredToQString(tables, m_session.edition, record.Biography()));
    // Read back rather than kept as set: the editors may normalise line breaks.
    m_loadedName = Text1->text();
    m_loadedBiography = Text2->toPlainText();
    m_loaded = true;

    Cmd_Zol->selectValue(record.Category());
    CMD_CD->selectValue(record.Origin());
    Cmd_LV->selectValue(record.Grade());
    Option1->selectValue(record.Tactic());
    const std::int32_t enabled = record.Enabled();
    COM_IO->setCurrentIndex(enabled == 0 || enabled == 1 ? enabled : -1);
}

bool TreasureEditors::nameChanged() const {
    return !m_loaded || Text1->text() != m_loadedName;
}

bool TreasureEditors::biographyChanged() const {
    return !m_loaded || Text2->toPlainText() != m_loadedBiography;
}

TreasureEdit TreasureEditors::edit(int picture, bool keepUnchangedTexts) const {
    TreasureEdit edit;
    if (!keepUnchangedTexts || nameChanged())
        edit.name = QStringToGbk(Text1->text()).gbk;
    if (!keepUnchangedTexts || biographyChanged())
        edit.biography = QStringToGbk(Text2->toPlainText()).gbk;
    edit.category = Cmd_Zol->selectedValue();
    edit.origin = CMD_CD->selectedValue();
    edit.grade = Cmd_LV->selectedValue();
    edit.tactic = Option1->selectedValue();
    if (COM_IO->currentIndex() >= 0)
        edit.enabled = COM_IO->currentIndex();
    edit.picture = picture;
    return edit;
}

QStringList TreasureEditors::unencodable(EditField field) const {
    const QString text = field == EditField::Name ? Text1->text() : Text2->toPlainText();
    return QStringToGbk(text).unencodable;
}

void TreasureEditors::textsStored() {
    m_loadedName = Text1->text();
    m_loadedBiography = Text2->toPlainText();
    m_loaded = true;
}

QString TreasureEditors::nameText() const {
    return Text1->text();
}

void TreasureEditors::selectAllAndFocusName() {
    if (!Text1->text().isEmpty())
        Text1->selectAll();
    Text1->setFocus(Qt::OtherFocusReason);
}

void TreasureEditors::showByteCount(QLabel *label, const QString &text, std::size_t width) {
    const std::size_t used = StoredLength(*m_session.tables, m_session.edition, text);
    label->setText(QStringLiteral("%1/%2").arg(used).arg(width));
    const bool over = used > width;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, over ? QColor(255, 255, 255) : CaptionYellow);
    palette.setColor(QPalette::Window, QColor(192, 0, 0));
    label->setPalette(palette);
    label->setAutoFillBackground(over); // red only while the text will be cut
    label->setToolTip(over ? QStringLiteral("超出部分保存时会被截掉") : QString());
}

} // namespace treasure::ui
