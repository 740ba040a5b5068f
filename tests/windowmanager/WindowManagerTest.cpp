// The program under a real window manager (openbox, metacity, xfwm4) and under none, driven by
// real input through the X server (xdotool) on the program's own start-up: how the managers stack
// and activate the two windows, what they make of the windows' hints, the modal showing of the
// portfolio window through a minimise or "show desktop", and the input rules that a manager's
// activation timing exposes (a refused commit, Tab after it, the wheel, right and middle clicks).
//
// CMakeLists.txt runs this one program once per manager (tests/support/with-window-manager.sh)
// and once without one; the cases that need a manager skip without one, and so do the two that
// realinput_test runs on the same bare X server (a refused commit by a click on "Calc.", and
// closing the calculator window). Every wait is for a
// state (a property of the X server, a control's text, the focus), with a watchdog.
//
// The test's own code runs inside the modal loops it starts: while the portfolio window is open,
// the steps run from a timer inside its modal showing; while an error report is open, from a timer
// inside the report's event loop.

#include "ModalAnswerer.h"
#include "PortfolioOpener.h"
#include "StartUpTestMain.h"
#include "TForm1.h"
#include "TForm3.h"
#include "WindowControls.h"
#include "XdotoolInput.h"
#include "forms/Application.h"
#include "forms/ComboBox.h"
#include "forms/EditBox.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/PictureButton.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {

// How long any wait for a state may last before the case fails: generous, for the sanitizer
// build on a loaded machine. A state that comes never fails the case either way.
constexpr int watchdogMs = 60000;

using real_input::clickOn;
using real_input::startXdotool;
using real_input::xdotool;
using window_test::calc;
using window_test::control;
using window_test::edit;
using window_test::result;
using window_test::sameValue;
using window_test::sizes;

// --- The X server's view, read with xprop and xwininfo -------------------------------------

// The output of a short X client run to its end (a watchdog of 20 s fails the running test).
QString runClient(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(watchdogMs)) {
        QTest::qFail(qPrintable(program + QStringLiteral(" did not finish")), __FILE__, __LINE__);
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString hexId(WId id)
{
    return QStringLiteral("0x") + QString::number(id, 16);
}

// xprop's text for `property` of window `id` (0: the root window).
QString xProperty(WId id, const QString &name)
{
    QStringList arguments;
    if (id == 0)
        arguments << "-root";
    else
        arguments << "-id" << hexId(id);
    arguments << name;
    return runClient(QStringLiteral("xprop"), arguments).trimmed();
}

// The window ids a WINDOW-typed property lists, in order.
std::vector<WId> windowList(WId id, const QString &name)
{
    std::vector<WId> ids;
    const QString text = xProperty(id, name);
    const qsizetype hash = text.indexOf(u'#');
    if (hash < 0)
        return ids;
    static const QRegularExpression hex(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const QRegularExpressionMatch &match : hex.globalMatch(text.mid(hash)))
        ids.push_back(match.captured().toULongLong(nullptr, 16));
    return ids;
}

// The numbers a CARDINAL-typed property lists, or none.
QList<int> numbers(WId id, const QString &name)
{
    QList<int> values;
    const QString text = xProperty(id, name);
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return values;
    for (const QString &value : text.mid(equals + 1).split(u',', Qt::SkipEmptyParts))
        values.append(value.trimmed().toInt(nullptr, 0));
    return values;
}

bool managerRuns()
{
    return !windowList(0, QStringLiteral("_NET_SUPPORTING_WM_CHECK")).empty();
}

WId activeWindowId()
{
    const std::vector<WId> ids = windowList(0, QStringLiteral("_NET_ACTIVE_WINDOW"));
    return ids.empty() ? 0 : ids.front();
}

// Position of `id` in the manager's stacking order (bottom first), or -1.
qsizetype stackingPlace(WId id)
{
    const std::vector<WId> stacking = windowList(0, QStringLiteral("_NET_CLIENT_LIST_STACKING"));
    const auto found = std::find(stacking.begin(), stacking.end(), id);
    return found == stacking.end() ? -1 : found - stacking.begin();
}

bool isViewable(WId id)
{
    return runClient(QStringLiteral("xwininfo"), {"-id", hexId(id)})
        .contains(QStringLiteral("IsViewable"));
}

// The outer rectangle of a managed window: its client area widened by _NET_FRAME_EXTENTS.
QRect outerRectangle(QWidget *window)
{
    const QList<int> extents = numbers(window->winId(), QStringLiteral("_NET_FRAME_EXTENTS"));
    const QRect client(window->mapToGlobal(QPoint(0, 0)), window->size());
    if (extents.size() != 4)
        return client;
    return client.adjusted(-extents[0], -extents[2], extents[1], extents[3]);
}

// Logs what the manager and the program set on `window`, for the record of each run.
void logHints(const char *what, QWidget *window)
{
    for (const char *name : {"_MOTIF_WM_HINTS", "_NET_WM_ALLOWED_ACTIONS", "WM_NORMAL_HINTS",
                             "WM_TRANSIENT_FOR", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE"}) {
        qInfo("%s %s", what,
              qPrintable(xProperty(window->winId(), QLatin1String(name)).simplified()));
    }
}

// A real click on `widget` once its window is the active one for the program and, under a
// manager, for the manager too (_NET_ACTIVE_WINDOW). Right after an error report closed,
// openbox and metacity may not have taken in the focus change yet; a click then can leave its
// release waiting for the next input. (xfwm4 does not always set the property when the program
// itself closes a window, so the other clicks wait only for the program's activation.)
void clickOnceActive(QWidget *widget)
{
    QWidget *window = widget->window();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, watchdogMs);
    if (managerRuns())
        QTRY_COMPARE_WITH_TIMEOUT(activeWindowId(), window->winId(), watchdogMs);
    clickOn(widget);
}

// --- The windows ---------------------------------------------------------------------------

forms::PictureButton *korvel()
{
    return control<forms::PictureButton>(Form1, "BitBtn2");
}
QString galleryIndex()
{
    return control<forms::EditBox>(Form3, "Edit1")->text();
}

// A real click into `box`, then select all and type `text`; waits until the box shows it.
void typeInto(forms::EditBox *box, const QString &text)
{
    clickOn(box);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), box, watchdogMs);
    xdotool({"key", "--clearmodifiers", "ctrl+a"});
    xdotool({"key", "BackSpace"});
    if (!text.isEmpty())
        xdotool({"type", "--delay", "30", text});
    QTRY_COMPARE_WITH_TIMEOUT(box->text(), text, watchdogMs);
}

// Presses `keys` for real while `window` is the active window of the program and, under a
// manager, of the X server too, so that they reach it.
void keysTo(QWidget *window, const QStringList &keys)
{
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, watchdogMs);
    if (managerRuns())
        QTRY_COMPARE_WITH_TIMEOUT(activeWindowId(), window->winId(), watchdogMs);
    xdotool(QStringList{"key", "--clearmodifiers"} + keys);
}

// Makes `answerer` answer the error reports as a user under the manager does: it leaves a
// report's activation to the manager (and, without one, to Qt); once the manager too has the
// report as its active window, it notes in `aboveTheCalculator` whether the manager stacks it above
// the calculator window, and answers it with a real Enter. A report that never becomes active is
// answered in code, so that the case fails on what was recorded instead of hanging.
void answerWithRealEnter(ModalAnswerer &answerer, bool &aboveTheCalculator)
{
    answerer.setActivation(ModalAnswerer::Activation::LeftToTheWindowSystem);
    answerer.setPressOk([&answerer, &aboveTheCalculator](QPushButton &ok) {
        const WId box = ok.window()->winId();
        const bool manager = managerRuns();
        const bool active =
            QApplication::focusWidget() == &ok &&
            (!manager || QTest::qWaitFor([box] { return activeWindowId() == box; }, watchdogMs));
        aboveTheCalculator =
            active && (!manager || stackingPlace(box) > stackingPlace(Form1->winId()));
        if (active)
            startXdotool(&answerer, {"key", "--clearmodifiers", "Return"});
        else
            ok.click();
    });
}

} // namespace

class WindowManagerTest : public QObject
{
    Q_OBJECT

private:
    bool m_manager = false;

    // The portfolio window opened by a real click through the X server. The portfolio window
    // counts as active once the X server's focus change has reached the program: Qt counts a
    // window as active already while its owner is. The calculator window gets the activation
    // back from the manager or from the program.
    const PortfolioOpener m_portfolio{{
        .clickOn = clickOn,
        .waitUntilPortfolioActive =
            [] {
                if (QTest::qWaitFor(
                        [] { return QGuiApplication::focusWindow() == Form3->windowHandle(); },
                        watchdogMs))
                    return true;
                QTest::qFail("the portfolio window was never activated", __FILE__, __LINE__);
                return false;
            },
        .waitUntilCalculatorActive =
            [] { QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), Form1, watchdogMs); },
        .watchdogMs = watchdogMs,
    }};

    // While the portfolio window is open: the modal showing goes on (the calculator window is
    // still blocked by it).
    static void verifyStillModal()
    {
        QCOMPARE(QApplication::activeModalWidget(), Form3);
        QVERIFY(Form3->isVisible());
    }

    // After the portfolio window is closed: keys and clicks reach the calculator window again.
    void verifyCalculatorTakesInput()
    {
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), Form1, watchdogMs);
        typeInto(edit("Edit1"), QStringLiteral("1000"));
        keysTo(Form1, {"Tab"});
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), edit("Edit2"), watchdogMs);
        xdotool({"type", "--delay", "30", "2"});
        QTRY_COMPARE_WITH_TIMEOUT(edit("Edit2")->text(), QStringLiteral("2"), watchdogMs);
        clickOn(calc());
        QTRY_COMPARE_WITH_TIMEOUT(result()->caption(), QStringLiteral(" 6.8 kg"), watchdogMs);
        QVERIFY(!calc()->isDown());
    }

private slots:
    void initTestCase()
    {
        if (const QString why = real_input::whyRealInputCannotRun(); !why.isEmpty())
            QSKIP(qPrintable(why));
        if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
            QSKIP("needs xprop and xwininfo (x11-utils)");
        QVERIFY(QTest::qWaitForWindowExposed(Form1, watchdogMs));
        m_manager = managerRuns();
        qInfo("window manager: %s",
              m_manager ? qPrintable(xProperty(windowList(0, "_NET_SUPPORTING_WM_CHECK").front(),
                                               "_NET_WM_NAME"))
                        : "none");
        if (m_manager) {
            const WId calculator = Form1->winId();
            QTRY_VERIFY_WITH_TIMEOUT(
                std::ranges::count(windowList(0, "_NET_CLIENT_LIST"), calculator) == 1, watchdogMs);
        } else
            Form1->activateWindow(); // nobody else activates it
        QVERIFY(QTest::qWaitForWindowActive(Form1, watchdogMs));
    }

    // The hints that decide the decorations and the stacking: the calculator window a normal
    // fixed-size window with a close box only, owned by nobody; the portfolio window a sizable
    // dialog owned by the calculator window, with the system menu and close only.
    void windowHints()
    {
        const WId calculator = Form1->winId();
        logHints("calculator", Form1);
        QVERIFY(
            xProperty(calculator, "_NET_WM_WINDOW_TYPE").contains("_NET_WM_WINDOW_TYPE_NORMAL"));
        QVERIFY(!xProperty(calculator, "_NET_WM_WINDOW_TYPE").contains("DIALOG"));
        QVERIFY(xProperty(calculator, "WM_TRANSIENT_FOR").contains("not found"));
        const QString calculatorSizes = xProperty(calculator, "WM_NORMAL_HINTS");
        QVERIFY2(calculatorSizes.contains("minimum size: 387 by 501") &&
                     calculatorSizes.contains("maximum size: 387 by 501"),
                 qPrintable(calculatorSizes));
        // Motif hints: functions move, resize (held by the fixed size) and close; decorations
        // border, resize handles, title and menu: no minimise or maximise box.
        QCOMPARE(numbers(calculator, "_MOTIF_WM_HINTS"), (QList<int>{0x3, 0x26, 0x1e, 0, 0}));
        if (m_manager) {
            const QString actions = xProperty(calculator, "_NET_WM_ALLOWED_ACTIONS");
            QVERIFY2(actions.contains("_NET_WM_ACTION_CLOSE") &&
                         !actions.contains("_NET_WM_ACTION_RESIZE") &&
                         !actions.contains("_NET_WM_ACTION_MAXIMIZE"),
                     qPrintable(actions));
        }

        m_portfolio.openWhile({[&] {
            const WId portfolio = Form3->winId();
            logHints("portfolio", Form3);
            QCOMPARE(windowList(portfolio, "WM_TRANSIENT_FOR"), std::vector<WId>{calculator});
            QVERIFY(xProperty(portfolio, "_NET_WM_WINDOW_TYPE").contains("DIALOG"));
            QVERIFY(!xProperty(portfolio, "WM_NORMAL_HINTS").contains("maximum size"));
            QCOMPARE(numbers(portfolio, "_MOTIF_WM_HINTS"), (QList<int>{0x3, 0x26, 0x1e, 0, 0}));
            if (m_manager) {
                const QString actions = xProperty(portfolio, "_NET_WM_ALLOWED_ACTIONS");
                QVERIFY2(actions.contains("_NET_WM_ACTION_CLOSE") &&
                             actions.contains("_NET_WM_ACTION_RESIZE"),
                         qPrintable(actions));
            }
        }});
    }

    // Each window lies in the screen's available area, frame included, at its designed place
    // when that fits (a 1280 x 1024 screen) and moved just enough when it does not (800 x 600).
    void windowsLieInTheAvailableArea()
    {
        const QRect available = Form1->screen()->availableGeometry();
        const auto check = [&](QWidget *window, QPoint designed) {
            QRect outer;
            // The frame's extents arrive after the window is framed.
            QTRY_VERIFY_WITH_TIMEOUT(available.contains(outer = outerRectangle(window)),
                                     watchdogMs);
            const QRect atDesign(designed, outer.size());
            if (available.contains(atDesign)) {
                QTRY_COMPARE_WITH_TIMEOUT(outerRectangle(window).topLeft(), designed, watchdogMs);
            } else {
                // Moved just enough: against the right or bottom edge where it ran over it.
                QVERIFY(outer.right() == available.right() || outer.left() == designed.x());
                QVERIFY(outer.bottom() == available.bottom() || outer.top() == designed.y());
            }
            outer = outerRectangle(window);
            qInfo("%s: outer %d,%d %dx%d in %d,%d %dx%d", qPrintable(window->windowTitle()),
                  outer.x(), outer.y(), outer.width(), outer.height(), available.x(), available.y(),
                  available.width(), available.height());
        };
        check(Form1, TForm1::designedPosition);
        m_portfolio.openWhile({[&] { check(Form3, TForm3::designedPosition); }});
    }

    // "KORVEL" brings the portfolio window above the calculator window, active, and its left
    // column, which lies over the calculator window, takes real clicks.
    void portfolioOpensAboveTheCalculator()
    {
        if (!m_manager)
            QSKIP("needs a window manager");
        m_portfolio.openWhile({[&] {
            QTRY_VERIFY_WITH_TIMEOUT(stackingPlace(Form3->winId()) > stackingPlace(Form1->winId()),
                                     watchdogMs);
            QTRY_COMPARE_WITH_TIMEOUT(activeWindowId(), Form3->winId(), watchdogMs);
            // Entry 1's thumbnail lies over the calculator window: a click on it would land on
            // the blocked calculator window if that were on top.
            auto *firstEntry = control<forms::PictureBox>(Form3, "Image1");
            QVERIFY(outerRectangle(Form1).contains(
                firstEntry->mapToGlobal(firstEntry->rect().center())));
            clickOn(firstEntry);
            QTRY_COMPARE_WITH_TIMEOUT(galleryIndex(), QStringLiteral("1"), watchdogMs);
        }});
    }

    // Closing the portfolio window through the manager gives the keyboard back to the
    // calculator window.
    void keyboardAfterClosingThePortfolio_data()
    {
        QTest::addColumn<bool>("byCloseBox");
        QTest::newRow("close box") << true;
        QTest::newRow("Alt+F4") << false;
    }
    void keyboardAfterClosingThePortfolio()
    {
        QFETCH(bool, byCloseBox);
        if (!m_manager)
            QSKIP("needs a window manager");
        korvel()->setFocus();
        m_portfolio.openWhile({[&] {
            QTRY_COMPARE_WITH_TIMEOUT(activeWindowId(), Form3->winId(), watchdogMs);
            if (byCloseBox) {
                // The close box is the last button at the right of the title bar.
                const QList<int> extents = numbers(Form3->winId(), "_NET_FRAME_EXTENTS");
                QCOMPARE(extents.size(), 4);
                const QRect outer = outerRectangle(Form3);
                const int title = extents[2];
                const QPoint closeBox(outer.right() - extents[1] - title / 2 + 2,
                                      outer.top() + title / 2);
                xdotool(real_input::clickArguments(closeBox));
            } else {
                keysTo(Form3, {"alt+F4"});
            }
            QTRY_VERIFY_WITH_TIMEOUT(Form3->isHidden(), watchdogMs);
        }});
        // The activation comes back to the calculator window, for the program and for the X
        // server, and typing reaches it: Shift+Tab twice from "KORVEL" reaches the quantity box.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), Form1, watchdogMs);
        QTRY_COMPARE_WITH_TIMEOUT(activeWindowId(), Form1->winId(), watchdogMs);
        QCOMPARE(QApplication::focusWidget(), korvel());
        keysTo(Form1, {"shift+Tab", "shift+Tab"});
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), edit("Edit2"), watchdogMs);
        xdotool({"type", "--delay", "30", "3"});
        QTRY_COMPARE_WITH_TIMEOUT(edit("Edit2")->text(), QStringLiteral("3"), watchdogMs);
    }

    // A minimise (and restore), or "show desktop" on and off, during the modal showing does not
    // end it; closing the window then does, and the calculator window takes input again.
    void minimiseDuringTheModalShowing_data()
    {
        QTest::addColumn<QStringList>("hide");
        QTest::addColumn<QStringList>("restore");
        QTest::newRow("minimise and restore") << QStringList{"xdotool", "windowminimize", "%1"}
                                              << QStringList{"wmctrl", "-i", "-a", "%1"};
        QTest::newRow("show desktop on and off")
            << QStringList{"wmctrl", "-k", "on"} << QStringList{"wmctrl", "-k", "off"};
    }
    void minimiseDuringTheModalShowing()
    {
        QFETCH(QStringList, hide);
        QFETCH(QStringList, restore);
        if (!m_manager)
            QSKIP("needs a window manager");
        if (QStandardPaths::findExecutable(QStringLiteral("wmctrl")).isEmpty())
            QSKIP("needs wmctrl");
        const auto run = [](QStringList command) {
            for (QString &argument : command)
                argument.replace(QStringLiteral("%1"), hexId(Form3->winId()));
            const QString program = command.takeFirst();
            real_input::settle();
            QProcess process;
            process.start(program, command);
            QVERIFY(process.waitForFinished(watchdogMs));
            QCOMPARE(process.exitCode(), 0);
        };
        // A minimise only where the manager offers one for the window (openbox does, by its own
        // policy); metacity and xfwm4 honour the request now and then though they offer none,
        // and their users reach the same state through "show desktop".
        const bool minimiseRow = QTest::currentDataTag() == QLatin1String("minimise and restore");
        bool offered = true;
        m_portfolio.openWhile({
            [&] {
                // Managed and focused by the manager first, so the request finds it.
                QTRY_COMPARE_WITH_TIMEOUT(activeWindowId(), Form3->winId(), watchdogMs);
                if (minimiseRow &&
                    !xProperty(Form3->winId(), QStringLiteral("_NET_WM_ALLOWED_ACTIONS"))
                         .contains(QLatin1String("_NET_WM_ACTION_MINIMIZE"))) {
                    offered = false;
                    return;
                }
                run(hide);
                QTRY_VERIFY_WITH_TIMEOUT(!isViewable(Form3->winId()), watchdogMs);
            },
            // A turn of the event loop later: still modal, though the window is not shown.
            [&] {
                if (!offered)
                    return;
                verifyStillModal();
                run(restore);
                // Both windows back (show desktop hid the calculator window too).
                QTRY_VERIFY_WITH_TIMEOUT(isViewable(Form3->winId()), watchdogMs);
                QTRY_VERIFY_WITH_TIMEOUT(isViewable(Form1->winId()), watchdogMs);
            },
            [&] {
                if (!offered)
                    return;
                verifyStillModal();
                // Restored, the window takes the activation when asked, like a click on it.
                real_input::settle();
                QProcess::execute(QStringLiteral("wmctrl"), {"-i", "-a", hexId(Form3->winId())});
                QTRY_COMPARE_WITH_TIMEOUT(activeWindowId(), Form3->winId(), watchdogMs);
                keysTo(Form3, {"alt+F4"});
                QTRY_VERIFY_WITH_TIMEOUT(Form3->isHidden(), watchdogMs);
            },
        });
        QVERIFY(Form1->isEnabled());
        verifyCalculatorTakesInput();
        if (!offered)
            QSKIP("the window manager offers no minimise for the portfolio window");
    }

    // A refused length, then a real click on "Calc.": one error report, above the calculator
    // window, modal, with OK focused; the button is not left down, and the next click calculates
    // with the length stored before.
    void invalidLengthThenClickOnCalc()
    {
        if (!m_manager)
            QSKIP("without a window manager, realinput_test runs this on the same bare X server");
        typeInto(edit("Edit1"), QStringLiteral("1000"));
        keysTo(Form1, {"Tab"});
        QTRY_VERIFY_WITH_TIMEOUT(sameValue(Form1->calculation().lengthMm, 1000.0L), watchdogMs);
        typeInto(edit("Edit2"), QStringLiteral("1"));
        typeInto(edit("Edit1"), QStringLiteral("abc"));
        QSignalSpy reports(forms::Application::instance(), &forms::Application::errorReported);
        ModalAnswerer answerer(ModalAnswerer::OtherModalWidgets::Leave);
        bool aboveTheCalculator = false;
        answerWithRealEnter(answerer, aboveTheCalculator);
        clickOn(calc());
        QTRY_VERIFY_WITH_TIMEOUT(!answerer.seen().isEmpty(), watchdogMs);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), nullptr, watchdogMs);
        QCOMPARE(reports.size(), 1);
        QCOMPARE(answerer.seen().size(), 1);
        QVERIFY(answerer.seen().front().modal);
        QVERIFY(answerer.seen().front().okButtonVisibleAndFocused);
        QVERIFY(aboveTheCalculator);
        QVERIFY(!calc()->isDown());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), Form1, watchdogMs);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), calc(), watchdogMs);
        QVERIFY(sameValue(Form1->calculation().lengthMm, 1000.0L));
        clickOnceActive(calc());
        QTRY_COMPARE_WITH_TIMEOUT(result()->caption(), QStringLiteral(" 3.4 kg"), watchdogMs);
        QCOMPARE(reports.size(), 1);
        QVERIFY(!calc()->isDown());
    }

    // After a refused commit by Tab, the quantity box's text is selected as a Tab arrival selects
    // it: typing "7" replaces the "1".
    void tabAfterRefusedCommitSelectsTheNextBox()
    {
        typeInto(edit("Edit2"), QStringLiteral("1"));
        typeInto(edit("Edit1"), QStringLiteral("abc"));
        QSignalSpy reports(forms::Application::instance(), &forms::Application::errorReported);
        ModalAnswerer answerer(ModalAnswerer::OtherModalWidgets::Leave);
        bool aboveTheCalculator = false;
        answerWithRealEnter(answerer, aboveTheCalculator);
        keysTo(Form1, {"Tab"});
        QTRY_VERIFY_WITH_TIMEOUT(!answerer.seen().isEmpty(), watchdogMs);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), nullptr, watchdogMs);
        QCOMPARE(reports.size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), edit("Edit2"), watchdogMs);
        QCOMPARE(edit("Edit2")->selectedText(), QStringLiteral("1"));
        keysTo(Form1, {"7"});
        QTRY_COMPARE_WITH_TIMEOUT(edit("Edit2")->text(), QStringLiteral("7"), watchdogMs);
        typeInto(edit("Edit1"), QStringLiteral("1000"));
    }

    // A wheel turn over the unfocused drop-down changes nothing and moves no focus (so commits
    // nothing); over the focused one it steps to the next size.
    void wheelOverTheDropDown()
    {
        forms::ComboBox *dropDown = sizes();
        const int sizeBefore = dropDown->itemIndex();
        const long double lengthBefore = Form1->calculation().lengthMm;
        typeInto(edit("Edit1"), QStringLiteral("2000"));
        const QPoint over = dropDown->mapToGlobal(dropDown->rect().center());
        xdotool({"mousemove", QString::number(over.x()), QString::number(over.y()), "click", "5"});
        // Input arrives in order: once the key typed after the wheel turn shows, the turn has
        // been handled.
        keysTo(Form1, {"5"});
        QTRY_COMPARE_WITH_TIMEOUT(edit("Edit1")->text(), QStringLiteral("20005"), watchdogMs);
        QCOMPARE(dropDown->itemIndex(), sizeBefore);
        QCOMPARE(QApplication::focusWidget(), edit("Edit1"));
        QVERIFY(sameValue(Form1->calculation().lengthMm, lengthBefore));

        // Focused by a click on its text, the drop-down steps by the wheel.
        clickOn(dropDown->lineEdit());
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), dropDown, watchdogMs);
        QTRY_VERIFY_WITH_TIMEOUT(sameValue(Form1->calculation().lengthMm, 20005.0L), watchdogMs);
        xdotool({"click", "5"});
        QTRY_COMPARE_WITH_TIMEOUT(dropDown->itemIndex(), sizeBefore + 1, watchdogMs);
        QCOMPARE(QApplication::focusWidget(), dropDown);
    }

    // Right and middle presses on a button neither take the focus nor commit the edit box.
    void rightAndMiddleClicksOnAButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("right") << QStringLiteral("3");
        QTest::newRow("middle") << QStringLiteral("2");
    }
    void rightAndMiddleClicksOnAButton()
    {
        QFETCH(QString, button);
        typeInto(edit("Edit1"), QStringLiteral("abc"));
        QSignalSpy reports(forms::Application::instance(), &forms::Application::errorReported);
        const QString captionBefore = result()->caption();
        ModalAnswerer answerer(ModalAnswerer::OtherModalWidgets::Leave); // nothing to answer
        bool aboveTheCalculator = false;
        answerWithRealEnter(answerer, aboveTheCalculator);
        const QPoint centre = calc()->mapToGlobal(calc()->rect().center());
        xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y()), "click",
                 button});
        keysTo(Form1, {"d"});
        QTRY_COMPARE_WITH_TIMEOUT(edit("Edit1")->text(), QStringLiteral("abcd"), watchdogMs);
        QCOMPARE(QApplication::focusWidget(), edit("Edit1"));
        QCOMPARE(reports.size(), 0);
        QCOMPARE(result()->caption(), captionBefore);
        QVERIFY(!calc()->isDown());
        typeInto(edit("Edit1"), QStringLiteral("1000"));
    }

    // Closing the calculator window through the manager (Alt+F4) ends the event loop with 0.
    void closingTheCalculatorEndsTheProgram()
    {
        if (!m_manager)
            QSKIP("without a window manager, realinput_test runs this on the same bare X server");
        QTRY_COMPARE_WITH_TIMEOUT(activeWindowId(), Form1->winId(), watchdogMs);
        QProcess closeKey;
        closeKey.start(QStringLiteral("xdotool"), {"key", "--clearmodifiers", "alt+F4"});
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!Form1->isVisible());
        // The key's xdotool may have ended while the event loop ran (waitForFinished() is false
        // for a process already seen to end).
        QVERIFY(closeKey.state() == QProcess::NotRunning || closeKey.waitForFinished(watchdogMs));
        QCOMPARE(closeKey.exitCode(), 0);
    }
};

int main(int argc, char *argv[])
{
    return window_test::runWithStartUp<WindowManagerTest>(
        argc, argv, real_input::fallBackToOffscreenWithoutDisplay);
}

#include "WindowManagerTest.moc"
