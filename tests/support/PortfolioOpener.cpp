/*
 * The timer starts before the click because the click only returns once the window closes. Each
 * tick runs at most one step and then gives the event loop back. After the last step, or after a
 * failure, the ticks stop and the window is closed. The checks that follow the click then wait for
 * the modal showing to end.
 */
#include "PortfolioOpener.h"

#include "TForm1.h"
#include "TForm3.h"
#include "WindowControls.h"
#include "forms/PictureButton.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <utility>

PortfolioOpener::PortfolioOpener(Driver driver) : m_driver(std::move(driver)) {}

void PortfolioOpener::openWhile(const std::vector<std::function<void()>> &steps) const
{
    const int watchdogMs = m_driver.watchdogMs;
    std::size_t next = 0;
    bool running = false;
    bool done = false;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
        // The running flag stops a step that spins the event loop from re-entering this lambda.
        // The done flag makes any later tick do nothing.
        if (running || done || !Form3->isVisible())
            return;
        running = true;
        // The driver is asked to wait only before the first step. If it answers false, next stays
        // 0 and no step runs, and the test it failed ends the run below.
        const bool active = next > 0 || m_driver.waitUntilPortfolioActive();
        if (active && next < steps.size())
            steps[next++]();
        if (next == steps.size() || QTest::currentTestFailed()) {
            done = true;
            tick.stop();
            if (Form3->isVisible())
                Form3->close();
        }
        running = false;
    });
    tick.start(20);
    // The modal showing runs inside this call until the window is closed.
    m_driver.clickOn(window_test::control<forms::PictureButton>(Form1, "BitBtn2"));
    // The run as a whole may take up to five watchdog periods before it counts as hung.
    QTRY_VERIFY_WITH_TIMEOUT(done, 5 * watchdogMs);
    QTRY_VERIFY_WITH_TIMEOUT(Form3->isHidden(), watchdogMs);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), nullptr, watchdogMs);
    m_driver.waitUntilCalculatorActive();
}
