#pragma once

// Real input through the X server for the real-input tests: xdotool moves the mouse, clicks and
// types while this process's event loop runs.

#include <QPoint>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;

namespace real_input {

// Without an X server the xcb platform cannot start: switches QT_QPA_PLATFORM to offscreen, so
// that the tests skip instead. Call before the application object exists.
void fallBackToOffscreenWithoutDisplay();

// Why real input cannot run here ("needs an X server ...", "needs xdotool"), or an empty text when
// it can. The tests skip with this reason.
QString whyRealInputCannotRun();

// Lets the program handle every event the X server has sent it, until a round trip to the server
// brings no new one; from then on, every request the program has made (an activation request,
// say) has reached the server before whatever is sent next. Input sent before that can overtake a
// request the program is still making: Qt asks the window manager to activate a modal window
// again when a window it blocks loses the focus, and that request, arriving after a real
// minimise, undoes it.
void settle();

// The xdotool arguments for a left click at `global` (screen coordinates).
QStringList clickArguments(const QPoint &global);

// Starts xdotool with `arguments` without blocking the event loop; the process belongs to `owner`
// and deletes itself when it has finished.
void startXdotool(QObject *owner, const QStringList &arguments);

// Runs xdotool once the program has settled (see settle()), and waits for it (up to a minute)
// while the event loop runs. A failure to finish or a non-zero exit fails the running test. The X
// events it sent may still be on their way: wait for the state they lead to, never for a time.
void xdotool(const QStringList &arguments);

// A real left click on the centre of `widget`, once its window is the one on top there (up to a
// minute): its manager's frame or, without a manager, the window itself. A manager removes the
// frame of a window that has just closed a moment after the window goes, and a click meanwhile
// would land on that frame and never reach the program.
void clickOn(QWidget *widget);

} // namespace real_input
