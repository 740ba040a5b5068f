// The main program: start-up, the event loop until the calculator window is closed, shutdown.

#include "ProgramName.h"
#include "Startup.h"
#include "forms/Application.h"

int main(int argc, char *argv[])
{
    prepareStartUp();
    // The program takes no arguments; Qt's own options are ignored too.
    ProgramName programName(argc > 0 ? argv[0] : nullptr);
    forms::Application application(programName.argc(), programName.argv());
    startUp(application);
    forms::Application::exec();
    shutDown(application);
    return 0;
}
