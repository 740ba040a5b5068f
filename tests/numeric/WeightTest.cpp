// The weight: the three rounded steps of the calculation, the overflow message, and the result
// text with its 18-digit rounding, half-away-from-zero decimal, padding and scientific form.

#include "Catalogue.h"
#include "GlibcReference.h"
#include "Numeric.h"
#include "cases/WeightCases.h"

#include <QtTest>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

Q_DECLARE_METATYPE(long double)

namespace {

std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QByteArray bytes(std::string_view text)
{
    return {text.data(), static_cast<qsizetype>(text.size())};
}

long double massOf(const QByteArray &designation)
{
    for (const ShapeFamily family :
         {ShapeFamily::Square, ShapeFamily::Rectangular, ShapeFamily::Round}) {
        for (const CatalogueRow &row : catalogueRows(family)) {
            if (row.designation == view(designation))
                return row.massPerMetre;
        }
    }
    qFatal("no catalogue row %s", designation.constData());
}

// The whole calculation as the window runs it: the two texts, the product, the caption.
QByteArray calculatedCaption(const QByteArray &designation, const QByteArray &lengthText,
                             const QByteArray &quantityText, const QByteArray &separator)
{
    const long double length = numeric::parseLength(view(lengthText), view(separator));
    const std::int32_t quantity = numeric::parseQuantity(view(quantityText));
    const long double weight = numeric::computeWeight(massOf(designation), length, quantity);
    return QByteArray::fromStdString(numeric::weightCaption(numeric::formatWeight(weight)));
}

QByteArray overflowMessage(long double massPerMetre, long double length, std::int32_t quantity)
{
    try {
        numeric::computeWeight(massPerMetre, length, quantity);
    } catch (const numeric::NumericError &error) {
        return QByteArray::fromStdString(error.message());
    }
    return "no error";
}

constexpr long double largest = std::numeric_limits<long double>::max();

// A value whose exact decimal has 19 significant digits, the last a 5: halfway between two
// 18-digit forms. It is i + f with f = odd / 2^j (j decimals ending in 5) and i of 19 - j
// digits, at most 64 significant bits in all.
long double exactNineteenDigitTie(std::mt19937_64 &random)
{
    const int fractionBits = 1 + static_cast<int>(random() % 12);
    std::uint64_t integerPart = 1;
    for (int digit = 0; digit < 19 - fractionBits - 1; ++digit)
        integerPart *= 10;
    integerPart += random() % (integerPart * 9);
    const std::uint64_t odd = (random() % (std::uint64_t{1} << (fractionBits - 1))) * 2 + 1;
    return static_cast<long double>(integerPart) +
           std::ldexp(static_cast<long double>(odd), -fractionBits);
}

} // namespace

class WeightTest : public QObject
{
    Q_OBJECT

private slots:
    void calculation_data();
    void calculation();
    void overflowingProducts_data();
    void overflowingProducts();
    void storedWeightOfSquare50IsBelowItsDecimal();
    void resultText_data();
    void resultText();
    void resultTextRefusesInfinityAndNan();
    void eighteenDigitsAgreeWithGlibc();
};

void WeightTest::calculation_data()
{
    QTest::addColumn<QByteArray>("designation");
    QTest::addColumn<QByteArray>("lengthText");
    QTest::addColumn<QByteArray>("quantityText");
    QTest::addColumn<QByteArray>("separator");
    QTest::addColumn<QByteArray>("caption");

    for (const numeric_cases::CalculationCase &row : numeric_cases::calculationCases) {
        QTest::newRow(row.name) << bytes(row.designation) << bytes(row.lengthText)
                                << bytes(row.quantityText) << bytes(row.separator)
                                << bytes(row.caption);
    }
}

void WeightTest::calculation()
{
    QFETCH(QByteArray, designation);
    QFETCH(QByteArray, lengthText);
    QFETCH(QByteArray, quantityText);
    QFETCH(QByteArray, separator);
    QFETCH(QByteArray, caption);
    QCOMPARE(calculatedCaption(designation, lengthText, quantityText, separator), caption);
}

void WeightTest::overflowingProducts_data()
{
    QTest::addColumn<long double>("massPerMetre");
    QTest::addColumn<QByteArray>("lengthText");
    QTest::addColumn<qint32>("quantity");

    // The length text is valid; only the product leaves the 80-bit range.
    for (const numeric_cases::OverflowCase &row : numeric_cases::overflowCases)
        QTest::newRow(row.name) << row.massPerMetre << bytes(row.lengthText) << row.quantity;
}

void WeightTest::overflowingProducts()
{
    QFETCH(long double, massPerMetre);
    QFETCH(QByteArray, lengthText);
    QFETCH(qint32, quantity);
    const long double length = numeric::parseLength(view(lengthText), ".");
    QCOMPARE(overflowMessage(massPerMetre, length, quantity),
             QByteArray("Floating point overflow"));
}

void WeightTest::storedWeightOfSquare50IsBelowItsDecimal()
{
    // Why "SQ 50  t=3" x 1000 mm shows 4.4: the stored weight is a hair below 4.35, yet its
    // 18-digit form is exactly 4.35000000000000000.
    const long double weight = numeric::computeWeight(4.35L, 1000.0L, 1);
    QCOMPARE(QByteArray::fromStdString(glibc_reference::print("%.*Le", 24, weight)),
             QByteArray("4.349999999999999999913264e+00"));
    const numeric::EighteenDigits digits = numeric::eighteenSignificantDigits(weight);
    QCOMPARE(digits.digits, std::uint64_t{435000000000000000});
    QCOMPARE(digits.decimalExponent, 0);
    // Large products just below the limit are still finite.
    QCOMPARE(numeric::computeWeight(1.0L, largest, 1), largest / 1000.0L);
    QCOMPARE(numeric::computeWeight(1.0L, largest, 0), 0.0L);
}

void WeightTest::resultText_data()
{
    QTest::addColumn<long double>("weight");
    QTest::addColumn<QByteArray>("text");

    for (const numeric_cases::WeightTextCase &row : numeric_cases::weightTextCases)
        QTest::newRow(row.name) << row.weight << bytes(row.text);
}

void WeightTest::resultText()
{
    QFETCH(long double, weight);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(numeric::formatWeight(weight)), text);
}

void WeightTest::resultTextRefusesInfinityAndNan()
{
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             numeric::formatWeight(std::numeric_limits<long double>::infinity()));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             numeric::formatWeight(-std::numeric_limits<long double>::infinity()));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             numeric::formatWeight(std::numeric_limits<long double>::quiet_NaN()));
}

void WeightTest::eighteenDigitsAgreeWithGlibc()
{
    // glibc prints the exact binary value rounded to nearest, ties to even: "%.17Le" is the
    // 18-digit step on its own. Random bit patterns cover every exponent, subnormals included;
    // every third value is an exact tie at the 19th digit instead.
    std::mt19937_64 random(1000);
    for (int round = 0; round < 30000; ++round) {
        if (round % 3 == 0) {
            const long double tie = exactNineteenDigitTie(random);
            const std::string printed = glibc_reference::print("%.*Le", 17, tie);
            const numeric::EighteenDigits digits = numeric::eighteenSignificantDigits(tie);
            const std::string expectedDigits = printed.substr(0, 1) + printed.substr(2, 17);
            QVERIFY2(std::to_string(digits.digits) == expectedDigits, printed.c_str());
            continue;
        }
        numeric::ExtendedFields fields;
        fields.negative = (random() & 1U) != 0;
        fields.biasedExponent = static_cast<std::uint16_t>(random() % 0x7FFF);
        fields.significand = random();
        if (fields.biasedExponent == 0)
            fields.significand >>= 1 + random() % 63; // subnormal: integer bit clear
        else
            fields.significand |= std::uint64_t{1} << 63;
        if (round % 4 == 0) // round-trip digits: near ties and exact decimals
            fields.significand &= ~std::uint64_t{0} << (random() % 40);
        const long double value = numeric::extendedFromFields(fields);

        const std::string printed = glibc_reference::print("%.*Le", 17, value);
        const numeric::EighteenDigits digits = numeric::eighteenSignificantDigits(value);
        // "-d.ddddddddddddddddde+XXXX"
        const std::size_t start = fields.negative ? 1 : 0;
        const std::string expectedDigits = printed.substr(start, 1) + printed.substr(start + 2, 17);
        const int expectedExponent = std::stoi(printed.substr(printed.find('e') + 1));
        const QByteArray context = QByteArray::fromStdString(printed);
        if (value == 0.0L) {
            QCOMPARE(digits.digits, std::uint64_t{0});
            continue;
        }
        QVERIFY2(std::to_string(digits.digits) == expectedDigits, context.constData());
        QVERIFY2(digits.decimalExponent == expectedExponent, context.constData());
    }
}

QTEST_GUILESS_MAIN(WeightTest)
#include "WeightTest.moc"
