/*
 * Runs two text readers, ReadNumberText for floating point numbers and ReadBaseText for 32-bit
 * integers, over tables of texts and compares what comes back with the table. A row goes from its
 * INSTANTIATE_TEST_SUITE_P list through GetParam() into one parameterised test body, which checks
 * either the value or the message of the thrown TConversionError. Kinds of failure are told apart
 * by message alone, so the exact wording is part of what is tested. No state passes from one row
 * to the next.
 */
#include "numbers/conversion_error.h"
#include "numbers/readers.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace radix;

// Invalid and Overflow both arrive as a TConversionError; they are separate outcomes here because
// their messages differ.
enum class TOutcome
{
    Value,
    Invalid,
    Overflow,
};

struct TNumberCase
{
    // A C string ends at its first NUL, so a row cannot carry a text with a NUL inside;
    // NumberTextMessage builds that one separately.
    const char* Text;
    std::string_view Separator;
    TOutcome Expected;
    // Read for TOutcome::Value rows alone; the failing rows leave it at 0.0.
    double Value = 0.0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TNumberCase. The quotes keep leading and trailing blanks visible in a failure report.
void PrintTo(const TNumberCase& c, std::ostream* os)
{
    *os << '"' << c.Text << "\" with separator \"" << c.Separator << '"';
}

std::string ReadingError(std::string_view text, std::string_view separator)
{
    try {
        ReadNumberText(text, separator);
    } catch (const TConversionError& e) {
        return e.Message();
    }
    // Reached when the reader accepts the text. This string equals neither expected message, so a
    // text that should have been refused fails the comparison instead of slipping through.
    return "no error";
}

class NumberText : public ::testing::TestWithParam<TNumberCase>
{
};

TEST_P(NumberText, ReadsAsExpected)
{
    const TNumberCase& c = GetParam();
    switch (c.Expected) {
    case TOutcome::Value: {
        const double value = ReadNumberText(c.Text, c.Separator);
        // Compared without a tolerance: a result one representable step away from the expected
        // double has to fail.
        EXPECT_EQ(value, c.Value);
        // -0.0 == 0.0 holds, so the comparison above cannot tell them apart; rows such as "-." and
        // "-1e-400" need the sign bit compared as well.
        EXPECT_EQ(std::signbit(value), std::signbit(c.Value));
        break;
    }
    case TOutcome::Invalid:
        EXPECT_EQ(ReadingError(c.Text, c.Separator),
                  "'" + std::string(c.Text) + "' is not a valid floating point value");
        break;
    case TOutcome::Overflow:
        EXPECT_EQ(ReadingError(c.Text, c.Separator), "Floating point overflow");
        break;
    }
}

constexpr std::string_view Point = ".";
constexpr std::string_view Comma = ",";
// Two bytes in UTF-8, D9 AB, so a separator has to be passed as a string and not as a single char.
constexpr std::string_view ArabicSeparator = "\u066B";

// Blanks around the number are skipped, tabs are not. One sign may stand directly before the
// number. A separator without digits counts as zero, so "." and ".e2" both give 0, but "e5" has
// neither digit nor separator and is refused. An exponent mark without digits is dropped: "1e+"
// reads as 1. Leading zeros of an exponent do no harm: "1e0000000003" is 1000.
INSTANTIATE_TEST_SUITE_P(
    Grammar, NumberText,
    ::testing::Values(
        TNumberCase{"12", Point, TOutcome::Value, 12},
        TNumberCase{"  12  ", Point, TOutcome::Value, 12},
        TNumberCase{"+5", Point, TOutcome::Value, 5}, TNumberCase{"-5", Point, TOutcome::Value, -5},
        TNumberCase{".", Point, TOutcome::Value, 0},
        TNumberCase{"-.", Point, TOutcome::Value, -0.0},
        TNumberCase{"5.", Point, TOutcome::Value, 5},
        TNumberCase{".5", Point, TOutcome::Value, 0.5},
        TNumberCase{"1e3", Point, TOutcome::Value, 1000},
        TNumberCase{"1E3", Point, TOutcome::Value, 1000},
        TNumberCase{"1e", Point, TOutcome::Value, 1}, TNumberCase{"1e+", Point, TOutcome::Value, 1},
        TNumberCase{"1e-", Point, TOutcome::Value, 1},
        TNumberCase{"2.5e-1", Point, TOutcome::Value, 0.25},
        TNumberCase{".e2", Point, TOutcome::Value, 0},
        TNumberCase{"1e0000000003", Point, TOutcome::Value, 1000},
        TNumberCase{"-0", Point, TOutcome::Value, -0.0}, TNumberCase{"", Point, TOutcome::Invalid},
        TNumberCase{"   ", Point, TOutcome::Invalid}, TNumberCase{"abc", Point, TOutcome::Invalid},
        TNumberCase{"+", Point, TOutcome::Invalid}, TNumberCase{"-", Point, TOutcome::Invalid},
        TNumberCase{"e5", Point, TOutcome::Invalid}, TNumberCase{"+-5", Point, TOutcome::Invalid},
        TNumberCase{"+ 5", Point, TOutcome::Invalid}, TNumberCase{"1 2", Point, TOutcome::Invalid},
        TNumberCase{"1.2.3", Point, TOutcome::Invalid},
        TNumberCase{"1,000", Point, TOutcome::Invalid},
        TNumberCase{"\t12", Point, TOutcome::Invalid},
        TNumberCase{"12\t", Point, TOutcome::Invalid},
        TNumberCase{"1e5x", Point, TOutcome::Invalid},
        TNumberCase{"0x10", Point, TOutcome::Invalid}, TNumberCase{"inf", Point, TOutcome::Invalid},
        TNumberCase{"nan", Point, TOutcome::Invalid},
        TNumberCase{"1e+-3", Point, TOutcome::Invalid},
        TNumberCase{"1e3.5", Point, TOutcome::Invalid},
        TNumberCase{"\xD0\xB0", Point, TOutcome::Invalid}));

// Only the separator passed in is accepted, so the same "12.5" is a value with Point and invalid
// with Comma. The exponent applies to the number with its fraction: "-1,5e1" is -1.5·10 = -15.
INSTANTIATE_TEST_SUITE_P(
    Separators, NumberText,
    ::testing::Values(TNumberCase{"12,5", Comma, TOutcome::Value, 12.5},
                      TNumberCase{"12.5", Comma, TOutcome::Invalid},
                      TNumberCase{"12.5", Point, TOutcome::Value, 12.5},
                      TNumberCase{"12,5", Point, TOutcome::Invalid},
                      TNumberCase{",", Comma, TOutcome::Value, 0},
                      TNumberCase{"-1,5e1", Comma, TOutcome::Value, -15},
                      TNumberCase{"3\u066B25", ArabicSeparator, TOutcome::Value, 3.25},
                      // A lone byte of a multi-byte separator is no separator.
                      TNumberCase{"3\xD9", ArabicSeparator, TOutcome::Invalid}));

// Exponent digits are read until the value reaches 500; a further digit is invalid.
INSTANTIATE_TEST_SUITE_P(ExponentDigits, NumberText,
                         ::testing::Values(TNumberCase{"1e499", Point, TOutcome::Overflow},
                                           TNumberCase{"1e500", Point, TOutcome::Overflow},
                                           TNumberCase{"1e4999", Point, TOutcome::Invalid},
                                           TNumberCase{"1e5000", Point, TOutcome::Invalid},
                                           TNumberCase{"1e-4999", Point, TOutcome::Value, 0},
                                           TNumberCase{"1e-5000", Point, TOutcome::Invalid},
                                           TNumberCase{"0e4999", Point, TOutcome::Value, 0},
                                           TNumberCase{"1e04999", Point, TOutcome::Invalid},
                                           TNumberCase{"1e-0499", Point, TOutcome::Value, 0}));

// Two upper limits give two messages: a number too large for a double but within the 80-bit format
// overflows, one beyond the 80-bit format is invalid. The size of the number decides, not its
// exponent: "0.00001e4937" is 1e4932 and only overflows. At the double limit,
// 1.7976931348623158e308 still rounds down to the largest double, while ...159 lies past the
// midpoint. Too small a number is no error: it becomes zero and keeps its sign.
INSTANTIATE_TEST_SUITE_P(
    Range, NumberText,
    ::testing::Values(
        TNumberCase{"1e309", Point, TOutcome::Overflow},
        TNumberCase{"-1e309", Point, TOutcome::Overflow},
        TNumberCase{"1.1e4932", Point, TOutcome::Overflow},
        TNumberCase{"1.2e4932", Point, TOutcome::Invalid},
        TNumberCase{"1e4933", Point, TOutcome::Invalid},
        TNumberCase{"0.00001e4937", Point, TOutcome::Overflow},
        // Around the largest 80-bit value and the midpoint above it.
        TNumberCase{"1.18973149535723176502e4932", Point, TOutcome::Overflow},
        TNumberCase{"1.18973149535723176508e4932", Point, TOutcome::Invalid},
        TNumberCase{"1.7976931348623157e308", Point, TOutcome::Value, 1.7976931348623157e308},
        TNumberCase{"1.7976931348623158e308", Point, TOutcome::Value, 1.7976931348623157e308},
        TNumberCase{"1.7976931348623159e308", Point, TOutcome::Overflow},
        TNumberCase{"1e-400", Point, TOutcome::Value, 0},
        TNumberCase{"-1e-400", Point, TOutcome::Value, -0.0},
        TNumberCase{"5e-324", Point, TOutcome::Value, 5e-324},
        TNumberCase{"2.2250738585072014e-308", Point, TOutcome::Value, 2.2250738585072014e-308}));

// The nearest double, not a value rounded twice.
INSTANTIATE_TEST_SUITE_P(
    Rounding, NumberText,
    ::testing::Values(TNumberCase{"26.116479", Point, TOutcome::Value, 26.116479},
                      TNumberCase{"0.1", Point, TOutcome::Value, 0.1},
                      TNumberCase{"9007199254740993", Point, TOutcome::Value,
                                  9007199254740992.0}, // tie to even
                      TNumberCase{"9007199254740995", Point, TOutcome::Value, 9007199254740996.0},
                      TNumberCase{"1234567890123456789012345678901234567890", Point,
                                  TOutcome::Value, 1234567890123456789012345678901234567890.0},
                      TNumberCase{"0.0000000000000000000000000000000000000000000000000000000001234",
                                  Point, TOutcome::Value, 1.234e-58}));

// Blanks that the reader skips while parsing still appear in the message, which quotes the
// untrimmed input.
TEST(NumberTextMessage, QuotesTextExactlyAsTyped)
{
    EXPECT_EQ(ReadingError("  12.5 x ", Point), "'  12.5 x ' is not a valid floating point value");
    // A NUL character does not cut the message short.
    const std::string withNul("1\0"
                              "2",
                              3);
    // The explicit length 3 keeps the NUL and the "2" in the string, and string_view parameters
    // carry that length on. The literal is written in two pieces because "\02" in one piece would
    // be a single octal escape.
    EXPECT_EQ(ReadingError(withNul, Point),
              "'" + withNul + "' is not a valid floating point value");
}

struct TBaseCase
{
    const char* Text;
    // Chooses the branch of the test; Value is compared only when this is true.
    bool Valid;
    std::int32_t Value = 0;
};

void PrintTo(const TBaseCase& c, std::ostream* os)
{
    *os << '"' << c.Text << '"';
}

class BaseText : public ::testing::TestWithParam<TBaseCase>
{
};

TEST_P(BaseText, ReadsAsExpected)
{
    const TBaseCase& c = GetParam();
    if (c.Valid) {
        EXPECT_EQ(ReadBaseText(c.Text), c.Value);
        return;
    }
    try {
        ReadBaseText(c.Text);
        // Reached only if nothing was thrown; without it a text accepted by mistake would pass in
        // silence.
        ADD_FAILURE() << "no error";
    } catch (const TConversionError& e) {
        EXPECT_EQ(e.Message(), "'" + std::string(c.Text) + "' is not a valid integer value");
    }
}

// The prefixes x, X, 0x and 0X mark hexadecimal, which fills the 32-bit pattern: 0xFFFFFFFF is -1
// and 0x80000000 is INT32_MIN, while 0x100000000 needs a 33rd bit and is refused. Decimal stops at
// 2147483647. Leading zeros do not count as width, so 0x000000000007 is 7. A prefix needs at least
// one digit after it, and a trailing blank is refused, unlike in ReadNumberText.
INSTANTIATE_TEST_SUITE_P(
    Forms, BaseText,
    ::testing::Values(TBaseCase{"5", true, 5}, TBaseCase{"05", true, 5}, TBaseCase{"00", true, 0},
                      TBaseCase{"15", true, 15}, TBaseCase{"2147483647", true, 2147483647},
                      TBaseCase{"x5", true, 5}, TBaseCase{"X5", true, 5},
                      TBaseCase{"0x0F", true, 15}, TBaseCase{"0Xa", true, 10},
                      TBaseCase{"x10", true, 16}, TBaseCase{"0xFFFFFFFF", true, -1},
                      TBaseCase{"0x80000000", true, INT32_MIN},
                      TBaseCase{"0x000000000007", true, 7}, TBaseCase{"2147483648", false},
                      TBaseCase{"99999999999999999999", false}, TBaseCase{"0x100000000", false},
                      TBaseCase{"x", false}, TBaseCase{"0x", false}, TBaseCase{"1.5", false},
                      TBaseCase{"abc", false}, TBaseCase{"5 ", false}, TBaseCase{"0 ", false},
                      TBaseCase{"0x5 ", false}, TBaseCase{"0xG", false}, TBaseCase{"0-5", false},
                      TBaseCase{"", false}, TBaseCase{"\xD0\xB0", false}));

} // namespace
