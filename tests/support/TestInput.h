#pragma once

// Input for the tests of the input controls, given through Qt Test on the offscreen platform.

#include <QWidget>

namespace test_input {

// Shows `window` and makes it the active window, failing the running test when it does not
// become active.
void activate(QWidget &window);

// A left click in the middle of `widget`.
void clickCentre(QWidget *widget);

} // namespace test_input
