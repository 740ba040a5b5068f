#pragma once

#include <QAccessibleWidget>

namespace forms {

// What a screen reader reads of a drawn control (see DrawnControl), the base of the drawn
// controls' own interfaces: a control covered by a picture is not showing (its state says
// invisible), since nothing of it can be seen, even though Qt counts it as visible.
class DrawnControlAccessibility : public QAccessibleWidget
{
public:
    DrawnControlAccessibility(QWidget *control, QAccessible::Role role);

    QAccessible::State state() const override;
};

} // namespace forms
