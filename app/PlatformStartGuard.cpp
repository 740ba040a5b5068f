#include "PlatformStartGuard.h"

#include <QStringList>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

// The active guard, for the message handler, which Qt calls without a context of its own.
std::atomic<PlatformStartGuard *> &activeGuard()
{
    static std::atomic<PlatformStartGuard *> guard{nullptr};
    return guard;
}

// A message's text on one line: its lines joined, the spaces around them trimmed.
QString oneLine(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(u'\n')) {
        if (const QString trimmed = line.trimmed(); !trimmed.isEmpty())
            lines.append(trimmed);
    }
    return lines.join(QStringLiteral("; "));
}

} // namespace

PlatformStartGuard::PlatformStartGuard(const char *programName)
    : m_programName(programName), m_previous(nullptr)
{
    activeGuard().store(this);
    m_previous = qInstallMessageHandler(&PlatformStartGuard::handleMessage);
}

PlatformStartGuard::~PlatformStartGuard()
{
    started();
    activeGuard().store(nullptr);
}

void PlatformStartGuard::started()
{
    std::vector<HeldMessage> held;
    {
        const std::lock_guard lock(m_mutex);
        if (!m_holding)
            return;
        m_holding = false;
        held.swap(m_held);
    }
    qInstallMessageHandler(m_previous);
    for (const HeldMessage &message : held) {
        const QMessageLogContext context(message.file.c_str(), message.line,
                                         message.function.c_str(), message.category.c_str());
        m_previous(message.type, context, message.text);
    }
}

void PlatformStartGuard::handleMessage(QtMsgType type, const QMessageLogContext &context,
                                       const QString &text)
{
    PlatformStartGuard *guard = activeGuard().load();
    if (guard == nullptr)
        return;
    {
        const std::lock_guard lock(guard->m_mutex);
        if (guard->m_holding) {
            if (type == QtFatalMsg)
                guard->fail(text);
            guard->m_held.push_back({type, context.file ? context.file : "", context.line,
                                     context.function ? context.function : "",
                                     context.category ? context.category : "", text});
            return;
        }
    }
    // A message that reached this handler while started() put the previous one back.
    guard->m_previous(type, context, text);
}

QString PlatformStartGuard::failureReason(const QString &fatalText) const
{
    // The platform plugins report what failed as warnings in their own categories (qt.qpa.xcb:
    // "could not connect to display :5"), or as critical messages (Wayland: "Failed to create
    // wl_display"); the fatal message then only says that no platform could start. Other
    // warnings of the moment (a missing runtime folder, say) are no reason.
    QStringList reasons;
    for (const HeldMessage &message : m_held) {
        const bool fromPlatform = QByteArray::fromStdString(message.category).startsWith("qt.qpa");
        if ((message.type == QtWarningMsg && fromPlatform) || message.type == QtCriticalMsg)
            reasons.append(oneLine(message.text));
    }
    reasons.removeAll(QString());
    if (reasons.isEmpty())
        return oneLine(fatalText.section(u'\n', 0, 0));
    return reasons.join(QStringLiteral("; "));
}

void PlatformStartGuard::fail(const QString &fatalText) const
{
    std::fprintf(stderr, "%s: cannot show the window (%s)\n", m_programName,
                 failureReason(fatalText).toLocal8Bit().constData());
    std::fflush(stderr);
    // Not exit(): the application object is half made, and no destructor may run now.
    std::_Exit(1);
}
