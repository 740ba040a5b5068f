#pragma once

// The conversion tables of the two typed texts: length texts with their 80-bit values, quantity
// texts with their integers, and the texts each refuses. Plain C++ (no Qt), shared by the Qt Test
// programs, which turn each row into a data row, and by the control-word table runner, which runs
// every row under each x87 state a caller may leave.

#include <cstdint>
#include <limits>
#include <string_view>

namespace numeric_cases {

struct LengthTextCase
{
    const char *name;
    std::string_view text;
    std::string_view separator;
    long double value; // compared bit for bit, so -0.0 is not 0.0
};

inline constexpr LengthTextCase validLengthTexts[] = {
    // The conversion table.
    {"spaces around", " 6000 ", ".", 6000.0L},
    {"plus sign", "+6000", ".", 6000.0L},
    {"exponent", "6e3", ".", 6000.0L},
    {"exponent with sign", "6E+3", ".", 6000.0L},
    {"separator first", ".5", ".", 0.5L},
    {"separator last", "5.", ".", 5.0L},
    {"separator alone", ".", ".", 0.0L},
    {"exponent without digits", "5e", ".", 5.0L},

    // More of the grammar.
    {"exponent sign without digits", "5e-", ".", 5.0L},
    {"many spaces", "    7    ", ".", 7.0L},
    {"leading zeros", "000012.500", ".", 12.5L},
    {"separator then exponent", "+.e7", ".", 0.0L},
    {"negative exponent", "25e-1", ".", 2.5L},
    {"minus zero", "-0", ".", -0.0L},
    {"minus separator", "-.", ".", -0.0L},
    {"minus zero exponent", "-0e99", ".", -0.0L},
    {"negative", "-6000.25", ".", -6000.25L},
    {"3.41", "3.41", ".", 3.41L},
    {"0.1", "0.1", ".", 0.1L},
    {"twenty digits", "12345678901234567890", ".", 12345678901234567890.0L},
    {"nineteen nines", "9999999999999999999", ".", 9999999999999999999.0L},
    {"trailing zeros beyond 19 digits", "100000000000000000000000", ".", 1e23L},
    {"10^27 exact", "1e27", ".", 1e27L},
    {"10^28 rounded", "1e28", ".", 1e28L},
    {"10^-28", "1e-28", ".", 1e-28L},

    // The exponent is read while it stays below 500, so zeros never stop it.
    {"exponent with many zeros", "1E0000000005", ".", 1e5L},
    {"negative exponent with many zeros", "1E-0000000005", ".", 1e-5L},
    {"small digits, large exponent", "0.0001e4935", ".", 1e4931L},
    {"1E4931", "1E4931", ".", 1e4931L},
    {"1E500 is inside the 80-bit range", "1E500", ".", 1e500L},
    {"1E-500", "1E-500", ".", 1e-500L},
    {"large exponent, long fraction", "0.00000000000000000000000001E4958", ".", 1e4932L},
    {"1E-4999 underflows to zero", "1E-4999", ".", 0.0L},
    {"-1E-4999 underflows to minus zero", "-1E-4999", ".", -0.0L},

    // Other separators: only the given one counts, the weight text is unaffected.
    {"comma separator", "6000,5", ",", 6000.5L},
    {"comma separator with exponent", " -1,5e2 ", ",", -150.0L},
    {"arabic decimal separator",
     "6\xD9\xAB"
     "25",
     "\xD9\xAB", 6.25L},
    {"three-byte separator",
     "\xE2\x8E\x96"
     "75",
     "\xE2\x8E\x96", 0.75L},
};

// Refused with "'TEXT' is not a valid floating point value".
struct RefusedLengthText
{
    const char *name;
    std::string_view text;
    std::string_view separator;
};

inline constexpr RefusedLengthText refusedLengthTexts[] = {
    // The conversion table.
    {"empty", "", "."},
    {"inner space", "6 000", "."},
    {"thousands separator", "6,000", "."},
    {"1E5000: digit after the exponent reached 500", "1E5000", "."},
    {"1E4999 out of range", "1E4999", "."},
    {"letters", "abc", "."},

    {"point with comma separator", "6000.5", ","},
    {"comma with arabic separator", "6000,5", "\xD9\xAB"},
    {"only spaces", "   ", "."},
    {"sign alone", "-", "."},
    {"two signs", "+-5", "."},
    {"exponent alone", "e5", "."},
    {"sign and exponent", "-E5", "."},
    {"two separators", "1.2.3", "."},
    {"two exponents", "1e2e3", "."},
    {"1E-5000", "1E-5000", "."},
    {"1E4933 out of range", "1E4933", "."},
    {"tiny digits, large exponent", "0.0001e4999", "."},
    {"largest rounded up", "1.18973149535723176509e4932", "."},
    {"tab", "\t5", "."},
    {"no-break space",
     "\xC2\xA0"
     "5",
     "."},
    {"trailing letter", "5 x", "."},
    {"NUL inside",
     std::string_view("5\0"
                      "0",
                      3),
     "."},
    {"NUL after", std::string_view("5\0", 2), "."},
    {"arabic-indic digits", "\xD9\xA6\xD9\xA0", "."},
    {"fullwidth digit", "\xEF\xBC\x96", "."},
    {"infinity", "inf", "."},
    {"nan", "nan", "."},
    {"hexadecimal float", "0x1p3", "."},
    {"first byte of a two-byte separator",
     "6\xD9"
     "25",
     "\xD9\xAB"},
};

struct QuantityTextCase
{
    const char *name;
    std::string_view text;
    std::int32_t value;
};

inline constexpr QuantityTextCase validQuantityTexts[] = {
    // The conversion table.
    {"leading spaces", "  12", 12},
    {"plus sign", "+3", 3},
    {"smallest", "-2147483648", std::numeric_limits<std::int32_t>::min()},
    {"dollar hex", "$A", 10},
    {"0x hex, lower case", "0x0a", 10},
    {"x hex", "x10", 16},
    {"all ones is -1", "$FFFFFFFF", -1},

    {"one", "1", 1},
    {"zero", "0", 0},
    {"minus zero", "-0", 0},
    {"negative", "-1", -1},
    {"largest", "2147483647", std::numeric_limits<std::int32_t>::max()},
    {"leading zeros", "-00000000000002147483648", std::numeric_limits<std::int32_t>::min()},
    {"X hex", "XfF", 255},
    {"0X hex", "0X7FFFFFFF", std::numeric_limits<std::int32_t>::max()},
    {"hex top bit wraps", "$80000000", std::numeric_limits<std::int32_t>::min()},
    {"eight significant hex digits", "$12345678", 0x12345678},
    {"hex leading zeros do not count", "$000000000A", 10},
    {"hex leading zeros before eight digits", "0x00FFFFFFFE", -2},
    {"hex zero", "$0", 0},
    {"spaces before hex", "   $1f", 31},
};

// Refused with "'TEXT' is not a valid integer value".
struct RefusedQuantityText
{
    const char *name;
    std::string_view text;
};

inline constexpr RefusedQuantityText refusedQuantityTexts[] = {
    // The conversion table.
    {"trailing space", "12 "},
    {"fraction", "2.5"},
    {"one above the largest", "2147483648"},
    {"sign before hex", "-$A"},
    {"empty", ""},

    {"one below the smallest", "-2147483649"},
    {"far too many digits", "99999999999999999999999999999"},
    {"plus before hex", "+0x5"},
    {"only spaces", "   "},
    {"sign alone", "-"},
    {"two signs", "--1"},
    {"space after sign", "- 1"},
    {"dollar alone", "$"},
    {"0x alone", "0x"},
    {"nine significant hex digits", "$100000000"},
    {"non-hex digit", "$G"},
    {"hex with trailing space", "$A "},
    {"hex prefix after zeros", "00x5"},
    {"h suffix", "0Ah"},
    {"exponent", "1e3"},
    {"tab", "\t1"},
    {"NUL after digits", std::string_view("1\0", 2)},
    {"arabic-indic digit", "\xD9\xA1"},
    {"fullwidth digit", "\xEF\xBC\x91"},
};

} // namespace numeric_cases
