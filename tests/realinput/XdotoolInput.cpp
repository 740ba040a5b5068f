#include "XdotoolInput.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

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
    xdotool(clickArguments(widget->mapToGlobal(widget->rect().center())));
}

} // namespace real_input
