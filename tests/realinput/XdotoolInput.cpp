#include "XdotoolInput.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace real_input {

namespace {

// Counts the X events the program receives while it exists.
class XEventCounter : public QAbstractNativeEventFilter
{
public:
    XEventCounter() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~XEventCounter() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    XEventCounter(const XEventCounter &) = delete;
    XEventCounter &operator=(const XEventCounter &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *, qintptr *) override
    {
        if (eventType == "xcb_generic_event_t")
            ++m_count;
        return false;
    }
    int count() const { return m_count; }

private:
    int m_count = 0;
};

// A reply of libxcb, freed with free().
template <typename Reply> using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> XReply<Reply> own(Reply *reply)
{
    return XReply<Reply>(reply, &std::free);
}

// The child of the root window that holds `window`, or XCB_NONE if it is gone.
xcb_window_t topLevelOf(xcb_connection_t *connection, xcb_window_t window)
{
    while (true) {
        const auto tree =
            own(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree)
            return XCB_NONE;
        if (tree->parent == tree->root || tree->parent == XCB_NONE)
            return window;
        window = tree->parent;
    }
}

// Whether the window on top at `global` (screen coordinates) is `widget`'s window: its manager's
// frame or, without a manager, the window itself.
bool windowOnTopAt(const QWidget *widget, const QPoint &global)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return false;
    xcb_connection_t *const connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // The server names the topmost mapped child of the root window that holds the point.
    const auto atPoint = own(xcb_translate_coordinates_reply(
        connection,
        xcb_translate_coordinates(connection, root, root, static_cast<int16_t>(global.x()),
                                  static_cast<int16_t>(global.y())),
        nullptr));
    return atPoint && atPoint->child != XCB_NONE &&
           atPoint->child ==
               topLevelOf(connection, static_cast<xcb_window_t>(widget->window()->winId()));
}

} // namespace

QString whyRealInputCannotRun()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QStringLiteral("needs an X server (run under Xvfb with QT_QPA_PLATFORM=xcb)");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return QStringLiteral("needs xdotool");
    return {};
}

void fallBackToOffscreenWithoutDisplay()
{
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QStringList clickArguments(const QPoint &global)
{
    // No --sync: it waits for a motion that never comes when the pointer is already there. The X
    // server keeps the order of the move and the click.
    return {"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"};
}

void startXdotool(QObject *owner, const QStringList &arguments)
{
    auto *process = new QProcess(owner);
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start(QStringLiteral("xdotool"), arguments);
}

void settle()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const XEventCounter events;
    // Each round handles the events that have come, then makes a round trip to the server (which
    // sends every request made so far) and handles what came meanwhile. A program that keeps
    // receiving events (a window manager answering each request of the program with another
    // event) is left after a bounded number of rounds: the input then goes as it would anyway.
    constexpr int mostRounds = 50;
    for (int round = 0; round < mostRounds; ++round) {
        const int before = events.count();
        QGuiApplication::sync();
        if (events.count() == before)
            return;
    }
}

void xdotool(const QStringList &arguments)
{
    settle();
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    QTRY_VERIFY_WITH_TIMEOUT(process.state() == QProcess::NotRunning, 60000);
    QCOMPARE(process.exitCode(), 0);
}

void clickOn(QWidget *widget)
{
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(windowOnTopAt(widget, centre), 60000);
    xdotool(clickArguments(centre));
}

} // namespace real_input
