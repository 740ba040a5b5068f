/*
 * Drives a sway session for the tests. Window state and requests go through one swaymsg run per
 * call, while pointer and keyboard input go as text lines to a single helper process, so start()
 * must succeed before any input call. viewOf() walks sway's JSON tree to find this process's
 * window by pid and title. commandFor() waits for that view and addresses sway commands to its
 * container id. send() numbers its commands and keeps every answer read, so a send nested inside
 * another's wait still finds its own answer by index.
 */
#include "SwayCompositor.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QWidget>

#include <functional>

SwayCompositor::~SwayCompositor()
{
    // The end of its input ends the helper, and with it the devices.
    m_helper.closeWriteChannel();
    // Closing the helper's input should end it; kill it if that takes longer than the watchdog, so
    // teardown never hangs.
    if (!m_helper.waitForFinished(watchdogMs))
        m_helper.kill();
}

QJsonDocument SwayCompositor::swaymsg(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("swaymsg"), QStringList{"--raw"} + arguments);
    // On a timeout or a non-zero exit, the test fails and an empty document comes back, whose
    // array() and object() are empty, so callers find nothing.
    if (!process.waitForFinished(watchdogMs) || process.exitCode() != 0) {
        QTest::qFail(qPrintable("swaymsg " + arguments.join(u' ') + " failed"), __FILE__, __LINE__);
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput());
}

bool SwayCompositor::start()
{
    // Absolute pointer positions are in the output layout's own (logical) pixels.
    QRect layout;
    // Union of all outputs: two 1920x1080 outputs side by side give 3840x1080, which is passed to
    // the helper as "3840x1080".
    for (const QJsonValue output : swaymsg({"-t", "get_outputs"}).array()) {
        const QJsonObject rect = output.toObject().value("rect").toObject();
        layout |= QRect(rect.value("x").toInt(), rect.value("y").toInt(),
                        rect.value("width").toInt(), rect.value("height").toInt());
    }
    m_helper.start(QStringLiteral(TUBE_WEIGHT_VIRTUAL_INPUT),
                   {QStringLiteral("%1x%2").arg(layout.width()).arg(layout.height())});
    // The helper's first line must be exactly "ready"; no line within the watchdog also makes
    // start() return false.
    if (!m_helper.waitForStarted(watchdogMs) ||
        !QTest::qWaitFor([this] { return m_helper.canReadLine(); }, watchdogMs))
        return false;
    return m_helper.readLine().trimmed() == "ready";
}

std::optional<View> SwayCompositor::viewOf(const QWidget *window)
{
    const qint64 pid = QCoreApplication::applicationPid();
    const QString title = window->windowTitle();
    std::optional<View> found;
    // std::function lets the lambda call itself. floatingSiblings is the floating_nodes array
    // holding the node, and it is empty for tiled children.
    const std::function<void(const QJsonObject &, const QJsonArray &)> walk =
        [&](const QJsonObject &node, const QJsonArray &floatingSiblings) {
            // Every matching visible node overwrites found, so the last one in walk order wins.
            if (node.value("pid").toInteger() == pid && node.value("name").toString() == title &&
                node.value("visible").toBool()) {
                View view;
                view.id = QString::number(node.value("id").toInteger());
                view.appId = node.value("app_id").toString();
                view.x11Class =
                    node.value("window_properties").toObject().value("class").toString();
                view.focused = node.value("focused").toBool();
                // Only a floating node that is the last entry of its parent's floating list counts
                // as on top; a tiled window never does.
                view.onTop = !floatingSiblings.isEmpty() &&
                             floatingSiblings.last().toObject().value("id").toInteger() ==
                                 node.value("id").toInteger();
                view.enlarged = node.value("fullscreen_mode").toInt() != 0;
                view.urgent = node.value("urgent").toBool();
                const auto rectOf = [](const QJsonObject &rect) {
                    return QRect(rect.value("x").toInt(), rect.value("y").toInt(),
                                 rect.value("width").toInt(), rect.value("height").toInt());
                };
                const QRect rect = rectOf(node.value("rect").toObject());
                const QRect inner = rectOf(node.value("window_rect").toObject());
                const QRect titleBar = rectOf(node.value("deco_rect").toObject());
                // window_rect is relative to the container's rect, so rect at (100,50) with
                // window_rect at (2,0) gives content at (102,50); outer grows upward by the title
                // bar, so a 24-pixel deco_rect moves its top to 26.
                view.content = inner.translated(rect.topLeft());
                view.outer = rect.adjusted(0, -titleBar.height(), 0, 0);
                found = view;
            }
            const QJsonArray floating = node.value("floating_nodes").toArray();
            for (const QJsonValue child : node.value("nodes").toArray())
                walk(child.toObject(), {});
            for (const QJsonValue child : floating)
                walk(child.toObject(), floating);
        };
    walk(swaymsg({"-t", "get_tree"}).object(), {});
    return found;
}

void SwayCompositor::commandFor(const QWidget *window, const QString &command)
{
    std::optional<View> view;
    // The window may not be in sway's tree yet, so this polls until it appears or the watchdog
    // runs out.
    if (!QTest::qWaitFor([&] { return (view = viewOf(window)).has_value(); }, watchdogMs)) {
        QTest::qFail("sway shows no such window", __FILE__, __LINE__);
        return;
    }
    swaymsg({QStringLiteral("[con_id=%1] %2").arg(view->id, command)});
}

void SwayCompositor::requestClose(const QWidget *window)
{
    commandFor(window, QStringLiteral("kill"));
}

void SwayCompositor::requestFullScreen(const QWidget *window)
{
    commandFor(window, QStringLiteral("fullscreen enable"));
}

void SwayCompositor::focusUrgentWindow()
{
    swaymsg({QStringLiteral("[urgent=latest] focus")});
}

void SwayCompositor::send(const QString &command)
{
    // The program's own requests (a window shown again, say) reach sway first.
    QCoreApplication::processEvents();
    m_helper.write(command.toUtf8() + '\n');
    // The index is taken before waiting, so a command sent from inside this wait gets the next
    // index. Its answer lands in m_answers behind this one, and this call still reads its own
    // slot.
    const qsizetype number = m_sent++;
    const bool answered = QTest::qWaitFor(
        [&] {
            while (m_helper.canReadLine())
                m_answers.append(QString::fromUtf8(m_helper.readLine()).trimmed());
            return m_answers.size() > number;
        },
        watchdogMs);
    const QString answer = answered ? m_answers.at(number) : QStringLiteral("no answer");
    // Besides a wrong answer, silence within the watchdog fails the test as "no answer".
    if (answer != QLatin1String("ok"))
        QTest::qFail(qPrintable(command + ": " + answer), __FILE__, __LINE__);
}

bool SwayCompositor::sendsInputTo(const QWidget *window, QPoint point)
{
    // sway routes input by its window tree, which holds a window from the moment it maps.
    const std::optional<View> view = viewOf(window);
    // The area tested includes the title bar, since outer does.
    return view && view->outer.contains(point);
}

void SwayCompositor::movePointer(QPoint point)
{
    send(QStringLiteral("move %1 %2").arg(point.x()).arg(point.y()));
}

void SwayCompositor::clickLeft()
{
    send(QStringLiteral("click left"));
}

void SwayCompositor::keys(const QStringList &combinations)
{
    // All combinations go in one command, e.g. {"Tab", "ctrl+a"} becomes "key Tab ctrl+a".
    send("key " + combinations.join(u' '));
}

void SwayCompositor::type(const QString &text)
{
    send("type " + text);
}
