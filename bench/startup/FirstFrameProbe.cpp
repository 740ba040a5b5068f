/*
 * Measures a launch up to its first frame: watch() filters the application's events, the first
 * paint of a top-level window queues finishFirstFrame(), which prints the elapsed and CPU
 * milliseconds and quits, and a timer exits with status 2 if that paint never comes.
 */
#include "FirstFrameProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int firstFrameTimeoutMs = 10'000;

} // namespace

FirstFrameProbe::FirstFrameProbe(std::int64_t launchedAtNs, QObject *parent)
    : QObject(parent), m_launchedAtNs(launchedAtNs)
{
}

void FirstFrameProbe::watch(QCoreApplication &application)
{
    if (m_launchedAtNs < 0)
        return; // not launched by the benchmark: stay open, to be looked at
    application.installEventFilter(this);
    // The timer is tied to the probe, so it is dropped if the probe is destroyed first.
    QTimer::singleShot(firstFrameTimeoutMs, this, [] {
        std::fputs("no first frame within ten seconds\n", stderr);
        QCoreApplication::exit(2);
    });
}

std::int64_t FirstFrameProbe::launchedAtFromArguments(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // The first argument with the prefix wins; a value that is not a number reads as 0, and no
        // such argument gives -1.
        if (argument.substr(0, launchedAtOption.size()) == launchedAtOption)
            return std::strtoll(argv[i] + launchedAtOption.size(), nullptr, 10);
    }
    return -1;
}

std::int64_t FirstFrameProbe::monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // CLOCK_MONOTONIC is the same for every process on the machine, so this compares with a stamp
    // taken in another process; 2 s and 500,000,000 ns give 2,500,000,000.
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

std::int64_t FirstFrameProbe::processCpuNanoseconds()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<std::int64_t>(used.tv_sec) * 1'000'000'000 + used.tv_nsec;
}

bool FirstFrameProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_firstPaintSeen && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->isWindow()) {
        m_firstPaintSeen = true;
        // Runs after the paint pass and its flush have returned to the event loop.
        QMetaObject::invokeMethod(this, &FirstFrameProbe::finishFirstFrame, Qt::QueuedConnection);
    }
    // The event is never consumed: the base filter lets it through.
    return QObject::eventFilter(watched, event);
}

void FirstFrameProbe::finishFirstFrame()
{
    const std::int64_t elapsedNs = monotonicNanoseconds() - m_launchedAtNs;
    const std::int64_t cpuNs = processCpuNanoseconds();
    std::printf("%.3f %.3f\n", static_cast<double>(elapsedNs) / 1e6,
                static_cast<double>(cpuNs) / 1e6);
    // Flushed at once because a pipe reads this line, and there standard output is not
    // line-buffered.
    std::fflush(stdout);
    QCoreApplication::quit();
}
