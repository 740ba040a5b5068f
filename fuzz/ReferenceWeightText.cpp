/*
 * Builds the expected text of a weight from glibc's 18-significant-digit scientific printing, and
 * checks the layout any weight text must keep. glibcEighteenDigits splits that printing into a
 * digit string and a decimal exponent, which the two formatters share. referenceWeightText picks a
 * ten-character scientific form for magnitudes of 2^120 or more, and otherwise one decimal
 * left-padded to four characters. checkWeightTextLayout judges a text only by its shape and the
 * weight's sign bit, not by its digits.
 */
#include "ReferenceWeightText.h"

#include "FuzzCheck.h"
#include "GlibcReference.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace fuzz {

namespace {

// One digit before the point and 17 after it in glibc's scientific printing.
constexpr std::size_t significantDigitCount = 18;
constexpr std::size_t minimumTextWidth = 4;
constexpr std::size_t scientificTextWidth = 10;

bool isScientific(long double weightKg)
{
    return std::fabs(weightKg) >= 0x1p120L;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Adds one to a string of decimal digits, with carry; a carry out of the first digit adds "1".
void incrementDecimal(std::string &digits)
{
    // Walks from the last digit, turning nines into zeros until one digit can be raised: "199"
    // gives "200", and "99" gives "100".
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(0, 1, '1');
}

// "I.D": the 18-digit form written out in full, then rounded to one decimal half away from zero.
std::string fixedMagnitudeText(const GlibcEighteenDigits &form)
{
    // A zero weight prints as all zeros with exponent 0; its sign, as for -0.0, is added by the
    // caller.
    if (form.digits.find_first_not_of('0') == std::string::npos)
        return "0.0";
    std::string integerDigits;
    std::string fractionDigits;
    // Exponent 20 needs 21 integer digits, so the 18 digits get three zeros appended.
    if (form.exponent >= static_cast<int>(significantDigitCount) - 1) {
        integerDigits =
            form.digits +
            std::string(static_cast<std::size_t>(form.exponent) - (significantDigitCount - 1), '0');
    } else if (form.exponent >= 0) {
        // Exponent 2 with digits "123456..." splits into "123" and "456...".
        const auto integerCount = static_cast<std::size_t>(form.exponent) + 1;
        integerDigits = form.digits.substr(0, integerCount);
        fractionDigits = form.digits.substr(integerCount);
    } else {
        integerDigits = "0";
        // Exponent -3 gives two zeros before the digits, as in 0.00ddd.
        fractionDigits =
            std::string(static_cast<std::size_t>(-form.exponent - 1), '0') + form.digits;
    }
    fractionDigits.append(2, '0'); // the tenths and the hundredths always exist
    // The integer digits and the tenths form one count of tenths, rounded on the hundredths alone;
    // 2.45 gives "24", then "25", then "2.5".
    std::string tenths = integerDigits + fractionDigits[0];
    if (fractionDigits[1] >= '5')
        incrementDecimal(tenths);
    // Strips leading zeros but keeps at least two characters, so "005" becomes "05" and then
    // "0.5".
    const std::size_t leadingZeros = std::min(tenths.find_first_not_of('0'), tenths.size() - 2);
    tenths.erase(0, leadingZeros);
    return tenths.substr(0, tenths.size() - 1) + "." + tenths.back();
}

// "d.dE+dddd": the first two digits, rounded half up on the third.
std::string scientificMagnitudeText(const GlibcEighteenDigits &form)
{
    // The digit string always has 18 characters, so its third digit exists.
    std::string leadingPair = form.digits.substr(0, 2);
    int exponent = form.exponent;
    if (form.digits[2] >= '5')
        incrementDecimal(leadingPair);
    if (leadingPair.size() == 3) { // "99" became "100"
        // 9.95E+0120 rounds to "100" and becomes 1.0E+0121.
        leadingPair = "10";
        ++exponent;
    }
    char exponentText[16];
    // The exponent is padded to four digits, so the form is always ten characters once the sign
    // column is added.
    std::snprintf(exponentText, sizeof exponentText, "E%c%04d", exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    return leadingPair.substr(0, 1) + "." + leadingPair.substr(1, 1) + exponentText;
}

} // namespace

GlibcEighteenDigits glibcEighteenDigits(long double value)
{
    // "d.ddddddddddddddddde+x": one digit, the point, 17 digits, the exponent.
    const std::string printed =
        glibc_reference::scientific(std::fabs(value), significantDigitCount - 1);
    GlibcEighteenDigits form;
    // Skips the point at index 1 of the printing.
    form.digits = printed.substr(0, 1) + printed.substr(2, significantDigitCount - 1);
    form.exponent = std::stoi(printed.substr(printed.find('e') + 1));
    return form;
}

std::string referenceWeightText(long double weightKg)
{
    const GlibcEighteenDigits form = glibcEighteenDigits(weightKg);
    // signbit rather than a comparison, so -0.0 is written as "-0.0".
    const bool negative = std::signbit(weightKg);
    if (isScientific(weightKg))
        return (negative ? "-" : " ") + scientificMagnitudeText(form);
    std::string text = (negative ? "-" : "") + fixedMagnitudeText(form);
    // A short text such as "0.0" becomes " 0.0".
    if (text.size() < minimumTextWidth)
        text.insert(0, minimumTextWidth - text.size(), ' ');
    return text;
}

void checkWeightTextLayout(const std::string &text, long double weightKg)
{
    const std::string details = "text " + quoted(text) + " for " + bitsText(weightKg);
    const bool negative = std::signbit(weightKg);
    requireProperty(text.size() >= minimumTextWidth, "at least 4 characters", details);

    if (isScientific(weightKg)) {
        requireProperty(text.size() == scientificTextWidth, "scientific form has 10 characters",
                        details);
        requireProperty(text[0] == (negative ? '-' : ' '), "scientific form starts with the sign",
                        details);
        const bool shape = isDigit(text[1]) && text[1] != '0' && text[2] == '.' &&
                           isDigit(text[3]) && text[4] == 'E' &&
                           (text[5] == '+' || text[5] == '-') &&
                           std::all_of(text.begin() + 6, text.end(), isDigit);
        requireProperty(shape, "scientific form is [ -]d.dE[+-]dddd", details);
        // A magnitude of 2^120 (about 1.3e36) or more cannot have a negative decimal exponent.
        requireProperty(text[5] == '+', "a magnitude of 2^120 or more has a positive exponent",
                        details);
        return;
    }

    requireProperty(std::count(text.begin(), text.end(), '.') == 1, "exactly one point", details);
    const std::size_t point = text.find('.');
    requireProperty(point == text.size() - 2 && isDigit(text.back()),
                    "exactly one decimal after the point", details);
    const std::size_t firstNonSpace = text.find_first_not_of(' ');
    // Spaces may lead only a padded text, so " 0.0" passes and "  1.0" does not.
    requireProperty(firstNonSpace == 0 || text.size() == minimumTextWidth,
                    "spaces only as padding to 4 characters", details);
    const std::size_t minusCount =
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '-'));
    requireProperty(minusCount == (negative ? 1U : 0U), "a minus exactly when the sign bit is set",
                    details);
    const std::size_t integerStart = firstNonSpace + (negative ? 1 : 0);
    requireProperty(!negative || text[firstNonSpace] == '-', "the minus precedes the digits",
                    details);
    const std::string integerDigits = text.substr(integerStart, point - integerStart);
    requireProperty(!integerDigits.empty() &&
                        std::all_of(integerDigits.begin(), integerDigits.end(), isDigit),
                    "integer digits before the point", details);
    // "0.5" passes, while "05.5" is refused.
    requireProperty(integerDigits.size() == 1 || integerDigits[0] != '0',
                    "no superfluous leading zero", details);
}

} // namespace fuzz
