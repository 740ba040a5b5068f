// First-opening benchmark: the time from a user's click on "KORVEL" to the first frame of the
// portfolio window ("Resume"), in fresh launches of the program.
//
// Each launch is a child process: this binary re-executed in its hidden child mode
// (--opening-child), which runs the program's start-up (prepareStartUp(), startUp(), the event
// loop, shutDown()) with an OpeningProbe watching it. On the X server in DISPLAY (xcb; run it
// under tests/support/with-xvfb.sh, as run_portfolio_opening_bench does: a private Xvfb with no
// window manager), with no session bus, the benchmark waits for the calculator window's first
// frame, lets the launch settle as a user would before clicking, then clicks on the button with
// xdotool: real input through the X server. The figure is measured inside the launch, from the
// release's arrival (which opens the window) to the portfolio window's first frame; the press's
// arrival is reported too. The report gives the median (p50), p90 and the largest time, and how
// many launches took longer than the goal; the goal is a p90 of at most 33 ms (two frames at
// 60 Hz).
//
//   portfolio_opening_bench [--launches=N] [--settle-ms=M] [--session-bus] [--also-bridge-off]
//                           [--trace=DIR] [--compare=LABEL=PATH]...
//
//   --launches    launches of each program (default 31)
//   --settle-ms   wait after the calculator window's first frame before the click (default 500)
//   --session-bus let the launches use this process's session bus, and through it the
//                 accessibility bus, as on a desktop (run the benchmark under dbus-run-session);
//                 without it they run with no session bus, as the start-up benchmark's do
//   --also-bridge-off  also launch the program without keeping the bridge to screen readers on
//                 (prepareStartUp() left out), in the same rounds: with --session-bus it shows
//                 what the bridge's traffic costs the opening
//   --trace       write, for every launch slower than the goal, the events the launch handled
//                 between the release and the frame to DIR/<label>-<launch>.txt
//   --compare     also launch the program of another build of this benchmark (PATH, e.g. one
//                 built from an earlier revision) in the same rounds, alternating, as LABEL
//
// Exit status: 0 when every launch worked (whether or not the goal is met), 1 otherwise.

#include "BenchHelpers.h"
#include "ChildProcess.h"
#include "OpeningProbe.h"
#include "Startup.h"
#include "forms/Application.h"

#include <QTimer>

#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double goalMs = 33.0;
constexpr std::string_view childOption = "--opening-child";
constexpr std::string_view tracedOption = "--traced";
constexpr std::string_view noBridgeOption = "--bridge-off";
constexpr int childTimeoutMs = 30'000;
constexpr int lineTimeoutMs = 20'000;

struct Subject
{
    std::string label;
    std::string binary;
    std::vector<std::string> extraArguments;
};

struct Options
{
    int launches = 31;
    int settleMs = 500;
    bool sessionBus = false;
    bool alsoWithoutBridge = false;
    std::string traceDirectory;
    std::vector<Subject> compared;
};

struct Sample
{
    double fromReleaseMs;
    double fromPressMs;
    double cpuMs;
    double mainThreadCpuMs;
    double mainThreadQueueMs;
};

// The child: the program's start-up with the probe watching, until the portfolio window's first
// frame.
int runOpeningLaunch(bool traced, bool bridgeOff, int &argc, char **argv)
{
    if (!bridgeOff)
        prepareStartUp();
    forms::Application application(argc, argv);
    OpeningProbe probe(traced);
    application.installEventFilter(&probe);
    QTimer::singleShot(childTimeoutMs, &probe, [] {
        std::fputs("the portfolio window did not open within 30 seconds\n", stderr);
        QCoreApplication::exit(2);
    });
    startUp(application);
    const int status = forms::Application::exec();
    shutDown(application);
    return status;
}

bool parseOptions(int argc, char **argv, Options &options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (const auto launches = bench::valueOf(argument, "--launches=")) {
            options.launches = std::atoi(launches->c_str());
            if (options.launches < 1)
                return false;
        } else if (const auto settle = bench::valueOf(argument, "--settle-ms=")) {
            options.settleMs = std::atoi(settle->c_str());
            if (options.settleMs < 0)
                return false;
        } else if (argument == "--also-bridge-off") {
            options.alsoWithoutBridge = true;
        } else if (argument == "--session-bus") {
            options.sessionBus = true;
        } else if (const auto trace = bench::valueOf(argument, "--trace=")) {
            options.traceDirectory = *trace;
        } else if (const auto compared = bench::valueOf(argument, "--compare=")) {
            const std::size_t equals = compared->find('=');
            if (equals == std::string::npos)
                return false;
            options.compared.push_back({"program [" + compared->substr(0, equals) + "]",
                                        compared->substr(equals + 1),
                                        {}});
        } else {
            return false;
        }
    }
    return true;
}

void sleepMilliseconds(int milliseconds)
{
    timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1'000'000L};
    while (nanosleep(&pause, &pause) != 0) {
    }
}

// A left click at (x, y) through the X server: the pointer moves there first and rests a moment,
// as a user's does, then the button goes down and up.
bool clickAt(int x, int y, const std::vector<std::string> &environment, std::string &error)
{
    ChildProcess::Options options;
    options.arguments = {"/usr/bin/xdotool",
                         "mousemove",
                         std::to_string(x),
                         std::to_string(y),
                         "sleep",
                         "0.1",
                         "click",
                         "1"};
    options.environment = environment;
    ChildProcess xdotool;
    if (!xdotool.start(options, error))
        return false;
    std::string output;
    const int status = xdotool.finish(output);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "xdotool failed (is /usr/bin/xdotool installed?)";
        return false;
    }
    return true;
}

// One launch of `subject`: start, wait for its calculator window, settle, click, read the figure.
std::optional<Sample> launchOnce(const Subject &subject, const Options &options,
                                 const std::vector<std::string> &environment,
                                 const std::filesystem::path &errorFile, std::string &trace,
                                 std::string &error)
{
    ChildProcess::Options childOptions;
    childOptions.arguments = {subject.binary, std::string(childOption)};
    childOptions.arguments.insert(childOptions.arguments.end(), subject.extraArguments.begin(),
                                  subject.extraArguments.end());
    if (!options.traceDirectory.empty())
        childOptions.arguments.emplace_back(tracedOption);
    childOptions.environment = environment;
    childOptions.standardErrorFile = errorFile.string();
    ChildProcess child;
    if (!child.start(childOptions, error))
        return std::nullopt;

    std::string line;
    int x = 0;
    int y = 0;
    if (!child.readLine(line, lineTimeoutMs) ||
        std::sscanf(line.c_str(), "ready %d %d", &x, &y) != 2) {
        error = subject.label + ": no calculator window; its standard error:\n" +
                bench::fileText(errorFile);
        return std::nullopt;
    }
    sleepMilliseconds(options.settleMs);
    if (!clickAt(x, y, environment, error))
        return std::nullopt;

    std::optional<Sample> sample;
    trace.clear();
    while (child.readLine(line, lineTimeoutMs)) {
        Sample read{};
        if (line.rfind("trace ", 0) == 0) {
            trace += line.substr(6) + "\n";
        } else if (std::sscanf(line.c_str(), "opened %lf %lf %lf %lf %lf", &read.fromReleaseMs,
                               &read.fromPressMs, &read.cpuMs, &read.mainThreadCpuMs,
                               &read.mainThreadQueueMs) == 5) {
            sample = read;
            break;
        }
    }
    std::string rest;
    const int status = child.finish(rest);
    if (!sample || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = subject.label + ": the launch failed (status " + std::to_string(status) +
                "); its standard error:\n" + bench::fileText(errorFile);
        return std::nullopt;
    }
    return sample;
}

// One row of the report: the label, then the medians and 90th percentiles of its samples.
void printRow(const std::string &label, const std::vector<Sample> &samples)
{
    std::vector<double> release;
    std::vector<double> press;
    std::vector<double> cpu;
    std::vector<double> mainCpu;
    std::vector<double> mainQueue;
    std::vector<double> mainBlocked;
    for (const Sample &sample : samples) {
        release.push_back(sample.fromReleaseMs);
        press.push_back(sample.fromPressMs);
        cpu.push_back(sample.cpuMs);
        mainCpu.push_back(sample.mainThreadCpuMs);
        mainQueue.push_back(sample.mainThreadQueueMs);
        mainBlocked.push_back(sample.fromReleaseMs - sample.mainThreadCpuMs -
                              sample.mainThreadQueueMs);
    }
    const auto slow =
        std::count_if(release.begin(), release.end(), [](double ms) { return ms > goalMs; });
    std::printf("%-22s %6.1f %6.1f %6.1f %6.1f %6.1f %6.1f %6.1f %6.1f %6.1f %4td/%zu\n",
                label.c_str(), bench::quantile(release, 0.5), bench::quantile(release, 0.9),
                *std::max_element(release.begin(), release.end()), bench::quantile(press, 0.5),
                bench::quantile(press, 0.9), bench::quantile(cpu, 0.5),
                bench::quantile(mainCpu, 0.5), bench::quantile(mainQueue, 0.5),
                bench::quantile(mainBlocked, 0.5), slow, release.size());
    std::vector<Sample> sorted = samples;
    std::sort(sorted.begin(), sorted.end(),
              [](const Sample &a, const Sample &b) { return a.fromReleaseMs < b.fromReleaseMs; });
    std::printf(
        "  every launch, ms: from the release (main thread on a core / waiting for a core / "
        "blocked)\n   ");
    for (std::size_t at = 0; at < sorted.size(); ++at) {
        const Sample &sample = sorted[at];
        std::printf(" %5.1f (%4.1f/%4.1f/%4.1f)%s", sample.fromReleaseMs, sample.mainThreadCpuMs,
                    sample.mainThreadQueueMs,
                    sample.fromReleaseMs - sample.mainThreadCpuMs - sample.mainThreadQueueMs,
                    at % 5 == 4 && at + 1 < sorted.size() ? "\n   " : "");
    }
    std::printf("\n");
}

int runBenchmark(const Options &options)
{
    std::vector<Subject> subjects{{"program", bench::thisExecutable(), {}}};
    if (options.alsoWithoutBridge)
        subjects.push_back(
            {"program, bridge off", bench::thisExecutable(), {std::string(noBridgeOption)}});
    subjects.insert(subjects.end(), options.compared.begin(), options.compared.end());

    std::string error;
    if (!bench::hasXServer(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::vector<std::string> overrides{"QT_QPA_PLATFORM=xcb"};
    if (!options.sessionBus) // no session bus: nothing autolaunches a bus daemon
        overrides.emplace_back("DBUS_SESSION_BUS_ADDRESS=disabled:");
    const std::vector<std::string> environment = ChildProcess::environmentWith(overrides);
    char pattern[] = "/tmp/portfolio_opening_bench.XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path workDirectory(pattern);
    const std::filesystem::path errorFile = workDirectory / "child-stderr";

    std::vector<std::vector<Sample>> samples(subjects.size());
    bool allRan = true;
    std::string trace;
    for (int round = -1; round < options.launches && allRan; ++round) { // -1 warms the caches
        for (std::size_t at = 0; at < subjects.size() && allRan; ++at) {
            const std::optional<Sample> sample =
                launchOnce(subjects[at], options, environment, errorFile, trace, error);
            if (!sample) {
                std::fprintf(stderr, "%s\n", error.c_str());
                allRan = false;
                break;
            }
            if (round < 0)
                continue;
            samples[at].push_back(*sample);
            if (!options.traceDirectory.empty() && sample->fromReleaseMs > goalMs) {
                std::ofstream(std::filesystem::path(options.traceDirectory) /
                              (std::to_string(at) + "-" + std::to_string(round) + ".txt"))
                    << subjects[at].label << " launch " << round << ": " << sample->fromReleaseMs
                    << " ms\n"
                    << trace;
            }
        }
    }
    std::filesystem::remove_all(workDirectory);
    if (!allRan)
        return 1;

    std::printf(
        "Click on \"KORVEL\" to the portfolio window's first frame, xcb (Xvfb, no window "
        "manager, %s),\n%d fresh launches of each program, alternating; the click %d ms after "
        "the calculator window's first frame.\nTimes in ms from the release's arrival "
        "(p50, p90, max) and from the press's (p50, p90); between the release and the frame\n"
        "(medians): the launch's CPU time (all threads), its main thread's time on a core, "
        "runnable but waiting for a core,\nand blocked (waiting for a worker thread, the X "
        "server, a reply); launches slower than %.0f ms.\n\n",
        options.sessionBus ? "session bus" : "no session bus", options.launches, options.settleMs,
        goalMs);
    std::printf("%-22s %6s %6s %6s %6s %6s %6s %6s %6s %6s %7s\n", "launch", "p50", "p90", "max",
                "press", "press", "cpu", "main", "main", "main", "slow");
    std::printf("%-22s %6s %6s %6s %6s %6s %6s %6s %6s %6s\n", "", "", "", "", "p50", "p90", "all",
                "cpu", "queue", "block");
    bool goalMet = true;
    for (std::size_t at = 0; at < subjects.size(); ++at) {
        printRow(subjects[at].label, samples[at]);
        if (at == 0) {
            std::vector<double> release;
            for (const Sample &sample : samples[at])
                release.push_back(sample.fromReleaseMs);
            goalMet = bench::quantile(release, 0.9) <= goalMs;
        }
    }
    std::printf("\nGoal: p90 at most %.0f ms from the click. %s\n", goalMs,
                goalMet ? "met" : "NOT met");
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    bool child = false;
    bool traced = false;
    bool bridgeOff = false;
    for (int i = 1; i < argc; ++i) {
        child = child || argv[i] == childOption;
        traced = traced || argv[i] == tracedOption;
        bridgeOff = bridgeOff || argv[i] == noBridgeOption;
    }
    if (child)
        return runOpeningLaunch(traced, bridgeOff, argc, argv);

    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s [--launches=N] [--settle-ms=M] [--session-bus] [--also-bridge-off] "
                     "[--trace=DIR] [--compare=LABEL=PATH]...\n",
                     argv[0]);
        return 1;
    }
    return runBenchmark(options);
}
