#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

// Watches one launch of the program for the first opening of the portfolio window and ends the
// event loops once its first frame is done.
//
//  1. After the calculator window's first frame it prints "ready X Y": the centre of the
//     "KORVEL" button in screen coordinates, where the benchmark clicks.
//  2. It notes when the click's press and release reach the application (spontaneous events,
//     from the window system, on that button; the release is what opens the window).
//  3. After the portfolio window's first frame - "first frame" as startup/FirstFrameProbe.h
//     defines it: its first paint pass and the flush that ends it have returned to the event loop;
//     the pass is noticed by the first paint event of any widget in the window, since the
//     window's opaque background picture covers it and Qt then skips painting the window itself
//     - it prints "opened R P C T Q": milliseconds from the release (R) and from the press (P)
//     to that moment; between the release and then, the process's CPU time (C, all threads), the
//     main thread's CPU time (T) and the main thread's time runnable but waiting for a core (Q,
//     from the scheduler's statistics), all in ms. The rest of R, R - T - Q, the main thread was
//     blocked: waiting for another thread, the X server, a reply. Then it quits.
//
// With `traced`, every event that reaches the application between the release and the end is
// noted and printed before the "opened" line, one "trace MS TYPE CLASS NAME" line each (MS from
// the release), so that a slow opening shows where its time went.
class OpeningProbe : public QObject
{
    Q_OBJECT

public:
    // Install as an event filter on the application object.
    explicit OpeningProbe(bool traced, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Stage
    {
        WaitingForCalculator,
        WaitingForClick,
        WaitingForPortfolioFrame,
        Done,
    };

    // The main thread's time so far, from /proc/thread-self/schedstat.
    struct MainThreadUsage
    {
        std::int64_t cpuNs = 0;   // on a core
        std::int64_t queueNs = 0; // runnable, waiting for a core
    };
    static MainThreadUsage mainThreadUsage();

    struct TracedEvent
    {
        std::int64_t atNs;
        int type;
        QString receiver;
    };

    void reportReady();
    void finishOpening();

    bool m_traced;
    Stage m_stage = Stage::WaitingForCalculator;
    QPointer<QWidget> m_button;
    std::int64_t m_pressNs = 0;
    std::int64_t m_releaseNs = 0;
    std::int64_t m_releaseCpuNs = 0;
    MainThreadUsage m_releaseUsage;
    std::vector<TracedEvent> m_trace;
};
