#pragma once

#include <functional>
#include <vector>

class QWidget;

// The portfolio window opened by a real click on "KORVEL", for the tests that drive the program
// from outside (under a window manager, in a Wayland session). The click starts the window's
// modal showing, which runs inside the call that clicks until the window is closed, so a test's
// steps run from a timer inside it: one after another, each from its own turn of the event loop,
// so that whatever a step's input led to has been handled when the next one starts. The first
// step waits until the portfolio window is active; a step that fails ends the run. Then the
// window is closed (when no step did), and the run returns once the modal showing has ended and
// the calculator window is active again. A wait that never ends fails the running test.
//
// How a click is sent and when a window counts as active depend on what the test runs under (the
// X server's input and focus, or a compositor's): the test gives its own.
class PortfolioOpener
{
public:
    struct Driver
    {
        // A real click on `widget`; returns once the modal showing it started has ended.
        std::function<void(QWidget *widget)> clickOn;
        // Waits until the portfolio window is active; returns whether the steps may run (false:
        // the running test has failed).
        std::function<bool()> waitUntilPortfolioActive;
        // Waits until the calculator window is active again, after the portfolio window closed.
        std::function<void()> waitUntilCalculatorActive;
        // How long a wait for a state may last: generous, for a loaded machine.
        int watchdogMs = 60000;
    };

    explicit PortfolioOpener(Driver driver);

    // Clicks "KORVEL" and runs `steps` inside the portfolio window's modal showing.
    void openWhile(const std::vector<std::function<void()>> &steps) const;

private:
    Driver m_driver;
};
