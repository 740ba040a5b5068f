/*
 * Drives GNOME Shell through its D-Bus Eval method. start() installs a JavaScript helper object
 * inside the shell, and every later call evaluates a short expression against that object and
 * reads back the JSON text it answers. So start() must have succeeded before any view or input
 * call is made. Windows are found through this process's id and then matched by the widget's
 * title. Key combinations and typed text become xkb keysyms here and go to the shell's virtual
 * keyboard as one batch of press and release events.
 */
#include "GnomeShellCompositor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xkbcommon/xkbcommon.h>

namespace {

// The test's helpers inside the shell, made once by start(). Each window of this process in
// stacking order, bottom first, with its frame (title bar included) and client rectangles.
const char *const helpers = R"js(
(() => {
    const { Clutter, GLib, Meta } = imports.gi;
    const Main = imports.ui.main;
    const seat = Clutter.get_default_backend().get_default_seat();
    const all = () => global.get_window_actors().map(actor => actor.meta_window);
    global._tubeWeightTest = {
        pointer: seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE),
        keyboard: seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE),
        windows(pid) {
            const ours = global.display.sort_windows_by_stacking(all())
                .filter(w => w.get_pid() === pid && !w.is_hidden() && !w.minimized);
            return ours.map((w, place) => {
                const frame = w.get_frame_rect();
                const client = w.frame_rect_to_client_rect(frame);
                return {
                    id: String(w.get_id()), title: w.get_title(), wmClass: w.get_wm_class(),
                    x11: w.get_client_type() === Meta.WindowClientType.X11,
                    focused: w.has_focus(), onTop: place === ours.length - 1,
                    enlarged: w.is_fullscreen() || w.get_maximized() !== 0,
                    urgent: w.urgent || w.demands_attention,
                    offersMaximise: w.can_maximize(),
                    frame: [frame.x, frame.y, frame.width, frame.height],
                    client: [client.x, client.y, client.width, client.height],
                };
            });
        },
        // The id of the window that input at (x, y) goes to, '' for none.
        windowAt(x, y) {
            let actor = global.stage.get_actor_at_pos(Clutter.PickMode.REACTIVE, x, y);
            while (actor && !(actor instanceof Meta.WindowActor))
                actor = actor.get_parent();
            return actor ? String(actor.meta_window.get_id()) : '';
        },
        window(id) { return all().find(w => String(w.get_id()) === id); },
        close(id) { this.window(id).delete(global.get_current_time()); return true; },
        fullScreen(id) { this.window(id).make_fullscreen(); return true; },
        focusUrgent() {
            const urgent = all().find(w => w.urgent || w.demands_attention);
            if (urgent)
                Main.activateWindow(urgent);
            return urgent !== undefined;
        },
        move(x, y) {
            this.pointer.notify_absolute_motion(GLib.get_monotonic_time(), x, y);
            return true;
        },
        click() {
            for (const state of [Clutter.ButtonState.PRESSED, Clutter.ButtonState.RELEASED])
                this.pointer.notify_button(GLib.get_monotonic_time(), Clutter.BUTTON_PRIMARY, state);
            return true;
        },
        // Each [keyval, pressed] in turn, in one call: a release that came a call later could
        // come after the key's repeat delay on a loaded machine, and the key would repeat.
        keyvals(events) {
            for (const [keyval, pressed] of events) {
                this.keyboard.notify_keyval(GLib.get_monotonic_time(), keyval,
                    pressed ? Clutter.KeyState.PRESSED : Clutter.KeyState.RELEASED);
            }
            return true;
        },
    };
    return true;
})()
)js";

// Reads a [x, y, width, height] array in the form the helper script emits it. An element that is
// missing reads as 0.
QRect rectangleOf(const QJsonValue &value)
{
    const QJsonArray numbers = value.toArray();
    return QRect(numbers.at(0).toInt(), numbers.at(1).toInt(), numbers.at(2).toInt(),
                 numbers.at(3).toInt());
}

// The xkb key symbol of a modifier's or key's name.
unsigned keysymOf(const QString &name)
{
    static const QHash<QString, QString> modifiers = {
        {"shift", "Shift_L"}, {"ctrl", "Control_L"}, {"alt", "Alt_L"}, {"super", "Super_L"}};
    // A name that is not in the table is looked up as a keysym name itself, so "Tab" stays Tab
    // while "ctrl" becomes Control_L. A name xkb does not know yields XKB_KEY_NoSymbol, which
    // keys() rejects.
    const QString symbol = modifiers.value(name, name);
    return xkb_keysym_from_name(symbol.toUtf8().constData(), XKB_KEYSYM_NO_FLAGS);
}

} // namespace

bool GnomeShellCompositor::runs()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // The service is only looked up on a connected bus.
    return bus.isConnected() &&
           bus.interface()->isServiceRegistered(QStringLiteral("org.gnome.Shell")).value();
}

QJsonValue GnomeShellCompositor::evaluate(const QString &code)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
        QStringLiteral("org.gnome.Shell"), QStringLiteral("Eval"));
    call << code;
    // Blocks for up to watchdogMs waiting for the shell's answer. A timeout or a bus error comes
    // back as a reply that is not a ReplyMessage and is failed below.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, watchdogMs);
    const QList<QVariant> values = reply.arguments();
    // Eval answers with two values: a success flag and a text. When the flag is false, the shell's
    // text is appended to the failure message.
    if (reply.type() != QDBusMessage::ReplyMessage || values.size() != 2 ||
        !values.at(0).toBool()) {
        QTest::qFail(qPrintable("the shell's Eval failed: " + reply.errorMessage() +
                                (values.size() == 2 ? values.at(1).toString() : QString())),
                     __FILE__, __LINE__);
        // The null value reads as false, an empty array or an empty string in the callers, so each
        // of them simply gives up.
        return {};
    }
    // Eval answers with JSON.stringify of the value.
    const QByteArray json = "[" + values.at(1).toString().toUtf8() + "]";
    return QJsonDocument::fromJson(json).array().at(0);
}

bool GnomeShellCompositor::start()
{
    // The helper script ends by returning true. A failed Eval returns null, which reads as false
    // here.
    return evaluate(QString::fromUtf8(helpers)).toBool();
}

std::optional<View> GnomeShellCompositor::viewOf(const QWidget *window)
{
    // Passing the pid keeps only this process's windows. They come bottom first, so the script
    // sets onTop from each window's place in that list.
    const QJsonArray windows = evaluate(QStringLiteral("global._tubeWeightTest.windows(%1)")
                                            .arg(QCoreApplication::applicationPid()))
                                   .toArray();
    for (const QJsonValue entry : windows) {
        const QJsonObject shown = entry.toObject();
        // Windows are told apart by title alone. The first of this process's shown windows whose
        // title matches is the one returned.
        if (shown.value("title").toString() != window->windowTitle())
            continue;
        View view;
        view.id = shown.value("id").toString();
        const bool x11 = shown.value("x11").toBool();
        // mutter names a native window's class after its app_id.
        (x11 ? view.x11Class : view.appId) = shown.value("wmClass").toString();
        view.focused = shown.value("focused").toBool();
        view.onTop = shown.value("onTop").toBool();
        view.enlarged = shown.value("enlarged").toBool();
        view.urgent = shown.value("urgent").toBool();
        view.offersMaximise = shown.value("offersMaximise").toBool();
        view.outer = rectangleOf(shown.value("frame"));
        if (x11) {
            view.content = rectangleOf(shown.value("client"));
        } else {
            // mutter draws no title bars: Qt draws its own inside the window.
            const QMargins title = window->windowHandle()->frameMargins();
            view.content =
                QRect(view.outer.topLeft() + QPoint(title.left(), title.top()), window->size());
        }
        return view;
    }
    return std::nullopt;
}

std::optional<View> GnomeShellCompositor::waitForViewOf(const QWidget *window)
{
    std::optional<View> view;
    // Polls viewOf until the shell shows the window or watchdogMs has passed. On a timeout the
    // test is failed and the empty optional comes back, so the callers skip their request.
    if (!QTest::qWaitFor([&] { return (view = viewOf(window)).has_value(); }, watchdogMs))
        QTest::qFail("the shell shows no such window", __FILE__, __LINE__);
    return view;
}

void GnomeShellCompositor::requestClose(const QWidget *window)
{
    // The id is quoted into the script as a string, to match the String ids the helper compares
    // against.
    if (const std::optional<View> view = waitForViewOf(window))
        evaluate(QStringLiteral("global._tubeWeightTest.close('%1')").arg(view->id));
}

void GnomeShellCompositor::requestFullScreen(const QWidget *window)
{
    if (const std::optional<View> view = waitForViewOf(window))
        evaluate(QStringLiteral("global._tubeWeightTest.fullScreen('%1')").arg(view->id));
}

void GnomeShellCompositor::focusUrgentWindow()
{
    // The helper answers whether it found a window that is urgent or demands attention, and it
    // activates only the first such window.
    if (!evaluate(QStringLiteral("global._tubeWeightTest.focusUrgent()")).toBool())
        QTest::qFail("no window asks for attention", __FILE__, __LINE__);
}

std::optional<QPoint> GnomeShellCompositor::closeBoxOf(const QWidget *window)
{
    const std::optional<View> view = waitForViewOf(window);
    if (!view)
        return std::nullopt;
    // For an X11 window this is mutter's title bar height. For a native window it is Qt's top
    // frame margin, because viewOf shifted the content by that margin.
    const int titleHeight = view->content.top() - view->outer.top();
    // The last button at the right end of the title bar, mutter's own or the one Qt draws
    // (18 px wide, 8 px from the right edge).
    if (!view->x11Class.isEmpty())
        return QPoint(view->outer.right() - titleHeight / 2, view->outer.top() + titleHeight / 2);
    // The point is 8 px of margin plus half of the 18 px button from the true edge, 17 px.
    // QRect::right() already lies one pixel inside that edge, so 16 is subtracted.
    return QPoint(view->outer.right() - 16, view->outer.top() + titleHeight / 2);
}

std::optional<QPoint> GnomeShellCompositor::maximiseBoxOf(const QWidget *window)
{
    const std::optional<View> view = waitForViewOf(window);
    // mutter's title bar has a maximise box only for a window it would maximise; the one Qt
    // draws has one always, left of the close box (18 px wide, 5 px apart).
    if (!view || !view->x11Class.isEmpty())
        return std::nullopt;
    const std::optional<QPoint> closeBox = closeBoxOf(window);
    // 23 px is the 18 px button width plus the 5 px gap, so the maximise box's centre lies one
    // button to the left of the close box's. closeBoxOf waits for the view a second time.
    return closeBox ? std::optional<QPoint>(*closeBox - QPoint(23, 0)) : std::nullopt;
}

bool GnomeShellCompositor::sendsInputTo(const QWidget *window, QPoint point)
{
    // There is no wait here. A window the shell does not show yet just gives false, so callers can
    // poll this until it turns true.
    const std::optional<View> view = viewOf(window);
    return view && evaluate(QStringLiteral("global._tubeWeightTest.windowAt(%1, %2)")
                                .arg(point.x())
                                .arg(point.y()))
                           .toString() == view->id;
}

void GnomeShellCompositor::movePointer(QPoint point)
{
    // The pointer moves to an absolute point in the compositor's coordinates. A later clickLeft
    // lands wherever it was last moved.
    evaluate(QStringLiteral("global._tubeWeightTest.move(%1, %2)").arg(point.x()).arg(point.y()));
}

void GnomeShellCompositor::clickLeft()
{
    // Press and release go in a single Eval, one after the other, at the pointer's current place.
    evaluate(QStringLiteral("global._tubeWeightTest.click()"));
}

void GnomeShellCompositor::sendKeys(const QList<std::pair<unsigned, bool>> &events)
{
    QStringList list;
    for (const auto &[keysym, pressed] : events)
        list.append(QStringLiteral("[%1, %2]").arg(keysym).arg(pressed ? "true" : "false"));
    evaluate("global._tubeWeightTest.keyvals([" + list.join(u',') + "])");
}

void GnomeShellCompositor::keys(const QStringList &combinations)
{
    QList<std::pair<unsigned, bool>> events;
    for (const QString &combination : combinations) {
        QList<unsigned> held;
        // Presses follow the written order and releases come in reverse. For example,
        // "ctrl+shift+Tab" presses Control_L, Shift_L and Tab, then releases Tab, Shift_L and
        // Control_L.
        for (const QString &part : combination.split(u'+')) {
            const unsigned symbol = keysymOf(part);
            if (symbol == XKB_KEY_NoSymbol) {
                // An unknown key fails the test before any event of any combination is sent, so no
                // key is left held down.
                QTest::qFail(qPrintable("unknown key " + part), __FILE__, __LINE__);
                return;
            }
            events.append({symbol, true});
            held.prepend(symbol);
        }
        for (const unsigned symbol : held)
            events.append({symbol, false});
    }
    sendKeys(events);
}

void GnomeShellCompositor::type(const QString &text)
{
    QList<std::pair<unsigned, bool>> events;
    for (const char32_t character : text.toUcs4()) {
        // Each character becomes one press and one release of the keysym xkb gives for its code
        // point, with no modifier held.
        const unsigned symbol = xkb_utf32_to_keysym(character);
        events.append({symbol, true});
        events.append({symbol, false});
    }
    sendKeys(events);
}
