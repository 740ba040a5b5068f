#pragma once

// Small helpers both launching benchmarks (start-up and first opening) share: reading their
// command line, files and their own path, finding their X server, and summing up samples.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// The text after `option` when `argument` starts with it ("--launches=" gives "31" for
// "--launches=31"), or nothing.
std::optional<std::string> valueOf(std::string_view argument, std::string_view option);

// The whole content of the file at `path`; empty when it cannot be read.
std::string fileText(const std::filesystem::path &path);

// The q-quantile (0 to 1) of `values`, linearly interpolated between the two nearest ranks.
// `values` must not be empty.
double quantile(std::vector<double> values, double q);

// How far the ratio of two medians, median(numerators) / median(denominators), can be trusted:
// the central `confidence` (e.g. 0.95) interval of that ratio over 2,000 resamplings of the
// rounds (bootstrap; a round keeps its pair of samples together, so that what the machine did
// meanwhile weighs on both). Both vectors hold one sample per round, in the same order, and must
// not be empty. The resampling uses a fixed seed: the same samples give the same interval.
struct Interval
{
    double lower, upper;
};
Interval medianRatioInterval(const std::vector<double> &numerators,
                             const std::vector<double> &denominators, double confidence);

// The path of the running executable.
std::string thisExecutable();

// Whether there is an X server for the launches on xcb: the one in DISPLAY, which the launches
// inherit. The benchmarks run under tests/support/with-xvfb.sh (their run_ targets do), on a
// private Xvfb with no window manager. False, with `error` saying so, when DISPLAY is not set.
bool hasXServer(std::string &error);

} // namespace bench
