// The program in a Wayland session (sway or GNOME Shell, started by tests/support/with-sway.sh or
// with-gnome-shell.sh), natively or through Xwayland as the platform choice or QT_QPA_PLATFORM
// says, driven by real input through the compositor. What the compositor makes of the windows is
// read from the compositor itself: which window has the keyboard, which lies on top, where each
// one is (see Compositor).
//
// The cases: a calculation by keyboard and by mouse; the error report, modal over the calculator
// window; "KORVEL" and the portfolio window, modal; a click on the blocked calculator window
// brings the modal window back on top with the keyboard; closing the portfolio window gives the
// keyboard back; a close request to the blocked calculator window is refused; the fixed-size
// calculator window offers no maximise and stays as it is when asked to be full screen or
// maximised; the desktop entry's id; closing the calculator
// window ends the program.
//
// The test's own code runs inside the modal loops it starts: while the portfolio window is open,
// the steps run from a timer inside its modal showing; while an error report is open, from the
// answerer inside the report's event loop. Every wait is for a state, with a watchdog.

#include "Compositor.h"
#include "ModalAnswerer.h"
#include "PortfolioOpener.h"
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

#include <QAbstractNativeEventFilter>
#include <QCursor>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <optional>

namespace {

constexpr int watchdogMs = Compositor::watchdogMs;

using window_test::calc;
using window_test::control;
using window_test::edit;
using window_test::result;
using window_test::sameValue;

bool native()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

forms::PictureButton *korvel()
{
    return control<forms::PictureButton>(Form1, "BitBtn2");
}
QString galleryIndex()
{
    return control<forms::EditBox>(Form3, "Edit1")->text();
}

// What a test failure says of a view.
QString describe(const std::optional<View> &view)
{
    if (!view)
        return QStringLiteral("nowhere");
    const auto rect = [](const QRect &r) {
        return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    };
    return QStringLiteral("at %1 (content %2)%3%4%5%6")
        .arg(rect(view->outer), rect(view->content),
             view->focused ? QStringLiteral(", focused") : QString(),
             view->onTop ? QStringLiteral(", on top") : QString(),
             view->enlarged ? QStringLiteral(", enlarged") : QString(),
             view->urgent ? QStringLiteral(", urgent") : QString());
}

// A point of `blocked`'s window that `modal` does not cover and that lies on the screen, in the
// compositor's coordinates.
QPoint uncoveredPointOf(const View &blocked, const View &modal)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect inside = blocked.content.adjusted(4, 4, -4, -4);
    for (const QPoint point :
         {inside.topLeft(), inside.bottomLeft(), inside.topRight(), inside.bottomRight()}) {
        if (!modal.outer.adjusted(-4, -4, 4, 4).contains(point) && screen.contains(point))
            return point;
    }
    QTest::qFail("the modal window covers the whole calculator window", __FILE__, __LINE__);
    return {};
}

// Notes a press of one key anywhere in the program.
class KeyPressSpy : public QObject
{
public:
    explicit KeyPressSpy(Qt::Key key) : m_key(key) {}
    bool seen() const { return m_seen; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == m_key)
            m_seen = true;
        return QObject::eventFilter(watched, event);
    }

private:
    Qt::Key m_key;
    bool m_seen = false;
};

// Notes a close request to one window reaching the program: its close event where Qt delivers
// one, and under X11, where Qt drops a blocked window's request before any event, the window
// manager's WM_DELETE_WINDOW message itself.
class CloseRequestSpy : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit CloseRequestSpy(QWidget *window) : m_window(window)
    {
        window->installEventFilter(this);
        if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
            xcb_connection_t *connection = x11->connection();
            static constexpr char name[] = "WM_DELETE_WINDOW";
            xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
            if (reply != nullptr) {
                m_deleteWindow = reply->atom;
                std::free(reply);
            }
            QCoreApplication::instance()->installNativeEventFilter(this);
        }
    }
    ~CloseRequestSpy() override
    {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        m_window->removeEventFilter(this);
    }
    bool seen() const { return m_seen; }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto *request = static_cast<const xcb_client_message_event_t *>(message);
        if (request->format == 32 && request->window == m_window->winId() &&
            request->data.data32[0] == m_deleteWindow)
            m_seen = true;
        return false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Close)
            m_seen = true;
        return false;
    }

private:
    QWidget *m_window;
    xcb_atom_t m_deleteWindow = XCB_ATOM_NONE;
    bool m_seen = false;
};

// What reached the program since it was made, for a failure message: each change of the focus
// window and each key press with the object it went to, with the time since.
class InputLog : public QObject
{
public:
    InputLog()
    {
        m_clock.start();
        QApplication::instance()->installEventFilter(this);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](const QWindow *window) {
            note("focus window " + (window != nullptr ? window->title() : QStringLiteral("none")));
        });
    }
    ~InputLog() override { QApplication::instance()->removeEventFilter(this); }
    QString text() const
    {
        return m_lines.isEmpty() ? QStringLiteral("nothing") : m_lines.join(QStringLiteral("; "));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A key press travels up from the focus widget; its first receiver is the one to name.
        if (event->type() == QEvent::KeyPress && event != m_lastKey) {
            m_lastKey = event;
            note(QStringLiteral("key %1 to %2")
                     .arg(QKeySequence(static_cast<QKeyEvent *>(event)->key()).toString(),
                          watched->objectName()));
        }
        return false;
    }

private:
    void note(const QString &what)
    {
        m_lines.append(QStringLiteral("%1 ms %2").arg(m_clock.elapsed()).arg(what));
    }

    QElapsedTimer m_clock;
    QStringList m_lines;
    const QEvent *m_lastKey = nullptr;
};

} // namespace

class WaylandSessionTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Compositor> m_compositor;

    // Waits until the compositor shows `window` and `state` holds for its view; fails the running
    // test if it never does. The view as last read.
    View waitForView(const QWidget *window, const std::function<bool(const View &)> &state = {})
    {
        std::optional<View> view;
        if (!QTest::qWaitFor(
                [&] {
                    view = m_compositor->viewOf(window);
                    return view && (!state || state(*view));
                },
                watchdogMs))
            QTest::qFail(qPrintable(m_compositor->name() + " never showed " +
                                    window->windowTitle() + " as expected; last seen " +
                                    describe(view)),
                         __FILE__, __LINE__);
        return view.value_or(View{});
    }

    // The real pointer to `point` of `window`, in the compositor's coordinates, once the window
    // takes input there.
    void pointAt(const QWidget *window, QPoint point)
    {
        m_compositor->movePointer(point);
        // A window shown a moment ago may not take input there yet.
        if (!QTest::qWaitFor([&] { return m_compositor->sendsInputTo(window, point); }, watchdogMs))
            QTest::qFail("the compositor never sent input there to the window", __FILE__, __LINE__);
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
    }

    // A real left click at `point` of `window`, in the compositor's coordinates.
    void clickAt(const QWidget *window, QPoint point)
    {
        pointAt(window, point);
        m_compositor->clickLeft();
    }

    // A real left click on the centre of `widget`, where the compositor shows its window.
    void clickOn(const QWidget *widget)
    {
        const View view = waitForView(widget->window());
        clickAt(widget->window(),
                view.content.topLeft() + widget->mapTo(widget->window(), widget->rect().center()));
    }

    // A real click into `box`, then select all and type `text`; waits until the box shows it.
    void typeInto(forms::EditBox *box, const QString &text)
    {
        clickOn(box);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), box, watchdogMs);
        m_compositor->keys({"ctrl+a", "BackSpace"});
        if (!text.isEmpty())
            m_compositor->type(text);
        QTRY_COMPARE_WITH_TIMEOUT(box->text(), text, watchdogMs);
    }

    // A new virtual keyboard can lose its first keys while the session takes up its key map (seen
    // through GNOME's Xwayland): a harmless key, again and again, until the program has one.
    void waitUntilKeysArrive()
    {
        KeyPressSpy spy(Qt::Key_Shift);
        QApplication::instance()->installEventFilter(&spy);
        const bool arrived = QTest::qWaitFor(
            [&] {
                if (!spy.seen())
                    m_compositor->keys({"Shift_L"});
                return QTest::qWaitFor([&] { return spy.seen(); }, 200);
            },
            watchdogMs);
        QApplication::instance()->removeEventFilter(&spy);
        if (!arrived)
            QTest::qFail("no key reached the program", __FILE__, __LINE__);
    }

    // Waits until `window` has the keyboard, for the compositor and for the program.
    void waitForKeyboard(QWidget *window)
    {
        waitForView(window, [](const View &view) { return view.focused; });
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), window->windowHandle(),
                                  watchdogMs);
    }

    // A real click on the calculator window, where `modal` does not cover it, while `modal`
    // blocks it: the modal window comes back on top with the keyboard. Natively the program
    // brings it back. Through Xwayland it asks the compositor to activate it, which GNOME Shell
    // does; sway by default answers an X11 window's request with an urgent mark alone, and the
    // user then goes to the urgent window with the compositor's command for it, as the test does.
    //
    // Where the keyboard follows the pointer (sway), the pointer's arrival on the calculator is
    // already an activation of the blocked window, which the program answers in the same way. The
    // click waits for that answer, as a person's click follows what they see: Qt learns of an
    // activation only after a round trip to the compositor, and of none that is undone within it.
    //
    // A compositor can take up the click after it has answered a query about the windows, which
    // then still shows the modal window on top with the keyboard as before the click. Natively
    // the program answers the click by showing the modal window anew, so the case waits for the
    // compositor to show a new window before anything else.
    void clickOnTheBlockedCalculator(QWidget *modal)
    {
        const auto answered = [](const View &v) { return (v.focused && v.onTop) || v.urgent; };
        const View before = waitForView(modal, [](const View &v) { return v.onTop; });
        pointAt(Form1, uncoveredPointOf(waitForView(Form1), before));
        if (waitForView(modal, answered).focused)
            waitForKeyboard(modal);
        const QString shownBeforeTheClick = waitForView(modal).id;
        m_compositor->clickLeft();
        if (native()) {
            waitForView(modal, [&](const View &v) { return v.id != shownBeforeTheClick; });
        } else {
            const View after = waitForView(modal, answered);
            if (!after.focused || !after.onTop)
                m_compositor->focusUrgentWindow();
        }
        waitForView(modal, [](const View &v) { return v.focused && v.onTop; });
        waitForKeyboard(modal);
    }

    // The compositor's request to close `window`; returns once the program has it. Input sent
    // afterwards can overtake the request on its way (through Xwayland the request is a message
    // from the window manager, the input comes from the server).
    void requestCloseOf(QWidget *window)
    {
        const CloseRequestSpy request(window);
        m_compositor->requestClose(window);
        if (!QTest::qWaitFor([&] { return request.seen(); }, watchdogMs))
            QTest::qFail(qPrintable(window->windowTitle() + " never got the close request"),
                         __FILE__, __LINE__);
    }

    // A real space key while the portfolio window's next-entry button has the focus: waits until
    // the window shows the next entry.
    void pressSpaceForTheNextEntry()
    {
        const QString before = galleryIndex();
        const InputLog log;
        m_compositor->keys({"space"});
        if (QTest::qWaitFor([&] { return galleryIndex() != before; }, watchdogMs))
            return;
        const QWindow *focus = QGuiApplication::focusWindow();
        QTest::qFail(qPrintable("the key never reached the portfolio window; " +
                                m_compositor->name() + " showed it " +
                                describe(m_compositor->viewOf(Form3)) + " and the calculator " +
                                describe(m_compositor->viewOf(Form1)) +
                                "; the program's focus window: " +
                                (focus != nullptr ? focus->title() : QStringLiteral("none")) +
                                "; the program saw " + log.text()),
                     __FILE__, __LINE__);
    }

    // The portfolio window opened by a real click through the compositor. A window counts as
    // active once it has the keyboard, for the compositor and for the program.
    const PortfolioOpener m_portfolio{{
        .clickOn = [this](QWidget *widget) { clickOn(widget); },
        .waitUntilPortfolioActive =
            [this] {
                waitForKeyboard(Form3);
                return !QTest::currentTestFailed();
            },
        .waitUntilCalculatorActive = [this] { waitForKeyboard(Form1); },
        .watchdogMs = watchdogMs,
    }};

private slots:
    void initTestCase()
    {
        m_compositor = Compositor::ofThisSession();
        if (m_compositor == nullptr)
            QSKIP("needs a sway or GNOME Shell session (tests/support/with-sway.sh, "
                  "with-gnome-shell.sh)");
        qInfo("%s, platform %s", qPrintable(m_compositor->name()),
              qPrintable(QGuiApplication::platformName()));
        QVERIFY(QTest::qWaitForWindowExposed(Form1, watchdogMs));
        QVERIFY(m_compositor->start());
        waitForKeyboard(Form1);
        waitUntilKeysArrive();
    }

    // The compositor matches the window to the menu entry by its app_id natively, by its class
    // (the executable's name) through Xwayland.
    void windowsNameTheDesktopEntry()
    {
        const View view = waitForView(Form1);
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
        m_compositor->keys({"Tab", "Tab"});
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), edit("Edit1"), watchdogMs);
        m_compositor->keys({"ctrl+a"});
        m_compositor->type(QStringLiteral("6000"));
        m_compositor->keys({"Tab", "ctrl+a"});
        m_compositor->type(QStringLiteral("4"));
        m_compositor->keys({"Tab", "space"});
        QTRY_COMPARE_WITH_TIMEOUT(result()->caption(), QStringLiteral("81.8 kg"), watchdogMs);
        QVERIFY(sameValue(Form1->calculation().lengthMm, 6000.0L));
        QCOMPARE(QApplication::focusWidget(), calc());
    }

    // Clicks alone: the round shape picture, then 3 pieces of the first round size (1.99 kg/m),
    // 2000 mm long.
    void calculationByMouse()
    {
        clickOn(control<forms::PictureBox>(Form1, "Image3"));
        QTRY_VERIFY_WITH_TIMEOUT(control<QAbstractButton>(Form1, "RadioButton3")->isChecked(),
                                 watchdogMs);
        typeInto(edit("Edit1"), QStringLiteral("2000"));
        typeInto(edit("Edit2"), QStringLiteral("3"));
        clickOn(calc());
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
        m_compositor->keys({"Tab"});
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
            requestCloseOf(Form1);
            const InputLog log;
            m_compositor->keys({"Return"});
            if (!QTest::qWaitFor([report] { return !report->isVisible(); }, watchdogMs)) {
                // Answered here instead, so that the run goes on to report the failure.
                ok.click();
                QTest::qFail(qPrintable("the report never took the Return key; the program saw " +
                                        log.text()),
                             __FILE__, __LINE__);
                return;
            }
            answered = true;
        });
        clickOn(calc());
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
        m_portfolio.openWhile({
            [&] {
                clickOnTheBlockedCalculator(Form3);
                QCOMPARE(QApplication::focusWidget(),
                         control<forms::PictureButton>(Form3, "BitBtn1"));
                pressSpaceForTheNextEntry();
            },
            [&] {
                // Refused: the portfolio window still takes a key.
                requestCloseOf(Form1);
                pressSpaceForTheNextEntry();
                QVERIFY(Form1->isVisible());
                QCOMPARE(QApplication::activeModalWidget(), Form3);
            },
        });
    }

    // Closing the portfolio window, with Alt+F4, by the compositor's close request or with the
    // close box of its title bar (where it has one), gives the keyboard back to the calculator
    // window: Shift+Tab twice from "KORVEL" reaches the quantity box.
    void keyboardAfterClosingThePortfolio_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Alt+F4") << "Alt+F4";
        QTest::newRow("close request") << "close request";
        QTest::newRow("close box") << "close box";
    }
    void keyboardAfterClosingThePortfolio()
    {
        QFETCH(QString, how);
        korvel()->setFocus();
        bool hasCloseBox = true;
        m_portfolio.openWhile({[&] {
            if (how == QLatin1String("Alt+F4")) {
                m_compositor->keys({"alt+F4"});
            } else if (how == QLatin1String("close request")) {
                m_compositor->requestClose(Form3);
            } else if (const std::optional<QPoint> closeBox = m_compositor->closeBoxOf(Form3)) {
                clickAt(Form3, *closeBox);
            } else {
                hasCloseBox = false;
                return;
            }
            QTRY_VERIFY_WITH_TIMEOUT(Form3->isHidden(), watchdogMs);
        }});
        if (!hasCloseBox)
            QSKIP("the compositor's title bars have no close box");
        QCOMPARE(QApplication::focusWidget(), korvel());
        m_compositor->keys({"shift+Tab", "shift+Tab"});
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), edit("Edit2"), watchdogMs);
        m_compositor->keys({"ctrl+a"});
        m_compositor->type(QStringLiteral("3"));
        QTRY_COMPARE_WITH_TIMEOUT(edit("Edit2")->text(), QStringLiteral("3"), watchdogMs);
    }

    // The fixed-size calculator window offers no maximise, and asked to be shown full screen or
    // maximised (by the compositor's request, its keys, the title bar's maximise box where there
    // is one), it stays as it is, where it is, with the keyboard.
    void enlargingLeavesTheCalculatorAsItIs_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("full screen request") << "full screen request";
        QTest::newRow("maximise keys") << "maximise keys";
        QTest::newRow("maximise box") << "maximise box";
    }
    void enlargingLeavesTheCalculatorAsItIs()
    {
        QFETCH(QString, how);
        const View before = waitForView(Form1, [](const View &v) { return v.focused; });
        QVERIFY(!before.offersMaximise);
        const auto asBefore = [&](const View &v) {
            return !v.enlarged && v.content == before.content;
        };
        if (how == QLatin1String("full screen request")) {
            QSignalSpy states(Form1->windowHandle(), &QWindow::windowStateChanged);
            m_compositor->requestFullScreen(Form1);
            // The program takes the state the compositor gives it, and at once asks to leave it.
            QTRY_VERIFY_WITH_TIMEOUT(states.size() >= 2, watchdogMs);
            QCOMPARE(states.at(0).at(0).value<Qt::WindowState>(), Qt::WindowFullScreen);
            QCOMPARE(states.last().at(0).value<Qt::WindowState>(), Qt::WindowNoState);
        } else if (how == QLatin1String("maximise keys")) {
            const std::optional<QStringList> keys = m_compositor->maximiseKeys();
            if (!keys)
                QSKIP("the compositor has no maximised state");
            m_compositor->keys(*keys);
        } else if (const std::optional<QPoint> box = m_compositor->maximiseBoxOf(Form1)) {
            clickAt(Form1, *box);
        } else {
            QSKIP("the calculator window's title bar has no maximise box");
        }
        // Back as it was. (Through Xwayland, the compositor may resize the window meanwhile.)
        waitForView(Form1, asBefore);
        QTRY_COMPARE_WITH_TIMEOUT(Form1->size(), QSize(387, 501), watchdogMs);
        QCOMPARE(Form1->windowState(), Qt::WindowNoState);
        // Input after the request reaches the program after it; then still as before.
        typeInto(edit("Edit2"), QStringLiteral("2"));
        QVERIFY(asBefore(waitForView(Form1)));
    }

    // A close request to the calculator window, no longer blocked, ends the event loop with 0.
    void closingTheCalculatorEndsTheProgram()
    {
        QTimer::singleShot(0, this, [this] { m_compositor->requestClose(Form1); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!Form1->isVisible());
    }
};

int main(int argc, char *argv[])
{
    // The program's own platform choice, as it starts for a user (QT_QPA_PLATFORM overrides it).
    return window_test::runWithStartUp<WaylandSessionTest>(argc, argv, prepareStartUp);
}

#include "WaylandSessionTest.moc"
