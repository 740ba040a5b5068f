#pragma once

#include <QList>
#include <QWidget>

#include <optional>

class QEventLoop;

namespace forms {

class Announcer;

// A window. Derive each window class from it; its controls come from a .ui file whose top-level
// widget is of this class (so setupUi receives the window itself).
//
// - Face colour: the client area is filled with the button-face colour; opaque labels use it too.
// - Border: Dialog is a fixed-size frame with a caption bar that has a close box only; Sizeable
//   lets the user resize the window, also with a close box only. Either is a normal window to
//   the window manager; every window but the main window is owned by the main window.
// - Drawing list: the drawn controls (PictureBox, Label, Bevel) are drawn in their stacking
//   order, first to last, all of them beneath every input control (windowed controls). The list
//   starts in creation order; bringToFront moves one control to its end (see DrawnControl).
// - Place: a window opens where it was put (its designed place at first) when that lies in the
//   screen's available area, frame included; otherwise it is moved just enough to lie there.
// - Modal showing: showModal() shows the window modally and returns when it is closed, which
//   only hides it.
// - Polishing: a hidden window is polished (its controls with it) when it is first shown or
//   rendered, or when ensurePolished() is called, not at the next turn of the event loop as Qt
//   would; its labels size themselves and its picture boxes read their pictures' headers only
//   then (see Label, PictureBox, DrawnControl).
// - Closing the application's main window (the first window Application::createForm made) ends
//   the event loop. A window that a modal window blocks refuses to close.
// - Fixed size: a window of fixed size (a Dialog border) keeps its size and its normal state; a
//   window system's request to maximise it or show it full screen, or a resize it makes, is
//   undone (keepFixedSize).
// - Screen readers: a window is a frame; a control the program hid or marked decorative is left
//   out (see FormAccessibility), a control wholly covered by a picture is not showing, and
//   bringToFront tells screen readers which controls it covered or uncovered (see DrawnControl);
//   announce() has a text spoken (see Announcer).
class Form : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(BorderStyle borderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(int fontPixelSize READ fontPixelSize WRITE setFontPixelSize)

public:
    enum class BorderStyle
    {
        Sizeable,
        Dialog
    };
    Q_ENUM(BorderStyle)

    explicit Form(QWidget *parent = nullptr);

    BorderStyle borderStyle() const { return m_borderStyle; }
    // Dialog fixes the window's current size: set the client size first (a .ui file sets its
    // geometry before its other properties).
    void setBorderStyle(BorderStyle style);

    // The window font's character height in pixels (11 px is 8 pt at 96 dpi).
    int fontPixelSize() const;
    void setFontPixelSize(int pixels);

    // The window's drawn controls in stacking order, bottom first.
    QList<QWidget *> drawingList() const;
    // Moves `control`, a drawn child of this window, to the end of the drawing list, so it
    // covers the others where they overlap, and keeps every input control above it. Nothing
    // changes when it already is last.
    void bringToFront(QWidget *control);
    // True when `control`, a drawn child of this window, lies wholly beneath a later drawn
    // control that is not hidden and paints every pixel of its box (an opaque picture), so
    // nothing of it can be seen.
    bool isCovered(const QWidget *control) const;

    // Has a screen reader speak `text` now, wherever the focus is (see Announcer).
    void announce(const QString &text);

    // Shows the window application-modal and returns when it is closed (closing only hides it)
    // or the program hides it. Minimising it, or the desktop being shown, does not end it.
    // Then the window that was active before (the main window if none was) is asked to take the
    // activation back.
    void showModal();

    void setVisible(bool visible) override;

    // When `window`, a top-level window, has a fixed size (minimum and maximum size equal):
    // undoes a maximised or full-screen state at once, and a size other than the fixed one at the
    // next turn of the event loop. Call it on every QEvent::WindowStateChange and QEvent::Resize.
    static void keepFixedSize(QWidget &window);

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Every window but the main window is owned by it (transient for it): the window manager keeps
    // it above the main window and gives it no taskbar entry of its own.
    void becomeOwnedByMainForm();
    // Moves the window's outer top-left corner to `place`, or just far enough from it for its
    // outer rectangle (frame included, once known) to lie in its screen's available area.
    void moveTo(QPoint place);

    BorderStyle m_borderStyle = BorderStyle::Sizeable;
    QEventLoop *m_modalLoop = nullptr;
    Announcer *m_announcer = nullptr;        // made by the first announce()
    std::optional<QPoint> m_placeWhenHidden; // outer top-left corner at the last hiding
    QPoint m_intendedPlace;                  // outer top-left corner asked for at the showing
    bool m_placePending = false; // shown, and not yet placed again with the manager's frame
};

} // namespace forms
