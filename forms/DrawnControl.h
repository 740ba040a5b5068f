#pragma once

#include <QList>

class QEvent;
class QWidget;

namespace forms {

// A drawn control: a control that its window draws on its own surface, without a window system
// window of its own, the classic forms' non-windowed control. PictureBox, Label and Bevel derive
// from this class beside their Qt widget class; what they share, and what their window (a Form)
// asks of them, is written here once.
//
// - Stacking: a window's drawn controls are drawn in their stacking order, the drawing list,
//   first to last, all of them beneath every input control (every other child that is not a
//   window). The list starts in creation order; bringToFront moves one control to its end.
// - Covering: a drawn control lies wholly beneath a later drawn control that is not hidden and
//   paints every pixel of its box (an opaque picture, Qt::WA_OpaquePaintEvent): nothing of it can
//   be seen. Screen readers are told that a covered control is not showing, both in its state
//   (DrawnControlAccessibility) and, when bringToFront covers or uncovers it, by an event.
// - Polishing: in a window not shown yet (a hidden Form), a drawn control declines Qt's request
//   to polish it at the next turn of the event loop and is polished with its window, just before
//   the window is first shown or rendered (see Form): what a control does when it is polished,
//   such as a label measuring its caption, costs nothing until then.
class DrawnControl
{
public:
    virtual ~DrawnControl() = default;
    DrawnControl(const DrawnControl &) = delete;
    DrawnControl &operator=(const DrawnControl &) = delete;

    // True when `widget` is a drawn control (derives from this class).
    static bool isDrawnControl(const QWidget *widget);

    // The drawn controls among `window`'s children, in stacking order, bottom first.
    static QList<QWidget *> drawingList(const QWidget &window);
    // Moves `control`, a drawn child of a window, to the end of its window's drawing list and
    // raises every input control of the window above it again, then tells screen readers which
    // controls this covered or uncovered. Nothing changes when it already is last.
    static void bringToFront(QWidget &control);
    // Raises the input controls among `window`'s children, in creation order, above its drawn
    // controls.
    static void raiseInputControls(QWidget &window);
    // True when `control`, a drawn child of a Form, is covered (see above). False for any other
    // widget.
    static bool isCovered(const QWidget &control);

    // True when `event` is Qt's request (QEvent::PolishRequest) to polish `control` at the next
    // turn of the event loop while `control`, not polished yet, lies in a hidden Form: the
    // control's event() then returns true without handling it, and is polished with its window.
    static bool declinesPolishRequest(const QWidget &control, const QEvent &event);
    // True while `control`, not polished yet, lies in a hidden Form (see Polishing above).
    static bool waitsForWindowPolish(const QWidget &control);

protected:
    DrawnControl() = default;

private:
    // The drawn control `widget` is, or nullptr.
    static DrawnControl *of(QWidget *widget);
    // True when the control at `place` in `list` (a drawing list) is covered.
    static bool isCoveredIn(const QList<QWidget *> &list, qsizetype place);
    // Tells screen readers of each control in `window`'s drawing list that became covered or
    // uncovered since the last report.
    static void reportCoveringChanges(const QWidget &window);

    bool m_reportedCovered = false; // covered, as screen readers were last told
};

} // namespace forms
