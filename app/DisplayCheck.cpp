/*
 * Decides, from environment variables alone, whether any platform Qt may start would find its
 * display. `missingDisplay` reads DISPLAY, WAYLAND_DISPLAY, WAYLAND_SOCKET and QT_QPA_PLATFORM
 * through the reader it is given, and `neededBy` turns the platform list into the displays that
 * would serve it. The result is either nothing or the words naming what is missing. The overload
 * without arguments binds the reader to this process's environment.
 */
#include "DisplayCheck.h"

#include <QList>
#include <QtGlobal>

namespace display_check {

namespace {

bool isSetAndNotEmpty(const std::optional<QByteArray> &value)
{
    return value.has_value() && !value->isEmpty();
}

// Which displays the platforms of a QT_QPA_PLATFORM list need.
struct NeededDisplays
{
    bool x11 = false;
    bool wayland = false;
    bool none = false; // a platform that needs no display
};

// Example: "XCB:opt;wayland-egl" sets x11 and wayland; an empty list or ";;" sets no flag, which
// the caller takes as no platform named.
NeededDisplays neededBy(const QByteArray &platforms)
{
    NeededDisplays needed;
    for (const QByteArray &platform : platforms.split(';')) {
        // Qt reads each name up to its options, in any case.
        const qsizetype options = platform.indexOf(':');
        const QByteArray name = (options < 0 ? platform : platform.first(options)).toLower();
        // Empty entries from ";;" or a trailing ";" name no platform.
        if (name.isEmpty())
            continue;
        if (name == "xcb")
            needed.x11 = true;
        else if (name.startsWith("wayland"))
            needed.wayland = true;
        else
            needed.none = true;
    }
    return needed;
}

} // namespace

std::optional<QString> missingDisplay(const EnvironmentReader &environment)
{
    const bool x11 = isSetAndNotEmpty(environment("DISPLAY"));
    const bool wayland = isSetAndNotEmpty(environment("WAYLAND_DISPLAY")) ||
                         isSetAndNotEmpty(environment("WAYLAND_SOCKET"));
    const std::optional<QByteArray> named = environment("QT_QPA_PLATFORM");
    NeededDisplays needed = neededBy(named.value_or(QByteArray()));
    // False when QT_QPA_PLATFORM is unset, empty or only separators.
    const bool platformNamed = needed.x11 || needed.wayland || needed.none;
    if (!platformNamed) {
#ifdef Q_OS_WIN
        return std::nullopt; // Qt's own choice: its windows platform, on the user's desktop
#else
        needed.x11 = needed.wayland = true; // Qt's own choice: either will do
#endif
    }
    // One satisfied platform in the list is enough, and a platform needing no display always is.
    if (needed.none || (needed.x11 && x11) || (needed.wayland && wayland))
        return std::nullopt;

    QString missing;
    if (needed.x11 && needed.wayland)
        missing = QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    else if (needed.x11)
        missing = QStringLiteral("DISPLAY is not set");
    else
        missing = QStringLiteral("WAYLAND_DISPLAY is not set");
    // `named` has a value here, since some flag came from it: QT_QPA_PLATFORM=xcb without DISPLAY
    // gives "QT_QPA_PLATFORM=xcb, and DISPLAY is not set".
    if (platformNamed)
        missing = QStringLiteral("QT_QPA_PLATFORM=%1, and %2")
                      .arg(QString::fromLocal8Bit(*named), missing);
    return missing;
}

std::optional<QString> missingDisplay()
{
    // An unset variable yields nothing; an empty value is still returned, and isSetAndNotEmpty
    // then treats it as unset.
    return missingDisplay([](const char *name) -> std::optional<QByteArray> {
        if (!qEnvironmentVariableIsSet(name))
            return std::nullopt;
        return qgetenv(name);
    });
}

} // namespace display_check
