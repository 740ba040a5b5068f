/*
 * Small, stateless helpers for the launching benchmarks: prefix matching of options, reading a
 * file whole, interpolated quantiles, a paired bootstrap interval for a ratio of medians, the
 * executable's own path and a DISPLAY check.
 */
#include "BenchHelpers.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace bench {

std::optional<std::string> valueOf(std::string_view argument, std::string_view option)
{
    // substr clamps to the argument's length, so an argument shorter than the option compares
    // unequal and gives nothing instead of failing.
    if (argument.substr(0, option.size()) != option)
        return std::nullopt;
    return std::string(argument.substr(option.size()));
}

std::string fileText(const std::filesystem::path &path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    // Rank in the sorted copy: for five values and q = 0.9 the position is 3.6, so the result is
    // values[3] + 0.6 * (values[4] - values[3]); with one value both ranks are 0.
    const double position = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    const double fraction = position - static_cast<double>(below);
    return values[below] + (values[above] - values[below]) * fraction;
}

Interval medianRatioInterval(const std::vector<double> &numerators,
                             const std::vector<double> &denominators, double confidence)
{
    constexpr int resamplings = 2000;
    const std::size_t rounds = std::min(numerators.size(), denominators.size());
    std::mt19937 generator(20261213);
    std::uniform_int_distribution<std::size_t> pick(0, rounds - 1);
    std::vector<double> ratios;
    ratios.reserve(resamplings);
    std::vector<double> top(rounds);
    std::vector<double> bottom(rounds);
    for (int resampling = 0; resampling < resamplings; ++resampling) {
        // Each draw takes the same round from both vectors, keeping the pair together; draws are
        // with replacement.
        for (std::size_t at = 0; at < rounds; ++at) {
            const std::size_t round = pick(generator);
            top[at] = numerators[round];
            bottom[at] = denominators[round];
        }
        ratios.push_back(quantile(top, 0.5) / quantile(bottom, 0.5));
    }
    // For a confidence of 0.95 the tail is 0.025, so the interval runs from the 2.5th to the
    // 97.5th percentile of the resampled ratios.
    const double tail = (1.0 - confidence) / 2.0;
    return {quantile(ratios, tail), quantile(ratios, 1.0 - tail)};
}

std::string thisExecutable()
{
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

bool hasXServer(std::string &error)
{
    const char *display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0')
        return true;
    error = "xcb needs an X server in DISPLAY: run the benchmark under tests/support/with-xvfb.sh";
    return false;
}

} // namespace bench
