#include "BenchHelpers.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bench {

std::optional<std::string> valueOf(std::string_view argument, std::string_view option)
{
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
    const double position = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    const double fraction = position - static_cast<double>(below);
    return values[below] + (values[above] - values[below]) * fraction;
}

std::string thisExecutable()
{
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

} // namespace bench
