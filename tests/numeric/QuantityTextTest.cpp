// The quantity text: decimal and hexadecimal 32-bit integers, their limits and their message.

#include "Numeric.h"
#include "cases/ConversionCases.h"

#include <QtTest>

using numeric::parseQuantity;

namespace {

std::string_view view(const QByteArray &bytes)
{
    // The explicit size keeps embedded NULs, so a row such as "1\0" reaches parseQuantity whole.
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QByteArray bytes(std::string_view text)
{
    return {text.data(), static_cast<qsizetype>(text.size())};
}

} // namespace

class QuantityTextTest : public QObject
{
    Q_OBJECT

private slots:
    void validTexts_data();
    void validTexts();
    void refusedTexts_data();
    void refusedTexts();
};

void QuantityTextTest::validTexts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint32>("expected");

    for (const numeric_cases::QuantityTextCase &row : numeric_cases::validQuantityTexts)
        QTest::newRow(row.name) << bytes(row.text) << row.value;
}

void QuantityTextTest::validTexts()
{
    QFETCH(QByteArray, text);
    QFETCH(qint32, expected);
    // Hex texts wrap into the signed range, so "$FFFFFFFF" must compare equal to -1.
    QCOMPARE(parseQuantity(view(text)), expected);
}

void QuantityTextTest::refusedTexts_data()
{
    QTest::addColumn<QByteArray>("text");

    for (const numeric_cases::RefusedQuantityText &row : numeric_cases::refusedQuantityTexts)
        QTest::newRow(row.name) << bytes(row.text);
}

void QuantityTextTest::refusedTexts()
{
    QFETCH(QByteArray, text);
    try {
        parseQuantity(view(text));
        // Reaching QFAIL means the text was accepted; any exception other than NumericError
        // escapes and also fails the row.
        QFAIL("the text was accepted");
    } catch (const numeric::NumericError &error) {
        // The message quotes the text byte for byte, including any NUL or multi-byte characters.
        QCOMPARE(QByteArray::fromStdString(error.message()),
                 "'" + text + "' is not a valid integer value");
    }
}

QTEST_GUILESS_MAIN(QuantityTextTest)
#include "QuantityTextTest.moc"
