// Real input for the Windows build of the real-input tests, run under Wine on an X server (see
// XdotoolInput.h; XdotoolInput.cpp is the same for the xcb platform). Wine shows each window of
// the program as an X window and turns the X server's input into window messages, so xdotool
// drives the Windows program as it drives the Linux one.
//
// xdotool is a program of the machine Wine runs on. Wine starts such a program when it is asked
// to start a file that is not a Windows program, but neither waits for it nor gives its exit
// status; run-xdotool.sh runs xdotool and leaves its status in a file, and this waits for the
// file.

#include "XdotoolInput.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <windows.h>

#include <memory>

namespace real_input {

namespace {

// Wine's own functions that map its Windows paths to the machine's and back; both return a
// string allocated on the process heap, or null.
using UnixFileNameFunction = char *(CDECL *)(LPCWSTR windowsPath);
using DosFileNameFunction = WCHAR *(CDECL *)(LPCSTR unixPath);

template <typename Function> Function wineFunction(const char *name)
{
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    if (kernel == nullptr)
        return nullptr;
    // Through a pointer to a function without arguments, the type that holds any function.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(kernel, name)));
}

bool underWine()
{
    return wineFunction<UnixFileNameFunction>("wine_get_unix_file_name") != nullptr;
}

// The path under Wine of `unixPath`, a path of the machine Wine runs on.
QString windowsPathOf(const QByteArray &unixPath)
{
    const auto dosFileName = wineFunction<DosFileNameFunction>("wine_get_dos_file_name");
    if (dosFileName == nullptr)
        return {};
    WCHAR *const path = dosFileName(unixPath.constData());
    if (path == nullptr)
        return {};
    const QString result = QString::fromWCharArray(path);
    HeapFree(GetProcessHeap(), 0, path);
    return result;
}

// The path on the machine Wine runs on of `windowsPath`.
QByteArray unixPathOf(const QString &windowsPath)
{
    const auto unixFileName = wineFunction<UnixFileNameFunction>("wine_get_unix_file_name");
    if (unixFileName == nullptr)
        return {};
    char *const path = unixFileName(reinterpret_cast<LPCWSTR>(windowsPath.utf16()));
    if (path == nullptr)
        return {};
    const QByteArray result(path);
    HeapFree(GetProcessHeap(), 0, path);
    return result;
}

QString runner()
{
    return windowsPathOf(QByteArrayLiteral(TUBE_WEIGHT_XDOTOOL_RUNNER));
}

// The folder run-xdotool.sh leaves its statuses in, for as long as the tests run.
QTemporaryDir &statusFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// Starts run-xdotool.sh with `arguments` for xdotool; it writes xdotool's exit status into
// `statusFile` (a path under Wine) once xdotool has finished. Detached: Wine gives no handle
// that tells when a program of the machine has finished.
void startRunner(const QString &statusFile, const QStringList &arguments)
{
    QProcess::startDetached(runner(), QStringList{QString::fromLocal8Bit(unixPathOf(statusFile))} +
                                          arguments);
}

QString newStatusFile()
{
    static int count = 0;
    return statusFolder().filePath(QStringLiteral("status-%1").arg(++count));
}

// Whether the window on top at `global` (screen coordinates) is `widget`'s window.
bool windowOnTopAt(const QWidget *widget, const QPoint &global)
{
    const HWND atPoint = WindowFromPoint(POINT{global.x(), global.y()});
    return atPoint != nullptr &&
           GetAncestor(atPoint, GA_ROOT) == reinterpret_cast<HWND>(widget->window()->winId());
}

} // namespace

QString whyRealInputCannotRun()
{
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return QStringLiteral("needs Qt's windows platform (QT_QPA_PLATFORM=windows)");
    if (!underWine())
        return QStringLiteral("needs Wine on an X server, with xdotool");
    if (runner().isEmpty() || !QFile::exists(runner()))
        return QStringLiteral("needs run-xdotool.sh at " TUBE_WEIGHT_XDOTOOL_RUNNER);
    if (!statusFolder().isValid())
        return QStringLiteral("needs a temporary folder");
    // xdotool itself: the runner's status for `xdotool version`.
    const QString statusFile = newStatusFile();
    startRunner(statusFile, {QStringLiteral("version")});
    if (!QTest::qWaitFor([&] { return QFile::exists(statusFile); }, 60000))
        return QStringLiteral("needs xdotool (run-xdotool.sh gave no status)");
    QFile status(statusFile);
    if (!status.open(QIODevice::ReadOnly) || status.readAll().trimmed() != "0")
        return QStringLiteral("needs xdotool");
    return {};
}

void fallBackToOffscreenWithoutDisplay()
{
    // Under Wine the windows platform always has its desktop; the tests skip elsewhere.
}

QStringList clickArguments(const QPoint &global)
{
    return {"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"};
}

void startXdotool(QObject *, const QStringList &arguments)
{
    startRunner(newStatusFile(), arguments);
}

void settle()
{
    // Wine's X11 driver sends the program's requests to the X server and turns the events that
    // have come into window messages whenever the program looks at its message queue: handle the
    // messages there until none is left. A program that keeps receiving them is left after a
    // bounded number of rounds, as on X11.
    constexpr int mostRounds = 50;
    for (int round = 0; round < mostRounds; ++round) {
        if (HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0)
            return;
        QCoreApplication::processEvents();
    }
}

void xdotool(const QStringList &arguments)
{
    settle();
    const QString statusFile = newStatusFile();
    startRunner(statusFile, arguments);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(statusFile), 60000);
    QFile status(statusFile);
    QVERIFY(status.open(QIODevice::ReadOnly));
    QCOMPARE(status.readAll().trimmed(), QByteArray("0"));
}

void clickOn(QWidget *widget)
{
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(windowOnTopAt(widget, centre), 60000);
    xdotool(clickArguments(centre));
}

} // namespace real_input
