// The program as the start-up benchmark launches it: the same prepareStartUp(), startUp() and
// shutDown() as tube-weight (the bridge to screen readers kept on, both windows created, the
// calculator window shown), with the first-frame probe watching. A program of its own, like the
// two baselines, so that what is measured is the program's code and nothing of the benchmark's.
//
//   startup_program --launched-at-ns=N
//
// Prints the time to the first frame (see FirstFrameProbe) and exits with status 0, or with 2
// when no frame came within ten seconds. N: the parent's CLOCK_MONOTONIC reading just before it
// started this process.

#include "FirstFrameProbe.h"
#include "Startup.h"
#include "forms/Application.h"

int main(int argc, char **argv)
{
    const std::int64_t launchedAtNs = FirstFrameProbe::launchedAtFromArguments(argc, argv);
    prepareStartUp();
    forms::Application application(argc, argv);
    FirstFrameProbe probe(launchedAtNs);
    probe.watch(application);
    startUp(application);
    const int status = forms::Application::exec();
    shutDown(application);
    return status;
}
