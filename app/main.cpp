// The main program: start-up, the event loop until the calculator window is closed, shutdown.

#include "DisplayCheck.h"
#include "PlatformStartGuard.h"
#include "ProgramName.h"
#include "Startup.h"
#include "forms/Application.h"

#include <cstdio>
#include <optional>

namespace {

// Begins every line the program writes to the standard error itself.
constexpr char programName[] = "tube-weight";

} // namespace

int main(int argc, char *argv[])
{
    prepareStartUp();
    // Without a display Qt would abort with advice that does not help: say what is missing.
    if (const std::optional<QString> missing = display_check::missingDisplay()) {
        std::fprintf(stderr, "%s: no display to show the window on (%s)\n", programName,
                     missing->toLocal8Bit().constData());
        return 1;
    }
    // The program takes no arguments; Qt's own options are ignored too.
    ProgramName commandLine(argc > 0 ? argv[0] : nullptr);
    // A display that is named but cannot be reached, or a platform that cannot start: one line.
    PlatformStartGuard platformStart(programName);
    forms::Application application(commandLine.argc(), commandLine.argv());
    startUp(application);
    platformStart.started();
    forms::Application::exec();
    shutDown(application);
    return endOfProcess(0);
}
