// The length text: its grammar, its messages, and the correctly rounded 80-bit value, including
// the ends of the range where rounding decides between a value, zero and overflow.

#include "GlibcReference.h"
#include "Numeric.h"
#include "cases/ConversionCases.h"

#include <QtTest>

#include <cfloat>
#include <limits>

// Registering long double as a metatype lets QTest::addColumn<long double> and QFETCH carry 80-bit
// values through the data rows.
Q_DECLARE_METATYPE(long double)

using numeric::parseLength;

namespace {

// A named QByteArray is needed because refusal takes its separator as a QByteArray, not a C
// string.
const QByteArray point = ".";

// "+4000:DA3D70A3D70A3D71": sign, biased exponent and significand, for exact comparisons that
// tell -0.0 from +0.0 and print readably when they fail.
QByteArray fieldsText(long double value)
{
    const numeric::ExtendedFields fields = numeric::extendedFields(value);
    // The exponent is padded to 4 hex digits and the significand to 16, so two failing texts line
    // up digit for digit, and the sign comes from the sign field, so -0.0 prints "-0000:…" and
    // +0.0 prints "+0000:…".
    return QByteArray(fields.negative ? "-" : "+") +
           QByteArray::number(fields.biasedExponent, 16).rightJustified(4, '0').toUpper() + ":" +
           QByteArray::number(static_cast<qulonglong>(fields.significand), 16)
               .rightJustified(16, '0')
               .toUpper();
}

std::string_view view(const QByteArray &bytes)
{
    // The size is given explicitly, so embedded NULs stay in the view; the view borrows the
    // array's bytes and must not outlive it.
    return {bytes.constData(), std::size_t(bytes.size())};
}

// The message of the NumericError thrown by parseLength, or "no error".
QByteArray refusal(const QByteArray &text, const QByteArray &separator)
{
    // Only NumericError is caught; any other exception escapes and fails the test, and a
    // successful parse yields "no error" so QCOMPARE prints that instead of a message.
    try {
        parseLength(view(text), view(separator));
    } catch (const numeric::NumericError &error) {
        return QByteArray::fromStdString(error.message());
    }
    return "no error";
}

QByteArray refusalMessage(const QByteArray &text)
{
    // The text is spliced in raw, so NULs and bytes that are not UTF-8 appear in the expected
    // message exactly as typed.
    return "'" + text + "' is not a valid floating point value";
}

// With a 64-bit significand and a smallest normal exponent of -16382, the lowest set bit is
// 2^(-16382-63) = 2^-16445.
constexpr long double smallestSubnormal = 0x1p-16445L;
constexpr long double smallestNormal = 0x1p-16382L;
constexpr long double largest = std::numeric_limits<long double>::max();

// Exact decimal texts of points where the rounding changes its outcome, built from glibc's exact
// printing of the neighbouring 80-bit values.
std::string exactSubnormal(long double value)
{
    // Every subnormal is an integer multiple of 2^-16445, whose decimal has exactly 16445 fraction
    // digits, so printing with 16445 decimals is exact, not rounded.
    return glibc_reference::exactFixed(value, 16445);
}

// Halfway between the largest value and 2^16384: 2^16384 - 2^16319, an integer.
std::string overflowThreshold()
{
    // Both addends are integers, so fixed printing with 0 decimals is exact: largest = 2^16384 -
    // 2^16320, and adding 2^16319 gives the midpoint.
    return glibc_reference::sum(glibc_reference::exactFixed(largest, 0),
                                glibc_reference::exactFixed(0x1p16319L, 0));
}

QByteArray bytes(std::string_view text)
{
    return {text.data(), static_cast<qsizetype>(text.size())};
}

} // namespace

// Runs parseLength over the shared case tables, the rounding boundaries and maximal-length texts,
// and checks its messages and its separator check.
class LengthTextTest : public QObject
{
    Q_OBJECT

private slots:
    void threePointFourOneIsHeldExactly();
    void validTexts_data();
    void validTexts();
    void refusedTexts_data();
    void refusedTexts();
    void roundingAtTheEnds_data();
    void roundingAtTheEnds();
    void longTextsAreCorrect_data();
    void longTextsAreCorrect();
    void separatorMustBeOneCharacter_data();
    void separatorMustBeOneCharacter();
    void messageKeepsEveryByte();
};

// The literal's fields are pinned first, so a wrong parse cannot be hidden by a wrong literal; the
// last line checks that extendedFromFields inverts extendedFields.
void LengthTextTest::threePointFourOneIsHeldExactly()
{
    const numeric::ExtendedFields literal = numeric::extendedFields(3.41L);
    QCOMPARE(literal.negative, false);
    QCOMPARE(literal.biasedExponent, std::uint16_t{0x4000});
    QCOMPARE(literal.significand, std::uint64_t{0xDA3D70A3D70A3D71});
    QCOMPARE(fieldsText(parseLength("3.41", ".")), QByteArray("+4000:DA3D70A3D70A3D71"));
    QCOMPARE(numeric::extendedFromFields(literal), 3.41L);
}

void LengthTextTest::validTexts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<long double>("expected");

    for (const numeric_cases::LengthTextCase &row : numeric_cases::validLengthTexts)
        QTest::newRow(row.name) << bytes(row.text) << bytes(row.separator) << row.value;
}

void LengthTextTest::validTexts()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, separator);
    QFETCH(long double, expected);
    // Comparing field texts rather than values makes -0.0 and +0.0 distinct and shows the bit
    // patterns on failure.
    QCOMPARE(fieldsText(parseLength(view(text), view(separator))), fieldsText(expected));
}

void LengthTextTest::refusedTexts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("separator");

    for (const numeric_cases::RefusedLengthText &row : numeric_cases::refusedLengthTexts)
        QTest::newRow(row.name) << bytes(row.text) << bytes(row.separator);
}

void LengthTextTest::refusedTexts()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, separator);
    // The refused text is echoed byte for byte in the expected message, whatever separator the row
    // uses.
    QCOMPARE(refusal(text, separator), refusalMessage(text));
}

void LengthTextTest::roundingAtTheEnds_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<long double>("expected");

    // The exact half of 2^-16445, i.e. 2^-16446, which is the tie between zero and the smallest
    // subnormal.
    const std::string halfUnit = glibc_reference::half(exactSubnormal(smallestSubnormal));
    QTest::newRow("smallest subnormal")
        << QByteArray("3.6451995318824746025e-4951") << false << smallestSubnormal;
    // Zero has the even significand, so the exact tie rounds down to it.
    QTest::newRow("half the smallest subnormal: tie to even zero")
        << bytes(halfUnit) << false << 0.0L;
    QTest::newRow("minus half the smallest subnormal")
        << bytes(std::string("-") + halfUnit) << false << -0.0L;
    // Trailing digits after the exact half put the value just above the tie, so it rounds up to
    // one unit.
    QTest::newRow("a hair above half the smallest subnormal")
        << bytes(halfUnit + "000000000000000000000001") << false << smallestSubnormal;
    QTest::newRow("a hair below half the smallest subnormal")
        << bytes(glibc_reference::lastDigitLowered(halfUnit)) << false << 0.0L;
    // 1.5 units lies between significands 1 and 2; the tie goes to the even one, 2. For 2.5 units
    // it also goes to 2, which shows that ties are not always rounded up.
    QTest::newRow("one and a half smallest subnormals: tie to even two")
        << bytes(glibc_reference::midpoint(exactSubnormal(smallestSubnormal),
                                           exactSubnormal(2 * smallestSubnormal)))
        << false << 2 * smallestSubnormal;
    QTest::newRow("two and a half smallest subnormals: tie to even two")
        << bytes(glibc_reference::midpoint(exactSubnormal(2 * smallestSubnormal),
                                           exactSubnormal(3 * smallestSubnormal)))
        << false << 2 * smallestSubnormal;
    QTest::newRow("largest subnormal, all digits")
        << bytes(exactSubnormal(smallestNormal - smallestSubnormal)) << false
        << smallestNormal - smallestSubnormal;
    // The smallest normal has significand 2^63 (even) and the largest subnormal has 2^63 - 1
    // (odd), so their midpoint rounds to the normal value.
    QTest::newRow("between largest subnormal and smallest normal: tie to even normal")
        << bytes(glibc_reference::midpoint(exactSubnormal(smallestNormal - smallestSubnormal),
                                           exactSubnormal(smallestNormal)))
        << false << smallestNormal;
    QTest::newRow("smallest normal")
        << QByteArray("3.36210314311209350626e-4932") << false << smallestNormal;

    const std::string threshold = overflowThreshold();
    QTest::newRow("largest value") << QByteArray("1.18973149535723176502e4932") << false << largest;
    QTest::newRow("largest value, all digits")
        << bytes(glibc_reference::exactFixed(largest, 0)) << false << largest;
    QTest::newRow("just below the overflow threshold")
        << bytes(glibc_reference::lastDigitLowered(threshold)) << false << largest;
    // The largest value's significand is all ones (odd), so the tie rounds up to 2^16384, which
    // overflows and must be refused.
    QTest::newRow("overflow threshold: tie to even overflows") << bytes(threshold) << true << 0.0L;
    QTest::newRow("a hair above the overflow threshold")
        << bytes(threshold + ".000001") << true << 0.0L;
    QTest::newRow("minus overflow threshold")
        << bytes(std::string("-") + threshold) << true << 0.0L;
}

void LengthTextTest::roundingAtTheEnds()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, refused);
    QFETCH(long double, expected);
    // For refused rows, expected is unused; glibc returning infinity confirms that the text really
    // overflows.
    if (refused) {
        QCOMPARE(refusal(text, point), refusalMessage(text));
        QVERIFY(std::isinf(glibc_reference::parse(text.toStdString())));
        return;
    }
    QCOMPARE(fieldsText(parseLength(view(text), ".")), fieldsText(expected));
    // glibc's reading agrees, so the row's text really is the case it is named after.
    QCOMPARE(fieldsText(glibc_reference::parse(text.toStdString())), fieldsText(expected));
}

void LengthTextTest::longTextsAreCorrect_data()
{
    // Texts up to the longest a length box holds (32,767 characters), with the exponents that
    // stretch the exact arithmetic furthest.
    QTest::addColumn<QByteArray>("text");

    std::string digits;
    // The digit string is deterministic, so every run tests the same texts; it starts with
    // "07919", from i = 0 and then i = 1.
    for (int i = 0; digits.size() < 32760; ++i)
        digits += std::to_string(i * 7919 % 100000);
    const auto digitRun = [&digits](std::size_t count) { return digits.substr(0, count); };

    // About 10^32759 times 10^-4999 is near 10^27760, far past the largest value near 1.19e4932.
    QTest::newRow("32760 integer digits, E-4999: overflow") << bytes(digitRun(32760) + "E-4999");
    // A fraction below 1 times 10^-4999 is below the smallest subnormal (about 3.6e-4951), so it
    // reads as zero.
    QTest::newRow("32760 fraction digits, E-4999: zero")
        << bytes(std::string(".") + digitRun(32760) + "E-4999");
    QTest::newRow("fraction digits reaching the subnormals")
        << bytes(std::string("0.") + std::string(4930, '0') + digitRun(27000) + "E-12");
    QTest::newRow("32,766 fraction digits, E4931")
        << bytes(std::string(".") + digitRun(32760) + "E4931");
    QTest::newRow("32,766 digits around one") << bytes(std::string("1.") + digitRun(32760) + "e0");
    // 8000 integer digits times 10^-4999 gives about 10^3000, well inside the normal range.
    QTest::newRow("32,000 digits, E-4999, normal range")
        << bytes(digitRun(8000) + "." + digitRun(24000) + "E-4999");
    const std::string halfUnit = glibc_reference::half(exactSubnormal(smallestSubnormal));
    QTest::newRow("half the smallest subnormal padded with zeros")
        << bytes(halfUnit + std::string(32766 - halfUnit.size(), '0'));
    QTest::newRow("half the smallest subnormal, a 1 at the 32,767th character")
        << bytes(halfUnit + std::string(32766 - halfUnit.size(), '0') + "1");
    const std::string threshold = overflowThreshold();
    QTest::newRow("overflow threshold padded with zeros, then a 1")
        << bytes(threshold + "." + std::string(32766 - threshold.size() - 2, '0') + "1");
    QTest::newRow("just below the overflow threshold, long fraction")
        << bytes(glibc_reference::lastDigitLowered(threshold) + "." +
                 std::string(32766 - threshold.size() - 2, '9'));
}

void LengthTextTest::longTextsAreCorrect()
{
    QFETCH(QByteArray, text);
    long double value = 0.0L;
    bool refused = false;
    try {
        value = parseLength(view(text), ".");
    } catch (const numeric::NumericError &) {
        refused = true;
    }
    // (How long such texts take is measured by bench/calculation_bench.)
    const long double reference = glibc_reference::parse(text.toStdString());
    // Overflow is the only case where parseLength refuses a well-formed text here, and it must
    // coincide with glibc returning infinity.
    QCOMPARE(refused, std::isinf(reference));
    if (!refused)
        QCOMPARE(fieldsText(value), fieldsText(reference));
}

void LengthTextTest::separatorMustBeOneCharacter_data()
{
    QTest::addColumn<QByteArray>("separator");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("two characters") << QByteArray(".,");
    QTest::newRow("cut-off two-byte character") << QByteArray("\xD9");
    QTest::newRow("continuation byte") << QByteArray("\xAB");
    QTest::newRow("two-byte character and more") << QByteArray("\xD9\xAB.");
}

void LengthTextTest::separatorMustBeOneCharacter()
{
    QFETCH(QByteArray, separator);
    // A bad separator is a caller error reported as std::invalid_argument, distinct from the
    // NumericError raised for bad text.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, parseLength("5", view(separator)));
}

void LengthTextTest::messageKeepsEveryByte()
{
    // The literal is split because "\02" would be read as a single octal escape; the explicit size
    // 3 keeps the NUL and the 2.
    const QByteArray text("1\0"
                          "2",
                          3);
    try {
        parseLength(view(text), ".");
        QFAIL("a NUL must be refused");
    } catch (const numeric::NumericError &error) {
        QCOMPARE(QByteArray::fromStdString(error.message()), refusalMessage(text));
        // message() keeps every byte, while what() stops at the NUL, so only "'1" survives there.
        QCOMPARE(QByteArray(error.what()), QByteArray("'1")); // a C string ends at the NUL
    }
    try {
        parseLength("x", ".");
        QFAIL("a letter must be refused");
    } catch (const std::runtime_error &error) {
        // The same kind of refusal caught as std::runtime_error: with no NUL in the text, what()
        // gives the whole message.
        QCOMPARE(QByteArray(error.what()), QByteArray("'x' is not a valid floating point value"));
    }
}

// A Q_OBJECT class defined in a .cpp needs its moc output included here; the GUI-less main runs
// without a QApplication.
QTEST_GUILESS_MAIN(LengthTextTest)
#include "LengthTextTest.moc"
