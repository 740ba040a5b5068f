/*
 * Runs one launch of the program's start-up in this process, with the first-frame probe watching
 * from before startUp(), and returns the event loop's status after shutDown().
 */
#include "LaunchChild.h"

#include "FirstFrameProbe.h"
#include "Startup.h"
#include "forms/Application.h"

int runProgramLaunch(std::int64_t launchedAtNs, int &argc, char **argv)
{
    prepareStartUp();
    forms::Application application(argc, argv);
    FirstFrameProbe probe(launchedAtNs);
    probe.watch(application);
    startUp(application);
    const int status = forms::Application::exec();
    shutDown(application);
    return status;
}
