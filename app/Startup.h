#pragma once

namespace forms {
class Application;
}

// Before the application object exists: what Qt reads while the application object is made. The
// bridge to screen readers stays on, so that a screen reader started after the program reaches
// it too, and the platform is chosen for a Wayland session (see PlatformChoice.h).
void prepareStartUp();

// Start-up, after the application object exists: names the desktop entry (the Wayland app_id),
// tells the error report how to read the numeric
// core's errors (their whole message, NUL characters included), sets the program icon, creates
// the windows (each window's process-wide reference is set before its construction begins; the
// calculator window TForm1 first, so it is the main window) and shows the calculator window at
// its designed position. An error in a window's creation handler is reported and start-up goes on;
// a window that cannot be built (a picture that cannot be read) throws, and start-up stops.
void startUp(forms::Application &application);

// Shutdown, after the event loop has ended: destroys the windows, the last created first.
void shutDown(forms::Application &application);

// The process's end after shutDown(): returns `status` for main to return, which destroys the
// application object. Under Qt's Wayland platform it ends the process with `status` here instead,
// with the application object alive: Qt 6.4 closes its Wayland connection by joining its reader
// threads, and one of them can wait for good on a read that the other, already stopped, had
// prepared, so that the process never ends. The windows are gone by then; the connection goes
// with the process.
int endOfProcess(int status);
