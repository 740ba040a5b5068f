#pragma once

// A window's design as its description (.ui) gives it, read with QXmlStreamReader: the window's
// client rectangle and properties, and each control's class, name, rectangle and properties in
// the order of the file (their creation order). The window tests compare the running window with
// it, so that a place or a font is written once, in the design.

#include <QColor>
#include <QList>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

class QWidget;

// One <widget> of a description: what the file says, nothing derived.
struct DesignedControl
{
    QString className; // "forms::Label"
    QString name;      // "Label7"
    QRect geometry;    // client coordinates of the window, 96 dpi pixels
    // Every other <property> by name: <string>, <cstring> and <enum> as QString, <number> as
    // int, <bool> as bool, <color> as QColor. A <font> gives "font.family" (QString) and
    // "font.bold" (bool, false when not given).
    QMap<QString, QVariant> properties;

    QVariant property(const QString &propertyName) const { return properties.value(propertyName); }
    QString text(const QString &propertyName) const { return property(propertyName).toString(); }
    bool isLabel() const { return className == QLatin1String("forms::Label"); }
};

class FormDesign
{
public:
    // The description at `uiPath`; an unreadable or malformed file stops the test with qFatal.
    static FormDesign read(const QString &uiPath);

    // The calculator window TForm1 and the portfolio window TForm3, read once.
    static const FormDesign &calculator();
    static const FormDesign &portfolio();
    // "TForm1" or "TForm3".
    static const FormDesign &ofWindow(const QString &className);

    // The window itself: its class name, client rectangle and properties.
    DesignedControl window;
    // Its direct controls, in the order of the file.
    QList<DesignedControl> controls;
    // The <tabstops> list.
    QStringList tabStops;

    // The control named `name`; a name the design lacks stops the test with qFatal.
    const DesignedControl &control(const QString &name) const;
    QStringList controlNames() const;
    // The names of the controls of class `className`, in the order of the file.
    QStringList namesOfClass(const QString &className) const;
};

// How `form`'s direct child controls differ from `design`, one line each: a designed control that
// is missing or of another class, one that is not where the design puts it (labels size
// themselves to their captions, so only their top-left corner is designed), and a control that
// the design does not have. Empty when the running window follows the design.
QStringList differencesFromDesign(const QWidget &form, const FormDesign &design);

// The input controls (everything not in the window's drawing list) that lie below a drawn
// control in the stacking order, one line each. Empty when every input control lies above every
// picture, label and bevel.
QStringList inputControlsBelowDrawnOnes(const QWidget &form);

// The direct child controls of `form` that stick out of its client area.
QStringList controlsOutsideTheWindow(const QWidget &form);

// Pairs of the named controls whose rectangles overlap, as "A overlaps B".
QStringList overlaps(const QWidget &form, const QStringList &names);
