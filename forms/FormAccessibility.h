#pragma once

#include <QAccessibleWidget>

namespace forms {

class Form;

// What a screen reader reads of a window (a Form), installed for every Form by the Form itself
// (see installAccessibilityFactory).
//
// - Role: a frame (QAccessible::Window), whose title a screen reader reads; Qt's own interface
//   gives a plain QWidget window the role of a filler. Also a window shown modally is a frame,
//   not a dialog: a screen reader speaks a dialog's title and every label in it (a window full of
//   captions) before each notification from inside it.
// - Children: the window's controls, except those a screen reader should not meet: a control the
//   program has hidden (such as a box that only holds a value for the program; a control hidden
//   only because its window is hidden still counts) and a control marked decorative (its
//   `decorative` property is true, such as a letter drawn over a drawing as part of it).
class FormAccessibility : public QAccessibleWidget
{
public:
    explicit FormAccessibility(Form *form);

    // True when a screen reader should meet `control`, a child of a window (see above).
    static bool isPresented(const QWidget *control);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    // The window's presented controls, in stacking order (bottom first).
    QList<QWidget *> presentedControls() const;
};

} // namespace forms
