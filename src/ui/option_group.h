#pragma once

#include "data/value_tables.h"

#include <QButtonGroup>
#include <QRect>
#include <cstdint>
#include <functional>
#include <optional>

class QRadioButton;

namespace treasure::ui {

// One option group of the editor, built from the core's value table: a radio button
// per option, whose id in the group is the option's Index number. Reading and
// selecting go by the stored field value, so the Grade's "10 - Index" lives only in
// the value table. The group is one stop of the tab key, on its selected option (on
// its first while none is selected); the arrow keys move within it.
class OptionGroup : public QButtonGroup {
    Q_OBJECT
public:
    // `role` names the group ("grade": object name "gradeGroup", buttons "gradeOption");
    // `place` gives each button's geometry in `container` from its Index.
    OptionGroup(ValueGroup group, const QString &role, QWidget *container,
                const std::function<QRect(int index)> &place);

    ValueGroup valueGroup() const { return m_group; }

    // What the group is, said with each option to assistive technology ("茶入" of
    // "種類"): the options share no container that could say it for them.
    void setCaption(const QString &caption);

    // Selects the option for a stored value; a value with no option leaves no button
    // selected, so a later store keeps the field as it is.
    void selectValue(std::int32_t value);
    // Leaves no button selected.
    void selectNone();

    // The stored value of the selected option, or nothing when none is selected.
    std::optional<std::int32_t> selectedValue() const;

private:
    // Only the selected option takes the focus from the tab key.
    void followSelection();

    ValueGroup m_group;
};

} // namespace treasure::ui
