/*
 * Turns doubles into digit strings and compares them with expansions written out beforehand, then
 * checks the digit symbols in both directions and what the conversion refuses. Convert splits a
 * number into whole and fraction in a TConversionState, lets ConvertToBase fill in the digits and
 * takes the text from ComposeResult, in that order. Tables of TDigitsCase feed one parameterised
 * test, so a new number needs just a row. FractionIsCut converts a fraction alone and looks at the
 * returned flag instead of the digits.
 */
#include "numbers/commands.h"
#include "numbers/positional.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace radix;

std::string Convert(double number, int base)
{
    TConversionState state;
    state.Number = number;
    state.WholePart = std::trunc(number);
    // The subtraction is exact for a finite double, so no digit is lost in the split. Both parts
    // carry the number's sign: -10.5 becomes -10 and -0.5.
    state.FractionPart = number - state.WholePart;
    ConvertToBase(state, base);
    return ComposeResult(state);
}

struct TDigitsCase
{
    double Number;
    int Base;
    // The text has its point even with nothing on one side, as in "5." and ".11", and no zero is
    // put in for an empty part. The fraction has at most ten digits.
    const char* Expected;
};

// GoogleTest finds this by the argument's type and uses it to name a failed case readably.
void PrintTo(const TDigitsCase& c, std::ostream* os)
{
    *os << c.Number << " in base " << c.Base << " -> " << c.Expected;
}

class Digits : public ::testing::TestWithParam<TDigitsCase>
{
};

TEST_P(Digits, MatchesExactExpansion)
{
    // Digits after the tenth are dropped and not rounded, and they are those of the stored double.
    // 3.14159 is stored slightly low and gives 3.1415899999 in base 10. 0.1 is stored slightly
    // high, so something is left after its tenth digit and the zeros of .1000000000 stay.
    EXPECT_EQ(Convert(GetParam().Number, GetParam().Base), GetParam().Expected);
}

// The worked results: eight numbers in bases 2, 8, 16, 10 and 3.
INSTANTIATE_TEST_SUITE_P(
    WorkedResults, Digits,
    ::testing::Values(
        TDigitsCase{5, 2, "101."}, TDigitsCase{5, 8, "5."}, TDigitsCase{5, 16, "5."},
        TDigitsCase{5, 10, "5."}, TDigitsCase{5, 3, "12."}, TDigitsCase{10.5, 2, "1010.1"},
        TDigitsCase{10.5, 8, "12.4"}, TDigitsCase{10.5, 16, "A.8"}, TDigitsCase{10.5, 10, "10.5"},
        TDigitsCase{10.5, 3, "101.1111111111"}, TDigitsCase{0.1, 2, ".0001100110"},
        TDigitsCase{0.1, 8, ".0631463146"}, TDigitsCase{0.1, 16, ".1999999999"},
        TDigitsCase{0.1, 10, ".1000000000"}, TDigitsCase{0.1, 3, ".0022002200"},
        TDigitsCase{0.75, 2, ".11"}, TDigitsCase{0.75, 8, ".6"}, TDigitsCase{0.75, 16, ".C"},
        TDigitsCase{0.75, 10, ".75"}, TDigitsCase{0.75, 3, ".2020202020"},
        TDigitsCase{255, 2, "11111111."}, TDigitsCase{255, 8, "377."}, TDigitsCase{255, 16, "FF."},
        TDigitsCase{255, 10, "255."}, TDigitsCase{255, 3, "100110."}, TDigitsCase{16, 2, "10000."},
        TDigitsCase{16, 8, "20."}, TDigitsCase{16, 16, "10."}, TDigitsCase{16, 10, "16."},
        TDigitsCase{16, 3, "121."}, TDigitsCase{12.375, 2, "1100.011"},
        TDigitsCase{12.375, 8, "14.3"}, TDigitsCase{12.375, 16, "C.6"},
        TDigitsCase{12.375, 10, "12.375"}, TDigitsCase{12.375, 3, "110.1010101010"},
        TDigitsCase{3.14159, 2, "11.0010010000"}, TDigitsCase{3.14159, 8, "3.1103747600"},
        TDigitsCase{3.14159, 16, "3.243F3E0370"}, TDigitsCase{3.14159, 10, "3.1415899999"},
        TDigitsCase{3.14159, 3, "10.0102110122"}));

// Zero has no digits on either side, which leaves the bare point, and negative zero gets no minus.
// 2147483647 is 2^31 - 1, hence 31 ones. At the small end 0x1p-40 is 16^-10 and puts a 1 in the
// tenth digit, while half of that falls below it and shows ten zeros.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, Digits,
    ::testing::Values(
        TDigitsCase{0, 2, "."}, TDigitsCase{0, 10, "."}, TDigitsCase{0, 16, "."},
        TDigitsCase{-0.0, 2, "."}, TDigitsCase{0.5, 2, ".1"}, TDigitsCase{0.5, 8, ".4"},
        TDigitsCase{0.5, 16, ".8"}, TDigitsCase{256, 16, "100."},
        TDigitsCase{0.00390625, 16, ".01"}, TDigitsCase{0.00001, 16, ".0000A7C5AC"},
        TDigitsCase{2147483647, 2, "1111111111111111111111111111111."},
        TDigitsCase{2147483647, 16, "7FFFFFFF."}, TDigitsCase{0.999999, 10, ".9999989999"},
        TDigitsCase{10.5, 15, "A.7777777777"},
        // Tiny fractions: ten zero digits, not an empty fraction.
        TDigitsCase{1e-300, 16, ".0000000000"}, TDigitsCase{5e-324, 7, ".0000000000"},
        TDigitsCase{0x1p-40, 16, ".0000000001"}, TDigitsCase{0x1p-41, 16, ".0000000000"}));

// Remainders that a rounding store would round up to 1.0 keep their true digits.
INSTANTIATE_TEST_SUITE_P(ExactFractions, Digits,
                         ::testing::Values(TDigitsCase{0.3333333333333333, 3, ".0222222222"},
                                           TDigitsCase{0.08333333333333333, 12, ".0BBBBBBBBB"},
                                           TDigitsCase{0.06666666666666667, 15, ".0EEEEEEEEE"},
                                           TDigitsCase{0.3, 10, ".2999999999"}));

// The digits are those of the magnitude with one minus in front. The sign must not depend on the
// whole part, since -0.5 has no whole digits and still reads "-.1".
INSTANTIATE_TEST_SUITE_P(NegativeNumbers, Digits,
                         ::testing::Values(TDigitsCase{-10.5, 2, "-1010.1"},
                                           TDigitsCase{-10.5, 8, "-12.4"},
                                           TDigitsCase{-10.5, 16, "-A.8"},
                                           TDigitsCase{-0.5, 2, "-.1"},
                                           TDigitsCase{-16, 16, "-10."}));

// These whole parts go past the 32-bit and 64-bit integers, so a conversion through such a type
// would wrap or cut them. 2^32 + 1 is 100000001 in base 16, and 2^64 is a 1 with 16 zeros. The
// last number is 2^52 - 0.5, which fills all 53 bits of a double: 52 ones before the point and one
// after it.
INSTANTIATE_TEST_SUITE_P(
    LargeWholeParts, Digits,
    ::testing::Values(TDigitsCase{2147483648.0, 2, "10000000000000000000000000000000."},
                      TDigitsCase{4294967297.0, 16, "100000001."},
                      TDigitsCase{1e20, 16, "56BC75E2D63100000."},
                      TDigitsCase{1e20, 10, "100000000000000000000."},
                      TDigitsCase{0x1p64, 16, "10000000000000000."},
                      TDigitsCase{18446744073709549568.0, 16,
                                  "FFFFFFFFFFFFF800."}, // just below 2^64
                      TDigitsCase{1e22, 10, "10000000000000000000000."},
                      TDigitsCase{4503599627370495.5, 2,
                                  "1111111111111111111111111111111111111111111111111111.1"}));

TEST(DigitsOfLargestDouble, HasAllItsBinaryDigits)
{
    // The largest double is (2^53 - 1) * 2^971, so its binary text is 53 ones, 971 zeros and the
    // point, 1025 characters together.
    const std::string result = Convert(1.7976931348623157e308, 2);
    // The length stops the test when wrong, because cutting the text at place 53 would throw on a
    // shorter one.
    ASSERT_EQ(result.size(), 1025u);
    EXPECT_EQ(result.substr(0, 53), std::string(53, '1'));
    EXPECT_EQ(result.substr(53), std::string(971, '0') + ".");
}

TEST(DigitsOfLargestDouble, DecimalDigitsAreExact)
{
    // The limit of ten digits holds for the fraction alone. A whole part is written in full, here
    // with 309 decimal digits, and the digits beyond a double's usual 17 must be exact too.
    EXPECT_EQ(
        Convert(1.7976931348623157e308, 10),
        "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558"
        "632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245"
        "490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168"
        "738177180919299881250404026184124858368"
        ".");
}

TEST(DigitSymbols, CoverThirtySixValues)
{
    const std::string expected = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The string has 36 characters, so the loop stays inside it as long as MaxDigitBase is not
    // raised above 36.
    for (int value = 0; value < MaxDigitBase; ++value)
        EXPECT_EQ(DigitSymbol(value), expected[static_cast<std::size_t>(value)]);
    // The largest digit is one less than the base, so MaxDigitBase itself is the first value
    // without a symbol.
    EXPECT_THROW(DigitSymbol(MaxDigitBase), std::out_of_range);
    EXPECT_THROW(DigitSymbol(-1), std::out_of_range);
}

TEST(DigitSymbols, ReadBackInEitherCase)
{
    for (int value = 0; value < MaxDigitBase; ++value)
        EXPECT_EQ(DigitValue(DigitSymbol(value)), value);
    EXPECT_EQ(DigitValue('a'), 10);
    EXPECT_EQ(DigitValue('f'), 15);
    EXPECT_EQ(DigitValue('z'), 35);
    // These are the neighbours of the three ASCII ranges: '/' and ':' round the digits, '@' and
    // '[' round the capitals, '`' and '{' round the small letters. A comparison that is off by one
    // would let one of them in.
    for (char other : {'[', '{', '/', ':', '@', '`', ' ', '\0'})
        EXPECT_EQ(DigitValue(other), -1) << other;
    // Past F the letters are digits of the larger bases only.
    for (char letter : {'G', 'g'})
        EXPECT_FALSE(IsDigitOf(letter, 16)) << letter;
}

// A character at an end of the mapping: its value (-1 for none) and the
// character the value is written as. It is a digit of the bases above its value.
struct TDigitEnd
{
    char Symbol;
    int Value;
    // Holds 0 in the rows whose value is -1, where nothing can be written and it is not compared.
    char Written;
};

void PrintTo(const TDigitEnd& c, std::ostream* os)
{
    *os << "'" << c.Symbol << "'";
}

class DigitEnds : public ::testing::TestWithParam<TDigitEnd>
{
};

TEST_P(DigitEnds, ReadAndWriteAtTheirValue)
{
    const TDigitEnd& c = GetParam();
    EXPECT_EQ(DigitValue(c.Symbol), c.Value);
    // A character without a value is no digit even in the largest base. The test ends here for it,
    // since DigitSymbol throws on -1.
    if (c.Value < 0) {
        EXPECT_FALSE(IsDigitOf(c.Symbol, MaxDigitBase));
        return;
    }
    EXPECT_EQ(DigitSymbol(c.Value), c.Written);
    // The smallest base that has the digit is one above its value: 'F' is 15, so base 16 takes it
    // and base 15 does not.
    EXPECT_TRUE(IsDigitOf(c.Symbol, c.Value + 1));
    EXPECT_FALSE(IsDigitOf(c.Symbol, c.Value));
}

// Capital and small letters are paired at the same values, and both are written back as the
// capital: 'g' reads as 16 and returns as 'G'.
INSTANTIATE_TEST_SUITE_P(Table, DigitEnds,
                         ::testing::Values(TDigitEnd{'0', 0, '0'}, TDigitEnd{'9', 9, '9'},
                                           TDigitEnd{'A', 10, 'A'}, TDigitEnd{'F', 15, 'F'},
                                           TDigitEnd{'G', 16, 'G'}, TDigitEnd{'Z', 35, 'Z'},
                                           TDigitEnd{'a', 10, 'A'}, TDigitEnd{'f', 15, 'F'},
                                           TDigitEnd{'g', 16, 'G'}, TDigitEnd{'z', 35, 'Z'},
                                           TDigitEnd{'/', -1, 0}, TDigitEnd{':', -1, 0},
                                           TDigitEnd{'@', -1, 0}, TDigitEnd{'[', -1, 0},
                                           TDigitEnd{'`', -1, 0}, TDigitEnd{'{', -1, 0}));

// Whether the conversion of a fraction alone cut it.
bool FractionIsCut(double fraction, int base)
{
    TConversionState state;
    // The whole part keeps its default, so the returned flag can come from nothing but the
    // fraction.
    state.FractionPart = fraction;
    return ConvertToBase(state, base);
}

// The flag tells a fraction that ends from one that was stopped: 0.5 is .1 in base 2 but .111...
// without end in base 3. Counting digits would not do, as 0x1p-40 uses all ten in base 16 and is
// still complete.
TEST(ConvertToBase, FractionIsCutOnlyWhenSomethingIsLeftAfterTenDigits)
{
    EXPECT_TRUE(FractionIsCut(0.5, 3));
    EXPECT_TRUE(FractionIsCut(-0.5, 3)); // the magnitude's digits
    EXPECT_FALSE(FractionIsCut(0.5, 2));
    EXPECT_FALSE(FractionIsCut(0.0, 3));
    EXPECT_FALSE(FractionIsCut(0x1p-40, 16)); // ends exactly at the tenth digit
    EXPECT_TRUE(FractionIsCut(0x1p-41, 16));
}

TEST(ConvertToBasePreconditions, RefusesBadBasesAndNonFiniteNumbers)
{
    TConversionState state;
    // Conversion takes bases 2 to 16, though digit symbols exist for bases up to 36, so 17 must be
    // refused here and not in DigitSymbol.
    EXPECT_THROW(ConvertToBase(state, 1), std::out_of_range);
    EXPECT_THROW(ConvertToBase(state, 17), std::out_of_range);
    // HUGE_VAL is infinity. The base is a good one this time, so the number is the reason for the
    // refusal, and the exception is of another type.
    state.WholePart = HUGE_VAL;
    EXPECT_THROW(ConvertToBase(state, 2), std::invalid_argument);
}

TEST(ConvertToBaseState, OverwritesDigitsOfEarlierConversion)
{
    TConversionState state;
    state.WholePart = 255;
    state.FractionPart = 0.5;
    ConvertToBase(state, 2);
    // The same state is used again on purpose. Zero yields no digits, so anything left in the
    // strings after the second conversion would be the 11111111 and the 1 of 255.5.
    state.WholePart = 0;
    state.FractionPart = 0;
    ConvertToBase(state, 2);
    EXPECT_EQ(state.WholeDigits, "");
    EXPECT_EQ(state.FractionDigits, "");
}

} // namespace
