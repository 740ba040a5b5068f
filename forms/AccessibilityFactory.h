#pragma once

#include <QAccessible>
#include <QObject>

namespace forms {

// Gives every object of class Control (a QObject class with Q_OBJECT) the screen-reader
// interface Interface, constructed from the object as `new Interface(control)`:
//
//     installAccessibilityFactory<Label, LabelAccessibility>();
//
// Qt asks the installed factories, newest first, for each object whose interface it needs; this
// one answers for Control and its subclasses and leaves every other object to the next. Call it
// in Control's constructor: the factory is installed once per process, by the first call for
// that pair of classes, and later calls do nothing.
template <typename Control, typename Interface> void installAccessibilityFactory()
{
    static const bool installed =
        (QAccessible::installFactory(
             [](const QString &, QObject *object) -> QAccessibleInterface * {
                 if (auto *control = qobject_cast<Control *>(object))
                     return new Interface(control);
                 return nullptr;
             }),
         true);
    Q_UNUSED(installed);
}

} // namespace forms
