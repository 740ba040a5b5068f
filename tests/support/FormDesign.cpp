/*
 * Reads a .ui description into a FormDesign with a streaming XML reader and compares running
 * windows with it. read walks the file once, counting <widget> nesting so that only the window and
 * its direct controls are kept, and readProperty turns each <property> into a geometry or a typed
 * QVariant. calculator() and portfolio() read their file once per run, and ofWindow picks one of
 * them by class name. The free functions check only a form's direct children and report one line
 * per problem, an empty list meaning none.
 */
#include "FormDesign.h"

#include "forms/DrawnControl.h"
#include "forms/Form.h"
#include "forms/Label.h"

#include <QFile>
#include <QWidget>
#include <QXmlStreamReader>

namespace {

// moveLeft and moveTop keep the size while setWidth and setHeight keep the corner, so the fields
// may come in any order; a missing or non-numeric one stays 0. The loop ends on </rect>.
QRect readRect(QXmlStreamReader &xml)
{
    QRect rect;
    while (xml.readNextStartElement()) {
        const QStringView field = xml.name();
        const int value = xml.readElementText().toInt();
        if (field == u"x")
            rect.moveLeft(value);
        else if (field == u"y")
            rect.moveTop(value);
        else if (field == u"width")
            rect.setWidth(value);
        else if (field == u"height")
            rect.setHeight(value);
    }
    return rect;
}

// Channels start at black's 0, so a missing one stays 0; the loop ends on </color>.
QColor readColor(QXmlStreamReader &xml)
{
    QColor color(Qt::black);
    while (xml.readNextStartElement()) {
        const QStringView channel = xml.name();
        const int value = xml.readElementText().toInt();
        if (channel == u"red")
            color.setRed(value);
        else if (channel == u"green")
            color.setGreen(value);
        else if (channel == u"blue")
            color.setBlue(value);
    }
    return color;
}

// Reads the value of the <property> whose start element was just read, into `control`.
void readProperty(QXmlStreamReader &xml, DesignedControl &control)
{
    // Copied before the reader moves on, since attributes() describe only the current element.
    const QString name = xml.attributes().value(QLatin1String("name")).toString();
    // False means the reader already stands on </property> with no value, so the skip at the end
    // must not run.
    if (!xml.readNextStartElement())
        return; // an empty property
    const QStringView kind = xml.name();
    if (kind == u"rect") {
        const QRect rect = readRect(xml);
        if (name == QLatin1String("geometry"))
            control.geometry = rect;
        else
            control.properties.insert(name, rect);
    } else if (kind == u"color") {
        control.properties.insert(name, readColor(xml));
    } else if (kind == u"font") {
        // The property's own name is unused: fields go under fixed "font." keys, bold is set false
        // first so that a <bold> child overwrites it, and every field but family becomes a bool.
        control.properties.insert(QStringLiteral("font.bold"), false);
        while (xml.readNextStartElement()) {
            const QString field = xml.name().toString();
            const QString value = xml.readElementText();
            control.properties.insert(QStringLiteral("font.") + field,
                                      field == QLatin1String("family") ? QVariant(value)
                                                                       : QVariant(value == "true"));
        }
    } else if (kind == u"number") {
        control.properties.insert(name, xml.readElementText().toInt());
    } else if (kind == u"bool") {
        control.properties.insert(name, xml.readElementText() == QLatin1String("true"));
    } else {
        control.properties.insert(name, xml.readElementText()); // string, cstring, enum
    }
    // Every branch leaves the reader on the value element's end tag, so this one skip reaches
    // </property>.
    xml.skipCurrentElement(); // </property>
}

QString describe(const QRect &rect)
{
    // E.g. a rectangle at 8,16 with size 75x25 gives "8,16 75x25".
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

QString designFolder()
{
    return QStringLiteral(TUBE_WEIGHT_SOURCE_DIR);
}

} // namespace

FormDesign FormDesign::read(const QString &uiPath)
{
    QFile file(uiPath);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(uiPath));
    QXmlStreamReader xml(&file);
    FormDesign design;
    // Widgets deeper than 2 are counted but neither recorded nor given properties.
    int depth = 0; // of <widget> elements around the current element
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"widget") {
            --depth;
        } else if (xml.isStartElement() && xml.name() == u"widget") {
            ++depth;
            DesignedControl control;
            control.className = xml.attributes().value(QLatin1String("class")).toString();
            control.name = xml.attributes().value(QLatin1String("name")).toString();
            if (depth == 1)
                design.window = control;
            else if (depth == 2)
                design.controls.append(control);
        } else if (xml.isStartElement() && xml.name() == u"property" && depth > 0 && depth <= 2) {
            // At depth 2 the property belongs to the last appended control, since it comes before
            // that control's end; once a child closes, depth 1 properties go to the window again.
            readProperty(xml, depth == 1 ? design.window : design.controls.last());
        } else if (xml.isStartElement() && xml.name() == u"tabstop") {
            design.tabStops.append(xml.readElementText());
        }
    }
    // atEnd also turns true on a parse error, hence this check after the loop.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(uiPath), qPrintable(xml.errorString()));
    if (design.window.name.isEmpty())
        qFatal("%s describes no window", qPrintable(uiPath));
    return design;
}

const FormDesign &FormDesign::calculator()
{
    // Read on the first call only; every later call returns the same object.
    static const FormDesign design = read(designFolder() + QStringLiteral("/calculator/TForm1.ui"));
    return design;
}

const FormDesign &FormDesign::portfolio()
{
    static const FormDesign design = read(designFolder() + QStringLiteral("/portfolio/TForm3.ui"));
    return design;
}

const FormDesign &FormDesign::ofWindow(const QString &className)
{
    if (className == QLatin1String("TForm1"))
        return calculator();
    if (className == QLatin1String("TForm3"))
        return portfolio();
    qFatal("no design of a window %s", qPrintable(className));
}

const DesignedControl &FormDesign::control(const QString &name) const
{
    // With duplicate names, the first in file order wins.
    for (const DesignedControl &designed : controls) {
        if (designed.name == name)
            return designed;
    }
    qFatal("the design of %s has no control %s", qPrintable(window.name), qPrintable(name));
}

QStringList FormDesign::controlNames() const
{
    QStringList names;
    for (const DesignedControl &designed : controls)
        names.append(designed.name);
    return names;
}

QStringList FormDesign::namesOfClass(const QString &className) const
{
    QStringList names;
    for (const DesignedControl &designed : controls) {
        if (designed.className == className)
            names.append(designed.name);
    }
    return names;
}

QStringList differencesFromDesign(const QWidget &form, const FormDesign &design)
{
    QStringList differences;
    for (const DesignedControl &designed : design.controls) {
        const auto *placed = form.findChild<QWidget *>(designed.name, Qt::FindDirectChildrenOnly);
        if (placed == nullptr) {
            differences.append(designed.name + QStringLiteral(" is missing"));
            continue;
        }
        // inherits follows the meta-object chain, so a subclass passes; the file's class name must
        // be the full registered one, namespace included.
        if (!placed->inherits(qPrintable(designed.className))) {
            differences.append(designed.name + QStringLiteral(" is a ") +
                               QLatin1String(placed->metaObject()->className()));
            continue;
        }
        const bool sizesItself = qobject_cast<const forms::Label *>(placed) != nullptr;
        if (sizesItself ? placed->pos() != designed.geometry.topLeft()
                        : placed->geometry() != designed.geometry) {
            differences.append(
                QStringLiteral("%1 at %2, designed at %3")
                    .arg(designed.name, describe(placed->geometry()), describe(designed.geometry)));
        }
    }
    const QStringList names = design.controlNames();
    for (const QWidget *child : form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!names.contains(child->objectName()))
            differences.append(child->objectName() + QStringLiteral(" is not in the design"));
    }
    return differences;
}

QStringList inputControlsBelowDrawnOnes(const QWidget &form)
{
    QStringList below;
    qsizetype highestDrawn = -1;
    QString highestDrawnName;
    // children() runs from the bottom of the stacking order to the top; non-widget children are
    // skipped by the casts.
    const QObjectList stack = form.children();
    for (qsizetype i = 0; i < stack.size(); ++i) {
        const auto *widget = qobject_cast<const QWidget *>(stack[i]);
        if (widget != nullptr && forms::DrawnControl::isDrawnControl(widget)) {
            // Only the topmost drawn control counts. E.g. children Edit1, Image1, Button1 give
            // highestDrawn 1 and "Edit1 lies below Image1", while Button1 passes; with no drawn
            // control it stays -1 and nothing is reported.
            highestDrawn = i;
            highestDrawnName = widget->objectName();
        }
    }
    for (qsizetype i = 0; i < highestDrawn; ++i) {
        const auto *widget = qobject_cast<const QWidget *>(stack[i]);
        if (widget != nullptr && !forms::DrawnControl::isDrawnControl(widget))
            below.append(widget->objectName() + QStringLiteral(" lies below ") + highestDrawnName);
    }
    return below;
}

QStringList controlsOutsideTheWindow(const QWidget &form)
{
    QStringList outside;
    for (const QWidget *child : form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // form.rect() starts at 0,0 in the children's coordinates, and contains needs the whole
        // child rectangle inside, so a control one pixel out is reported.
        if (!form.rect().contains(child->geometry()))
            outside.append(child->objectName() + QStringLiteral(" at ") +
                           describe(child->geometry()));
    }
    return outside;
}

QStringList overlaps(const QWidget &form, const QStringList &names)
{
    QStringList found;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const auto *first = form.findChild<QWidget *>(names[i], Qt::FindDirectChildrenOnly);
        if (first == nullptr)
            qFatal("no control %s", qPrintable(names[i]));
        // Each unordered pair is tested once, named in the order of `names`.
        for (qsizetype j = i + 1; j < names.size(); ++j) {
            const auto *second = form.findChild<QWidget *>(names[j], Qt::FindDirectChildrenOnly);
            if (second == nullptr)
                qFatal("no control %s", qPrintable(names[j]));
            // QRect's right edge is x + width - 1, so rectangles that only touch do not overlap:
            // 0,0 10x10 and 10,0 10x10 give no line.
            if (first->geometry().intersects(second->geometry()))
                found.append(names[i] + QStringLiteral(" overlaps ") + names[j]);
        }
    }
    return found;
}
