#include "PlatformChoice.h"

#include <QList>
#include <QtGlobal>

namespace platform_choice {

namespace {

bool isSetAndNotEmpty(const std::optional<QByteArray> &value)
{
    return value.has_value() && !value->isEmpty();
}

// XDG_CURRENT_DESKTOP is a colon-separated list, most specific first ("ubuntu:GNOME").
bool namesGnome(const std::optional<QByteArray> &desktops)
{
    if (!desktops)
        return false;
    for (const QByteArray &desktop : desktops->split(':')) {
        if (desktop.compare("GNOME", Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

std::optional<QByteArray> chosenPlatform(const EnvironmentReader &environment)
{
    if (isSetAndNotEmpty(environment("QT_QPA_PLATFORM")))
        return std::nullopt;
    const bool waylandSession = isSetAndNotEmpty(environment("WAYLAND_DISPLAY")) ||
                                environment("XDG_SESSION_TYPE") == QByteArray("wayland");
    if (!waylandSession || !isSetAndNotEmpty(environment("DISPLAY")))
        return std::nullopt;
    if (namesGnome(environment("XDG_CURRENT_DESKTOP")))
        return QByteArray("xcb;wayland");
    return std::nullopt;
}

void choosePlatform()
{
    // Windows has one platform. Wine passes the Linux session's variables on to the program; they
    // choose nothing there.
#ifndef Q_OS_WIN
    const std::optional<QByteArray> platform =
        chosenPlatform([](const char *name) -> std::optional<QByteArray> {
            if (!qEnvironmentVariableIsSet(name))
                return std::nullopt;
            return qgetenv(name);
        });
    if (platform)
        qputenv("QT_QPA_PLATFORM", *platform);
#endif
}

} // namespace platform_choice
