/*
 * Walks a widget tree and reports texts that need more pixels than their control leaves them.
 * CutTexts gathers the root and its descendants, passes over the hidden ones and hands the others
 * to the function that suits the widget's class. That function works out the text's room from the
 * style or from fixed insets, then either lets Measure compare the two or compares them itself and
 * calls Measure::cut. One Measure serves the whole walk and appends to a single list, so findings
 * come in the order the widgets are visited.
 */
#include "text_room.h"

#include "ui/caption_frame.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>

namespace treasure::uitest {

namespace {

QString Where(const QWidget &widget) {
    return QStringLiteral("%1 (%2)").arg(widget.objectName(),
                                         QLatin1String(widget.metaObject()->className()));
}

// A caption as drawn: a mnemonic's ampersand takes no room, a doubled one shows one.
QString Shown(QString text) {
    // The doubled ampersand is parked under a control character first, or the removal below would
    // take both halves. "A&&B &C" becomes "A&B C".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Turns a text and its room into findings. It holds only a reference to the caller's list, so that
// list must outlive it.
class Measure {
public:
    explicit Measure(QStringList &cuts) : m_cuts(cuts) {}

    // One line of text across `width` pixels; its glyphs, not its line spacing, in
    // `height` (a design's label is often lower than the font's line spacing).
    void line(const QWidget &widget, const QString &what, const QString &text, const QFont &font,
              int width, int height) {
        if (text.isEmpty())
            return;
        const QFontMetrics metrics(font);
        // Lines are checked one by one, so a finding quotes the line that is cut and not the whole
        // text.
        for (const QString &part : text.split(QLatin1Char('\n'))) {
            // Glyphs can reach beyond their advance, as slanted ones do, so the larger of the two
            // widths counts.
            const int needed =
                std::max(metrics.horizontalAdvance(part), metrics.tightBoundingRect(part).width());
            if (needed > width)
                cut(widget, what, part, needed, width, "wide");
            const int ink = metrics.tightBoundingRect(part).height();
            if (ink > height)
                cut(widget, what, part, ink, height, "high");
        }
    }

    // Text that breaks into lines within `room`: every word in its width, every line
    // in its height.
    void wrapped(const QWidget &widget, const QString &text, const QFont &font, const QRect &room,
                 int alignment) {
        if (text.isEmpty())
            return;
        // The rectangle is made 100000 px tall so that only the width shapes the line breaks.
        // Breaks fall between words, so a single word wider than the room makes the result wider
        // than the room, which the first check below catches.
        const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, room.width(), 100000),
                                                             alignment | Qt::TextWordWrap, text);
        if (needed.width() > room.width())
            cut(widget, QString(), text, needed.width(), room.width(), "wide");
        if (needed.height() > room.height())
            cut(widget, QString(), text, needed.height(), room.height(), "high");
    }

    // Adds one finding. A text too wide and too high gets two, told apart by `dimension`; `what`
    // names the part of the widget and may be empty.
    void cut(const QWidget &widget, const QString &what, const QString &text, int needed, int room,
             const char *dimension) {
        m_cuts << QStringLiteral("%1%2: «%3» needs %4 px %5, has %6")
                      .arg(Where(widget), what.isEmpty() ? QString() : QLatin1Char(' ') + what,
                           text)
                      .arg(needed)
                      .arg(QLatin1String(dimension))
                      .arg(room);
    }

private:
    QStringList &m_cuts;
};

void MeasureLabel(Measure &measure, const QLabel &label) {
    // Rich text and pixmaps are left out because plain font metrics don't describe them. For
    // AutoText the choice falls to the same Qt test that tells markup from plain text.
    if (label.text().isEmpty() || !label.pixmap().isNull() || label.textFormat() == Qt::RichText ||
        (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text())))
        return;
    // As QLabel lays its text out: inside its frame, its margin and its indent.
    QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(),
                                               -label.margin());
    // A negative indent means QLabel picks its own: none without a frame, otherwise half the width
    // of an "x". With an "x" 7 px wide that is 7 / 2 = 3 px.
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    // The indent is taken only from the edge the text is aligned to, so centred text loses
    // nothing.
    if (indent > 0)
        room.adjust(label.alignment() & Qt::AlignLeft ? indent : 0, 0,
                    label.alignment() & Qt::AlignRight ? -indent : 0, 0);
    if (label.wordWrap())
        measure.wrapped(label, label.text(), label.font(), room, int(label.alignment()));
    else
        measure.line(label, {}, label.text(), label.font(), room.width(), label.height());
}

void MeasureButton(Measure &measure, const QAbstractButton &button) {
    if (button.text().isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    // Radio buttons and check boxes have an indicator beside the caption, so the style must be
    // asked for their own contents rectangle. Other buttons keep the push button's value, which
    // the icon check below relies on.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton *>(&button))
        contents = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QCheckBox *>(&button))
        contents = QStyle::SE_CheckBoxContents;
    QRect room = button.style()->subElementRect(contents, &option, &button);
    if (qobject_cast<const QToolButton *>(&button))
        room = button.rect().adjusted(3, 3, -3, -3);
    // The icon and a gap of 4 px come off the caption's width: 100 px with a 16 px icon leaves 80.
    // This holds for tool buttons too, since `contents` is unchanged for them.
    int width = room.width();
    if (!button.icon().isNull() && contents == QStyle::SE_PushButtonContents)
        width -= button.iconSize().width() + 4;
    measure.line(button, {}, Shown(button.text()), button.font(), width, button.height());
}

// A frame 200 px wide leaves its caption 200 - 8 - 4 - 8 = 180 px.
void MeasureFrame(Measure &measure, const ui::CaptionFrame &frame) {
    // The caption starts 8 px in with 2 px on either side, and the edge goes on beyond it.
    measure.line(frame, QStringLiteral("caption"), frame.caption(), frame.captionFont(),
                 frame.width() - 8 - 4 - 8, frame.height());
}

void MeasureSelector(Measure &measure, const QComboBox &selector) {
    QStyleOptionComboBox option;
    option.initFrom(&selector);
    option.editable = selector.isEditable();
    // The style's edit field leaves out the arrow. Each item is held against it, not just the
    // current one, because another choice would be drawn in the same place.
    const QRect field = selector.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, &selector);
    for (int i = 0; i < selector.count(); ++i)
        measure.line(selector, QStringLiteral("item %1").arg(i), selector.itemText(i),
                     selector.font(), field.width(), selector.height());
}

void MeasurePlaceholder(Measure &measure, const QLineEdit &edit) {
    // A placeholder is drawn only while the field is empty; text already in the field is not
    // measured.
    if (edit.placeholderText().isEmpty() || !edit.text().isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(&edit);
    // initFrom fills in only what widgets have in common, so the frame's width is set by hand for
    // the style to inset the contents by.
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    QRect room = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    room = room.marginsRemoved(edit.textMargins());
    // The clear button and the like take their room only while they show.
    for (const QToolButton *side : edit.findChildren<QToolButton *>())
        if (side->isVisibleTo(&edit))
            room.setWidth(room.width() - side->width());
    // QLineEdit's own margin on either side of its text.
    measure.line(edit, QStringLiteral("placeholder"), edit.placeholderText(), edit.font(),
                 room.width() - 4, edit.height());
}

void MeasureHeader(Measure &measure, const QHeaderView &header) {
    // Unlike isVisibleTo, isVisible also wants the ancestors shown, so a header is measured only
    // in a window that has been shown.
    if (!header.isVisible() || !header.model())
        return;
    const QFontMetrics metrics(header.font());
    for (int section = 0; section < header.count(); ++section) {
        // A hidden section has size 0 and would otherwise be reported as cut.
        if (header.isSectionHidden(section))
            continue;
        const QString text =
            header.model()->headerData(section, header.orientation(), Qt::DisplayRole).toString();
        const int needed = header.sectionSizeHint(section);
        if (needed > header.sectionSize(section))
            measure.cut(header, QStringLiteral("section %1").arg(section), text, needed,
                        header.sectionSize(section), "wide");
        // The caption's glyphs where the style puts its line, centred in the label's
        // room, within the header: the section paints nothing beyond it.
        QStyleOptionHeader option;
        option.initFrom(&header);
        option.rect = QRect(0, 0, header.sectionSize(section), header.height());
        option.section = section;
        option.text = text;
        option.orientation = header.orientation();
        option.textAlignment = header.defaultAlignment();
        const QRect label =
            header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header);
        // Vertical centring by the font's height: a label at top 2, 20 px high, with a font 16
        // high and an ascent of 12, puts the baseline at 2 + 2 + 12 = 16. The ink rectangle is
        // relative to the baseline, so moving it down by that much gives header coordinates.
        const int baseline =
            label.top() + (label.height() - metrics.height()) / 2 + metrics.ascent();
        const QRect ink = metrics.tightBoundingRect(text).translated(0, baseline);
        // bottom() is the last row inside the rectangle, hence `>=` here and the + 1 below. Ink
        // from -2 to 19 in a header 20 px high is cut above and reported as needing 19 + 1 + 2 =
        // 22 px.
        if (ink.top() < 0 || ink.bottom() >= header.height())
            measure.cut(header, QStringLiteral("section %1").arg(section), text,
                        ink.bottom() + 1 - std::min(0, ink.top()), header.height(), "high");
    }
}

void MeasureCells(Measure &measure, const QTableView &table) {
    if (!table.model())
        return;
    for (int column = 0; column < table.model()->columnCount(); ++column) {
        if (table.isColumnHidden(column))
            continue;
        // The table's own width for the column's widest cell (public in the base).
        const int needed = static_cast<const QAbstractItemView &>(table).sizeHintForColumn(column);
        // The size hint doesn't tell which cell is the widest, so the finding quotes the column's
        // caption instead of the cell's text.
        if (needed > table.columnWidth(column))
            measure.cut(table, QStringLiteral("column %1").arg(column),
                        table.model()->headerData(column, Qt::Horizontal).toString(), needed,
                        table.columnWidth(column), "wide");
    }
}

void MeasureToolTip(Measure &measure, const QWidget &widget) {
    const QString tip = widget.toolTip();
    if (tip.isEmpty() || !widget.screen())
        return;
    // Rich text breaks into lines by itself; plain text keeps its own.
    if (Qt::mightBeRichText(tip))
        return;
    // Tooltips are measured in the application's default font, not the widget's, and only across:
    // their height is not checked.
    const QFontMetrics metrics(QFont{});
    const int room = widget.screen()->availableGeometry().width();
    for (const QString &line : tip.split(QLatin1Char('\n')))
        if (metrics.horizontalAdvance(line) > room)
            measure.cut(widget, QStringLiteral("tooltip"), line, metrics.horizontalAdvance(line),
                        room, "wide");
}

} // namespace

QStringList CutTexts(const QWidget &root) {
    QStringList cuts;
    Measure measure(cuts);
    // findChildren returns descendants at any depth but not the root itself, so the root is put in
    // first.
    QList<const QWidget *> widgets{&root};
    for (const QWidget *child : root.findChildren<QWidget *>())
        widgets.append(child);
    for (const QWidget *widget : widgets) {
        // Visibility is judged relative to the root, so the window need not be on screen for this
        // check. The root is exempt because it counts as hidden until it is shown.
        if (!widget->isVisibleTo(&root) && widget != &root)
            continue;
        // Any widget kind can carry a tooltip, so this stands outside the choice by class below.
        MeasureToolTip(measure, *widget);
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            MeasureLabel(measure, *label);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            MeasureButton(measure, *button);
        else if (const auto *frame = qobject_cast<const ui::CaptionFrame *>(widget))
            MeasureFrame(measure, *frame);
        else if (const auto *selector = qobject_cast<const QComboBox *>(widget))
            MeasureSelector(measure, *selector);
        else if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            MeasurePlaceholder(measure, *edit);
        else if (const auto *header = qobject_cast<const QHeaderView *>(widget))
            MeasureHeader(measure, *header);
        // Only the cells are left to do here: the table's headers are child widgets and come up in
        // this loop by themselves.
        if (const auto *table = qobject_cast<const QTableView *>(widget))
            MeasureCells(measure, *table);
    }
    return cuts;
}

} // namespace treasure::uitest
