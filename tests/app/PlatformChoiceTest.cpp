// The platform chosen for a Wayland session before the application object is made: X11 through
// Xwayland on GNOME, Qt's own order (native Wayland first) elsewhere, and the user's
// QT_QPA_PLATFORM whenever it is set.

#include "PlatformChoice.h"

#include <QMap>
#include <QTest>

class PlatformChoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void chosenPlatform_data()
    {
        // Each row's environment as NAME=value pairs; a name not listed is not set.
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("chosen"); // empty: Qt's own choice

        // Shared by the last rows, which add QT_QPA_PLATFORM to an environment that would
        // otherwise choose "xcb;wayland".
        const QStringList gnome = {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0",
                                   "XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=GNOME"};
        QTest::newRow("GNOME with Xwayland") << gnome << "xcb;wayland";
        // XDG_CURRENT_DESKTOP may hold a colon-separated list; GNOME counts as one of its
        // elements, and WAYLAND_DISPLAY alone marks the session as Wayland.
        QTest::newRow("Ubuntu's GNOME") << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:1",
                                                       "XDG_CURRENT_DESKTOP=ubuntu:GNOME"}
                                        << "xcb;wayland";
        // The desktop name is compared without regard to case.
        QTest::newRow("GNOME named in lower case")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "XDG_CURRENT_DESKTOP=gnome"}
            << "xcb;wayland";
        // XDG_SESSION_TYPE=wayland marks a Wayland session even without WAYLAND_DISPLAY.
        QTest::newRow("GNOME, session type only")
            << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:0", "XDG_CURRENT_DESKTOP=GNOME"}
            << "xcb;wayland";
        // Without DISPLAY there is no Xwayland to use, so nothing is chosen.
        QTest::newRow("GNOME without Xwayland")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "XDG_CURRENT_DESKTOP=GNOME"} << "";
        // An empty DISPLAY counts as no display.
        QTest::newRow("GNOME, empty DISPLAY")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=", "XDG_CURRENT_DESKTOP=GNOME"}
            << "";
        QTest::newRow("GNOME on X11")
            << QStringList{"DISPLAY=:0", "XDG_SESSION_TYPE=x11", "XDG_CURRENT_DESKTOP=GNOME"} << "";
        // The desktop must match a whole element, not just its beginning.
        QTest::newRow("a desktop whose name only begins with GNOME")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0",
                           "XDG_CURRENT_DESKTOP=GNOMEish"}
            << "";
        QTest::newRow("sway") << QStringList{"WAYLAND_DISPLAY=wayland-1", "DISPLAY=:0",
                                             "XDG_CURRENT_DESKTOP=sway"}
                              << "";
        QTest::newRow("KDE Plasma")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:1", "XDG_CURRENT_DESKTOP=KDE"}
            << "";
        QTest::newRow("no desktop named")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"} << "";
        // Any non-empty user value wins, even on GNOME, and nothing is chosen.
        QTest::newRow("the user's platform on GNOME")
            << (gnome + QStringList{"QT_QPA_PLATFORM=wayland"}) << "";
        // An empty QT_QPA_PLATFORM counts as unset.
        QTest::newRow("an empty QT_QPA_PLATFORM on GNOME")
            << (gnome + QStringList{"QT_QPA_PLATFORM="}) << "xcb;wayland";
        QTest::newRow("nothing set") << QStringList{} << "";
    }
    void chosenPlatform()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, chosen);
        QMap<QByteArray, QByteArray> variables;
        for (const QString &pair : environment) {
            // Splitting at the first '=' keeps "DISPLAY=" as a set but empty variable, unlike a
            // name that is not listed.
            const qsizetype equals = pair.indexOf(u'=');
            variables.insert(pair.left(equals).toUtf8(), pair.mid(equals + 1).toUtf8());
        }
        // The lookup reads only the row's variables, never the real environment, and answers
        // std::nullopt for names the row does not list.
        const std::optional<QByteArray> platform = platform_choice::chosenPlatform(
            [&variables](const char *name) -> std::optional<QByteArray> {
                const auto found = variables.constFind(QByteArray(name));
                if (found == variables.constEnd())
                    return std::nullopt;
                return *found;
            });
        // No choice (std::nullopt) becomes the empty string, which the "chosen" column uses for
        // Qt's own order.
        QCOMPARE(QString::fromUtf8(platform.value_or(QByteArray())), chosen);
    }
};

// Only a core application object is made, so the test itself loads no platform.
QTEST_GUILESS_MAIN(PlatformChoiceTest)
#include "PlatformChoiceTest.moc"
