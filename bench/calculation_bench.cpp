// Time of one weight calculation as the window runs it ("6000" mm, "4" pieces of a 10.8 kg/m
// section: parse both texts, multiply, format), also from the Windows start-up control word, and
// of each step on its own, including the slow paths of the exact conversions.

#include "ExtendedPrecisionGuard.h"
#include "Numeric.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// One calculation as the window runs it: the two texts read, the weight, its text.
void calculate()
{
    const long double length = numeric::parseLength("6000", ".");
    const std::int32_t quantity = numeric::parseQuantity("4");
    const long double weight = numeric::computeWeight(10.8L, length, quantity);
    std::string text = numeric::formatWeight(weight);
    benchmark::DoNotOptimize(text);
}

void oneCalculation(benchmark::State &state)
{
    for (auto _ : state)
        calculate();
}
BENCHMARK(oneCalculation);

// The same under the control word Windows starts threads with (53-bit significand): each entry
// point then loads the extended-precision word on entry and the caller's on return.
void oneCalculationFromWindowsStartWord(benchmark::State &state)
{
    const std::uint16_t startWord = numeric::x87ControlWord();
    numeric::setX87ControlWord(0x027F);
    for (auto _ : state)
        calculate();
    numeric::setX87ControlWord(startWord);
}
BENCHMARK(oneCalculationFromWindowsStartWord);

// The three multiplications alone, where the guard's share is largest.
void computeWeightAlone(benchmark::State &state)
{
    long double mass = 10.8L;
    long double length = 6000.0L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mass);
        benchmark::DoNotOptimize(length);
        long double weight = numeric::computeWeight(mass, length, 4);
        benchmark::DoNotOptimize(weight);
    }
}
BENCHMARK(computeWeightAlone);

void parseLengthText(benchmark::State &state, const std::string &text)
{
    for (auto _ : state) {
        long double length = numeric::parseLength(text, ".");
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK_CAPTURE(parseLengthText, ordinary, std::string("6000"));
BENCHMARK_CAPTURE(parseLengthText, fraction, std::string("1234.5678"));
BENCHMARK_CAPTURE(parseLengthText, twenty_five_digits, std::string("1234567890.123456789012345"));
BENCHMARK_CAPTURE(parseLengthText, large_exponent, std::string("1.5E4000"));
BENCHMARK_CAPTURE(parseLengthText, subnormal, std::string("3.6451995318824746025e-4951"));
BENCHMARK_CAPTURE(parseLengthText, longest_text,
                  std::string("0.") + std::string(4930, '0') + std::string(27000, '7') + "E-12");

// Texts as long as a length box holds (32,767 characters), with the exponents that stretch the
// exact arithmetic furthest. Goal: each well under 250 ms, so a commit never keeps the user
// waiting. (A refused text throws; its message is part of the cost.)
std::string digitRun(std::size_t count)
{
    std::string digits;
    for (int i = 0; digits.size() < count; ++i)
        digits += std::to_string(i * 7919 % 100000);
    return digits.substr(0, count);
}

void parseLongLengthText(benchmark::State &state, const std::string &text)
{
    for (auto _ : state) {
        try {
            long double length = numeric::parseLength(text, ".");
            benchmark::DoNotOptimize(length);
        } catch (const numeric::NumericError &error) {
            benchmark::DoNotOptimize(error.what());
        }
    }
    state.SetLabel(std::to_string(text.size()) + " characters");
}
BENCHMARK_CAPTURE(parseLongLengthText, integer_digits_overflow, digitRun(32760) + "E-4999")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parseLongLengthText, fraction_digits_to_zero,
                  std::string(".") + digitRun(32760) + "E-4999")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parseLongLengthText, fraction_digits_to_subnormal,
                  std::string("0.") + std::string(4930, '0') + digitRun(27000) + "E-12")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parseLongLengthText, fraction_digits_near_the_largest,
                  std::string(".") + digitRun(32760) + "E4931")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parseLongLengthText, digits_around_one,
                  std::string("1.") + digitRun(32760) + "e0")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parseLongLengthText, normal_range,
                  digitRun(8000) + "." + digitRun(24000) + "E-4999")
    ->Unit(benchmark::kMillisecond);

void parseQuantityText(benchmark::State &state)
{
    for (auto _ : state) {
        std::int32_t quantity = numeric::parseQuantity("4");
        benchmark::DoNotOptimize(quantity);
    }
}
BENCHMARK(parseQuantityText);

void formatWeightText(benchmark::State &state, long double weight)
{
    for (auto _ : state) {
        std::string text = numeric::formatWeight(weight);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK_CAPTURE(formatWeightText, ordinary, 259.2L);
BENCHMARK_CAPTURE(formatWeightText, large, 1.234e30L);
BENCHMARK_CAPTURE(formatWeightText, scientific, 3.41e37L);
BENCHMARK_CAPTURE(formatWeightText, largest, 1.18e4932L);
BENCHMARK_CAPTURE(formatWeightText, subnormal, 0x1p-16445L);

} // namespace

BENCHMARK_MAIN();
