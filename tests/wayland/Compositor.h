#pragma once

// The Wayland compositor of the session a test runs in, as the Wayland session tests see and
// drive it: where each of the program's windows is and whether it is on top and has the keyboard
// (read from the compositor itself), the compositor's own requests to a window (close, full
// screen), and real input that passes through the compositor as a user's does.
//
// SwayCompositor and GnomeShellCompositor are the two kinds; ofThisSession() picks the one the
// environment names. Every call that fails fails the running test (QTest::qFail) and returns.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

// One of the program's windows as the compositor shows it.
struct View
{
    QString id;                  // the compositor's id of the window
    QString appId;               // a native window's app_id
    QString x11Class;            // an Xwayland window's class
    bool focused = false;        // has the keyboard
    bool onTop = false;          // lies above every other window of the program
    bool enlarged = false;       // maximised or full screen
    bool urgent = false;         // asks for the user's attention
    bool offersMaximise = false; // the compositor's title bar and key bindings would maximise it
    QRect outer;                 // the window with its title bar, in the compositor's coordinates
    QRect content;               // the window's own area, in the compositor's coordinates
};

class Compositor
{
public:
    Compositor() = default;
    Compositor(const Compositor &) = delete;
    Compositor &operator=(const Compositor &) = delete;
    virtual ~Compositor() = default;

    // The compositor of this session: sway when SWAYSOCK is set, GNOME Shell when it answers on
    // the session bus; nothing in any other session.
    static std::unique_ptr<Compositor> ofThisSession();

    virtual QString name() const = 0;
    // Makes the input devices; false when they cannot be made.
    virtual bool start() = 0;

    // The view of `window`, found by this process and the window's title; nothing when the
    // compositor shows no such window.
    virtual std::optional<View> viewOf(const QWidget *window) = 0;

    // The compositor's own requests to `window`, as its key bindings and menus make them.
    virtual void requestClose(const QWidget *window) = 0;
    virtual void requestFullScreen(const QWidget *window) = 0;
    // The keys that ask the compositor to maximise the focused window; nothing when it has no
    // maximised state.
    virtual std::optional<QStringList> maximiseKeys() const = 0;
    // Gives the keyboard to the window that asks for attention, as the user's binding for it does.
    virtual void focusUrgentWindow() = 0;

    // Where the close and maximise boxes of `window`'s title bar are, when it has them.
    virtual std::optional<QPoint> closeBoxOf(const QWidget *window) = 0;
    virtual std::optional<QPoint> maximiseBoxOf(const QWidget *window) = 0;

    // Whether input at `point` goes to `window` now. A compositor may route input by what it
    // has drawn, and a window shown a moment ago may not be drawn yet.
    virtual bool sendsInputTo(const QWidget *window, QPoint point) = 0;

    // Real input. A point is in the compositor's coordinates; keys are xkb key names with
    // modifiers before them joined by "+" ("Tab", "shift+Tab", "alt+F4", "ctrl+a").
    virtual void movePointer(QPoint point) = 0;
    virtual void clickLeft() = 0;
    virtual void keys(const QStringList &combinations) = 0;
    virtual void type(const QString &text) = 0;

    // How long any wait for a state may last before the case fails: generous, for the sanitizer
    // build on a loaded machine.
    static constexpr int watchdogMs = 60000;
};
