#include "forms/Form.h"

#include "forms/AccessibilityFactory.h"
#include "forms/Announcer.h"
#include "forms/Application.h"
#include "forms/DrawnControl.h"
#include "forms/Fonts.h"
#include "forms/FormAccessibility.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace forms {

namespace {

constexpr Qt::WindowFlags closeBoxOnly = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

} // namespace

Form::Form(QWidget *parent) : QWidget(parent, Qt::Window | closeBoxOnly)
{
    installAccessibilityFactory<Form, FormAccessibility>();
    // A window's face is the button face. Most styles already give windows that colour, and then
    // the window keeps the application's palette: a palette of its own would make every control
    // created on the window merge its palette with the window's.
    QPalette face = palette();
    if (face.color(QPalette::Window) != face.color(QPalette::Button)) {
        face.setColor(QPalette::Window, face.color(QPalette::Button));
        setPalette(face);
    }
    setAutoFillBackground(true);
}

void Form::setBorderStyle(BorderStyle style)
{
    m_borderStyle = style;
    // Both are normal windows with a close box only: a dialog-type window that has no owner is
    // kept above every other window of the program by many window managers. The fixed size is
    // what tells them that the window cannot be resized or maximised.
    setWindowFlags(Qt::Window | closeBoxOnly);
    if (style == BorderStyle::Dialog) {
        setFixedSize(size());
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

int Form::fontPixelSize() const
{
    return font().pixelSize();
}

void Form::setFontPixelSize(int pixels)
{
    forms::setFontPixelSize(*this, pixels);
}

QList<QWidget *> Form::drawingList() const
{
    return DrawnControl::drawingList(*this);
}

void Form::bringToFront(QWidget *control)
{
    Q_ASSERT(control != nullptr && control->parentWidget() == this &&
             DrawnControl::isDrawnControl(control));
    DrawnControl::bringToFront(*control);
}

bool Form::isCovered(const QWidget *control) const
{
    return control->parentWidget() == this && DrawnControl::isCovered(*control);
}

void Form::announce(const QString &text)
{
    if (m_announcer == nullptr)
        m_announcer = new Announcer(this);
    m_announcer->announce(text);
}

void Form::showModal()
{
    QPointer<QWidget> returnTo = QApplication::activeWindow();
    if (returnTo == nullptr) {
        const Application *application = Application::instance();
        returnTo = application != nullptr ? application->mainForm() : nullptr;
    }
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    QEventLoop loop;
    m_modalLoop = &loop;
    loop.exec(QEventLoop::DialogExec);
    m_modalLoop = nullptr;
    setWindowModality(Qt::NonModal);
    if (returnTo != this)
        Application::giveActivationBack(returnTo);
}

bool Form::event(QEvent *event)
{
    // Qt asks every new window to polish itself (and so all of its controls) at the next turn of
    // the event loop. A hidden window is polished when it is first shown or rendered instead, so
    // that the expensive part of polishing, the labels sizing themselves to their captions (see
    // Label), waits until then: the fonts of a window made hidden at start-up would otherwise
    // all load before the first window's first frame, and delay it.
    if (event->type() == QEvent::PolishRequest && isHidden())
        return true;
    // Before the first showing: a drawn control created after an input control must still lie
    // beneath it.
    if (event->type() == QEvent::Polish)
        DrawnControl::raiseInputControls(*this);
    if (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Resize)
        keepFixedSize(*this);
    const bool handled = QWidget::event(event);
    // A window manager frames a window by moving it into its frame, and the frame's size is known
    // from then on. Checked once per showing, so the user may move the window anywhere later.
    if (m_placePending && isWindow() && isVisible() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        frameGeometry() != geometry()) {
        m_placePending = false;
        moveTo(m_intendedPlace);
    }
    return handled;
}

void Form::closeEvent(QCloseEvent *event)
{
    // A window that a modal window blocks takes no close request. Qt refuses one from the window
    // manager on X11 itself; a Wayland compositor's request reaches the window directly.
    if (Application::isBlockedByModalWindow(windowHandle())) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    const Application *application = Application::instance();
    if (event->isAccepted() && application != nullptr && application->mainForm() == this)
        QCoreApplication::quit();
}

void Form::keepFixedSize(QWidget &window)
{
    // A Wayland compositor may ask any window to be maximised or full screen (sway's fullscreen
    // command, the maximise button of the title bar Qt draws itself on GNOME); on X11 a window
    // manager offers neither for a fixed-size window, but sway resizes an Xwayland window to the
    // screen for full screen, and may leave it at that size when the state is undone.
    constexpr Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
    const auto isFixed = [](const QWidget &w) {
        return w.isWindow() && w.minimumSize() == w.maximumSize();
    };
    if (!isFixed(window))
        return;
    if (window.windowState() & enlarged) {
        window.setWindowState(window.windowState() & ~enlarged);
        return;
    }
    if (window.size() != window.minimumSize()) {
        QTimer::singleShot(0, &window, [&window, isFixed] {
            if (isFixed(window) && !(window.windowState() & enlarged) &&
                window.size() != window.minimumSize())
                window.resize(window.minimumSize());
        });
    }
}

void Form::setVisible(bool visible)
{
    if (!visible && isVisible() && isWindow())
        m_placeWhenHidden = pos(); // its outer top-left corner, frame included
    if (visible && isHidden() && isWindow()) {
        becomeOwnedByMainForm();
        // Where it was when hidden, or where it was put. Qt itself would show a window again with
        // its client area where its frame was, and a manager may place a window it frames
        // elsewhere: the place is checked again once the frame is known (see event()).
        m_intendedPlace = m_placeWhenHidden.value_or(pos());
        moveTo(m_intendedPlace);
#ifndef Q_OS_WIN
        // Windows frames a window itself where it is put, frame and all, with no later move: a
        // check left pending there would take the user's first move of the window back.
        m_placePending = true;
#endif
    }
    if (!visible)
        m_placePending = false;
    QWidget::setVisible(visible);
    // Owned only while shown (see becomeOwnedByMainForm): Qt does not give the activation back to
    // an owner from a hidden window that is still transient for it.
    if (!visible && isWindow() && windowHandle() != nullptr)
        windowHandle()->setTransientParent(nullptr);
    // Only the program hides a window through here (close() included). A window manager's
    // minimise or "show desktop" arrives as a spontaneous hide event instead and must not end the
    // modal showing: the owner would stay blocked by a window that is still there.
    if (!visible && m_modalLoop != nullptr)
        m_modalLoop->exit();
}

void Form::moveTo(QPoint place)
{
    const QRect outer = frameGeometry();
    if (const QScreen *shownOn = screen()) {
        const QRect available = shownOn->availableGeometry();
        const auto fit = [](int start, int length, int areaStart, int areaLength) {
            // Just enough to end inside the area, and never before its start: a window larger
            // than the area keeps its title bar and left edge on it.
            return std::max(areaStart, std::min(start, areaStart + areaLength - length));
        };
        place = QPoint(fit(place.x(), outer.width(), available.x(), available.width()),
                       fit(place.y(), outer.height(), available.y(), available.height()));
    }
    if (place != outer.topLeft())
        move(place);
}

void Form::becomeOwnedByMainForm()
{
    const Application *application = Application::instance();
    QWidget *mainForm = application != nullptr ? application->mainForm() : nullptr;
    if (mainForm == nullptr || mainForm == this || parentWidget() != nullptr)
        return;
    // Only a window manager makes use of the owner. Without one (the offscreen platform), Qt does
    // not give the activation back to the owner from a hidden window still transient for it.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    // On X11 only a dialog-type window names its owner (WM_TRANSIENT_FOR); with its owner named,
    // managers keep it above the owner and give it no taskbar entry of its own.
    if (windowType() != Qt::Dialog)
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    // The platform windows exist only once they are first shown or asked for their ids.
    winId();
    mainForm->winId();
    windowHandle()->setTransientParent(mainForm->windowHandle());
}

} // namespace forms
