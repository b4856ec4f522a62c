/*
 * Runs the standard and custom conversion commands on short literal texts and compares digits,
 * outcomes, messages and the TConversionState left behind. The state is passed in by reference, so
 * a test can make several calls on one state and see what a later one kept or replaced. A bad
 * number or an unreadable base arrives as a TConversionError, which ErrorOf turns into text. A
 * base that is read but out of range comes back as an outcome with its message in the result. The
 * larger case lists are tables fed to parameterised tests.
 */
#include "numbers/commands.h"
#include "numbers/conversion_error.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace radix;

constexpr std::string_view Point = ".";
constexpr std::string_view Comma = ",";

// The command's return value is dropped and other exception types pass through. A base refused
// through the result therefore also gives "no error" here.
std::string ErrorOf(const auto& command)
{
    try {
        command();
    } catch (const TConversionError& e) {
        return e.Message();
    }
    return "no error";
}

TEST(ConvertStandard, GivesBinaryOctalAndHexadecimal)
{
    TConversionState state;
    const auto results = ConvertStandard(state, "10.5", Point);
    // Stops the test here when there is no result, because the next line dereferences the
    // optional.
    ASSERT_TRUE(results.has_value());
    EXPECT_EQ(*results, (std::array<std::string, 3>{"1010.1", "12.4", "A.8"}));
    // The state is left with the hexadecimal digits and the number read.
    EXPECT_EQ(state.WholeDigits, "A");
    EXPECT_EQ(state.FractionDigits, "8");
    EXPECT_EQ(state.Number, 10.5);
    EXPECT_EQ(state.WholePart, 10.0);
    EXPECT_EQ(state.FractionPart, 0.5);
}

TEST(ConvertStandard, UsesTheGivenSeparatorButWritesAPoint)
{
    TConversionState state;
    // Index 2 is the hexadecimal entry of the array.
    EXPECT_EQ(ConvertStandard(state, "10,5", Comma)->at(2), "A.8");
    EXPECT_EQ(ErrorOf([&] { ConvertStandard(state, "10.5", Comma); }),
              "'10.5' is not a valid floating point value");
}

TEST(ConvertStandard, EmptyTextDoesNothing)
{
    TConversionState state;
    // A marker that no conversion could produce, so any write to the digits would show.
    state.WholeDigits = "kept";
    EXPECT_FALSE(ConvertStandard(state, "", Point).has_value());
    EXPECT_EQ(state.WholeDigits, "kept");
}

TEST(ConvertStandard, ErrorsLeaveTheStateAlone)
{
    TConversionState state;
    // Gives the state known contents, 255 and FF, for the three failing calls below to leave
    // untouched.
    ConvertStandard(state, "255", Point);
    EXPECT_EQ(ErrorOf([&] { ConvertStandard(state, "abc", Point); }),
              "'abc' is not a valid floating point value");
    // Blanks alone are not the empty text: they are reported as an error, where "" quietly gives
    // no result.
    EXPECT_EQ(ErrorOf([&] { ConvertStandard(state, "   ", Point); }),
              "'   ' is not a valid floating point value");
    // Well formed but above the largest double, about 1.8e308, hence a message of its own.
    EXPECT_EQ(ErrorOf([&] { ConvertStandard(state, "1e309", Point); }), "Floating point overflow");
    EXPECT_EQ(state.Number, 255.0);
    EXPECT_EQ(state.WholeDigits, "FF");
}

TEST(ConvertStandard, NegativeNumbersKeepTheirSign)
{
    TConversionState state;
    EXPECT_EQ(*ConvertStandard(state, "-10.5", Point),
              (std::array<std::string, 3>{"-1010.1", "-12.4", "-A.8"}));
    // Negative zero, and a number too small for a double that is read as zero, show neither sign
    // nor digits, just the point.
    EXPECT_EQ(*ConvertStandard(state, "-0", Point), (std::array<std::string, 3>{".", ".", "."}));
    EXPECT_EQ(*ConvertStandard(state, "-1e-400", Point),
              (std::array<std::string, 3>{".", ".", "."}));
}

TEST(ConvertStandard, ReadsTheNearestDouble)
{
    TConversionState state;
    // Fraction digits are cut, not rounded, so reading a double slightly below 26.116479 would
    // show as 26.1164789999.
    EXPECT_EQ(ConvertCustom(state, "26.116479", "10", Point).Text, "26.1164790000");
}

struct TGateCase
{
    const char* BaseText;
    bool Passes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TGateCase.
void PrintTo(const TGateCase& c, std::ostream* os)
{
    *os << '"' << c.BaseText << '"';
}

class BaseGate : public ::testing::TestWithParam<TGateCase>
{
};

TEST_P(BaseGate, DecidesWhetherTheCustomCommandRuns)
{
    const TGateCase& c = GetParam();
    EXPECT_EQ(PassesBaseGate(c.BaseText), c.Passes);
    if (!c.Passes) {
        TConversionState state;
        // Nothing is read, so not even a bad number is reported.
        EXPECT_EQ(ConvertCustom(state, "abc", c.BaseText, Point).Outcome, TCustomOutcome::NotRun);
    }
}

// The expected values match a bytewise comparison of the text with "0": "/" sorts just below it
// and fails, while "00" and "0 " are longer and pass. The last text starts with byte 0xD0, which
// passes only when bytes compare as unsigned.
INSTANTIATE_TEST_SUITE_P(
    Texts, BaseGate,
    ::testing::Values(TGateCase{"", false}, TGateCase{"0", false}, TGateCase{"-2", false},
                      TGateCase{"+5", false}, TGateCase{"$A", false}, TGateCase{" 5", false},
                      TGateCase{".5", false}, TGateCase{",5", false}, TGateCase{"/", false},
                      TGateCase{"\t5", false}, TGateCase{"1", true}, TGateCase{"5", true},
                      TGateCase{"05", true}, TGateCase{"00", true}, TGateCase{"0 ", true},
                      TGateCase{"x5", true}, TGateCase{"0x0F", true}, TGateCase{"16", true},
                      TGateCase{"abc", true}, TGateCase{"\xD0\xB0", true}));

struct TCustomCase
{
    const char* Number;
    const char* Base;
    TCustomOutcome Outcome;
    // The digits when converted, the message when the base is refused, empty when nothing ran.
    const char* Text;
};

void PrintTo(const TCustomCase& c, std::ostream* os)
{
    *os << '"' << c.Number << "\" in base \"" << c.Base << '"';
}

class CustomCommand : public ::testing::TestWithParam<TCustomCase>
{
};

TEST_P(CustomCommand, GivesResultOrMessage)
{
    const TCustomCase& c = GetParam();
    TConversionState state;
    const TCustomResult result = ConvertCustom(state, c.Number, c.Base, Point);
    EXPECT_EQ(result.Outcome, c.Outcome);
    EXPECT_EQ(result.Text, c.Text);
}

// The limit message keeps its blanks: five before, two, two and three between
// the words, eight after, each counted here rather than read off a literal.
std::string Blanks(std::size_t count)
{
    return std::string(count, ' ');
}
const std::string LimitText =
    Blanks(5) + "степень" + Blanks(2) + "не" + Blanks(2) + "больше" + Blanks(3) + "16" + Blanks(8);
// Points into LimitText, so it must be defined after it; objects at namespace scope in one file
// are initialised in order.
const char* const Limit = LimitText.c_str();
const char* const BelowTwo = "основание системы не меньше 2";

// "x5" and "0x0A" are read as hexadecimal, so "x10" is 16 and refused. 0xFFFFFFFF and 0x80000000
// count as below two, as negative 32-bit values would. The double nearest 1/15 lies just under it,
// so base 15 gives 0 and then E's instead of .1. An empty number wins over a bad base: "abc" is
// not reported.
INSTANTIATE_TEST_SUITE_P(
    Bases, CustomCommand,
    ::testing::Values(TCustomCase{"10.5", "15", TCustomOutcome::Converted, "A.7777777777"},
                      TCustomCase{"10.5", "05", TCustomOutcome::Converted, "20.2222222222"},
                      TCustomCase{"10.5", "x5", TCustomOutcome::Converted, "20.2222222222"},
                      TCustomCase{"10.5", "0x0A", TCustomOutcome::Converted, "10.5"},
                      TCustomCase{"255", "2", TCustomOutcome::Converted, "11111111."},
                      TCustomCase{"0.06666666666666667", "15", TCustomOutcome::Converted,
                                  ".0EEEEEEEEE"},
                      TCustomCase{"-7", "7", TCustomOutcome::Converted, "-10."},
                      TCustomCase{"10.5", "16", TCustomOutcome::BaseAboveLimit, Limit},
                      TCustomCase{"10.5", "x10", TCustomOutcome::BaseAboveLimit, Limit},
                      TCustomCase{"10.5", "2147483647", TCustomOutcome::BaseAboveLimit, Limit},
                      TCustomCase{"10.5", "1", TCustomOutcome::BaseBelowTwo, BelowTwo},
                      TCustomCase{"10.5", "00", TCustomOutcome::BaseBelowTwo, BelowTwo},
                      TCustomCase{"10.5", "01", TCustomOutcome::BaseBelowTwo, BelowTwo},
                      TCustomCase{"10.5", "0xFFFFFFFF", TCustomOutcome::BaseBelowTwo, BelowTwo},
                      TCustomCase{"10.5", "0x80000000", TCustomOutcome::BaseBelowTwo, BelowTwo},
                      TCustomCase{"", "5", TCustomOutcome::NotRun, ""},
                      TCustomCase{"", "abc", TCustomOutcome::NotRun, ""}));

TEST(CustomCommandErrors, NumberIsReadBeforeTheBase)
{
    TConversionState state;
    // Both texts are bad here; the error names the number.
    EXPECT_EQ(ErrorOf([&] { ConvertCustom(state, "abc", "1.5", Point); }),
              "'abc' is not a valid floating point value");
    EXPECT_EQ(ErrorOf([&] { ConvertCustom(state, "12", "1.5", Point); }),
              "'1.5' is not a valid integer value");
    EXPECT_EQ(state.Number, 12.0); // read before the base failed
    EXPECT_EQ(ErrorOf([&] { ConvertCustom(state, "1e309", "16", Point); }),
              "Floating point overflow");
}

TEST(CustomCommandState, RefusedBaseConvertsNothing)
{
    TConversionState state;
    // Leaves the base 3 digits of 10.5 in the state, to be told apart from anything 99 would give.
    ConvertCustom(state, "10.5", "3", Point);
    const std::string before = state.WholeDigits + "." + state.FractionDigits;
    ConvertCustom(state, "99", "16", Point);
    ConvertCustom(state, "99", "1", Point);
    EXPECT_EQ(state.WholeDigits + "." + state.FractionDigits, before);
    // The number is stored before the base is judged, so the state now pairs 99 with the digits of
    // 10.5.
    EXPECT_EQ(state.Number, 99.0);
}

} // namespace
