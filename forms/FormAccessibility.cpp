/*
 * Gives a window's screen-reader interface the frame role and a filtered list of children. Each
 * query rebuilds that list from the window's child widgets, in children() order, so childCount(),
 * child() and indexOfChild() agree as long as nothing is hidden or added between calls.
 */
#include "forms/FormAccessibility.h"

#include "forms/Form.h"

namespace forms {

FormAccessibility::FormAccessibility(Form *form) : QAccessibleWidget(form, QAccessible::Window) {}

bool FormAccessibility::isPresented(const QWidget *control)
{
    return !control->isWindow() && !control->isHidden() &&
           !control->property("decorative").toBool();
}

QList<QWidget *> FormAccessibility::presentedControls() const
{
    QList<QWidget *> controls;
    for (QObject *child : widget()->children()) {
        if (child->isWidgetType() && isPresented(static_cast<QWidget *>(child)))
            controls.append(static_cast<QWidget *>(child));
    }
    return controls;
}

int FormAccessibility::childCount() const
{
    return static_cast<int>(presentedControls().size());
}

QAccessibleInterface *FormAccessibility::child(int index) const
{
    const QList<QWidget *> controls = presentedControls();
    // An index from an older count can fall outside a list that has since shrunk, and then yields
    // null.
    if (index < 0 || index >= controls.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(controls.at(index));
}

int FormAccessibility::indexOfChild(const QAccessibleInterface *child) const
{
    if (child == nullptr || !child->object() || !child->object()->isWidgetType())
        return -1;
    // A widget the list leaves out, such as one hidden since, gives -1.
    return static_cast<int>(presentedControls().indexOf(static_cast<QWidget *>(child->object())));
}

} // namespace forms
