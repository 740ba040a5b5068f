#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

// Which of Qt's platforms the program runs on in a Wayland session, chosen before the application
// object is made.
//
// Qt takes its native Wayland platform first wherever it is installed, and otherwise X11 through
// the session's Xwayland. Natively, a window cannot place itself, and a compositor that draws no
// title bars (GNOME's mutter) leaves Qt to draw its own, foreign to the desktop and with minimise
// and maximise buttons on every window. Through Xwayland, the windows open at their designed
// places with the desktop's own title bars. Elsewhere (sway, KDE Plasma) the compositor draws the
// title bars and the program runs natively: only there can it bring a modal window back on top
// when the user clicks the window it blocks (sway marks an X11 window's request for that as
// urgent and does no more), and natively it draws at the screen's own density.
//
// So: on GNOME (XDG_CURRENT_DESKTOP names it) with an X display, X11 first and Wayland after it;
// otherwise nothing is chosen and Qt's own order holds. A platform the user names in
// QT_QPA_PLATFORM always wins.
namespace platform_choice {

// Reads an environment variable: its value, or nothing when it is not set.
using EnvironmentReader = std::function<std::optional<QByteArray>(const char *name)>;

// The value to give QT_QPA_PLATFORM, or nothing to leave Qt's own choice.
std::optional<QByteArray> chosenPlatform(const EnvironmentReader &environment);

// Sets QT_QPA_PLATFORM from chosenPlatform() with this process's environment.
void choosePlatform();

} // namespace platform_choice
