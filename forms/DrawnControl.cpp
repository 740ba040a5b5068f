/*
 * Keeps a window's drawn controls in stacking order beneath its input controls, using the order of
 * the window's children. drawingList picks the drawn controls out of that order. bringToFront
 * reorders it, restores the input controls on top, then tells screen readers which controls
 * changed covering. Covering is judged from later, visible, opaque controls in the same list.
 */
#include "forms/DrawnControl.h"

#include "forms/Form.h"

#include <QAccessible>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace forms {

DrawnControl *DrawnControl::of(QWidget *widget)
{
    return dynamic_cast<DrawnControl *>(widget);
}

bool DrawnControl::isDrawnControl(const QWidget *widget)
{
    return dynamic_cast<const DrawnControl *>(widget) != nullptr;
}

// children() follows the stacking order, so the list comes out bottom first.
QList<QWidget *> DrawnControl::drawingList(const QWidget &window)
{
    QList<QWidget *> list;
    for (QObject *child : window.children()) {
        if (child->isWidgetType() && isDrawnControl(static_cast<QWidget *>(child)))
            list.append(static_cast<QWidget *>(child));
    }
    return list;
}

void DrawnControl::bringToFront(QWidget &control)
{
    QWidget *window = control.parentWidget();
    Q_ASSERT(window != nullptr && isDrawnControl(&control));
    const QList<QWidget *> list = drawingList(*window);
    // Already last: no raise, so the order and the screen readers' picture stay as they are.
    if (!list.isEmpty() && list.last() == &control)
        return;
    // QWidget::raise moves the widget to the end of its parent's children, the stacking order.
    control.raise();
    // raise() put the control above the input controls too; raising them again puts each of them
    // back over every drawn control.
    raiseInputControls(*window);
    reportCoveringChanges(*window);
}

void DrawnControl::raiseInputControls(QWidget &window)
{
    const QObjectList inCreationOrder = window.children(); // raise() reorders children()
    for (QObject *child : inCreationOrder) {
        if (!child->isWidgetType())
            continue;
        auto *widget = static_cast<QWidget *>(child);
        // Child windows are left alone: only the other non-drawn children count as input controls.
        if (!widget->isWindow() && !isDrawnControl(widget))
            widget->raise();
    }
}

bool DrawnControl::isCovered(const QWidget &control)
{
    const QWidget *window = control.parentWidget();
    if (qobject_cast<const Form *>(window) == nullptr)
        return false;
    const QList<QWidget *> list = drawingList(*window);
    const qsizetype place = list.indexOf(const_cast<QWidget *>(&control));
    return place >= 0 && isCoveredIn(list, place);
}

bool DrawnControl::isCoveredIn(const QList<QWidget *> &list, qsizetype place)
{
    const QWidget *control = list.at(place);
    // Only later controls can cover: in [A, B, C], with place 1, only C is checked, and it must
    // contain B's whole geometry.
    return std::any_of(list.begin() + place + 1, list.end(), [control](const QWidget *above) {
        return !above->isHidden() && above->testAttribute(Qt::WA_OpaquePaintEvent) &&
               above->geometry().contains(control->geometry());
    });
}

void DrawnControl::reportCoveringChanges(const QWidget &window)
{
    const QList<QWidget *> list = drawingList(window);
    for (qsizetype place = 0; place < list.size(); ++place) {
        QWidget *control = list.at(place);
        const bool nowCovered = isCoveredIn(list, place);
        DrawnControl *drawn = of(control);
        // An invisible control gets no event, but its flag is still updated.
        if (nowCovered != drawn->m_reportedCovered && control->isVisible()) {
            QAccessibleEvent showing(control, nowCovered ? QAccessible::ObjectHide
                                                         : QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&showing);
        }
        drawn->m_reportedCovered = nowCovered;
    }
}

bool DrawnControl::declinesPolishRequest(const QWidget &control, const QEvent &event)
{
    return event.type() == QEvent::PolishRequest && waitsForWindowPolish(control);
}

bool DrawnControl::waitsForWindowPolish(const QWidget &control)
{
    const QWidget *ownWindow = control.window();
    // Once the control is polished or its Form is shown, requests go through as usual.
    return !control.testAttribute(Qt::WA_WState_Polished) && ownWindow != &control &&
           ownWindow->isHidden() && qobject_cast<const Form *>(ownWindow) != nullptr;
}

} // namespace forms
