/*
 * Shows and activates a window, and clicks a widget's centre, through Qt Test's own input.
 */
#include "TestInput.h"

#include <QTest>

namespace test_input {

void activate(QWidget &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void clickCentre(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

} // namespace test_input
