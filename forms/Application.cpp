#include "forms/Application.h"

#include "forms/CommitRule.h"
#include "forms/ErrorBox.h"
#include "forms/Fonts.h"
#include "forms/PictureButton.h"

#include <QFileInfo>
#include <QWindow>

namespace forms {

void Application::keepScreenReaderBridgeOn()
{
    // Read by Qt's bridge to the accessibility bus when it starts, with the application object.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv), m_desktopFont(QApplication::font())
{
    installFontSubstitutions();
    // Every control of the windows names its font, but Qt lays out a new line edit's empty text in
    // the default font before it takes its own: with the desktop's font as default, that layout
    // alone would load a font that no window shows.
    QApplication::setFont(defaultFormFont());
    connect(this, &QGuiApplication::focusWindowChanged, this,
            &Application::relayActivationToModalWindow);
    new CommitRule(this);
}

Application::~Application()
{
    destroyForms();
}

Application *Application::instance()
{
    return qobject_cast<Application *>(QCoreApplication::instance());
}

QFont Application::desktopFont()
{
    if (const Application *application = instance())
        return application->m_desktopFont;
    return QApplication::font();
}

QString Application::title()
{
    return titleFromExecutablePath(QCoreApplication::applicationFilePath());
}

QString Application::titleFromExecutablePath(const QString &executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    if (name.isEmpty())
        return name;
    // The first character may be a surrogate pair; it keeps its case.
    const qsizetype firstLength = name.front().isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(firstLength) + name.mid(firstLength).toLower();
}

void Application::reportError(const QString &message)
{
    if (Application *application = instance())
        emit application->errorReported();
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    // The report belongs to the window it reports on, so that the window system keeps it over
    // that window (a Wayland compositor places it there too): the active window or, when none is
    // (the window system has not activated the main window yet), the main window once shown.
    QWidget *reportedOn = previouslyActive;
    if (reportedOn == nullptr) {
        if (const Application *application = instance(); application != nullptr &&
                                                         application->mainForm() != nullptr &&
                                                         application->mainForm()->isVisible())
            reportedOn = application->mainForm();
    }
    {
        ErrorBox box(title(), message, reportedOn);
        box.exec();
    }
    giveActivationBack(previouslyActive);
}

void Application::giveActivationBack(QWidget *window)
{
    if (window != nullptr && window->isVisible())
        window->activateWindow();
}

QString Application::errorMessage(const std::exception &error)
{
    if (const Application *application = instance();
        application != nullptr && application->m_errorMessageReader) {
        try {
            if (std::optional<QString> message = application->m_errorMessageReader(error))
                return *std::move(message);
        } catch (...) { // a reader that fails leaves the message to what()
        }
    }
    return QString::fromUtf8(error.what());
}

void Application::setErrorMessageReader(ErrorMessageReader reader)
{
    m_errorMessageReader = std::move(reader);
}

bool Application::isBlockedByModalWindow(const QWindow *window)
{
    const QWindow *modal = QGuiApplication::modalWindow();
    if (window == nullptr || modal == nullptr)
        return false;
    // A window of the modal window's own (a popup, a report it opened) is not blocked by it.
    for (const QWindow *owner = window; owner != nullptr;
         owner = owner->transientParent() != nullptr ? owner->transientParent() : owner->parent()) {
        if (owner == modal)
            return false;
    }
    return true;
}

void Application::relayActivationToModalWindow(QWindow *activated)
{
    if (!isBlockedByModalWindow(activated))
        return;
    if (!platformName().startsWith(QLatin1String("wayland"))) {
        QGuiApplication::modalWindow()->requestActivate();
        return;
    }
    // A Wayland compositor decides alone which window is on top and has the keyboard, and what
    // it does with a request for activation differs: sway, by default, only marks the window
    // urgent, and even when it gives it the keyboard leaves it beneath the window clicked. Every
    // compositor puts a window that appears on top and gives it the keyboard: the modal window is
    // taken off the screen and shown again, once the focus change has been handled. Its own
    // showing and hiding are bypassed, since hiding would end the modal showing.
    // Qt reports an activation only after a round trip to the compositor, and none that is undone
    // within it: when the compositor gives the keyboard to the modal window and back to the
    // blocked one before the program has caught up (a click right after the pointer's arrival,
    // where the keyboard follows the pointer), nothing is reported and nothing is relayed. A
    // retry on a timer cannot tell that apart from a compositor that is merely slow, and GNOME
    // Shell, given the window anew while it was still giving it the keyboard, left it without.
    QMetaObject::invokeMethod(
        this,
        [modal = QPointer<QWidget>(activeModalWidget())] {
            if (modal == nullptr || !modal->isVisible())
                return;
            modal->QWidget::setVisible(false);
            modal->QWidget::setVisible(true);
        },
        Qt::QueuedConnection);
}

QWidget *Application::mainForm() const
{
    return m_forms.empty() ? nullptr : m_forms.front().form.data();
}

void Application::destroyForms()
{
    while (!m_forms.empty()) {
        OwnedForm owned = std::move(m_forms.back());
        m_forms.pop_back();
        // Hidden first, while the window is whole: hiding moves the focus out of its controls,
        // which can still run its handlers (a drop-down commits its edited text). Inside the
        // destructor they would run on a window already half destroyed.
        if (owned.form)
            owned.form->hide();
        delete owned.form.data();
        owned.resetReference();
    }
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        if (PictureButton::isRefusedPress(receiver, event))
            return true;
        return CommitRule::deliver(receiver, event,
                                   [&] { return QApplication::notify(receiver, event); });
    } catch (const std::exception &error) {
        // Last-resort net: a handler that was not bound through dispatch() let an exception
        // escape, and it has already unwound through Qt's frames. Report it all the same.
        reportError(errorMessage(error));
    } catch (...) {
        reportError(QStringLiteral("Unknown error"));
    }
    return true;
}

} // namespace forms
