// Whether the program has somewhere to show its window, from the environment alone: Qt's own
// choice takes either display, a platform the user names needs its own display, a list of
// platforms needs one of theirs, and a platform without a display (offscreen) passes.
// (The real program without a display, and with one that no server answers: no_display_test.)

#include "DisplayCheck.h"

#include <QMap>
#include <QTest>

class DisplayCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void missingDisplay_data()
    {
        // Each row's environment as NAME=value pairs; a name not listed is not set.
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("missing"); // empty: there is somewhere to show the window

        const QString neither = QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
        QTest::newRow("nothing set") << QStringList{} << neither;
        QTest::newRow("empty displays") << QStringList{"DISPLAY=", "WAYLAND_DISPLAY="} << neither;
        QTest::newRow("a Wayland session type alone")
            << QStringList{"XDG_SESSION_TYPE=wayland"} << neither;
        QTest::newRow("X display") << QStringList{"DISPLAY=:0"} << "";
        QTest::newRow("Wayland display") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << "";
        QTest::newRow("Wayland socket from the compositor")
            << QStringList{"WAYLAND_SOCKET=5"} << "";
        QTest::newRow("an empty platform is Qt's own choice")
            << QStringList{"QT_QPA_PLATFORM=", "DISPLAY=:0"} << "";

        QTest::newRow("xcb named, no X display")
            << QStringList{"QT_QPA_PLATFORM=xcb", "WAYLAND_DISPLAY=wayland-0"}
            << "QT_QPA_PLATFORM=xcb, and DISPLAY is not set";
        QTest::newRow("xcb named with options")
            << QStringList{"QT_QPA_PLATFORM=xcb:nograb", "DISPLAY=:1"} << "";
        QTest::newRow("wayland named, no Wayland display")
            << QStringList{"QT_QPA_PLATFORM=wayland", "DISPLAY=:0"}
            << "QT_QPA_PLATFORM=wayland, and WAYLAND_DISPLAY is not set";
        QTest::newRow("wayland-egl named, in capitals")
            << QStringList{"QT_QPA_PLATFORM=Wayland-EGL", "DISPLAY=:0"}
            << "QT_QPA_PLATFORM=Wayland-EGL, and WAYLAND_DISPLAY is not set";
        QTest::newRow("GNOME's list, X display only")
            << QStringList{"QT_QPA_PLATFORM=xcb;wayland", "DISPLAY=:0"} << "";
        QTest::newRow("GNOME's list, Wayland display only")
            << QStringList{"QT_QPA_PLATFORM=xcb;wayland", "WAYLAND_DISPLAY=wayland-0"} << "";
        QTest::newRow("a list, neither display") << QStringList{"QT_QPA_PLATFORM=xcb;wayland"}
                                                 << "QT_QPA_PLATFORM=xcb;wayland, and " + neither;
        QTest::newRow("offscreen needs no display")
            << QStringList{"QT_QPA_PLATFORM=offscreen"} << "";
        QTest::newRow("a list with offscreen after xcb")
            << QStringList{"QT_QPA_PLATFORM=xcb;offscreen"} << "";
        QTest::newRow("an unknown platform is left to Qt")
            << QStringList{"QT_QPA_PLATFORM=no-such-platform"} << "";
    }
    void missingDisplay()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, missing);
        QMap<QByteArray, QByteArray> variables;
        for (const QString &pair : environment) {
            const qsizetype equals = pair.indexOf(u'=');
            variables.insert(pair.left(equals).toUtf8(), pair.mid(equals + 1).toUtf8());
        }
        const std::optional<QString> found = display_check::missingDisplay(
            [&variables](const char *name) -> std::optional<QByteArray> {
                const auto value = variables.constFind(QByteArray(name));
                if (value == variables.constEnd())
                    return std::nullopt;
                return *value;
            });
        QCOMPARE(found.value_or(QString()), missing);
    }
};

QTEST_GUILESS_MAIN(DisplayCheckTest)
#include "DisplayCheckTest.moc"
