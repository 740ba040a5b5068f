#pragma once

#include <cstdint>

// The child side of the start-up benchmark for the program itself: what one launch of the program
// runs in its own process. The baselines are separate programs (minimal_window.cpp,
// content_floor.cpp) that link nothing of the program's.

// Runs one launch of the program's start-up in this process - the application object,
// startUp() (both windows created as the program creates them, the calculator window shown), the
// event loop until the first frame, then shutDown() - and returns its exit status: 0 after
// printing the time to the first frame (see FirstFrameProbe), 2 when no frame came within ten
// seconds. launchedAtNs: the parent's CLOCK_MONOTONIC reading just before it started this process.
int runProgramLaunch(std::int64_t launchedAtNs, int &argc, char **argv);
