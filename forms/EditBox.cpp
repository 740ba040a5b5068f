#include "forms/EditBox.h"

#include "forms/Application.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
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

// The control that Qt will give the focus to for a mouse press or wheel turn that arrives at
// `widget` at `localPos`, or nullptr when the focus stays where it is. Walks up from the receiver
// to the first enabled widget under the pointer that accepts this kind of focus, exactly as
// QApplication does before it delivers the event.
QWidget *focusTargetOfPointerEvent(QWidget *widget, QPoint localPos, Qt::FocusPolicy policy)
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

// The commit rule's state, one per Application, made by the first edit box: which edit box's
// exit already ran for the focus move under way, and whether an error was reported meanwhile.
class ExitCommit : public QObject
{
    Q_OBJECT

public:
    explicit ExitCommit(Application *application) : QObject(application)
    {
        connect(application, &QApplication::focusChanged, this, &ExitCommit::runExitOnFocusChange);
        connect(application, &Application::errorReported, this, [this] { m_errorReported = true; });
    }

    // The running application's, or nullptr under a plain QApplication or before any edit box.
    static ExitCommit *instance()
    {
        Application *application = Application::instance();
        return application == nullptr
                   ? nullptr
                   : application->findChild<ExitCommit *>(QString(), Qt::FindDirectChildrenOnly);
    }

    bool deliver(QObject *receiver, QEvent *event, const std::function<bool()> &deliver);

private:
    // What the rule decided about an input event before Qt handles it.
    struct InputCommit
    {
        EditBox *committedEdit = nullptr; // the edit box whose exit handler ran, if any
        bool swallowInput = false;        // the exit handler failed on a pointer event: drop it
        bool refusedBeforeKey = false;    // the exit handler failed on Tab or Shift+Tab
    };

    InputCommit commitBeforeInput(QWidget *widget, QEvent *event);
    // Emits edit->exited(); true when no error was reported meanwhile.
    bool runExitHandler(EditBox *edit);
    void runExitOnFocusChange(QWidget *old, QWidget *now);
    // After a Tab or Shift+Tab whose commit in `left` was refused: selects the text of the box
    // of the same window that the key moved the focus to, as a Tab arrival does.
    static void selectTextOfTabArrival(const EditBox *left);

    // The edit box whose exit handler already ran for the focus move now under way.
    QPointer<EditBox> m_exitAlreadyRun;
    bool m_errorReported = false;
};

bool ExitCommit::deliver(QObject *receiver, QEvent *event, const std::function<bool()> &deliver)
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

ExitCommit::InputCommit ExitCommit::commitBeforeInput(QWidget *widget, QEvent *event)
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

bool ExitCommit::runExitHandler(EditBox *edit)
{
    const bool reportedBefore = std::exchange(m_errorReported, false);
    emit edit->exited();
    const bool reported = m_errorReported;
    m_errorReported = reportedBefore || reported; // for an exit under way around this one
    return !reported;
}

void ExitCommit::selectTextOfTabArrival(const EditBox *left)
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

void ExitCommit::runExitOnFocusChange(QWidget *old, QWidget *now)
{
    auto *edit = qobject_cast<EditBox *>(old);
    if (edit == nullptr || now == nullptr || now == edit || now->window() != edit->window() ||
        edit == m_exitAlreadyRun)
        return;
    emit edit->exited();
}

} // namespace

EditBox::EditBox(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &EditBox::changed);
    if (Application *application = Application::instance();
        application != nullptr && ExitCommit::instance() == nullptr)
        new ExitCommit(application);
}

bool EditBox::deliverCommittingFirst(QObject *receiver, QEvent *event,
                                     const std::function<bool()> &deliver)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
         type != QEvent::Wheel && type != QEvent::KeyPress) ||
        !receiver->isWidgetType())
        return deliver();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
        event->spontaneous()) {
        // Buttons answer the left mouse button only: a right or middle press on one neither
        // takes the focus nor commits the edit box. Qt would give it the focus for any button.
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton &&
            qobject_cast<const QAbstractButton *>(focusTargetOfPointerEvent(
                static_cast<QWidget *>(receiver), mouse->position().toPoint(), Qt::ClickFocus)) !=
                nullptr)
            return true;
    }
    ExitCommit *commit = ExitCommit::instance();
    return commit == nullptr ? deliver() : commit->deliver(receiver, event, deliver);
}

} // namespace forms

#include "EditBox.moc"
