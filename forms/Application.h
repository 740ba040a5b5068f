#pragma once

#include <QApplication>
#include <QFont>
#include <QPointer>

class QWindow;

#include <exception>
#include <functional>
#include <new>
#include <optional>
#include <utility>
#include <vector>

namespace forms {

// The application object: a QApplication that adds what the windows rely on.
//
//   - The error report. dispatch() runs a handler and turns an escaping exception into the error
//     report, so that no exception ever unwinds through Qt's own frames (Qt Widgets is built
//     without exception support). notify() keeps a last-resort net around every event.
//     An error's message is its what(), read as UTF-8. what() ends at the first NUL character, so
//     a program whose errors carry longer messages (a refused text may contain NULs) sets one
//     reader for them with setErrorMessageReader; the forms layer itself knows no error types
//     beyond std::exception. Every report emits errorReported().
//   - The application title: the executable's file name cut at its first dot, every character
//     after the first in lower case. It heads the error reports. It is not set as Qt's
//     applicationDisplayName, which would be appended to every window caption.
//   - Commit timing of edit boxes: notify() hands every event to CommitRule::deliver, which runs
//     the focused edit box's exit before a focus move that the user starts (see CommitRule),
//     after swallowing a right or middle press on a button (PictureButton::isRefusedPress).
//   - Windows: createForm() allocates a window, sets its process-wide reference, then constructs
//     it; destroyForms() destroys the windows in the reverse order of their creation. The first
//     window created is the main window: closing it ends the event loop.
//   - Modality: a window blocked by a modal window that the window system activates anyway hands
//     the activation on to the modal window (see relayActivationToModalWindow), and takes no
//     close request (Form).
//   - Fonts: substitutes for the families this system lacks (see Fonts.h), and the classic forms'
//     default font (defaultFormFont) as the default font of every widget that names none. The
//     desktop's own default font is kept for the error report (desktopFont).
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);
    ~Application() override;

    // The running application object, or nullptr when it is a plain QApplication.
    static Application *instance();

    // Call before the application object exists: keeps Qt's bridge to screen readers on, also
    // when no screen reader runs yet. Qt 6.4 asks the accessibility bus only once, while the
    // application object is made, whether a screen reader runs; without this, a screen reader
    // started after the program never reaches it. It costs the bridge's start-up work and a few
    // messages to the accessibility bus, also when no screen reader ever comes.
    static void keepScreenReaderBridgeOn();

    // The font that was the default before this application object made the classic forms'
    // default font its own: the desktop's. With a plain QApplication, its default font.
    static QFont desktopFont();

    // The title of this process's executable (see titleFromExecutablePath).
    static QString title();
    // The executable's file name without its folder, cut at its first ".", every character after
    // the first in lower case: "/opt/bin/TUBE-WEIGHT.EXE" gives "Tube-weight".
    static QString titleFromExecutablePath(const QString &executablePath);

    // Runs `handler` (callable with no arguments). An exception derived from std::exception that
    // escapes it is shown as the error report with its errorMessage(); any other exception as
    // "Unknown error". Returns true when nothing escaped. Never throws.
    template <typename Handler> static bool dispatch(Handler &&handler) noexcept;

    // Reads the message of an error that its what() does not give whole: the message, or nothing
    // to leave the error to what().
    using ErrorMessageReader = std::function<std::optional<QString>(const std::exception &)>;
    // From now on, error messages are read with `reader` first (an empty reader: none); it
    // replaces the reader set before.
    void setErrorMessageReader(ErrorMessageReader reader);
    // The message of `error` as the error report shows it (before reportText adds its "."): the
    // text of the running application object's reader (see setErrorMessageReader) when it gives
    // one and does not throw, otherwise its what() read as UTF-8.
    static QString errorMessage(const std::exception &error);

    // Shows the error report for `message` and waits until the user confirms it (see ErrorBox).
    // The report is modal and belongs to the active window (the main window when none is). The
    // window that was active before gets the activation back afterwards.
    // Emits errorReported() of the running application object first.
    static void reportError(const QString &message);

    // After a modal window of the program closed: asks `window` (when it is still shown) to take
    // the activation back, whatever Qt believes is active. A window manager does not always give
    // it back to the owner by itself, and with none nobody does; and when the modal window closed
    // before the X server's focus change for it arrived, Qt still counts `window` as active while
    // the X focus has fallen back to the root window.
    static void giveActivationBack(QWidget *window);

    // True when `window` is blocked by a modal window of the program: it is neither the modal
    // window on top (QGuiApplication::modalWindow()) nor one of that window's own windows.
    static bool isBlockedByModalWindow(const QWindow *window);

    // Creates a window of class FormClass: allocates its storage, sets `reference` to it, and only
    // then runs the constructor with `arguments`, so that handlers triggered while the window is
    // being constructed (its creation handler) reach it through `reference`. The storage comes
    // from the global ::operator new with sizeof(FormClass), which is exactly what `delete` on
    // the window gives back. The application owns the window; destroyForms() deletes it and
    // resets `reference` to nullptr. If the constructor throws, the storage is freed, the
    // reference reset and the exception passed on.
    template <typename FormClass, typename... Arguments>
    FormClass *createForm(FormClass *&reference, Arguments &&...arguments);
    // The first window that createForm made, or nullptr.
    QWidget *mainForm() const;
    // Destroys the windows made by createForm, the last created first. Safe to call twice.
    void destroyForms();

    bool notify(QObject *receiver, QEvent *event) override;

signals:
    // An error report is about to be shown (see reportError); its event loop runs until the user
    // confirms it.
    void errorReported();

private:
    // When the window system gives the activation to a window that a modal window blocks (a
    // Wayland compositor does when the user clicks it; Qt's X11 platform asks for the modal
    // window instead), brings the modal window back on top with the keyboard.
    void relayActivationToModalWindow(QWindow *activated);

    struct OwnedForm
    {
        QPointer<QWidget> form;
        std::function<void()> resetReference;
    };
    std::vector<OwnedForm> m_forms;
    ErrorMessageReader m_errorMessageReader;
    QFont m_desktopFont;
};

template <typename Handler> bool Application::dispatch(Handler &&handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception &error) {
        reportError(errorMessage(error));
    } catch (...) {
        reportError(QStringLiteral("Unknown error"));
    }
    return false;
}

template <typename FormClass, typename... Arguments>
FormClass *Application::createForm(FormClass *&reference, Arguments &&...arguments)
{
    void *storage = ::operator new(sizeof(FormClass));
    reference = static_cast<FormClass *>(storage);
    FormClass *form = nullptr;
    try {
        form = new (storage) FormClass(std::forward<Arguments>(arguments)...);
    } catch (...) {
        reference = nullptr;
        ::operator delete(storage);
        throw;
    }
    m_forms.push_back({form, [&reference] { reference = nullptr; }});
    return form;
}

} // namespace forms
