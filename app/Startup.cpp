#include "Startup.h"

#include "NumericError.h"
#include "PlatformChoice.h"
#include "TForm1.h"
#include "TForm3.h"
#include "forms/Application.h"
#include "forms/Pictures.h"

#include <QIcon>

#include <cstdlib>
#include <optional>

namespace {

// The id of the program's desktop entry (packaging/linux): a Wayland compositor matches a window
// to its menu entry and icon by it.
constexpr auto desktopFileId = "example.tubeweight.TubeWeight";

} // namespace

void prepareStartUp()
{
    forms::Application::keepScreenReaderBridgeOn();
    platform_choice::choosePlatform();
}

void startUp(forms::Application &application)
{
    // A refused text may contain NUL characters, where what() would end the message: the error
    // report reads the numeric core's errors by their whole message.
    application.setErrorMessageReader([](const std::exception &error) -> std::optional<QString> {
        if (const auto *numericError = dynamic_cast<const numeric::NumericError *>(&error))
            return QString::fromStdString(numericError->message());
        return std::nullopt;
    });

    // Names the windows' Wayland app_id; X11 windows keep their class (the executable's name).
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopFileId));

    QStringList iconFiles;
    for (const int pixels : {32, 48, 64, 96, 128})
        iconFiles.append(QStringLiteral(":/icon/icon-%1.png").arg(pixels));
    const QIcon programIcon = forms::pictures::icon(iconFiles);
    QApplication::setWindowIcon(programIcon);

    application.createForm(Form1);
    application.createForm(Form3);

    Form1->show();
}

void shutDown(forms::Application &application)
{
    // The portfolio window (created last) goes first, then the calculator window.
    application.destroyForms();
}

int endOfProcess(int status)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        std::exit(status);
    return status;
}
