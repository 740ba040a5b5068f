// Every row of the numeric core's case tables (cases/*.h) under each x87 control word a caller may
// leave behind: the row must give exactly its result, the caller must get its control word back
// unchanged after every call, also after one that throws, and no exception flag may be left
// pending that the caller's word would trap on. Then random calculations, whose every step must
// match, bit for bit, what it gives under the 64-bit, round-to-nearest word.
//
// Plain C++ with no Qt, so that the same tables also run on Windows (MinGW-w64, under Wine), where
// threads start with a 53-bit significand. Prints the first failures of each table, a line per
// state, and "control_word_table: N passed, N failed"; exits with 1 when any check failed.

#include "Catalogue.h"
#include "ExtendedPrecisionGuard.h"
#include "Numeric.h"
#include "cases/ConversionCases.h"
#include "cases/WeightCases.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

struct CallerState
{
    const char *name;
    std::uint16_t controlWord;
};

// The reference state, Linux's start-up word: a 64-bit significand, round to nearest, every
// exception masked.
constexpr std::uint16_t extendedNearestWord = 0x037F;

// Those with unmasked exceptions come last: should a call leave a flag pending for one, the
// process traps at its next x87 instruction, after every other state has been reported.
constexpr CallerState callerStates[] = {
    {"64-bit, nearest (Linux start-up)", extendedNearestWord},
    {"53-bit, nearest (Windows start-up)", 0x027F},
    {"24-bit, nearest", 0x007F},
    {"64-bit, up", 0x0B7F},
    {"64-bit, down", 0x077F},
    {"64-bit, toward zero", 0x0F7F},
    {"53-bit, toward zero", 0x0E7F},
    {"24-bit, up", 0x087F},
    {"64-bit, nearest, overflow/zero-divide/invalid unmasked", 0x1372},
    {"53-bit, down, every exception unmasked", 0x0640},
};

std::string hexWord(std::uint64_t value, int digits)
{
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = hexDigits[value & 0xFU];
    return text;
}

// "+4000:DA3D70A3D70A3D71": sign, biased exponent and significand, so that -0.0 is not 0.0.
std::string describe(long double value)
{
    const numeric::ExtendedFields fields = numeric::extendedFields(value);
    std::string text(1, fields.negative ? '-' : '+');
    text.append(hexWord(fields.biasedExponent, 4));
    text.push_back(':');
    text.append(hexWord(fields.significand, 16));
    return text;
}

std::string describe(std::int32_t value)
{
    return std::to_string(value);
}

std::string describe(const std::string &text)
{
    return "\"" + text + "\"";
}

std::string refusal(std::string_view message)
{
    std::string outcome = "NumericError: ";
    outcome.append(message);
    return outcome;
}

// The refusal of a typed text: "NumericError: 'TEXT' is not a valid ... value".
std::string refusalOf(std::string_view text, std::string_view kind)
{
    std::string message = "'";
    message.append(text);
    message.append("' is not a valid ");
    message.append(kind);
    message.append(" value");
    return refusal(message);
}

// What one call gave, and the x87 state it left.
struct Observed
{
    std::string outcome;
    std::uint16_t controlWordBefore = 0; // as loaded: reserved bit 6 always reads as set
    std::uint16_t controlWordAfter = 0;
    std::uint16_t statusAfter = 0;
};

// Runs `call` with `callerWord` loaded and no exception flag set; everything else (describing
// the result, comparing it) runs after the start word is back.
template <typename Call>
Observed observe(std::uint16_t callerWord, std::uint16_t startWord, const Call &call)
{
    Observed observed;
    const auto settle = [&] {
        observed.controlWordAfter = numeric::x87ControlWord();
        observed.statusAfter = numeric::x87StatusWord();
        numeric::clearX87Exceptions();
        numeric::setX87ControlWord(startWord);
    };
    numeric::clearX87Exceptions();
    numeric::setX87ControlWord(callerWord);
    observed.controlWordBefore = numeric::x87ControlWord();
    try {
        const auto result = call();
        settle();
        observed.outcome = describe(result);
    } catch (const numeric::NumericError &error) {
        settle();
        observed.outcome = refusal(error.message());
    } catch (const std::exception &error) {
        settle();
        observed.outcome = std::string("other exception: ") + error.what();
    }
    return observed;
}

class Runner
{
public:
    explicit Runner(std::uint16_t startWord) : m_startWord(startWord) {}

    // One row under one state: its outcome, and the state it left.
    template <typename Call>
    void check(const CallerState &state, std::string_view table, const char *row,
               const std::string &expected, const Call &call)
    {
        const Observed observed = observe(state.controlWord, m_startWord, call);
        expect(observed.outcome == expected, state, table, row,
               "gave " + observed.outcome + ", expected " + expected);
        expectStateKept(state, observed, table, row);
    }

    // The same call under `state` and under the reference state: the same outcome.
    template <typename Call>
    void checkAgainstReference(const CallerState &state, std::string_view table,
                               const std::string &row, const Call &call)
    {
        const Observed reference = observe(extendedNearestWord, m_startWord, call);
        const Observed observed = observe(state.controlWord, m_startWord, call);
        expect(observed.outcome == reference.outcome, state, table, row.c_str(),
               "gave " + observed.outcome + ", with 64-bit nearest " + reference.outcome);
        expectStateKept(state, observed, table, row.c_str());
    }

    // One line per state, so that a state whose failures end in a trap is still told apart.
    void finishState(const CallerState &state)
    {
        std::printf("[%s] control word 0x%s: %ld checks, %ld failed\n", state.name,
                    hexWord(state.controlWord, 4).c_str(), m_stateChecks, m_stateFailed);
        std::fflush(stdout);
        m_stateChecks = 0;
        m_stateFailed = 0;
        m_shownPerTable.clear();
    }

    int finish() const
    {
        std::printf("control_word_table: %ld passed, %ld failed\n", m_passed, m_failed);
        return m_failed == 0 ? 0 : 1;
    }

private:
    void expectStateKept(const CallerState &state, const Observed &observed, std::string_view table,
                         const char *row)
    {
        expect(observed.controlWordAfter == observed.controlWordBefore, state, table, row,
               "left control word 0x" + hexWord(observed.controlWordAfter, 4) + ", caller had 0x" +
                   hexWord(observed.controlWordBefore, 4));
        const auto unmasked = static_cast<std::uint16_t>(~state.controlWord & 0x3FU);
        expect((observed.statusAfter & unmasked) == 0, state, table, row,
               "left exception flags the caller unmasked pending (status word 0x" +
                   hexWord(observed.statusAfter, 4) + ")");
    }

    void expect(bool holds, const CallerState &state, std::string_view table, const char *row,
                const std::string &fault)
    {
        ++m_stateChecks;
        if (holds) {
            ++m_passed;
            return;
        }
        ++m_failed;
        ++m_stateFailed;
        // The first few failures of each table and state are shown; the rest are counted.
        constexpr int shownPerTable = 4;
        if (++m_shownPerTable[std::string(table)] <= shownPerTable) {
            std::printf("FAIL [%s] %.*s \"%s\": %s\n", state.name, static_cast<int>(table.size()),
                        table.data(), row, fault.c_str());
            std::fflush(stdout);
        }
    }

    std::uint16_t m_startWord;
    long m_passed = 0;
    long m_failed = 0;
    long m_stateChecks = 0;
    long m_stateFailed = 0;
    std::map<std::string, int> m_shownPerTable;
};

long double massOf(std::string_view designation)
{
    for (const ShapeFamily family :
         {ShapeFamily::Square, ShapeFamily::Rectangular, ShapeFamily::Round}) {
        for (const CatalogueRow &row : catalogueRows(family)) {
            if (row.designation == designation)
                return row.massPerMetre;
        }
    }
    throw std::logic_error("no catalogue row " + std::string(designation));
}

// The whole calculation as the window runs it.
std::string calculatedCaption(long double massPerMetre, std::string_view lengthText,
                              std::string_view quantityText, std::string_view separator)
{
    const long double length = numeric::parseLength(lengthText, separator);
    const std::int32_t quantity = numeric::parseQuantity(quantityText);
    const long double weight = numeric::computeWeight(massPerMetre, length, quantity);
    return numeric::weightCaption(numeric::formatWeight(weight));
}

void runTables(Runner &runner, const CallerState &state)
{
    using namespace numeric_cases;
    for (const CalculationCase &row : calculationCases) {
        const long double mass = massOf(row.designation);
        runner.check(state, "calculation", row.name, describe(std::string(row.caption)), [&] {
            return calculatedCaption(mass, row.lengthText, row.quantityText, row.separator);
        });
    }
    for (const OverflowCase &row : overflowCases) {
        const long double length = numeric::parseLength(row.lengthText, ".");
        runner.check(state, "overflow", row.name, refusal("Floating point overflow"), [&] {
            return numeric::computeWeight(row.massPerMetre, length, row.quantity);
        });
    }
    for (const WeightTextCase &row : weightTextCases) {
        runner.check(state, "weight text", row.name, describe(std::string(row.text)),
                     [&] { return numeric::formatWeight(row.weight); });
    }
    for (const LengthTextCase &row : validLengthTexts) {
        runner.check(state, "length text", row.name, describe(row.value),
                     [&] { return numeric::parseLength(row.text, row.separator); });
    }
    for (const RefusedLengthText &row : refusedLengthTexts) {
        runner.check(state, "refused length text", row.name, refusalOf(row.text, "floating point"),
                     [&] { return numeric::parseLength(row.text, row.separator); });
    }
    for (const QuantityTextCase &row : validQuantityTexts) {
        runner.check(state, "quantity text", row.name, describe(row.value),
                     [&] { return numeric::parseQuantity(row.text); });
    }
    for (const RefusedQuantityText &row : refusedQuantityTexts) {
        runner.check(state, "refused quantity text", row.name, refusalOf(row.text, "integer"),
                     [&] { return numeric::parseQuantity(row.text); });
    }
}

// A random length text: mostly ordinary lengths, some with more digits than the fast conversion
// takes, a few with exponents near overflow and the subnormals (slow in a sanitizer build).
std::string randomLengthText(std::mt19937_64 &random)
{
    // Each draw is a statement of its own, so that every compiler makes the same texts.
    const auto draw = [&random](std::uint64_t bound) { return random() % bound; };
    std::string text;
    const auto appendDigits = [&](std::uint64_t count) {
        for (std::uint64_t i = 0; i < count; ++i)
            text.push_back(static_cast<char>('0' + draw(10)));
    };
    const std::uint64_t pick = draw(20);
    std::uint64_t integerDigits = 1 + draw(3);
    std::uint64_t fractionDigits = draw(25);
    if (pick < 12) {
        integerDigits = 1 + draw(5);
        fractionDigits = draw(4);
    } else if (pick < 16) {
        integerDigits = 1 + draw(12);
        fractionDigits = 10 + draw(30);
    }
    appendDigits(integerDigits);
    text.push_back('.');
    appendDigits(fractionDigits);
    if (pick >= 16) {
        int exponent = static_cast<int>(draw(81)) - 40;
        if (pick == 19) {
            const bool nearOverflow = draw(2) == 0;
            exponent = (nearOverflow ? 4900 : -4950) + static_cast<int>(draw(50));
        }
        text.push_back('E');
        text.append(std::to_string(exponent));
    }
    return text;
}

std::int32_t randomQuantity(std::mt19937_64 &random)
{
    if (random() % 4 == 0)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(random()));
    return static_cast<std::int32_t>(random() % 2000) - 1000;
}

// Each step of random calculations on their own, so that a difference names the step.
void runRandomCalculations(Runner &runner, const CallerState &state, int count)
{
    std::mt19937_64 random(20260113);
    const ShapeFamily families[] = {ShapeFamily::Square, ShapeFamily::Rectangular,
                                    ShapeFamily::Round};
    for (int i = 0; i < count; ++i) {
        const auto rows = catalogueRows(families[random() % 3]);
        const CatalogueRow &row = rows[random() % rows.size()];
        const std::string lengthText = randomLengthText(random);
        const std::int32_t quantity = randomQuantity(random);
        const std::string name =
            std::string(row.designation) + " x " + lengthText + " mm x " + std::to_string(quantity);

        runner.checkAgainstReference(state, "random length", name,
                                     [&] { return numeric::parseLength(lengthText, "."); });
        long double length = 0.0L;
        try {
            length = numeric::parseLength(lengthText, ".");
        } catch (const numeric::NumericError &) {
            continue;
        }
        runner.checkAgainstReference(state, "random weight", name, [&] {
            return numeric::computeWeight(row.massPerMetre, length, quantity);
        });
        long double weight = 0.0L;
        try {
            weight = numeric::computeWeight(row.massPerMetre, length, quantity);
        } catch (const numeric::NumericError &) {
            continue;
        }
        runner.checkAgainstReference(state, "random weight text", name,
                                     [&] { return numeric::formatWeight(weight); });
        runner.checkAgainstReference(state, "random 18 digits", name, [&] {
            const numeric::EighteenDigits digits = numeric::eighteenSignificantDigits(weight);
            return std::to_string(digits.digits) + "e" + std::to_string(digits.decimalExponent);
        });
    }
}

} // namespace

int main()
{
    const std::uint16_t startWord = numeric::x87ControlWord();
    std::printf("x87 control word at start: 0x%s\n", hexWord(startWord, 4).c_str());
    std::fflush(stdout);

    Runner runner(startWord);
    constexpr int randomCalculationsPerState = 1000;
    for (const CallerState &state : callerStates) {
        runTables(runner, state);
        runRandomCalculations(runner, state, randomCalculationsPerState);
        runner.finishState(state);
    }
    return runner.finish();
}
