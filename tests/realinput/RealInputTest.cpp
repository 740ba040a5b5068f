// Real mouse clicks and keys through the X server, on the program's own start-up: the commit of
// an edit box when a click on "Calc." moves the focus away from it.
//
// Runs under Xvfb without a window manager (see CMakeLists.txt); the window manager test runs
// the scenarios that a manager changes under each manager (tests/windowmanager). xdotool runs
// asynchronously while this process's event loop runs, so a message box opened in the middle of a
// real click is answered by another real click, and the window's state is inspected afterwards.

#include "ModalAnswerer.h"
#include "StartUpTestMain.h"
#include "TForm1.h"
#include "WindowControls.h"
#include "XdotoolInput.h"
#include "forms/Application.h"
#include "forms/EditBox.h"
#include "forms/Label.h"
#include "forms/PictureButton.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// How long a wait for the state that real input leads to may last before the case fails: the
// answerer alone may wait up to 30 s for a report to paint or to get the focus on a loaded
// machine. A state that comes never fails the case either way.
constexpr int watchdogMs = 60000;

using real_input::clickArguments;
using real_input::clickOn;
using real_input::startXdotool;
using real_input::xdotool;
using window_test::calc;
using window_test::edit;
using window_test::result;
using window_test::sameValue;

// Makes `answerer` press the error reports' OK button with a real click through the X server:
// the click queues behind the input already on its way, such as the release of the click that
// brought the report up.
void answerWithRealClicks(ModalAnswerer &answerer)
{
    answerer.setPressOk([&answerer](QPushButton &ok) {
        startXdotool(&answerer, clickArguments(ok.mapToGlobal(ok.rect().center())));
    });
}

// Makes `answerer` answer the error reports as a user does with no window manager to activate
// them: it leaves a report's activation to Qt and, once OK has the focus, presses a real Enter.
// A report whose OK never gets the focus is answered in code, so that the case fails on what was
// recorded (okButtonVisibleAndFocused) instead of hanging.
void answerWithRealEnter(ModalAnswerer &answerer)
{
    answerer.setActivation(ModalAnswerer::Activation::LeftToTheWindowSystem);
    answerer.setPressOk([&answerer](QPushButton &ok) {
        if (QApplication::focusWidget() == &ok)
            startXdotool(&answerer, {"key", "--clearmodifiers", "Return"});
        else
            ok.click();
    });
}

} // namespace

class RealInputTest : public QObject
{
    Q_OBJECT

private:
    // A real click into the box, then select all and type.
    void typeInto(forms::EditBox *box, const QString &text)
    {
        clickOn(box);
        xdotool({"key", "--clearmodifiers", "ctrl+a"});
        xdotool({"key", "BackSpace"});
        if (!text.isEmpty())
            xdotool({"type", "--delay", "30", text});
        QTRY_COMPARE(box->text(), text);
    }

private slots:
    void initTestCase()
    {
        if (const QString why = real_input::whyRealInputCannotRun(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QVERIFY(Form1 != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QCOMPARE(Form1->pos(), TForm1::designedPosition);
        const QList<QSize> iconSizes = QApplication::windowIcon().availableSizes();
        for (const int pixels : {32, 48, 64, 96, 128})
            QVERIFY(iconSizes.contains(QSize(pixels, pixels)));
    }

    // A refused length, then a real click on "Calc.": one error report, modal, activated by Qt
    // itself with OK focused, answered with a real Enter; the button is not left down, and the
    // next click calculates with the length stored before.
    void invalidLengthThenClickOnCalc()
    {
        typeInto(edit("Edit1"), QStringLiteral("1000"));
        xdotool({"key", "Tab"});
        QTRY_VERIFY(sameValue(Form1->calculation().lengthMm, 1000.0L));
        const QString before = result()->caption();

        QSignalSpy reports(forms::Application::instance(), &forms::Application::errorReported);
        ModalAnswerer answerer(ModalAnswerer::OtherModalWidgets::Leave);
        answerWithRealEnter(answerer);
        typeInto(edit("Edit1"), QStringLiteral("abc"));
        clickOn(calc());
        QTRY_COMPARE_WITH_TIMEOUT(answerer.seen().size(), 1, watchdogMs);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == nullptr, watchdogMs);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(answerer.seen().front().text,
                 QStringLiteral("'abc' is not a valid floating point value."));
        QCOMPARE(answerer.seen().front().title, forms::Application::title());
        QVERIFY(answerer.seen().front().stopIcon);
        QVERIFY(answerer.seen().front().modal);
        QVERIFY(answerer.seen().front().okButtonVisibleAndFocused);
        QVERIFY(!calc()->isDown());
        QVERIFY(sameValue(Form1->calculation().lengthMm, 1000.0L));
        QCOMPARE(edit("Edit1")->text(), QStringLiteral("abc"));
        QCOMPARE(result()->caption(), before);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), Form1, watchdogMs);
        QTRY_COMPARE(QApplication::focusWidget(), calc());

        // The next click on "Calc." calculates with the length stored before; "abc" stays shown.
        // The X server delivers input in order, so once this click has calculated, anything the
        // first click could still have caused has happened: a second box would have been
        // answered (and counted) or would still block the window.
        clickOn(calc());
        QTRY_COMPARE(result()->caption(), QStringLiteral(" 3.4 kg"));
        QVERIFY(!calc()->isDown());
        QCOMPARE(edit("Edit1")->text(), QStringLiteral("abc"));
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(reports.size(), 1);

        // Mended, the next click on "Calc." commits and calculates.
        typeInto(edit("Edit1"), QStringLiteral("2000"));
        clickOn(calc());
        QTRY_COMPARE(result()->caption(), QStringLiteral(" 6.8 kg"));
        QVERIFY(!calc()->isDown());
        QCOMPARE(answerer.seen().size(), 1);
    }

    void validLengthThenClickCalculatesWithIt()
    {
        ModalAnswerer answerer(ModalAnswerer::OtherModalWidgets::Leave);
        answerWithRealClicks(answerer);
        typeInto(edit("Edit1"), QStringLiteral("6000"));
        clickOn(calc());
        QTRY_COMPARE(result()->caption(), QStringLiteral("20.5 kg"));
        QVERIFY(sameValue(Form1->calculation().lengthMm, 6000.0L));
        QVERIFY(!calc()->isDown());
        QCOMPARE(QApplication::focusWidget(), calc());
        QCOMPARE(answerer.seen().size(), 0);
    }

    void invalidQuantityThenTabMovesOn_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("focusAfter");
        QTest::newRow("Tab") << "Tab"
                             << "BitBtn1";
        QTest::newRow("Shift+Tab") << "shift+Tab"
                                   << "Edit1";
    }
    void invalidQuantityThenTabMovesOn()
    {
        QFETCH(QString, key);
        QFETCH(QString, focusAfter);
        ModalAnswerer answerer(ModalAnswerer::OtherModalWidgets::Leave);
        answerWithRealClicks(answerer);
        typeInto(edit("Edit2"), QStringLiteral("2.5"));
        xdotool({"key", key});
        QTRY_COMPARE_WITH_TIMEOUT(answerer.seen().size(), 1, watchdogMs);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == nullptr, watchdogMs);
        QCOMPARE(answerer.seen().front().text,
                 QStringLiteral("'2.5' is not a valid integer value."));
        QCOMPARE(Form1->calculation().quantity, 1);
        QCOMPARE(edit("Edit2")->text(), QStringLiteral("2.5"));
        // The focus comes back once the calculator window is active again.
        QTRY_VERIFY(QApplication::focusWidget() != nullptr &&
                    QApplication::focusWidget()->objectName() == focusAfter);
        // Real input after the key: once it has arrived, a second box would have been seen.
        typeInto(edit("Edit2"), QStringLiteral("1"));
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Last: closing the main window ends the event loop at once, with no question; the windows
    // stay until shutDown destroys them.
    void closingTheCalculatorWindowEndsTheEventLoop()
    {
        QTimer::singleShot(0, Form1, [] { Form1->close(); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(Form1 != nullptr);
        QVERIFY(!Form1->isVisible());
    }
};

int main(int argc, char *argv[])
{
    return window_test::runWithStartUp<RealInputTest>(
        argc, argv, real_input::fallBackToOffscreenWithoutDisplay);
}

#include "RealInputTest.moc"
