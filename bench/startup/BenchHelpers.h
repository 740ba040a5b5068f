#pragma once

// Small helpers both launching benchmarks (start-up and first opening) share: reading their
// command line, files and their own path, and summing up samples.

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

// The path of the running executable.
std::string thisExecutable();

} // namespace bench
