// The program in a Wayland session (sway, started by tests/support/with-sway.sh), natively or
// through Xwayland as QT_QPA_PLATFORM says, driven by real input through the compositor: a
// virtual keyboard and pointer (wayland-virtual-input) and sway's own requests (swaymsg). What the
// compositor makes of the windows is read from sway's window tree: which window has the keyboard,
// which lies on top, where each one is.
//
// The cases: a calculation by keyboard and by mouse; the error report, modal over the calculator
// window; "KORVEL" and the portfolio window, modal; a click on the blocked calculator window
// brings the modal window back on top with the keyboard; closing the portfolio window gives the
// keyboard back; a close request to the blocked calculator window is refused; a full-screen
// request leaves the calculator window as it is; the app_id; closing the calculator window ends
// the program.
//
// The test's own code runs inside the modal loops it starts: while the portfolio window is open,
// the steps run from a timer inside its modal showing; while an error report is open, from the
// answerer inside the report's event loop. Every wait is for a state, with a watchdog.

#include "ModalAnswerer.h"
#include "StartUpTestMain.h"
#include "TForm1.h"
#include "TForm3.h"
#include "WindowControls.h"
#include "forms/Application.h"
#include "forms/EditBox.h"
#include "forms/ErrorBox.h"
#include "forms/Label.h"
#include "forms/PictureBox.h"
#include "forms/PictureButton.h"

#include <QCursor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <optional>
#include <vector>

namespace {

// How long any wait for a state may last before the case fails: generous, for the sanitizer
// build on a loaded machine. A state that comes never fails the case either way.
constexpr int watchdogMs = 60000;

using window_test::calc;
using window_test::control;
using window_test::edit;
using window_test::result;
using window_test::sameValue;

bool native()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// --- sway's view of the windows, through its IPC --------------------------------------------

// swaymsg's answer to `arguments` as JSON; fails the running test when it does not answer.
QJsonDocument sway(const QStringList &arguments)
{
    QProcess swaymsg;
    swaymsg.start(QStringLiteral("swaymsg"), QStringList{"--raw"} + arguments);
    if (!swaymsg.waitForFinished(watchdogMs) || swaymsg.exitCode() != 0) {
        QTest::qFail(qPrintable("swaymsg " + arguments.join(u' ') + " failed"), __FILE__, __LINE__);
        return {};
    }
    return QJsonDocument::fromJson(swaymsg.readAllStandardOutput());
}

// One of this program's windows as sway shows it.
struct View
{
    qint64 id = 0;
    QString appId;        // native windows
    QString x11Class;     // Xwayland windows
    bool focused = false; // has the keyboard
    bool onTop = false;   // last of the floating windows of its workspace
    bool fullScreen = false;
    bool urgent = false; // asks for the user's attention
    QRect content;       // the window's own area, in the layout's coordinates
};

// The view of `window`, found by this process's id and the window's title; nothing when sway
// shows no such window.
std::optional<View> viewOf(const QWidget *window)
{
    const qint64 pid = QCoreApplication::applicationPid();
    const QString title = window->windowTitle();
    std::optional<View> found;
    const std::function<void(const QJsonObject &, const QJsonArray &)> walk =
        [&](const QJsonObject &node, const QJsonArray &floatingSiblings) {
            if (node.value("pid").toInteger() == pid && node.value("name").toString() == title &&
                node.value("visible").toBool()) {
                View view;
                view.id = node.value("id").toInteger();
                view.appId = node.value("app_id").toString();
                view.x11Class =
                    node.value("window_properties").toObject().value("class").toString();
                view.focused = node.value("focused").toBool();
                view.onTop = !floatingSiblings.isEmpty() &&
                             floatingSiblings.last().toObject().value("id").toInteger() == view.id;
                view.fullScreen = node.value("fullscreen_mode").toInt() != 0;
                view.urgent = node.value("urgent").toBool();
                const QJsonObject rect = node.value("rect").toObject();
                const QJsonObject inner = node.value("window_rect").toObject();
                view.content = QRect(rect.value("x").toInt() + inner.value("x").toInt(),
                                     rect.value("y").toInt() + inner.value("y").toInt(),
                                     inner.value("width").toInt(), inner.value("height").toInt());
                found = view;
            }
            const QJsonArray floating = node.value("floating_nodes").toArray();
            for (const QJsonValue child : node.value("nodes").toArray())
                walk(child.toObject(), {});
            for (const QJsonValue child : floating)
                walk(child.toObject(), floating);
        };
    walk(sway({"-t", "get_tree"}).object(), {});
    return found;
}

// Waits until sway shows `window` and `state` holds for its view; fails the running test if it
// never does. The view as last read.
View waitForView(const QWidget *window, const std::function<bool(const View &)> &state)
{
    std::optional<View> view;
    if (!QTest::qWaitFor(
            [&] {
                view = viewOf(window);
                return view && state(*view);
            },
            watchdogMs))
        QTest::qFail(qPrintable("sway never showed " + window->windowTitle() + " as expected"),
                     __FILE__, __LINE__);
    return view.value_or(View{});
}

// Sends sway a command for `window`'s view ("kill", "fullscreen enable").
void commandFor(const QWidget *window, const QString &command)
{
    const View view = waitForView(window, [](const View &) { return true; });
    sway({QStringLiteral("[con_id=%1] %2").arg(view.id).arg(command)});
}

// The size of the output layout in its own (logical) pixels.
QSize layoutSize()
{
    QRect layout;
    for (const QJsonValue output : sway({"-t", "get_outputs"}).array()) {
        const QJsonObject rect = output.toObject().value("rect").toObject();
        layout |= QRect(rect.value("x").toInt(), rect.value("y").toInt(),
                        rect.value("width").toInt(), rect.value("height").toInt());
    }
    return layout.size();
}

// --- Real input ------------------------------------------------------------------------------

// The virtual keyboard and pointer, one of each for the whole test program. Commands may be sent
// while an earlier one still waits for its answer: a click that opens a modal window returns only
// once the window is closed, and the test's steps send their own commands inside it. The helper
// answers every command in order, so the n-th answer is the n-th command's.
class VirtualInput
{
public:
    VirtualInput() = default;
    VirtualInput(const VirtualInput &) = delete;
    VirtualInput &operator=(const VirtualInput &) = delete;
    // The end of its input ends the helper, and with it the devices.
    ~VirtualInput()
    {
        m_helper.closeWriteChannel();
        if (!m_helper.waitForFinished(watchdogMs))
            m_helper.kill();
    }

    bool start()
    {
        const QSize layout = layoutSize();
        m_helper.start(QStringLiteral(TUBE_WEIGHT_VIRTUAL_INPUT),
                       {QStringLiteral("%1x%2").arg(layout.width()).arg(layout.height())});
        if (!m_helper.waitForStarted(watchdogMs) ||
            !QTest::qWaitFor([this] { return m_helper.canReadLine(); }, watchdogMs))
            return false;
        return m_helper.readLine().trimmed() == "ready";
    }

    // Sends one command and waits until the compositor has handled it; fails the running test
    // when it is refused.
    void send(const QString &command)
    {
        // The program's own requests (a window shown again, say) reach the compositor first.
        QCoreApplication::processEvents();
        m_helper.write(command.toUtf8() + '\n');
        const qsizetype number = m_sent++;
        const bool answered = QTest::qWaitFor(
            [&] {
                while (m_helper.canReadLine())
                    m_answers.append(QString::fromUtf8(m_helper.readLine()).trimmed());
                return m_answers.size() > number;
            },
            watchdogMs);
        const QString answer = answered ? m_answers.at(number) : QStringLiteral("no answer");
        if (answer != QLatin1String("ok"))
            QTest::qFail(qPrintable(command + ": " + answer), __FILE__, __LINE__);
    }

    // A real left click on the centre of `widget`, at the place sway shows its window.
    void clickOn(const QWidget *widget)
    {
        const View view = waitForView(widget->window(), [](const View &) { return true; });
        clickAt(view.content.topLeft() + widget->mapTo(widget->window(), widget->rect().center()));
    }

    void clickAt(QPoint point)
    {
        send(QStringLiteral("move %1 %2").arg(point.x()).arg(point.y()));
        // Through Xwayland, a button can overtake the pointer's arrival at a window it has just
        // jumped to, and the click is lost; a real pointer moves there over many events first.
        // The click waits until the X server has the pointer there (within a pixel each way:
        // Xwayland's position can lie a pixel short of the compositor's).
        const auto there = [point] {
            const QPoint offset = QCursor::pos() - point;
            return qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1;
        };
        if (!native() && !QTest::qWaitFor(there, watchdogMs))
            QTest::qFail("the X server never had the pointer there", __FILE__, __LINE__);
        send(QStringLiteral("click left"));
    }

    void keys(const QStringList &combinations) { send("key " + combinations.join(u' ')); }
    void type(const QString &text) { send("type " + text); }

private:
    QProcess m_helper;
    qsizetype m_sent = 0;
    QStringList m_answers;
};

forms::PictureButton *korvel()
{
    return control<forms::PictureButton>(Form1, "BitBtn2");
}
QString galleryIndex()
{
    return control<forms::EditBox>(Form3, "Edit1")->text();
}

// A point of `blocked`'s window that `modal` does not cover, in the layout's coordinates.
QPoint uncoveredPointOf(const View &blocked, const View &modal)
{
    for (const QPoint point :
         {blocked.content.topLeft() + QPoint(4, 4), blocked.content.bottomLeft() + QPoint(4, -4),
          blocked.content.topRight() + QPoint(-4, 4),
          blocked.content.bottomRight() + QPoint(-4, -4)}) {
        if (!modal.content.adjusted(-4, -40, 4, 4).contains(point))
            return point;
    }
    QTest::qFail("the modal window covers the whole calculator window", __FILE__, __LINE__);
    return {};
}

} // namespace

class WaylandSessionTest : public QObject
{
    Q_OBJECT

private:
    VirtualInput m_input;

    // A real click into `box`, then select all and type `text`; waits until the box shows it.
    void typeInto(forms::EditBox *box, const QString &text)
    {
        m_input.clickOn(box);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), box, watchdogMs);
        m_input.keys({"ctrl+a", "BackSpace"});
        if (!text.isEmpty())
            m_input.type(text);
        QTRY_COMPARE_WITH_TIMEOUT(box->text(), text, watchdogMs);
    }

    // Waits until `window` has the keyboard, for sway and for the program.
    static void waitForKeyboard(QWidget *window)
    {
        waitForView(window, [](const View &view) { return view.focused; });
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), window->windowHandle(),
                                  watchdogMs);
    }

    // A real click on the calculator window, where `modal` does not cover it, while `modal`
    // blocks it: the modal window comes back on top with the keyboard. Natively the program
    // brings it back. Through Xwayland it can only ask sway to activate it, and sway by default
    // answers an X11 window's request with an urgent mark alone: the user then goes to the
    // urgent window with sway's own command for it, as the test does.
    void clickOnTheBlockedCalculator(QWidget *modal)
    {
        const View before = waitForView(modal, [](const View &v) { return v.onTop; });
        const View calculator = waitForView(Form1, [](const View &) { return true; });
        m_input.clickAt(uncoveredPointOf(calculator, before));
        if (!native()) {
            waitForView(modal, [](const View &v) { return v.urgent; });
            sway({QStringLiteral("[urgent=latest] focus")});
        }
        waitForView(modal, [](const View &v) { return v.focused && v.onTop; });
        waitForKeyboard(modal);
    }

    // Clicks "KORVEL" for real and runs `steps` one after another inside the portfolio window's
    // modal showing, each from its own turn of the event loop, once the window has the keyboard.
    // A step that fails ends the run. Then closes the window (when no step did) and returns once
    // the modal showing has ended and the calculator window has the keyboard again.
    void openPortfolioWhile(const std::vector<std::function<void()>> &steps)
    {
        std::size_t next = 0;
        bool running = false;
        bool done = false;
        QTimer tick;
        connect(&tick, &QTimer::timeout, this, [&] {
            if (running || done || !Form3->isVisible())
                return;
            running = true;
            if (next == 0)
                waitForKeyboard(Form3);
            if (!QTest::currentTestFailed() && next < steps.size())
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
        m_input.clickOn(korvel()); // the modal showing runs inside this call
        QTRY_VERIFY_WITH_TIMEOUT(done, 5 * watchdogMs);
        QTRY_VERIFY_WITH_TIMEOUT(Form3->isHidden(), watchdogMs);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), nullptr, watchdogMs);
        waitForKeyboard(Form1);
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("SWAYSOCK"))
            QSKIP("needs a sway session (tests/support/with-sway.sh)");
        qInfo("platform: %s", qPrintable(QGuiApplication::platformName()));
        QVERIFY(QTest::qWaitForWindowExposed(Form1, watchdogMs));
        QVERIFY(m_input.start());
        waitForKeyboard(Form1);
    }

    // The compositor matches the window to the menu entry by its app_id natively, by its class
    // (the executable's name) through Xwayland.
    void windowsNameTheDesktopEntry()
    {
        const View view = waitForView(Form1, [](const View &) { return true; });
        if (native())
            QCOMPARE(view.appId, QStringLiteral("example.tubeweight.TubeWeight"));
        else
            QCOMPARE(view.x11Class, QStringLiteral("wayland_session_test"));
    }

    // Tab, typing and Space alone: 4 pieces of the first square size (3.41 kg/m), 6000 mm long.
    void calculationByKeyboard()
    {
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(),
                                  control<QWidget>(Form1, "RadioButton1"), watchdogMs);
        m_input.keys({"Tab", "Tab"});
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), edit("Edit1"), watchdogMs);
        m_input.keys({"ctrl+a"});
        m_input.type(QStringLiteral("6000"));
        m_input.keys({"Tab", "ctrl+a"});
        m_input.type(QStringLiteral("4"));
        m_input.keys({"Tab", "space"});
        QTRY_COMPARE_WITH_TIMEOUT(result()->caption(), QStringLiteral("81.8 kg"), watchdogMs);
        QVERIFY(sameValue(Form1->calculation().lengthMm, 6000.0L));
        QCOMPARE(QApplication::focusWidget(), calc());
    }

    // Clicks alone: the round shape picture, then 3 pieces of the first round size (1.99 kg/m),
    // 2000 mm long.
    void calculationByMouse()
    {
        m_input.clickOn(control<forms::PictureBox>(Form1, "Image3"));
        QTRY_VERIFY_WITH_TIMEOUT(control<QAbstractButton>(Form1, "RadioButton3")->isChecked(),
                                 watchdogMs);
        typeInto(edit("Edit1"), QStringLiteral("2000"));
        typeInto(edit("Edit2"), QStringLiteral("3"));
        m_input.clickOn(calc());
        QTRY_COMPARE_WITH_TIMEOUT(result()->caption(), QStringLiteral("11.9 kg"), watchdogMs);
        QVERIFY(!calc()->isDown());
    }

    // A refused length, then a real click on "Calc.": the error report is modal and belongs to
    // the calculator window, comes on top with the keyboard, and comes back there after a click
    // on the calculator window, which also takes no close request meanwhile. Enter answers it;
    // the keyboard goes back to the calculator window, on the button clicked, and the length
    // stored before stays.
    void errorReportIsModalOverTheCalculator()
    {
        typeInto(edit("Edit1"), QStringLiteral("1000"));
        m_input.keys({"Tab"});
        QTRY_VERIFY_WITH_TIMEOUT(sameValue(Form1->calculation().lengthMm, 1000.0L), watchdogMs);
        typeInto(edit("Edit1"), QStringLiteral("abc"));
        QSignalSpy reports(forms::Application::instance(), &forms::Application::errorReported);
        ModalAnswerer answerer(ModalAnswerer::OtherModalWidgets::Leave);
        answerer.setActivation(ModalAnswerer::Activation::LeftToTheWindowSystem);
        QWindow *reportOwner = nullptr;
        bool answered = false;
        answerer.setPressOk([&](QPushButton &ok) {
            QWidget *report = ok.window();
            reportOwner = report->windowHandle()->transientParent();
            waitForView(report, [](const View &v) { return v.focused && v.onTop; });
            clickOnTheBlockedCalculator(report);
            // A close request to the calculator window, refused: the report still answers the
            // key sent after it.
            commandFor(Form1, QStringLiteral("kill"));
            m_input.keys({"Return"});
            answered = true;
        });
        m_input.clickOn(calc());
        QTRY_VERIFY_WITH_TIMEOUT(!answerer.seen().isEmpty(), watchdogMs);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), nullptr, watchdogMs);
        QCOMPARE(reports.size(), 1);
        QVERIFY(answerer.seen().front().modal);
        QVERIFY(answerer.seen().front().okButtonVisibleAndFocused);
        QCOMPARE(reportOwner, Form1->windowHandle());
        QVERIFY(answered);
        QVERIFY(Form1->isVisible());
        waitForKeyboard(Form1);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), calc(), watchdogMs);
        QVERIFY(!calc()->isDown());
        QVERIFY(sameValue(Form1->calculation().lengthMm, 1000.0L));
        typeInto(edit("Edit1"), QStringLiteral("1000"));
    }

    // "KORVEL" opens the portfolio window on top with the keyboard, the calculator window
    // blocked: a click on it brings the portfolio window back on top with the keyboard (a key
    // then reaches its focused button, the next-entry button), and a close request to it is
    // refused.
    void portfolioIsModal()
    {
        openPortfolioWhile({
            [&] {
                clickOnTheBlockedCalculator(Form3);
                const QString before = galleryIndex();
                QCOMPARE(QApplication::focusWidget(),
                         control<forms::PictureButton>(Form3, "BitBtn1"));
                m_input.keys({"space"});
                QTRY_VERIFY_WITH_TIMEOUT(galleryIndex() != before, watchdogMs);
            },
            [&] {
                commandFor(Form1, QStringLiteral("kill"));
                // Input after the request reaches the program after it: a key in the portfolio.
                const QString before = galleryIndex();
                m_input.keys({"space"});
                QTRY_VERIFY_WITH_TIMEOUT(galleryIndex() != before, watchdogMs);
                QVERIFY(Form1->isVisible());
                QCOMPARE(QApplication::activeModalWidget(), Form3);
            },
        });
    }

    // Closing the portfolio window, with Alt+F4 or by sway's close request, gives the keyboard
    // back to the calculator window: Shift+Tab twice from "KORVEL" reaches the quantity box.
    void keyboardAfterClosingThePortfolio_data()
    {
        QTest::addColumn<bool>("byAltF4");
        QTest::newRow("Alt+F4") << true;
        QTest::newRow("close request") << false;
    }
    void keyboardAfterClosingThePortfolio()
    {
        QFETCH(bool, byAltF4);
        korvel()->setFocus();
        openPortfolioWhile({[&] {
            if (byAltF4)
                m_input.keys({"alt+F4"});
            else
                commandFor(Form3, QStringLiteral("kill"));
            QTRY_VERIFY_WITH_TIMEOUT(Form3->isHidden(), watchdogMs);
        }});
        QCOMPARE(QApplication::focusWidget(), korvel());
        m_input.keys({"shift+Tab", "shift+Tab"});
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), edit("Edit2"), watchdogMs);
        m_input.keys({"ctrl+a"});
        m_input.type(QStringLiteral("3"));
        QTRY_COMPARE_WITH_TIMEOUT(edit("Edit2")->text(), QStringLiteral("3"), watchdogMs);
    }

    // Asked to be shown full screen, the fixed-size calculator window stays as it is.
    void fullScreenRequestLeavesTheCalculatorAsItIs()
    {
        const QSize before = waitForView(Form1, [](const View &) { return true; }).content.size();
        QSignalSpy states(Form1->windowHandle(), &QWindow::windowStateChanged);
        commandFor(Form1, QStringLiteral("fullscreen enable"));
        // The program takes the state sway gives it, and at once asks to leave it again.
        QTRY_VERIFY_WITH_TIMEOUT(states.size() >= 2, watchdogMs);
        QCOMPARE(states.at(0).at(0).value<Qt::WindowState>(), Qt::WindowFullScreen);
        QCOMPARE(states.last().at(0).value<Qt::WindowState>(), Qt::WindowNoState);
        // Back as it was. (Through Xwayland, sway resizes the window to the screen meanwhile.)
        waitForView(Form1,
                    [&](const View &v) { return !v.fullScreen && v.content.size() == before; });
        QTRY_COMPARE_WITH_TIMEOUT(Form1->size(), QSize(387, 501), watchdogMs);
        QCOMPARE(Form1->windowState(), Qt::WindowNoState);
        typeInto(edit("Edit2"), QStringLiteral("2"));
    }

    // A close request to the calculator window, no longer blocked, ends the event loop with 0.
    void closingTheCalculatorEndsTheProgram()
    {
        QTimer::singleShot(0, this, [] { commandFor(Form1, QStringLiteral("kill")); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!Form1->isVisible());
    }
};

int main(int argc, char *argv[])
{
    return window_test::runWithStartUp<WaylandSessionTest>(argc, argv);
}

#include "WaylandSessionTest.moc"
