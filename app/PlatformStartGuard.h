#pragma once

#include <QString>
#include <QtGlobal>

#include <mutex>
#include <string>
#include <vector>

// Turns a failure of the window system's platform to start into one line and exit status 1.
//
// When its platform cannot start (a DISPLAY that no X server answers, a platform plugin that is
// missing or cannot initialise), Qt writes a warning or two and then a fatal error that advises
// reinstalling the application, and aborts (status 134). While a guard is active, which is from
// before the application object is made until the first window is shown, Qt's messages are held
// back. A fatal error in that time ends the program at once, with status 1 and one line on the
// standard error:
//
//     tube-weight: cannot show the window (could not connect to display :5)
//
// naming in brackets what the platform reported (its warnings and critical messages, or else the
// fatal message itself). When the platform has started, started() passes the held messages on, in
// their order, to the message handler that was there before, and the guard steps aside.
//
// One guard at a time. The held messages are taken from any thread.
class PlatformStartGuard
{
public:
    // Starts holding Qt's messages. `programName` begins the line; it must outlive the guard.
    explicit PlatformStartGuard(const char *programName);
    // As started(), if it was not called.
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard &) = delete;
    PlatformStartGuard &operator=(const PlatformStartGuard &) = delete;

    // The platform has started: passes the held messages on and restores the previous handler.
    void started();

private:
    struct HeldMessage
    {
        QtMsgType type;
        std::string file;
        int line;
        std::string function;
        std::string category;
        QString text;
    };

    static void handleMessage(QtMsgType type, const QMessageLogContext &context,
                              const QString &text);
    // Writes the line and ends the process with status 1. Called with m_mutex held.
    [[noreturn]] void fail(const QString &fatalText) const;
    // What the platform reported, from the held messages and the fatal one, in one line.
    QString failureReason(const QString &fatalText) const;

    const char *m_programName;
    QtMessageHandler m_previous;
    std::mutex m_mutex;
    bool m_holding = true;
    std::vector<HeldMessage> m_held;
};
