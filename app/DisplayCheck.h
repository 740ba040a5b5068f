#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// Whether the program has somewhere to show its window, decided from the environment before the
// application object is made (Qt itself would abort without a word of use when there is none).
//
// The platforms Qt may start are those QT_QPA_PLATFORM names, a list separated by ";" ("xcb",
// "wayland", "xcb;wayland", each name perhaps followed by ":options"), or Qt's own choice when it
// is not set. An X11 platform (xcb) needs DISPLAY, a Wayland one (wayland, wayland-egl, ...)
// WAYLAND_DISPLAY or the socket a compositor hands its child in WAYLAND_SOCKET; Qt's own choice is
// one of these two, except on Windows, where it is the windows platform, which needs nothing. A
// list needs one of its platforms to have its display. Any other platform (offscreen, vnc, eglfs,
// ...) needs no display that this check knows of. A variable set to an empty value counts as not
// set, as it does for Qt.
//
// Only what is missing is decided here; a display that is named but cannot be reached shows when
// the platform starts (see PlatformStartGuard).
namespace display_check {

// Reads an environment variable: its value, or nothing when it is not set.
using EnvironmentReader = std::function<std::optional<QByteArray>(const char *name)>;

// What is missing, as the words to put in brackets after "no display to show the window on", e.g.
// "neither DISPLAY nor WAYLAND_DISPLAY is set"; or nothing when there is somewhere to show the
// window, as far as the environment tells.
std::optional<QString> missingDisplay(const EnvironmentReader &environment);

// missingDisplay() with this process's environment.
std::optional<QString> missingDisplay();

} // namespace display_check
