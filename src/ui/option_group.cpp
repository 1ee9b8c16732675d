#include "ui/option_group.h"

#include <QRadioButton>

namespace treasure::ui {

OptionGroup::OptionGroup(ValueGroup group, const QString &role, QWidget *container,
                         const std::function<QRect(int index)> &place)
    : QButtonGroup(container), m_group(group) {
    setObjectName(role + QStringLiteral("Group"));
    const QString buttonName = role + QStringLiteral("Option");
    QPalette face = container->palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    for (const ValueOption &option : Options(group)) {
        auto *button = new QRadioButton(
            QString::fromUtf8(option.caption.data(), qsizetype(option.caption.size())), container);
        button->setObjectName(buttonName);
        // Option buttons are opaque in the button face colour, as on the design.
        button->setAutoFillBackground(true);
        button->setPalette(face);
        button->setGeometry(place(option.index));
        addButton(button, option.index);
    }
    connect(this, &QButtonGroup::buttonToggled, this, [this] { followSelection(); });
    followSelection();
}

void OptionGroup::setCaption(const QString &caption) {
    for (QAbstractButton *button : buttons())
        button->setAccessibleDescription(caption);
}

void OptionGroup::followSelection() {
    // Qt takes the tab stop off the others only once a button has had the focus; until
    // then the first in the tab chain would take it, whichever is selected.
    QAbstractButton *stop = checkedButton();
    const QList<QAbstractButton *> all = buttons();
    if (!stop && !all.isEmpty())
        stop = all.first();
    for (QAbstractButton *button : all)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void OptionGroup::selectValue(std::int32_t value) {
    if (const auto option = OptionForValue(m_group, value)) {
        button(option->index)->setChecked(true);
        return;
    }
    selectNone();
}

void OptionGroup::selectNone() {
    // An exclusive group cannot uncheck its last button.
    setExclusive(false);
    if (QAbstractButton *checked = checkedButton())
        checked->setChecked(false);
    setExclusive(true);
}

std::optional<std::int32_t> OptionGroup::selectedValue() const {
    const int index = checkedId();
    for (const ValueOption &option : Options(m_group))
        if (option.index == index)
            return option.value;
    return std::nullopt;
}

} // namespace treasure::ui
