#pragma once

// The weight's case tables: whole calculations as the window runs them, products that overflow,
// and result texts of stored weights. Plain C++ (no Qt), shared by the Qt Test programs, which
// turn each row into a data row, and by the control-word table runner, which runs every row
// under each x87 state a caller may leave.

#include <cstdint>
#include <limits>
#include <string_view>

namespace numeric_cases {

// The length and quantity texts as typed, with the decimal separator of the user's settings;
// the mass per metre is the catalogue's for `designation`.
struct CalculationCase
{
    const char *name;
    std::string_view designation;
    std::string_view lengthText;
    std::string_view quantityText;
    std::string_view separator;
    std::string_view caption; // of the result label
};

inline constexpr CalculationCase calculationCases[] = {
    {"start-up values, padded", "SQ 40  t=3", "0", "1", ".", " 0.0 kg"},
    {"20.46 to one decimal", "SQ 40  t=3", "6000", "1", ".", "20.5 kg"},
    {"below 10: one space", "SQ 40  t=3", "1000", "1", ".", " 3.4 kg"},
    {"longer than 4, not cut", "SQ 40  t=3", "6000", "5", ".", "102.3 kg"},
    {"a hair below 4.35 rounds up via 18 digits", "SQ 50  t=3", "1000", "1", ".", " 4.4 kg"},
    // 40 x 15028.875 x 90 = 54103950 exactly; the division by 1000 gives a value whose 18-digit
    // form is 54103.95 followed by zeros (with a 53-bit significand it would be 54103.9499...).
    {"exact product, the quotient's 18 digits end in 5", "SQ 140  t=10", "15028.875", "90", ".",
     "54104.0 kg"},
    {"exact half 0.25 away from zero", "SQ 140  t=10", "6.25", "1", ".", " 0.3 kg"},
    {"exact half 0.75 away from zero", "SQ 140  t=10", "18.75", "1", ".", " 0.8 kg"},
    {"exact half -0.25 away from zero", "SQ 140  t=10", "6.25", "-1", ".", "-0.3 kg"},
    {"carry adds an integer digit", "SQ 40  t=3", "29325", "1", ".", "100.0 kg"},
    {"large weight", "SQ 140  t=10", "12000", "25", ".", "12000.0 kg"},
    {"negative quantity", "SQ 40  t=3", "6000", "-1", ".", "-20.5 kg"},
    {"negative zero length", "SQ 40  t=3", "-0", "1", ".", "-0.0 kg"},
    {"zero times negative quantity", "SQ 40  t=3", "0", "-1", ".", "-0.0 kg"},
    {"negative zero times negative quantity", "SQ 40  t=3", "-0", "-1", ".", " 0.0 kg"},
    {"zero quantity", "SQ 40  t=3", "6000", "0", ".", " 0.0 kg"},
    {"negative length, zero quantity", "SQ 40  t=3", "-6000", "0", ".", "-0.0 kg"},
    {"0.0341 rounds to zero", "SQ 40  t=3", "10", "1", ".", " 0.0 kg"},
    {"small negative weight rounds to -0.0", "SQ 40  t=3", "-10", "1", ".", "-0.0 kg"},
    {"scientific form", "SQ 40  t=3", "1E40", "1", ".", " 3.4E+0037 kg"},
    {"comma separator, point in the weight", "SQ 40  t=3", "6000,5", "1", ",", "20.5 kg"},
    {"hexadecimal quantity", "REC 100x50  t=5", "6000", "$4", ".", "259.2 kg"},
    {"largest quantity", "SQ 40  t=3", "1000", "2147483647", ".", "7322919236.3 kg"},
    {"smallest quantity", "SQ 40  t=3", "1000", "-2147483648", ".", "-7322919239.7 kg"},
    {"largest round section", "D 355.6  t=20", "12000", "3", ".", "5976.0 kg"},
};

// A valid length text whose product leaves the 80-bit range: "Floating point overflow".
struct OverflowCase
{
    const char *name;
    long double massPerMetre;
    std::string_view lengthText;
    std::int32_t quantity;
};

inline constexpr OverflowCase overflowCases[] = {
    {"40 kg/m x 1E4931 mm: mass x length", 40.0L, "1E4931", 1},
    {"negative length: mass x length", 40.0L, "-1E4931", 1},
    {"x quantity", 1.99L, "1E4932", 2},
    {"x negative quantity", 1.99L, "1E4932", -1000},
    {"x smallest quantity", 3.41L, "1E4925", std::numeric_limits<std::int32_t>::min()},
};

inline constexpr long double largestWeight = std::numeric_limits<long double>::max();
inline constexpr long double smallestSubnormalWeight = 0x1p-16445L;

// The result text of a stored weight.
struct WeightTextCase
{
    const char *name;
    long double weight;
    std::string_view text;
};

inline constexpr WeightTextCase weightTextCases[] = {
    {"zero", 0.0L, " 0.0"},
    {"negative zero", -0.0L, "-0.0"},
    {"smallest subnormal", smallestSubnormalWeight, " 0.0"},
    {"negative smallest subnormal", -smallestSubnormalWeight, "-0.0"},
    {"0.05 rounds up", 0.05L, " 0.1"},
    {"-0.05 rounds away from zero", -0.05L, "-0.1"},
    {"0.04999 rounds down", 0.04999L, " 0.0"},
    {"a hair below 0.05 whose 18 digits are 0.05", 0.04999999999999999999L, " 0.1"},
    {"18 digits below 0.05", 0.0499999999999999999L, " 0.0"},
    {"9.95 carries to a new digit", 9.95L, "10.0"},
    {"99.95 carries to a new digit", 99.95L, "100.0"},
    {"999999.95", 999999.95L, "1000000.0"},
    {"no rounding needed", 12000.0L, "12000.0"},
    {"16 integer digits", 1234567890123456.75L, "1234567890123456.8"},
    {"17 integer digits, decimal kept", 99999999999999999.5L, "99999999999999999.5"},
    {"10^17", 1e17L, "100000000000000000.0"},
    {"beyond 10^17: decimal is 0", 123456789012345678.75L, "123456789012345679.0"},
    {"beyond 10^18: zeros after 18 digits", 123456789012345678901.0L, "123456789012345679000.0"},
    {"18-digit tie to even carries", 999999999999999999.5L, "1000000000000000000.0"},
    {"18-digit tie to even stays", 1000000000000000005.0L, "1000000000000000000.0"},
    {"16 integer digits, exact .25 rounds up", 1234567890123456.25L, "1234567890123456.3"},
    {"largest below 2^120", 0x1p120L - 0x1p56L, "1329227995784915870000000000000000000.0"},
    {"negative, largest below 2^120", -(0x1p120L - 0x1p56L),
     "-1329227995784915870000000000000000000.0"},
    {"2^120 switches to scientific", 0x1p120L, " 1.3E+0036"},
    {"-2^120", -0x1p120L, "-1.3E+0036"},
    {"second digit rounded up on a third 5", 1.25e37L, " 1.3E+0037"},
    {"second digit kept below a third 5", 1.2499e37L, " 1.2E+0037"},
    {"carry out of the first digit", 9.96e40L, " 1.0E+0041"},
    {"9.95E40 carries too", 9.95e40L, " 1.0E+0041"},
    {"9.94E40 does not", 9.94e40L, " 9.9E+0040"},
    {"3.41E37", 3.41e37L, " 3.4E+0037"},
    {"four-digit exponent", 5e999L, " 5.0E+0999"},
    {"largest", largestWeight, " 1.2E+4932"},
    {"negative largest", -largestWeight, "-1.2E+4932"},
};

} // namespace numeric_cases
