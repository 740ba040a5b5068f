#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

class QEvent;
class QPushButton;
class QWidget;

namespace forms {

class Application;
class EditBox;

// The commit rule: an edit box's exit runs before the user's click, wheel turn or Tab takes the
// focus away, and a click that a failed exit interrupted does not go on. All of it is here, from
// Application::notify, which hands every event to deliver(), to the picture buttons, which ask
// pressGoesOn() and reportedSincePress() about their presses. One rule object lives with the
// Application (made by its constructor); under a plain QApplication no exit runs this way.
//
// For the moves that the user starts - a mouse press or wheel turn on a control that takes the
// focus, Tab or Shift+Tab - EditBox::exited() runs BEFORE Qt moves the focus. If its handler
// fails (an error was reported), a mouse press or wheel turn is swallowed, since the report's
// event loop has taken its release, but the focus still moves to the control the user aimed at;
// a Tab or Shift+Tab moves the focus as usual. Either way the exit does not run again for that
// move. After a refused Tab or Shift+Tab, the text of the box the key reaches is selected, as a
// Tab arrival selects it. Running the exit later, from the focus change, would open the error
// report while a real mouse button is down on the new control: the report's event loop swallows
// the release, the button stays drawn pressed and its click is lost. Other focus moves (setFocus
// in code, hiding the focused control) run exited() from QApplication::focusChanged. Moves to
// another window, a popup or a message box, and the loss of activation, run nothing.
//
// A picture button's press goes on only if the button holds the focus once the exit has run (a
// handler may have moved it), and an error report shown between a press and its release brings
// the button up and cancels the click (see PictureButton).
class CommitRule : public QObject
{
    Q_OBJECT

public:
    explicit CommitRule(Application *application);
    ~CommitRule() override;

    // Delivers `event` to `receiver` through `deliver` (QApplication::notify), first running the
    // exit of the focused edit box when the event is a move of the focus that the user starts
    // (see above). Returns what `deliver` returned, or true when the event was swallowed.
    // Application::notify calls it for every event: Qt gives the focus for a mouse press or
    // wheel turn inside QApplication::notify, before any event filter sees the event.
    static bool deliver(QObject *receiver, QEvent *event, const std::function<bool()> &deliver);

    // The control that Qt will give the focus to for a mouse press or wheel turn that arrives
    // at `widget` at `localPos` (in `widget`'s coordinates), or nullptr when the focus stays
    // where it is: the first enabled widget under the pointer, walking up from `widget`, that
    // accepts `policy` (Qt::ClickFocus or Qt::WheelFocus), exactly as QApplication looks for it
    // before it delivers the event.
    static QWidget *focusTargetOfPointerEvent(QWidget *widget, QPoint localPos,
                                              Qt::FocusPolicy policy);

    // The number of error reports shown so far under the running Application (0 without one).
    // A button notes it at a left press; a different number at the release means a report
    // opened in between.
    static quint64 reportCount();
    // For a left press that has reached `button`, `reportsAtPress` being reportCount() at the
    // press: true when the press goes on. Qt gave the button the focus for the press, and the
    // exit that this ran may have taken it elsewhere (or a message box holds it): then the press
    // does not go on. In a window that is not active, Qt gives the focus to the window's focus
    // widget only once the window is active: a button that is that widget asks for the
    // activation, and its press goes on unless the activation ran an exit that failed.
    static bool pressGoesOn(QPushButton &button, quint64 reportsAtPress);

private:
    // What the rule decided about an input event before Qt handles it.
    struct InputCommit
    {
        EditBox *committedEdit = nullptr; // the edit box whose exit handler ran, if any
        bool swallowInput = false;        // the exit handler failed on a pointer event: drop it
        bool refusedBeforeKey = false;    // the exit handler failed on Tab or Shift+Tab
    };

    bool deliverCommittingFirst(QObject *receiver, QEvent *event,
                                const std::function<bool()> &deliver);
    InputCommit commitBeforeInput(QWidget *widget, QEvent *event);
    // Emits edit->exited(); true when no error was reported meanwhile.
    bool runExitHandler(EditBox *edit);
    void runExitOnFocusChange(QWidget *old, QWidget *now);
    // An error report is opening: its event loop takes the release of a press that is under
    // way, so every picture button held down comes up.
    void noteErrorReport();
    // After a Tab or Shift+Tab whose commit in `left` was refused: selects the text of the box
    // of the same window that the key moved the focus to, as a Tab arrival does.
    static void selectTextOfTabArrival(const EditBox *left);

    static CommitRule *s_running; // the running Application's rule, or nullptr

    // The edit box whose exit handler already ran for the focus move now under way.
    QPointer<EditBox> m_exitAlreadyRun;
    bool m_errorReported = false; // a report since the exit handler under way started
    quint64 m_reportCount = 0;
};

} // namespace forms
