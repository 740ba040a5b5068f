#include "forms/CommitRule.h"

#include "forms/Application.h"
#include "forms/EditBox.h"
#include "forms/PictureButton.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <utility>

namespace forms {

namespace {

// The end of `widget`'s chain of focus proxies: the widget that really takes the focus.
QWidget *focusReceiver(QWidget *widget)
{
    while (QWidget *proxy = widget->focusProxy())
        widget = proxy;
    return widget;
}

bool acceptsFocus(QWidget *widget, Qt::FocusPolicy policy)
{
    const QWidget *receiver = focusReceiver(widget);
    return (widget->focusPolicy() & policy) == policy &&
           (receiver->focusPolicy() & policy) == policy;
}

bool isFocusMovingKey(const QKeyEvent *key)
{
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    return tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Restores a member to its previous value when the scope ends, also on an exception.
template <typename Value> class ScopedValue
{
public:
    ScopedValue(Value &target, Value value) : m_target(target), m_saved(std::move(target))
    {
        m_target = std::move(value);
    }
    ~ScopedValue() { m_target = std::move(m_saved); }
    ScopedValue(const ScopedValue &) = delete;
    ScopedValue &operator=(const ScopedValue &) = delete;

private:
    Value &m_target;
    Value m_saved;
};

} // namespace

CommitRule *CommitRule::s_running = nullptr;

CommitRule::CommitRule(Application *application) : QObject(application)
{
    s_running = this;
    connect(application, &QApplication::focusChanged, this, &CommitRule::runExitOnFocusChange);
    connect(application, &Application::errorReported, this, &CommitRule::noteErrorReport);
}

CommitRule::~CommitRule()
{
    if (s_running == this)
        s_running = nullptr;
}

bool CommitRule::deliver(QObject *receiver, QEvent *event, const std::function<bool()> &deliver)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
         type != QEvent::Wheel && type != QEvent::KeyPress) ||
        !receiver->isWidgetType() || s_running == nullptr)
        return deliver();
    return s_running->deliverCommittingFirst(receiver, event, deliver);
}

QWidget *CommitRule::focusTargetOfPointerEvent(QWidget *widget, QPoint localPos,
                                               Qt::FocusPolicy policy)
{
    for (QWidget *candidate = widget; candidate != nullptr; candidate = candidate->parentWidget()) {
        if (candidate->isEnabled() && candidate->rect().contains(localPos) &&
            acceptsFocus(candidate, policy))
            return focusReceiver(candidate);
        if (candidate->isWindow() || focusReceiver(candidate)->hasFocus())
            return nullptr;
        localPos += candidate->pos();
    }
    return nullptr;
}

quint64 CommitRule::reportCount()
{
    return s_running == nullptr ? 0 : s_running->m_reportCount;
}

bool CommitRule::pressGoesOn(QPushButton &button, quint64 reportsAtPress)
{
    if (button.hasFocus())
        return true;
    QWidget *const ownWindow = button.window();
    if (ownWindow->isActiveWindow() || ownWindow->focusWidget() != &button)
        return false;
    ownWindow->activateWindow();
    // Where the platform activates at once, the activation may have run an exit that failed.
    return reportCount() == reportsAtPress;
}

bool CommitRule::deliverCommittingFirst(QObject *receiver, QEvent *event,
                                        const std::function<bool()> &deliver)
{
    const InputCommit commit = commitBeforeInput(static_cast<QWidget *>(receiver), event);
    if (commit.swallowInput)
        return true;
    if (commit.committedEdit == nullptr)
        return deliver();
    const QPointer<EditBox> left = commit.committedEdit;
    const ScopedValue<QPointer<EditBox>> alreadyRun(m_exitAlreadyRun, commit.committedEdit);
    const bool handled = deliver();
    if (commit.refusedBeforeKey && left)
        selectTextOfTabArrival(left);
    return handled;
}

CommitRule::InputCommit CommitRule::commitBeforeInput(QWidget *widget, QEvent *event)
{
    const QEvent::Type type = event->type();
    auto *edit = qobject_cast<EditBox *>(QApplication::focusWidget());
    if (edit == nullptr || edit == m_exitAlreadyRun)
        return {};

    if (type == QEvent::KeyPress) {
        if (widget != edit || !isFocusMovingKey(static_cast<QKeyEvent *>(event)))
            return {};
        // Refused or not, the key then moves the focus on as usual; the exit has run.
        return {edit, false, !runExitHandler(edit)};
    }
    if (!event->spontaneous())
        return {}; // Qt gives the focus only for spontaneous pointer events
    const bool wheel = type == QEvent::Wheel;
    const QPoint position = wheel ? static_cast<QWheelEvent *>(event)->position().toPoint()
                                  : static_cast<QMouseEvent *>(event)->position().toPoint();
    const QPointer<QWidget> target =
        focusTargetOfPointerEvent(widget, position, wheel ? Qt::WheelFocus : Qt::ClickFocus);
    if (target == nullptr || target == edit || target->window() != edit->window())
        return {};
    if (runExitHandler(edit))
        return {edit, false};
    // Refused: the error report has run its own event loop while the mouse button was down, so
    // this press must not go on (its release is gone). The focus still goes where the user sent
    // it, without running the exit a second time: a click on a button then leaves the button
    // focused and up, and the next click on it goes through.
    if (target) {
        const ScopedValue<QPointer<EditBox>> alreadyRun(m_exitAlreadyRun, edit);
        target->setFocus(Qt::MouseFocusReason);
    }
    return {edit, true};
}

bool CommitRule::runExitHandler(EditBox *edit)
{
    const bool reportedBefore = std::exchange(m_errorReported, false);
    emit edit->exited();
    const bool reported = m_errorReported;
    m_errorReported = reportedBefore || reported; // for an exit under way around this one
    return !reported;
}

void CommitRule::runExitOnFocusChange(QWidget *old, QWidget *now)
{
    auto *edit = qobject_cast<EditBox *>(old);
    if (edit == nullptr || now == nullptr || now == edit || now->window() != edit->window() ||
        edit == m_exitAlreadyRun)
        return;
    emit edit->exited();
}

void CommitRule::noteErrorReport()
{
    m_errorReported = true;
    ++m_reportCount;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *button = qobject_cast<PictureButton *>(widget);
            button != nullptr && button->isDown())
            button->setDown(false);
    }
}

void CommitRule::selectTextOfTabArrival(const EditBox *left)
{
    // Tab selects the text of the box it arrives in when that box receives the focus. After an
    // error report the window is not active yet, so the box gets the focus only when the
    // activation comes back, for a reason that selects nothing: typing would then add to the
    // text instead of replacing it.
    QWidget *arrived = left->window()->focusWidget();
    auto *line = qobject_cast<QLineEdit *>(arrived);
    if (auto *combo = qobject_cast<QComboBox *>(arrived); combo != nullptr && combo->isEditable())
        line = combo->lineEdit();
    if (line != nullptr && line != left)
        line->selectAll();
}

} // namespace forms
