// Start-up benchmark: how long the program takes from its launch to its first frame, and how much
// memory it holds at its peak, against two baselines on the offscreen platform and on xcb, on the
// X server in DISPLAY (run it under tests/support/with-xvfb.sh, as run_startup_bench does: a
// private Xvfb with no window manager):
//
//   minimal window   a plain Qt program: QApplication and one empty 387 x 501 widget
//                    (startup_minimal_window, nothing of the program linked)
//   content floor    the calculator window's controls and pictures as plain Qt widgets
//                    (startup_content_floor): the floor for what the program shows
//
// The program is startup_program: tube-weight's start-up with the first-frame probe. All three
// are built beside this benchmark. Every launch is a child process under /usr/bin/time -f %M
// (peak resident set). Each round launches every kind once, starting one kind later than the
// round before, so that no kind always follows the same other; one warm-up round is discarded. The
// report gives each kind's median (with its quartiles) and the program's ratios to both baselines,
// and for the program's time ratio to the content floor a 95 % interval (bootstrap over the
// rounds): on a shared virtual machine a launch's speed varies from one moment to the next, and the
// interval says how far the ratio of this run can be trusted. The goal is a ratio to the content
// floor of at most 1.05 for both time and memory on both platforms. The CPU time each launch used
// until its first frame is reported beside the wall-clock time: on a machine shared with other work
// it shows the program's own cost when the wall-clock figures scatter.
//
//   startup_bench [--launches=N] [--platforms=offscreen,xcb] [--compare=LABEL=PATH]...
//
//   --launches    launches of each kind per platform (default 101)
//   --platforms   comma-separated QT_QPA_PLATFORM values to measure
//   --compare     also launch the startup_program of another build (PATH, e.g. one built from
//                 an earlier revision), in the same rounds, reported as LABEL
//
// Exit status: 0 when every launch worked (whether or not the goal is met), 1 otherwise.

#include "BenchHelpers.h"
#include "ChildProcess.h"
#include "FirstFrameProbe.h"

#include <sys/wait.h>
#include <unistd.h>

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

constexpr double goalRatio = 1.05;

// One kind of launch: a binary and the arguments before the launch time.
struct Subject
{
    std::string label;
    std::vector<std::string> command;
};

// The rows of the report, in this order; compared programs follow.
enum SubjectRow : std::size_t
{
    MinimalRow,
    FloorRow,
    ProgramRow,
};

struct Sample
{
    double milliseconds;    // launch to first frame, wall clock
    double cpuMilliseconds; // CPU time of the launched program until its first frame
    double peakKilobytes;
};

struct Options
{
    int launches = 101;
    std::vector<std::string> platforms{"offscreen", "xcb"};
    std::vector<Subject> compared;
};

std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

bool parseOptions(int argc, char **argv, Options &options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (const auto launches = bench::valueOf(argument, "--launches=")) {
            options.launches = std::atoi(launches->c_str());
            if (options.launches < 1)
                return false;
        } else if (const auto platforms = bench::valueOf(argument, "--platforms=")) {
            options.platforms = split(*platforms, ',');
        } else if (const auto compared = bench::valueOf(argument, "--compare=")) {
            const std::size_t equals = compared->find('=');
            if (equals == std::string::npos)
                return false;
            options.compared.push_back(
                {"program [" + compared->substr(0, equals) + "]", {compared->substr(equals + 1)}});
        } else {
            return false;
        }
    }
    return !options.platforms.empty();
}

std::string lastLine(const std::string &text)
{
    const std::vector<std::string> lines = split(text, '\n');
    return lines.empty() ? std::string() : lines.back();
}

// One launch of `subject` under /usr/bin/time. The launch time is read just before the spawn.
std::optional<Sample> launchOnce(const Subject &subject,
                                 const std::vector<std::string> &environment,
                                 const std::filesystem::path &workDirectory, std::string &error)
{
    const std::filesystem::path peakFile = workDirectory / "peak-rss";
    const std::filesystem::path errorFile = workDirectory / "child-stderr";
    ChildProcess::Options options;
    options.environment = environment;
    options.standardErrorFile = errorFile.string();
    const std::int64_t launchedAt = FirstFrameProbe::monotonicNanoseconds();
    options.arguments = {"/usr/bin/time", "-f", "%M", "-o", peakFile.string()};
    options.arguments.insert(options.arguments.end(), subject.command.begin(),
                             subject.command.end());
    options.arguments.push_back(std::string(FirstFrameProbe::launchedAtOption) +
                                std::to_string(launchedAt));
    ChildProcess child;
    if (!child.start(options, error))
        return std::nullopt;
    std::string output;
    const int status = child.finish(output);
    const std::string timeLine = lastLine(output);
    const std::string peakLine = lastLine(bench::fileText(peakFile));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || timeLine.empty() || peakLine.empty()) {
        error = subject.label + " launch failed (status " + std::to_string(status) +
                "); its standard error:\n" + bench::fileText(errorFile);
        return std::nullopt;
    }
    char *cpuText = nullptr;
    const double milliseconds = std::strtod(timeLine.c_str(), &cpuText);
    return Sample{milliseconds, std::strtod(cpuText, nullptr),
                  std::strtod(peakLine.c_str(), nullptr)};
}

// The wall-clock times of `samples`, in their order.
std::vector<double> milliseconds(const std::vector<Sample> &samples)
{
    std::vector<double> times;
    times.reserve(samples.size());
    for (const Sample &sample : samples)
        times.push_back(sample.milliseconds);
    return times;
}

// Medians and quartiles of one kind's samples.
struct Summary
{
    double medianMs, lowerMs, upperMs;
    double medianCpuMs;
    double medianMb, lowerMb, upperMb;
};

Summary summarise(const std::vector<Sample> &samples)
{
    const std::vector<double> times = milliseconds(samples);
    std::vector<double> cpuTimes;
    std::vector<double> megabytes;
    for (const Sample &sample : samples) {
        cpuTimes.push_back(sample.cpuMilliseconds);
        megabytes.push_back(sample.peakKilobytes / 1024.0);
    }
    return {bench::quantile(times, 0.5),     bench::quantile(times, 0.25),
            bench::quantile(times, 0.75),    bench::quantile(cpuTimes, 0.5),
            bench::quantile(megabytes, 0.5), bench::quantile(megabytes, 0.25),
            bench::quantile(megabytes, 0.75)};
}

// Measures every subject on `platform`, in rotating rounds; prints one row per subject. Returns
// false when a launch failed; sets `verdict` to whether this build's program met the goal, with its
// time ratio's interval.
bool measurePlatform(const std::string &platform, const std::vector<Subject> &subjects,
                     int launches, const std::filesystem::path &workDirectory, std::string &verdict)
{
    std::string error;
    if (platform == "xcb" && !bench::hasXServer(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    const std::vector<std::string> environment =
        ChildProcess::environmentWith({"QT_QPA_PLATFORM=" + platform,
                                       // No session bus: nothing autolaunches a bus daemon.
                                       "DBUS_SESSION_BUS_ADDRESS=disabled:"});

    std::vector<std::vector<Sample>> samples(subjects.size());
    for (int round = -1; round < launches; ++round) { // round -1 warms the caches, discarded
        const std::size_t first = static_cast<std::size_t>(round + 1) % subjects.size();
        for (std::size_t step = 0; step < subjects.size(); ++step) {
            const std::size_t at = (first + step) % subjects.size();
            const std::optional<Sample> sample =
                launchOnce(subjects[at], environment, workDirectory, error);
            if (!sample) {
                std::fprintf(stderr, "%s: %s\n", platform.c_str(), error.c_str());
                return false;
            }
            if (round >= 0)
                samples[at].push_back(*sample);
        }
    }

    const Summary minimal = summarise(samples[MinimalRow]);
    const Summary floor = summarise(samples[FloorRow]);
    for (std::size_t at = 0; at < subjects.size(); ++at) {
        const Summary row = summarise(samples[at]);
        std::printf("%-10s %-20s %7.1f (%5.1f-%5.1f) %7.1f %7.1f (%4.1f-%4.1f)", platform.c_str(),
                    subjects[at].label.c_str(), row.medianMs, row.lowerMs, row.upperMs,
                    row.medianCpuMs, row.medianMb, row.lowerMb, row.upperMb);
        if (at == MinimalRow) {
            std::printf("\n");
            continue;
        }
        std::printf("  %5.2f %5.2f %5.2f", row.medianMs / minimal.medianMs,
                    row.medianCpuMs / minimal.medianCpuMs, row.medianMb / minimal.medianMb);
        if (at == FloorRow) {
            std::printf("\n");
            continue;
        }
        const double timeRatio = row.medianMs / floor.medianMs;
        const double memoryRatio = row.medianMb / floor.medianMb;
        const bench::Interval timeInterval = bench::medianRatioInterval(
            milliseconds(samples[at]), milliseconds(samples[FloorRow]), 0.95);
        std::printf("  %5.2f %5.2f %5.2f   %4.2f-%4.2f\n", timeRatio,
                    row.medianCpuMs / floor.medianCpuMs, memoryRatio, timeInterval.lower,
                    timeInterval.upper);
        if (at == ProgramRow) {
            char ratios[96];
            std::snprintf(ratios, sizeof ratios,
                          " (time %.2f, 95 %% interval %.2f-%.2f; memory %.2f)", timeRatio,
                          timeInterval.lower, timeInterval.upper, memoryRatio);
            verdict = std::string(timeRatio <= goalRatio && memoryRatio <= goalRatio ? "met"
                                                                                     : "NOT met") +
                      ratios;
        }
    }
    std::fflush(stdout);
    return true;
}

// The launched programs are built beside this one.
std::string besideThisExecutable(const std::string &name)
{
    return (std::filesystem::path(bench::thisExecutable()).parent_path() / name).string();
}

int runBenchmark(const Options &options)
{
    std::vector<Subject> subjects{
        {"minimal window", {besideThisExecutable("startup_minimal_window")}},
        {"content floor", {besideThisExecutable("startup_content_floor")}},
        {"program", {besideThisExecutable("startup_program")}}};
    subjects.insert(subjects.end(), options.compared.begin(), options.compared.end());

    char pattern[] = "/tmp/startup_bench.XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path workDirectory(pattern);

    std::printf(
        "Launch to first frame (wall clock, with quartiles) and the launched program's CPU "
        "time until then:\nmedians of %d launches of each kind, in rotating order. Peak resident "
        "memory from /usr/bin/time.\nRatios (time, cpu, memory) are to the minimal window "
        "and to the content floor on the same platform.\n\n",
        options.launches);
    std::printf("%-10s %-20s %7s %13s %7s %7s %11s  %-17s  %-17s\n", "platform", "launch",
                "time ms", "(p25-p75)", "cpu ms", "peak MB", "(p25-p75)", "/ minimal window",
                "/ content floor");
    std::printf("%79s  %-17s  %-17s  %s\n", "", " time   cpu  mem", " time   cpu  mem",
                "time 95 %");
    bool allRan = true;
    std::string verdict;
    for (const std::string &platform : options.platforms) {
        std::string platformVerdict;
        const bool ran =
            measurePlatform(platform, subjects, options.launches, workDirectory, platformVerdict);
        allRan = allRan && ran;
        verdict += "  " + platform + ": " + (ran ? platformVerdict : "not measured") + "\n";
    }
    std::filesystem::remove_all(workDirectory);
    std::printf("\nGoal: program at most %.2f x the content floor in time and in peak memory.\n%s",
                goalRatio, verdict.c_str());
    return allRan ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s [--launches=N] [--platforms=offscreen,xcb] "
                     "[--compare=LABEL=PATH]...\n",
                     argv[0]);
        return 1;
    }
    return runBenchmark(options);
}
