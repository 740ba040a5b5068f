/*
 * Marks a drawn control's accessible state invisible whenever DrawnControl::isCovered finds it
 * wholly beneath a later opaque drawn control.
 */
#include "forms/DrawnControlAccessibility.h"

#include "forms/DrawnControl.h"

namespace forms {

DrawnControlAccessibility::DrawnControlAccessibility(QWidget *control, QAccessible::Role role)
    : QAccessibleWidget(control, role)
{
}

QAccessible::State DrawnControlAccessibility::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (DrawnControl::isCovered(*widget()))
        state.invisible = true;
    return state;
}

} // namespace forms
