/*
 * Measures how long the portfolio window takes to open after a real click on the calculator's
 * BitBtn2. As an event filter it moves through stages. The first window paint queues reportReady,
 * which prints the button's screen centre on a "ready" line so that an outside driver can click
 * there. The spontaneous press and release on the button record the starting clocks. The first
 * paint inside TForm3 queues finishOpening, which prints optional trace lines and an "opened" line
 * with the differences, then ends the event loops.
 */
#include "OpeningProbe.h"

#include "FirstFrameProbe.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>

namespace {

QWidget *topLevelNamed(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name)
            return window;
    }
    return nullptr;
}

bool isWindowWidget(QObject *object)
{
    return object->isWidgetType() && static_cast<QWidget *>(object)->isWindow();
}

} // namespace

// When `traced` is true, every event seen while waiting for the portfolio's frame is recorded.
OpeningProbe::OpeningProbe(bool traced, QObject *parent) : QObject(parent), m_traced(traced) {}

bool OpeningProbe::eventFilter(QObject *watched, QEvent *event)
{
    switch (m_stage) {
    case Stage::WaitingForCalculator:
        if (event->type() == QEvent::Paint && isWindowWidget(watched)) {
            m_stage = Stage::WaitingForClick;
            // Queued so the paint under way finishes and the button lookup runs outside the
            // filter.
            QMetaObject::invokeMethod(this, &OpeningProbe::reportReady, Qt::QueuedConnection);
        }
        break;
    case Stage::WaitingForClick:
        // Only events from the window system count; a release with no recorded press is ignored.
        if (watched != m_button.data() || !event->spontaneous())
            break;
        if (event->type() == QEvent::MouseButtonPress) {
            m_pressNs = FirstFrameProbe::monotonicNanoseconds();
        } else if (event->type() == QEvent::MouseButtonRelease && m_pressNs != 0) {
            m_releaseNs = FirstFrameProbe::monotonicNanoseconds();
            m_releaseCpuNs = FirstFrameProbe::processCpuNanoseconds();
            // Snapshots taken at release; finishOpening subtracts them.
            m_releaseUsage = mainThreadUsage();
            m_stage = Stage::WaitingForPortfolioFrame;
        }
        break;
    case Stage::WaitingForPortfolioFrame:
        if (m_traced) {
            m_trace.push_back({FirstFrameProbe::monotonicNanoseconds(), int(event->type()),
                               QString::fromLatin1(watched->metaObject()->className()) +
                                   QLatin1Char(' ') + watched->objectName()});
        }
        // The background picture covers the whole window and paints opaquely, so Qt may paint
        // only the window's children: the first paint of any widget in it starts its first frame.
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window()->objectName() == QLatin1String("TForm3")) {
            m_stage = Stage::Done;
            QMetaObject::invokeMethod(this, &OpeningProbe::finishOpening, Qt::QueuedConnection);
        }
        break;
    case Stage::Done:
        break;
    }
    // Never consumes an event: the stages only observe.
    return QObject::eventFilter(watched, event);
}

OpeningProbe::MainThreadUsage OpeningProbe::mainThreadUsage()
{
    MainThreadUsage usage;
    long long cpuNs = 0;
    long long queueNs = 0;
    // Two nanosecond counts: time run on the CPU, then time waiting to run. If the file is missing
    // or unreadable, both stay zero.
    if (std::FILE *statistics = std::fopen("/proc/thread-self/schedstat", "r")) {
        if (std::fscanf(statistics, "%lld %lld", &cpuNs, &queueNs) != 2)
            cpuNs = queueNs = 0;
        std::fclose(statistics);
    }
    usage.cpuNs = cpuNs;
    usage.queueNs = queueNs;
    return usage;
}

void OpeningProbe::reportReady()
{
    QWidget *calculator = topLevelNamed(QStringLiteral("TForm1"));
    m_button = calculator ? calculator->findChild<QWidget *>(QStringLiteral("BitBtn2")) : nullptr;
    if (!m_button) {
        std::fputs("no KORVEL button (BitBtn2) in the calculator window\n", stderr);
        // Status 3 tells the driver the button was not found.
        QCoreApplication::exit(3);
        return;
    }
    const QPoint centre = m_button->mapToGlobal(m_button->rect().center());
    std::printf("ready %d %d\n", centre.x(), centre.y());
    std::fflush(stdout);
}

void OpeningProbe::finishOpening()
{
    const std::int64_t nowNs = FirstFrameProbe::monotonicNanoseconds();
    const std::int64_t cpuNs = FirstFrameProbe::processCpuNanoseconds();
    const MainThreadUsage usage = mainThreadUsage();
    for (const TracedEvent &traced : m_trace) {
        // Milliseconds after release, e.g. 2,500,000 ns prints 2.500.
        std::printf("trace %.3f %d %s\n", static_cast<double>(traced.atNs - m_releaseNs) / 1e6,
                    traced.type, qPrintable(traced.receiver));
    }
    // Milliseconds: wall time since release and since press, process CPU, main-thread CPU and
    // main-thread queue wait since release.
    std::printf("opened %.3f %.3f %.3f %.3f %.3f\n", static_cast<double>(nowNs - m_releaseNs) / 1e6,
                static_cast<double>(nowNs - m_pressNs) / 1e6,
                static_cast<double>(cpuNs - m_releaseCpuNs) / 1e6,
                static_cast<double>(usage.cpuNs - m_releaseUsage.cpuNs) / 1e6,
                static_cast<double>(usage.queueNs - m_releaseUsage.queueNs) / 1e6);
    std::fflush(stdout);
    // Ends the portfolio window's modal loop and the main loop alike.
    QCoreApplication::exit(0);
}
