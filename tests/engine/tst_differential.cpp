// Randomised comparisons of the engine with independent references: the exact
// rational check of result digits, and the C library's correctly rounded
// readers (strtod, strtold) behind a regular expression of the number grammar.

#include "exact_reference.h"
#include "gmp_testing.h"
#include "numbers/commands.h"
#include "numbers/conversion_error.h"
#include "numbers/readers.h"
#include "working/working.h"
#include "working/workingtext.h"

#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <regex>
#include <string>

namespace {

using namespace radix;
using gmptesting::Gmp;
using gmptesting::Power;

// Applies to each base of both parameterised suites below.
constexpr int CasesPerBase = 100000;

// Doubles of every kind: any bit pattern, integers around the 32- and 64-bit
// limits, short binary fractions, short decimals, tiny and huge magnitudes.
double RandomDouble(std::mt19937_64& random)
{
    std::uniform_int_distribution<int> kind(0, 5);
    const double sign = (random() & 1) ? -1.0 : 1.0;
    switch (kind(random)) {
    case 0: {
        double value;
        // Bit patterns with all exponent bits set are infinities or NaN, which have no digits to
        // compare, so they are drawn again.
        do {
            value = std::bit_cast<double>(random());
        } while (!std::isfinite(value));
        return value;
    }
    case 1:
        // A shift of 0 to 63 spreads the integers over all bit lengths; those above 2^53 may be
        // rounded on the way to double.
        return sign * static_cast<double>(random() >> (random() % 64));
    case 2:
        // A 24-bit integer divided by up to 2^29, so the binary expansion is short and exact.
        return sign *
               std::ldexp(static_cast<double>(random() >> 40), -static_cast<int>(random() % 30));
    case 3:
        // Up to eight decimal digits with the point moved up to eight places, such as 12345678 /
        // 1000 = 12345.678. Most such values have no exact double.
        return sign * static_cast<double>(random() % 100000000) / std::pow(10.0, random() % 9);
    case 4:
        return sign * std::uniform_real_distribution<double>(0.0, 1.0)(random);
    default:
        // Exponents run from -1075 to 1022, from the edge of the subnormals, where the result may
        // round to zero, up to nearly the largest finite double.
        return sign * std::ldexp(std::uniform_real_distribution<double>(1.0, 2.0)(random),
                                 static_cast<int>(random() % 2098) - 1075);
    }
}

// Calls problem(number) for each of the random doubles of a base; a non-empty
// answer is a failure. Stops after ten failures.
template <typename Problem> void CheckRandomDoubles(int base, Problem problem)
{
    // The seed depends on the base alone, so a failure repeats on the next run and both suites see
    // the same doubles for a base.
    std::mt19937_64 random(0x5eed0000u + static_cast<unsigned>(base));
    int failures = 0;
    for (int i = 0; i < CasesPerBase && failures < 10; ++i) {
        const double number = RandomDouble(random);
        if (const std::string wrong = problem(number); !wrong.empty()) {
            ++failures;
            // Hexadecimal floating point shows the exact bits, so the number can be reproduced
            // from the log.
            ADD_FAILURE() << std::hexfloat << number << " in base " << base << ": " << wrong;
        }
    }
}

class DigitsAgainstExactReference : public ::testing::TestWithParam<int>
{
};

TEST_P(DigitsAgainstExactReference, RandomDoubles)
{
    const int base = GetParam();
    TConversionState state;
    CheckRandomDoubles(base, [&](double number) {
        // The state is filled directly instead of through the text reader, so a failure points at
        // the digit conversion. Truncation and the subtraction are exact and both parts keep the
        // sign: -10.5 becomes -10 and -0.5.
        state.Number = number;
        state.WholePart = std::trunc(number);
        state.FractionPart = number - state.WholePart;
        ConvertToBase(state, base);
        const std::string result = ComposeResult(state);
        const std::string problem = reference::CheckConversion(number, base, result);
        return problem.empty() ? problem : result + ": " + problem;
    });
}

// The upper end of Range is excluded, so the bases are 2 to 16.
INSTANTIATE_TEST_SUITE_P(AllBases, DigitsAgainstExactReference, ::testing::Range(2, 17));

// The shortest text that reads back as the number.
std::string ShortestText(double number)
{
    // The longest shortest form of a double takes 24 characters, so the buffer cannot run out.
    // to_chars writes no terminating zero, hence the string is built from the two pointers.
    std::array<char, 32> text;
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr};
}

// What is wrong with the recorded steps, if anything, checked in GMP's
// arithmetic: each division and multiplication must hold, each step must go
// on from the last, and the steps must give the working's digits.
std::string StepsProblem(const TWorking& working, int base)
{
    // Each quotient must be the next dividend (compared as stored), the last
    // one zero, so each value is read into GMP once.
    const auto& divisions = working.Steps.Divisions;
    std::string wholeDigits;
    // A whole part of zero may have no divisions at all; the loop is then skipped and the digits
    // must be empty.
    mpz_class dividend = divisions.empty() ? mpz_class(0) : Gmp(divisions.front().Dividend);
    for (std::size_t row = 0; row < divisions.size(); ++row) {
        const TDivision& step = divisions[row];
        const mpz_class quotient = Gmp(step.Quotient);
        const bool last = row + 1 == divisions.size();
        if (last ? quotient != 0 : !(step.Quotient == divisions[row + 1].Dividend))
            return "quotient " + std::to_string(row) + " is not the next dividend";
        // For 10 in base 2 the rows are 10 = 5*2 + 0, 5 = 2*2 + 1, 2 = 1*2 + 0 and 1 = 0*2 + 1.
        // The range check on the remainder matters because 10 = 4*2 + 2 would satisfy the equation
        // too.
        if (quotient * base + step.Remainder != dividend || step.Remainder < 0 ||
            step.Remainder >= base)
            return "division " + std::to_string(row) + " does not hold";
        // The first remainder is the lowest digit, so each later one goes in front: 0, 1, 0, 1
        // gives 1010.
        wholeDigits.insert(wholeDigits.begin(), DigitSymbol(step.Remainder));
        dividend = quotient;
    }
    // The rows could agree with each other and still start from the wrong number, so the first is
    // tied to the stored value.
    if (!divisions.empty() && Gmp(divisions.front().Dividend) != Gmp(working.StoredMagnitude.Whole))
        return "first dividend is not the whole part";
    if (wholeDigits != working.WholeDigits)
        return "remainders are not the whole digits";

    const int scale = working.Steps.FractionScale;
    // 1 in the fixed point of the fraction loop, 2^scale
    const mpz_class one = Power(2, static_cast<unsigned long>(scale));
    const auto& multiplications = working.Steps.Multiplications;
    std::string fractionDigits;
    mpz_class fraction =
        multiplications.empty() ? mpz_class(0) : Gmp(multiplications.front().Fraction);
    for (std::size_t row = 0; row < multiplications.size(); ++row) {
        const TMultiplication& step = multiplications[row];
        const mpz_class product = Gmp(step.Product);
        const mpz_class left = Gmp(step.Left);
        // In units of 2^-scale, the product must split into the digit times one and a rest below
        // one. With a scale of 4, for example, 0.5 is 8, and in base 3 the product 24 is 1*16 + 8:
        // digit 1, with 8 left for the next row.
        if (fraction * base != product || step.Digit * one + left != product || left >= one ||
            step.Digit < 0 || step.Digit >= base)
            return "multiplication " + std::to_string(row) + " does not hold";
        if (row + 1 < multiplications.size() && !(multiplications[row + 1].Fraction == step.Left))
            return "fraction " + std::to_string(row + 1) + " is not the one left";
        // Products give the highest fraction digit first, so these are appended, unlike the
        // remainders.
        fractionDigits += DigitSymbol(step.Digit);
        fraction = left;
    }
    if (fractionDigits != working.FractionDigits)
        return "products are not the fraction digits";
    // The fraction counts as cut exactly when the last product leaves something. In base 2, 0.5
    // leaves nothing after one digit; in base 3 it leaves 0.5 every time.
    const bool leftOver = !multiplications.empty() && !multiplications.back().Left.IsZero();
    if (working.Steps.FractionCut != leftOver)
        return "cut does not match what is left";
    return {};
}

class WorkingAgainstExactReference : public ::testing::TestWithParam<int>
{
};

// The same doubles as above: the working's steps hold and give the result's
// digits, and its stored value, check value and shortfall are exact.
TEST_P(WorkingAgainstExactReference, RandomDoubles)
{
    const int base = GetParam();
    TConversionState state;
    CheckRandomDoubles(base, [&](double number) {
        // WorkOut takes text, so the number goes through its shortest form, which reads back as
        // the same double. The references can therefore still be given the number itself.
        const std::string text = ShortestText(number);
        LoadNumber(state, text, ".");
        ConvertToBase(state, base);
        const std::string result = ComposeResult(state);
        const TWorking working = WorkOut(text, ".", base);
        const std::string shortfall = ExactText(working.Shortfall);
        // Complaints are joined instead of returned at the first one, so a failure shows every
        // check that went wrong.
        std::string problem = working.Result != result ? "result " + working.Result : "";
        problem += StepsProblem(working, base);
        for (const std::string& check :
             {reference::CheckStoredValue(number, working.StoredText),
              reference::CheckDigitsValue(result, base, ExactText(working.CheckValue)),
              reference::CheckShortfall(number, result, base, shortfall)})
            problem += check;
        // True when the two disagree: a cut fraction must fall short of the stored value, and an
        // uncut one must not.
        if (working.Steps.FractionCut == (shortfall == "0"))
            problem += "cut, yet nothing short, or the other way round";
        // Each approximation shown lies just below its exact value; a fraction always has one.
        for (const TExactValue* value :
             {&working.StoredMagnitude, &working.CheckValue, &working.Shortfall}) {
            // A slash in the exact text marks a fraction. Values written without one may go
            // without an approximation, but one that is given is still checked.
            const std::string exact = ExactText(*value);
            const std::string approximation = ApproximationText(*value, ",");
            if (!approximation.empty())
                problem += reference::CheckApproximation(exact, ",", approximation);
            else if (exact.find('/') != std::string::npos)
                problem += "no approximation beside " + exact;
        }
        return problem.empty() ? problem : text + " gave " + result + ": " + problem;
    });
}

INSTANTIATE_TEST_SUITE_P(AllBases, WorkingAgainstExactReference, ::testing::Range(2, 17));

TEST(DigitsAgainstExactReference, FractionsAroundEveryWordBoundary)
{
    // Fractions whose exact binary expansion ends at each bit from 2^-1 to 2^-140,
    // with a short and a full 53-bit mantissa: every arithmetic path of the
    // fraction loop, and the switch from one to the other.
    TConversionState state;
    for (int base = MinBase; base <= MaxBase; ++base) {
        for (int lastBit = 1; lastBit <= 140; ++lastBit) {
            // All three mantissas are odd, so the last set bit is exactly 2^-lastBit. The third is
            // 2^53 - 1, with all 53 bits set.
            for (double mantissa : {1.0, 3.0, 9007199254740991.0}) {
                const double number = std::ldexp(mantissa, -lastBit);
                // The whole part is set to zero below, so numbers of 1 or more are left out: 3
                // needs lastBit 2 or higher, the full mantissa 53 or higher.
                if (number >= 1.0)
                    continue;
                state.WholePart = 0;
                state.FractionPart = number;
                ConvertToBase(state, base);
                const std::string result = ComposeResult(state);
                EXPECT_EQ(reference::CheckConversion(number, base, result), "")
                    << std::hexfloat << number << " in base " << base << " gave " << result;
            }
        }
    }
}

TEST(ExactReference, RejectsWrongResults)
{
    // The reference must be able to fail, or the comparison above proves nothing.
    EXPECT_EQ(reference::CheckConversion(10.5, 2, "1010.1"), "");
    // The value is right, but a trailing zero is not the form the engine writes.
    EXPECT_NE(reference::CheckConversion(10.5, 2, "1010.10"), "");
    EXPECT_NE(reference::CheckConversion(10.5, 2, "1011.1"), "");
    EXPECT_NE(reference::CheckConversion(-10.5, 2, "1010.1"), "");
    // The double nearest 0.1 is slightly above it, so its expansion goes on and one digit is too
    // few.
    EXPECT_NE(reference::CheckConversion(0.1, 10, ".1"), "");
    // The double nearest 0.3 is just below it, so cutting gives .2999999999, and the rounded form
    // is wrong.
    EXPECT_NE(reference::CheckConversion(0.3, 10, ".3000000000"), "");
    // The digit 3 does not exist in base 3, whatever the value adds up to.
    EXPECT_NE(reference::CheckConversion(0.3333333333333333, 3, ".03"), "");
    EXPECT_NE(reference::CheckConversion(5, 2, "0101."), "");
    EXPECT_NE(reference::CheckConversion(5, 2, "121."), "");
    EXPECT_NE(reference::CheckConversion(10.5, 16, "a.8"), "");
    EXPECT_NE(reference::CheckConversion(std::numeric_limits<double>::infinity(), 2, "."), "");

    EXPECT_EQ(reference::CheckStoredValue(
                  -0.3, "-0.299999999999999988897769753748434595763683319091796875"),
              "");
    EXPECT_NE(reference::CheckStoredValue(0.3, "0.3"), "");
    EXPECT_NE(reference::CheckStoredValue(-0.5, "0.5"), "");
    // Ten ones after the point in base 3 are (3^10 - 1) / 2 over 3^10, or 29524/59049. The sign of
    // the digits is ignored, as the value is a magnitude.
    EXPECT_EQ(reference::CheckDigitsValue("-101.1111111111", 3, "10 + 29524/59049"), "");
    EXPECT_NE(reference::CheckDigitsValue("101.1111111111", 3, "10 + 29525/59049"), "");
    EXPECT_NE(reference::CheckDigitsValue("101.1", 3, "10.3333333333"), "");
    // One half less 29524/59049 is 1/118098.
    EXPECT_EQ(reference::CheckShortfall(10.5, "101.1111111111", 3, "1/118098"), "");
    EXPECT_NE(reference::CheckShortfall(10.5, "101.1111111111", 3, "1/118097"), "");
    EXPECT_NE(reference::CheckShortfall(10.5, "101.1111111111", 3, "x"), "");
    // A zero denominator is no value, not one equal to every other.
    EXPECT_NE(reference::CheckShortfall(10.5, "101.1111111111", 3, "0/0"), "");
    EXPECT_NE(reference::CheckDigitsValue("101.1", 3, "0/0"), "");
    EXPECT_NE(reference::CheckStoredValue(0.5, "1/0"), "");
    // The value goes on as 10.49999153245..., so cutting after ten decimals ends in 4. A last
    // digit of 5 would lie above it and 3 would be too far below.
    EXPECT_EQ(reference::CheckApproximation("10 + 29524/59049", ",", "≈ 10,4999915324"), "");
    EXPECT_NE(reference::CheckApproximation("10 + 29524/59049", ",", "≈ 10,4999915325"), "");
    EXPECT_NE(reference::CheckApproximation("10 + 29524/59049", ",", "≈ 10,4999915323"), "");
    EXPECT_NE(reference::CheckApproximation("10 + 29524/59049", ",", "≈ 10.4999915324"), "");
    EXPECT_NE(reference::CheckApproximation("10 + 29524/59049", ",", "≈ 10,499991532"), "");
    // Small values take a power of ten, with one non-zero digit before the separator and nine
    // after it.
    EXPECT_EQ(reference::CheckApproximation("1/118098", ",", "≈ 8,467543904·10⁻⁶"), "");
    EXPECT_NE(reference::CheckApproximation("1/118098", ",", "≈ 8,467543905·10⁻⁶"), "");
    EXPECT_NE(reference::CheckApproximation("1/118098", ",", "≈ 8,467543904·10⁻⁵"), "");
    EXPECT_NE(reference::CheckApproximation("1/118098", ",", "≈ 84,67543904·10⁻⁷"), "");
    // 2^70 is this integer exactly, so the power of two may be added; the integer one higher,
    // further down, may not claim it.
    EXPECT_EQ(
        reference::CheckApproximation("1180591620717411303424", ",", "≈ 1,180591620·10²¹ = 2⁷⁰"),
        "");
    EXPECT_NE(
        reference::CheckApproximation("1180591620717411303424", ",", "≈ 1,180591620·10²¹ = 2⁷¹"),
        "");
    EXPECT_NE(
        reference::CheckApproximation("1180591620717411303425", ",", "≈ 1,180591620·10²¹ = 2⁷⁰"),
        "");
    EXPECT_EQ(reference::CheckApproximation("0.0009765625", "٫", "≈ 9٫765625000·10⁻⁴ = 2⁻¹⁰"), "");
    // The value is right, but the leading sign for "approximately" is absent.
    EXPECT_NE(reference::CheckApproximation("0.5", ",", "0,5000000000"), "");
}

// The number grammar, written as a regular expression: blanks, sign, digits
// with a point, an optional exponent whose digits stop once they reach 500.
const std::regex& NumberGrammar()
{
    // The groups are sign, digits, exponent sign and exponent digits. The last may be empty, so
    // "5e" and "5e-" match, as does a lone point. Only spaces count as blanks, so a tab does not
    // match.
    static const std::regex grammar(R"(^ *([+-]?)(\d+\.?\d*|\.\d*)(?:[eE]([+-]?)(\d*))? *$)");
    return grammar;
}

bool ExponentDigitsAllowed(const std::string& digits)
{
    // Leading zeros do not count towards the limit. A fourth digit is accepted only while the
    // first three are below 500, and a fifth never is, since four digits already make at least
    // 1000. So 4932 passes and 5000 does not.
    const auto first = digits.find_first_not_of('0');
    const std::string significant = first == std::string::npos ? "" : digits.substr(first);
    return significant.size() <= 3 ||
           (significant.size() == 4 && std::stoi(significant.substr(0, 3)) < 500);
}

// "value", "invalid" or "overflow", as the C library reads the text.
std::string ReferenceOutcome(const std::string& text, double& value)
{
    std::smatch match;
    if (!std::regex_match(text, match, NumberGrammar()) || !ExponentDigitsAllowed(match[4].str()))
        return "invalid";
    std::string plain = match[1].str() + match[2].str();
    // strtod needs at least one digit, while the grammar takes a lone point as zero; "-." becomes
    // "-0." and keeps its sign.
    if (plain == "." || plain == "+." || plain == "-.")
        plain.insert(plain.size() - 1, "0");
    const std::string exponent = match[4].str().empty() ? "0" : match[3].str() + match[4].str();
    plain += "e" + exponent;
    errno = 0;
    // A number beyond even the 80-bit range counts as invalid, not as overflow. So 1e309
    // overflows, while 99999999999999999999e4932 is invalid.
    const long double extended = std::strtold(plain.c_str(), nullptr);
    if (std::isinf(extended))
        return "invalid";
    // Read again from the text, because narrowing the extended value would round twice and could
    // miss the nearest double.
    value = std::strtod(plain.c_str(), nullptr);
    if (std::isinf(value))
        return "overflow";
    return "value";
}

std::string EngineOutcome(const std::string& text, std::string_view separator, double& value)
{
    try {
        value = ReadNumberText(text, separator);
        return "value";
    } catch (const TConversionError& e) {
        // Both failures have the same exception type, so the message is what tells them apart.
        return std::string(e.Message()) == "Floating point overflow" ? "overflow" : "invalid";
    }
}

std::string RandomNumberText(std::mt19937_64& random)
{
    // Fragments near the grammar's limits and a few characters outside it, so that joining one to
    // eight of them gives valid, invalid and overflowing texts.
    static const std::string pieces[] = {" ",
                                         "+",
                                         "-",
                                         ".",
                                         "e",
                                         "E",
                                         "0",
                                         "00",
                                         "1",
                                         "5",
                                         "9",
                                         "123",
                                         "99999999999999999999",
                                         "4932",
                                         "308",
                                         "499",
                                         "500",
                                         "x",
                                         "\t",
                                         ",",
                                         "17976931348623157"};
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::string text;
    const auto length = 1 + random() % 8;
    for (std::uint64_t i = 0; i < length; ++i)
        text += pieces[piece(random)];
    return text;
}

TEST(NumberReaderAgainstCLibrary, RandomTexts)
{
    // A 64-bit mantissa identifies the 80-bit format; with another one, strtold would draw the
    // line between invalid and overflow elsewhere.
    if (std::numeric_limits<long double>::digits != 64)
        GTEST_SKIP() << "the 80-bit range check needs an 80-bit long double";
    // strtod and strtold take their decimal point from the locale, and the reference texts use a
    // point.
    std::setlocale(LC_NUMERIC, "C");
    std::mt19937_64 random(20261222);
    int failures = 0;
    for (int i = 0; i < 200000 && failures < 10; ++i) {
        const std::string text = RandomNumberText(random);
        double expected = 0.0;
        double actual = 0.0;
        const std::string reference = ReferenceOutcome(text, expected);
        const std::string engine = EngineOutcome(text, ".", actual);
        // Seen with a comma as separator, the same text reads the same.
        std::string commaText = text;
        // Swaps the two characters instead of replacing just the point, so a stray comma stays an
        // error: "1,5" becomes "1.5", which the comma reading must refuse.
        for (char& c : commaText)
            c = c == '.' ? ',' : c == ',' ? '.' : c;
        double commaValue = 0.0;
        const std::string comma = EngineOutcome(commaText, ",", commaValue);
        // Values are compared only when the text was read, and by their bits, so that -0 and 0
        // count as different.
        const bool same =
            reference == engine && comma == engine &&
            (engine != "value" ||
             (std::bit_cast<std::uint64_t>(expected) == std::bit_cast<std::uint64_t>(actual) &&
              std::bit_cast<std::uint64_t>(commaValue) == std::bit_cast<std::uint64_t>(actual)));
        if (!same) {
            ++failures;
            ADD_FAILURE() << '"' << text << "\": reference " << reference << ' ' << expected
                          << ", engine " << engine << ' ' << actual << ", comma " << comma;
        }
    }
}

} // namespace
