#pragma once

#include <QLineEdit>

#include <functional>

namespace forms {

// An edit box: a single-line text box with two events.
//   exited()   the focus moves from this box to another control of the same window: Tab,
//              Shift+Tab, a click or wheel turn on a control that takes the focus, or a focus move
//              made by the program. Never when the window merely loses the activation, a popup
//              opens or a message box appears.
//   changed()  the text has changed, by the program or the user; emitted synchronously inside
//              the setter, and only when the new text differs from the old one (also while the
//              box is hidden or read-only).
//
// The commit rule (under an Application; a plain QApplication runs no exits). For the moves
// that the user starts - a mouse press or wheel turn on a control that takes the focus, Tab or
// Shift+Tab - exited() runs BEFORE Qt moves the focus. If its handler fails (an error was
// reported), a mouse press or wheel turn is swallowed, since the report's event loop has taken
// its release, but the focus still moves to the control the user aimed at; a Tab or Shift+Tab
// moves the focus as usual. Either way the exit does not run again for that move. After a
// refused Tab or Shift+Tab, the text of the box the key reaches is selected, as a Tab arrival
// selects it. A right or middle press on a button is swallowed: buttons answer the left button
// only, so it neither takes the focus nor commits. Running the exit later, from the focus
// change, would open the error report while a real mouse button is down on the new control:
// the report's event loop swallows the release, the button stays drawn pressed and its click is
// lost. Other focus moves (setFocus in code, hiding the focused control) run exited() from
// QApplication::focusChanged. Moves to another window, a popup or a message box, and the loss
// of activation, run nothing.
class EditBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit EditBox(QWidget *parent = nullptr);

    // Delivers `event` to `receiver` through `deliver` (QApplication::notify), first running the
    // exit of the focused edit box when the event is a move of the focus that the user starts
    // (see above). Returns what `deliver` returned, or true when the event was swallowed.
    // Application::notify calls it for every event: Qt gives the focus for a mouse press or
    // wheel turn inside QApplication::notify, before any event filter sees the event.
    static bool deliverCommittingFirst(QObject *receiver, QEvent *event,
                                       const std::function<bool()> &deliver);

signals:
    // Emitted by the commit rule (see above).
    void exited();
    void changed();
};

} // namespace forms
