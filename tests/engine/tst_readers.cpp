#include "numbers/conversion_error.h"
#include "numbers/readers.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace radix;

enum class Outcome
{
    Value,
    Invalid,
    Overflow,
};

struct NumberCase
{
    const char* Text;
    std::string_view Separator;
    Outcome Expected;
    double Value = 0.0;
};

void PrintTo(const NumberCase& c, std::ostream* os)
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
    return "no error";
}

class NumberText : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(NumberText, ReadsAsExpected)
{
    const NumberCase& c = GetParam();
    switch (c.Expected) {
    case Outcome::Value: {
        const double value = ReadNumberText(c.Text, c.Separator);
        EXPECT_EQ(value, c.Value);
        EXPECT_EQ(std::signbit(value), std::signbit(c.Value));
        break;
    }
    case Outcome::Invalid:
        EXPECT_EQ(ReadingError(c.Text, c.Separator),
                  "'" + std::string(c.Text) + "' is not a valid floating point value");
        break;
    case Outcome::Overflow:
        EXPECT_EQ(ReadingError(c.Text, c.Separator), "Floating point overflow");
        break;
    }
}

constexpr std::string_view Point = ".";
constexpr std::string_view Comma = ",";
constexpr std::string_view ArabicSeparator = "\u066B";

INSTANTIATE_TEST_SUITE_P(
    Grammar, NumberText,
    ::testing::Values(
        NumberCase{"12", Point, Outcome::Value, 12},
        NumberCase{"  12  ", Point, Outcome::Value, 12}, NumberCase{"+5", Point, Outcome::Value, 5},
        NumberCase{"-5", Point, Outcome::Value, -5}, NumberCase{".", Point, Outcome::Value, 0},
        NumberCase{"-.", Point, Outcome::Value, -0.0}, NumberCase{"5.", Point, Outcome::Value, 5},
        NumberCase{".5", Point, Outcome::Value, 0.5},
        NumberCase{"1e3", Point, Outcome::Value, 1000},
        NumberCase{"1E3", Point, Outcome::Value, 1000}, NumberCase{"1e", Point, Outcome::Value, 1},
        NumberCase{"1e+", Point, Outcome::Value, 1}, NumberCase{"1e-", Point, Outcome::Value, 1},
        NumberCase{"2.5e-1", Point, Outcome::Value, 0.25},
        NumberCase{".e2", Point, Outcome::Value, 0},
        NumberCase{"1e0000000003", Point, Outcome::Value, 1000},
        NumberCase{"-0", Point, Outcome::Value, -0.0}, NumberCase{"", Point, Outcome::Invalid},
        NumberCase{"   ", Point, Outcome::Invalid}, NumberCase{"abc", Point, Outcome::Invalid},
        NumberCase{"+", Point, Outcome::Invalid}, NumberCase{"-", Point, Outcome::Invalid},
        NumberCase{"e5", Point, Outcome::Invalid}, NumberCase{"+-5", Point, Outcome::Invalid},
        NumberCase{"+ 5", Point, Outcome::Invalid}, NumberCase{"1 2", Point, Outcome::Invalid},
        NumberCase{"1.2.3", Point, Outcome::Invalid}, NumberCase{"1,000", Point, Outcome::Invalid},
        NumberCase{"\t12", Point, Outcome::Invalid}, NumberCase{"12\t", Point, Outcome::Invalid},
        NumberCase{"1e5x", Point, Outcome::Invalid}, NumberCase{"0x10", Point, Outcome::Invalid},
        NumberCase{"inf", Point, Outcome::Invalid}, NumberCase{"nan", Point, Outcome::Invalid},
        NumberCase{"1e+-3", Point, Outcome::Invalid}, NumberCase{"1e3.5", Point, Outcome::Invalid},
        NumberCase{"\xD0\xB0", Point, Outcome::Invalid}));

INSTANTIATE_TEST_SUITE_P(Separators, NumberText,
                         ::testing::Values(NumberCase{"12,5", Comma, Outcome::Value, 12.5},
                                           NumberCase{"12.5", Comma, Outcome::Invalid},
                                           NumberCase{"12.5", Point, Outcome::Value, 12.5},
                                           NumberCase{"12,5", Point, Outcome::Invalid},
                                           NumberCase{",", Comma, Outcome::Value, 0},
                                           NumberCase{"-1,5e1", Comma, Outcome::Value, -15},
                                           NumberCase{"3\u066B25", ArabicSeparator, Outcome::Value,
                                                      3.25},
                                           // A lone byte of a multi-byte separator is no separator.
                                           NumberCase{"3\xD9", ArabicSeparator, Outcome::Invalid}));

// Exponent digits are read until the value reaches 500; a further digit is invalid.
INSTANTIATE_TEST_SUITE_P(ExponentDigits, NumberText,
                         ::testing::Values(NumberCase{"1e499", Point, Outcome::Overflow},
                                           NumberCase{"1e500", Point, Outcome::Overflow},
                                           NumberCase{"1e4999", Point, Outcome::Invalid},
                                           NumberCase{"1e5000", Point, Outcome::Invalid},
                                           NumberCase{"1e-4999", Point, Outcome::Value, 0},
                                           NumberCase{"1e-5000", Point, Outcome::Invalid},
                                           NumberCase{"0e4999", Point, Outcome::Value, 0},
                                           NumberCase{"1e04999", Point, Outcome::Invalid},
                                           NumberCase{"1e-0499", Point, Outcome::Value, 0}));

INSTANTIATE_TEST_SUITE_P(
    Range, NumberText,
    ::testing::Values(
        NumberCase{"1e309", Point, Outcome::Overflow},
        NumberCase{"-1e309", Point, Outcome::Overflow},
        NumberCase{"1.1e4932", Point, Outcome::Overflow},
        NumberCase{"1.2e4932", Point, Outcome::Invalid},
        NumberCase{"1e4933", Point, Outcome::Invalid},
        NumberCase{"0.00001e4937", Point, Outcome::Overflow},
        // Around the largest 80-bit value and the midpoint above it.
        NumberCase{"1.18973149535723176502e4932", Point, Outcome::Overflow},
        NumberCase{"1.18973149535723176508e4932", Point, Outcome::Invalid},
        NumberCase{"1.7976931348623157e308", Point, Outcome::Value, 1.7976931348623157e308},
        NumberCase{"1.7976931348623158e308", Point, Outcome::Value, 1.7976931348623157e308},
        NumberCase{"1.7976931348623159e308", Point, Outcome::Overflow},
        NumberCase{"1e-400", Point, Outcome::Value, 0},
        NumberCase{"-1e-400", Point, Outcome::Value, -0.0},
        NumberCase{"5e-324", Point, Outcome::Value, 5e-324},
        NumberCase{"2.2250738585072014e-308", Point, Outcome::Value, 2.2250738585072014e-308}));

// The nearest double, not a value rounded twice.
INSTANTIATE_TEST_SUITE_P(
    Rounding, NumberText,
    ::testing::Values(NumberCase{"26.116479", Point, Outcome::Value, 26.116479},
                      NumberCase{"0.1", Point, Outcome::Value, 0.1},
                      NumberCase{"9007199254740993", Point, Outcome::Value,
                                 9007199254740992.0}, // tie to even
                      NumberCase{"9007199254740995", Point, Outcome::Value, 9007199254740996.0},
                      NumberCase{"1234567890123456789012345678901234567890", Point, Outcome::Value,
                                 1234567890123456789012345678901234567890.0},
                      NumberCase{"0.0000000000000000000000000000000000000000000000000000000001234",
                                 Point, Outcome::Value, 1.234e-58}));

TEST(NumberTextMessage, QuotesTextExactlyAsTyped)
{
    EXPECT_EQ(ReadingError("  12.5 x ", Point), "'  12.5 x ' is not a valid floating point value");
    // A NUL character does not cut the message short.
    const std::string withNul("1\0"
                              "2",
                              3);
    EXPECT_EQ(ReadingError(withNul, Point),
              "'" + withNul + "' is not a valid floating point value");
}

struct BaseCase
{
    const char* Text;
    bool Valid;
    std::int32_t Value = 0;
};

void PrintTo(const BaseCase& c, std::ostream* os)
{
    *os << '"' << c.Text << '"';
}

class BaseText : public ::testing::TestWithParam<BaseCase>
{
};

TEST_P(BaseText, ReadsAsExpected)
{
    const BaseCase& c = GetParam();
    if (c.Valid) {
        EXPECT_EQ(ReadBaseText(c.Text), c.Value);
        return;
    }
    try {
        ReadBaseText(c.Text);
        ADD_FAILURE() << "no error";
    } catch (const TConversionError& e) {
        EXPECT_EQ(e.Message(), "'" + std::string(c.Text) + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, BaseText,
    ::testing::Values(BaseCase{"5", true, 5}, BaseCase{"05", true, 5}, BaseCase{"00", true, 0},
                      BaseCase{"15", true, 15}, BaseCase{"2147483647", true, 2147483647},
                      BaseCase{"x5", true, 5}, BaseCase{"X5", true, 5}, BaseCase{"0x0F", true, 15},
                      BaseCase{"0Xa", true, 10}, BaseCase{"x10", true, 16},
                      BaseCase{"0xFFFFFFFF", true, -1}, BaseCase{"0x80000000", true, INT32_MIN},
                      BaseCase{"0x000000000007", true, 7}, BaseCase{"2147483648", false},
                      BaseCase{"99999999999999999999", false}, BaseCase{"0x100000000", false},
                      BaseCase{"x", false}, BaseCase{"0x", false}, BaseCase{"1.5", false},
                      BaseCase{"abc", false}, BaseCase{"5 ", false}, BaseCase{"0 ", false},
                      BaseCase{"0x5 ", false}, BaseCase{"0xG", false}, BaseCase{"0-5", false},
                      BaseCase{"", false}, BaseCase{"\xD0\xB0", false}));

} // namespace
