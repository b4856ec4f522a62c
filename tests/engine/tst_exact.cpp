// The typed number exactly: its fraction, its expansion with preperiod and
// period in each base, how the stored double stands to it, and the lines that
// explain the result.

#include "exact/decimaltext.h"
#include "exact/exactnumber.h"
#include "exact/expansion.h"
#include "exact/reasontext.h"
#include "gmp_testing.h"
#include "numbers/conversion_error.h"
#include "numbers/positional.h"
#include "numbers/readers.h"

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace radix;
using gmptesting::Gmp;

// --- The typed number as a fraction ---------------------------------------

struct TFractionCase
{
    const char* Text;
    // A string and not a single char, since a separator such as U+066B takes two bytes in UTF-8.
    std::string_view Separator;
    // Carries the sign, and has no denominator when the value is whole. It is a std::string
    // because some rows build powers of ten with hundreds of zeros.
    std::string Fraction; // lowest terms
    // The whole part of the magnitude, without a sign: "10" for -10.5.
    std::string Whole;
};

// GoogleTest finds PrintTo by argument-dependent lookup and uses it to name the row in a failure
// message; without it the struct would be shown as raw bytes.
void PrintTo(const TFractionCase& c, std::ostream* os)
{
    *os << '"' << c.Text << '"';
}

class TypedFraction : public ::testing::TestWithParam<TFractionCase>
{
};

// One reading yields three things that must agree: the reduced fraction, the whole part split from
// it, and the double that ReadNumberText gives for the same text.
TEST_P(TypedFraction, IsTheExactValueInLowestTerms)
{
    const TFractionCase& c = GetParam();
    const TExactNumber number = ReadExactNumber(c.Text, c.Separator);
    EXPECT_EQ(FractionText(number.Value), c.Fraction);
    EXPECT_EQ(number.Whole.DecimalText(), c.Whole);
    // The double is compared for equality without tolerance, because both must come from the same
    // reading of the text.
    EXPECT_EQ(number.Stored, ReadNumberText(c.Text, c.Separator));
    // Numerator == Whole * Denominator + FractionNumerator, the fraction below 1.
    EXPECT_TRUE(Compare(number.FractionNumerator, number.Value.Denominator) < 0 ||
                number.Value.Denominator == TNatural(1));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TypedFraction,
    ::testing::Values(
        TFractionCase{"0.3", ".", "3/10", "0"}, TFractionCase{"0,3", ",", "3/10", "0"},
        TFractionCase{"10.5", ".", "21/2", "10"}, TFractionCase{"-10.5", ".", "-21/2", "10"},
        TFractionCase{"0.75", ".", "3/4", "0"}, TFractionCase{"0.333", ".", "333/1000", "0"},
        TFractionCase{"  +2.50e1 ", ".", "25", "25"}, TFractionCase{"125e-3", ".", "1/8", "0"},
        TFractionCase{"0.0625", ".", "1/16", "0"},
        TFractionCase{"1e20", ".", "100000000000000000000", "100000000000000000000"},
        TFractionCase{"1e-20", ".", "1/100000000000000000000", "0"},
        TFractionCase{"-0", ".", "0", "0"}, TFractionCase{"-.", ".", "0", "0"},
        TFractionCase{"0e4999", ".", "0", "0"}, TFractionCase{"000.000", ".", "0", "0"},
        TFractionCase{"1e", ".", "1", "1"},
        TFractionCase{"1e-300", ".", "1/1" + std::string(300, '0'), "0"},
        TFractionCase{"1e300", ".", "1" + std::string(300, '0'), "1" + std::string(300, '0')},
        // Below the smallest double: stored as 0, kept exactly.
        TFractionCase{"1e-400", ".", "1/1" + std::string(400, '0'), "0"},
        TFractionCase{"3\u066B25", "\u066B", "13/4", "3"}));

// Reduces a reading to what can be compared: the message if the text was refused, nothing if it
// was accepted. The value read is dropped on purpose. Only TConversionError is caught, so any
// other exception escapes and fails the test that called.
std::optional<std::string> ReadingError(std::string_view text, std::string_view separator,
                                        bool exact)
{
    try {
        if (exact)
            ReadExactNumber(text, separator);
        else
            ReadNumberText(text, separator);
    } catch (const TConversionError& e) {
        return e.Message();
    }
    return std::nullopt;
}

struct TReadingCase
{
    const char* Text;
    std::string_view Separator;
};

class ExactReading : public ::testing::TestWithParam<TReadingCase>
{
};

// Whatever the commands refuse, with their message, and nothing else.
TEST_P(ExactReading, AcceptsAndRefusesAsTheCommands)
{
    const TReadingCase& c = GetParam();
    // Equal in two cases only: both readers accept, or both refuse with the same message. The
    // table therefore needs no expected results.
    EXPECT_EQ(ReadingError(c.Text, c.Separator, true), ReadingError(c.Text, c.Separator, false));
}

// The rows around 1e308 sit on the edge of the double's range: 1.7976931348623158e308 still rounds
// down to the largest double, while the same number ending in 9 is past the halfway point and
// overflows. In the last row "\xD9" is just the first of the two bytes of U+066B, so the text ends
// inside the separator.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ExactReading,
    ::testing::Values(TReadingCase{"", "."}, TReadingCase{"   ", "."}, TReadingCase{"abc", "."},
                      TReadingCase{"-", "."}, TReadingCase{".", "."}, TReadingCase{"-.", "."},
                      TReadingCase{"1e+-3", "."}, TReadingCase{"1.2.3", "."},
                      TReadingCase{"12,5", "."}, TReadingCase{"12,5", ","},
                      TReadingCase{"12.5", ","}, TReadingCase{"\t12", "."},
                      TReadingCase{"1e309", "."}, TReadingCase{"-1e309", "."},
                      TReadingCase{"1.7976931348623158e308", "."},
                      TReadingCase{"1.7976931348623159e308", "."}, TReadingCase{"1e4999", "."},
                      TReadingCase{"1e-4999", "."}, TReadingCase{"1e-5000", "."},
                      TReadingCase{"1.2e4932", "."}, TReadingCase{"3\xD9", "\u066B"}));

// Comparing the readers with each other would also pass if both gave the same wrong message, so
// two messages are pinned to their definitions here.
TEST(ExactReading, RefusesAnOverflowWithTheCommandsMessage)
{
    EXPECT_EQ(ReadingError("1e309", ".", true), std::string(OverflowMessage));
    EXPECT_EQ(ReadingError("x1", ".", true), InvalidNumberMessage("x1"));
}

// --- The expansion in a base ----------------------------------------------

struct TExpansionCase
{
    const char* Number;
    int Base;
    // Null when the result text is not checked for this row, as with periods of a hundred digits
    // and more; the lengths are still checked.
    const char* Result; // ExactResultText
    // The length as decimal text, not the digits themselves.
    const char* Preperiod;
    // The length as text, since it may be far longer than any listing. "0" stands for an expansion
    // that ends.
    const char* Period;
};

void PrintTo(const TExpansionCase& c, std::ostream* os)
{
    *os << c.Number << " in base " << c.Base;
}

class Expansion : public ::testing::TestWithParam<TExpansionCase>
{
};

// Checks the lengths against the table and also against each other: the counted preperiod must
// equal the number of its digits listed, and a zero period must be the same thing as an expansion
// that ends.
TEST_P(Expansion, EndsOrRepeatsWithItsLengths)
{
    const TExpansionCase& c = GetParam();
    const TExpansion expansion = ExpandExactly(ReadExactNumber(c.Number, "."), c.Base);
    // A null Result must not reach the comparison, which would read through the pointer.
    if (c.Result) {
        EXPECT_EQ(ExactResultText(expansion), c.Result);
    }
    EXPECT_EQ(expansion.PreperiodLength().DecimalText(), c.Preperiod);
    EXPECT_EQ(expansion.PeriodLength.DecimalText(), c.Period);
    EXPECT_EQ(std::to_string(expansion.PreperiodDigits.size()), c.Preperiod);
    EXPECT_EQ(expansion.Ends(), std::string(c.Period) == "0");
}

// For 0.1 in base 2 the numerators over 10 run 1, 2, 4, 8, 6 and back to 2, giving the digits 0,
// 0, 0, 1, 1 and so .0(0011). The first digit stays outside because 10 shares one factor 2 with
// the base. This form of the result always has its point, even for a whole number ("30.") or zero
// ("."), and writes no 0 before it.
INSTANTIATE_TEST_SUITE_P(
    Short, Expansion,
    ::testing::Values(
        TExpansionCase{"0.1", 2, ".0(0011)", "1", "4"},
        TExpansionCase{"0.1", 8, ".0(6314)", "1", "4"},
        TExpansionCase{"0.1", 16, ".1(9)", "1", "1"}, TExpansionCase{"0.1", 3, ".(0022)", "0", "4"},
        TExpansionCase{"0.1", 11, ".(1)", "0", "1"}, TExpansionCase{"0.1", 15, ".1(7)", "1", "1"},
        TExpansionCase{"0.3", 2, ".0(1001)", "1", "4"}, TExpansionCase{"0.3", 10, ".3", "1", "0"},
        TExpansionCase{"0.3", 3, ".(0220)", "0", "4"}, TExpansionCase{"0.3", 6, ".1(4)", "1", "1"},
        TExpansionCase{"0.6", 2, ".(1001)", "0", "4"}, TExpansionCase{"0.6", 5, ".3", "1", "0"},
        TExpansionCase{"0.6", 7, ".(4125)", "0", "4"},
        TExpansionCase{"0.6", 12, ".(7249)", "0", "4"}, TExpansionCase{"0.75", 2, ".11", "2", "0"},
        TExpansionCase{"0.75", 3, ".(20)", "0", "2"}, TExpansionCase{"0.75", 4, ".3", "1", "0"},
        TExpansionCase{"0.75", 5, ".(3)", "0", "1"}, TExpansionCase{"10.5", 2, "1010.1", "1", "0"},
        TExpansionCase{"10.5", 3, "101.(1)", "0", "1"},
        TExpansionCase{"10.5", 7, "13.(3)", "0", "1"}, TExpansionCase{"10.5", 16, "A.8", "1", "0"},
        TExpansionCase{"21", 7, "30.", "0", "0"}, TExpansionCase{"0", 2, ".", "0", "0"},
        TExpansionCase{"-0", 3, ".", "0", "0"}));

// 0.333 is 333/1000 with 1000 = 2^3 · 5^3. In base 2 the factor 2^3 takes three steps to clear,
// the preperiod, and the powers of 2 modulo 125 repeat after 100. For 3.3333 in base 4 the factor
// 2^4 is gone after two steps, and the powers of 4 modulo 625 repeat after 250.
INSTANTIATE_TEST_SUITE_P(
    OneThirdLike, Expansion,
    ::testing::Values(TExpansionCase{"0.333", 10, ".333", "3", "0"},
                      TExpansionCase{"0.333", 2, nullptr, "3", "100"},
                      TExpansionCase{"0.333", 3, nullptr, "0", "100"},
                      TExpansionCase{"0.333", 9,
                                     ".(28867276074715010425653318224383513640621168545780)", "0",
                                     "50"},
                      TExpansionCase{"3.3333", 4, nullptr, "2", "250"}));

// The digits are those of the magnitude, and the minus goes in front of everything, even when the
// text starts with the point.
INSTANTIATE_TEST_SUITE_P(Negative, Expansion,
                         ::testing::Values(TExpansionCase{"-0.1", 3, "-.(0022)", "0", "4"},
                                           TExpansionCase{"-10.5", 3, "-101.(1)", "0", "1"},
                                           TExpansionCase{"-0.75", 2, "-.11", "2", "0"},
                                           TExpansionCase{"-1e-20", 10, "-.00000000000000000001",
                                                          "20", "0"}));

// These periods are much too long to be found by listing digits until one comes back, so the count
// is checked apart from the listing. For 1e-20 in base 2 it is 4 · 5^19 = 76293945312500. Base 16
// takes four binary digits at a time, so both the preperiod of 20 and this period are divided by
// four, to 5 and 19073486328125.
INSTANTIATE_TEST_SUITE_P(
    PowersOfTen, Expansion,
    ::testing::Values(TExpansionCase{"1e20", 16, "56BC75E2D63100000.", "0", "0"},
                      TExpansionCase{"1e20", 7, "344015313561621001452562.", "0", "0"},
                      TExpansionCase{"1e20", 3, "220200020122120112010222022122002000100201.", "0",
                                     "0"},
                      TExpansionCase{"1e-20", 10, ".00000000000000000001", "20", "0"},
                      TExpansionCase{"1e-20", 2, nullptr, "20", "76293945312500"},
                      TExpansionCase{"1e-20", 16, nullptr, "5", "19073486328125"},
                      TExpansionCase{"1e-20", 5, nullptr, "20", "262144"},
                      TExpansionCase{"1e-20", 3, nullptr, "0", "5000000000000000000"},
                      TExpansionCase{"1e-17", 3, nullptr, "0", "5000000000000000"},
                      TExpansionCase{"1e-17", 7, nullptr, "0", "500000000000000"}));

struct TRowsCase
{
    const char* Number;
    int Base;
    std::vector<const char*> Fractions; // every row's fraction numerator
    // Index of the row whose fraction equals what the last row leaves, which is where the period
    // starts; empty when the expansion ends.
    std::optional<std::size_t> RepeatedRow;
};

void PrintTo(const TRowsCase& c, std::ostream* os)
{
    *os << c.Number << " in base " << c.Base;
}

class ExactRows : public ::testing::TestWithParam<TRowsCase>
{
};

// Replays the multiplication by the base row by row and checks each step in GMP's arithmetic, so
// an error in the program's own big numbers cannot hide itself.
TEST_P(ExactRows, RunUntilTheFractionEndsOrComesBack)
{
    const TRowsCase& c = GetParam();
    const TExpansion expansion = ExpandExactly(ReadExactNumber(c.Number, "."), c.Base);
    // Asserted, not merely expected, because the loop indexes the expected fractions by row
    // number.
    ASSERT_EQ(expansion.Rows.size(), c.Fractions.size());
    EXPECT_EQ(expansion.RepeatedRow, c.RepeatedRow);
    EXPECT_FALSE(expansion.RowsCut());
    // Row i produces digit i after the point, so preperiod and period are joined into one run.
    // This matches the rows only because none of the listings in this table is cut.
    const std::string fractionDigits = expansion.PreperiodDigits + expansion.PeriodDigits;
    for (std::size_t i = 0; i < expansion.Rows.size(); ++i) {
        const TMultiplication& row = expansion.Rows[i];
        EXPECT_EQ(row.Fraction.DecimalText(), c.Fractions[i]) << "row " << i;
        // Fraction * base = Product = Digit * q + Left, Left below q, in GMP's arithmetic.
        const mpz_class product = Gmp(row.Product);
        const mpz_class denominator = Gmp(expansion.Denominator);
        // GMP operators return unevaluated expressions; wrapping them in mpz_class gives EXPECT_EQ
        // a real value to compare and print.
        EXPECT_EQ(mpz_class(Gmp(row.Fraction) * c.Base), product) << "row " << i;
        EXPECT_EQ(mpz_class(denominator * row.Digit + Gmp(row.Left)), product) << "row " << i;
        // With the remainder below the denominator, Digit is the one possible quotient; without
        // this check a digit one too small would pass the equation above.
        EXPECT_LT(Gmp(row.Left), denominator) << "row " << i;
        EXPECT_EQ(DigitSymbol(row.Digit), fractionDigits[i]) << "row " << i;
        // What one row leaves is what the next one multiplies. The last row has no successor and
        // is checked after the loop.
        if (i + 1 < expansion.Rows.size()) {
            EXPECT_EQ(row.Left, expansion.Rows[i + 1].Fraction) << "row " << i;
        }
    }
    // The last remainder decides how the expansion goes on: one seen before closes the period at
    // that row, and zero ends the digits. A number with no rows at all has nothing to check.
    if (c.RepeatedRow) {
        EXPECT_EQ(expansion.Rows.back().Left, expansion.Rows[*c.RepeatedRow].Fraction);
    } else if (!expansion.Rows.empty()) {
        EXPECT_TRUE(expansion.Rows.back().Left.IsZero());
    }
}

// 0.3 in base 2, over 10: 3 · 2 = 6 gives 0 and leaves 6; 12 gives 1 and leaves 2; 4 gives 0 and
// leaves 4; 8 gives 0 and leaves 8; 16 gives 1 and leaves 6, the fraction of row 1. So the digits
// are .0(1001). 0.75 uses its lowest terms, 3/4, and 7 has no fraction and no rows.
INSTANTIATE_TEST_SUITE_P(Table, ExactRows,
                         ::testing::Values(TRowsCase{"0.3", 2, {"3", "6", "2", "4", "8"}, 1},
                                           TRowsCase{"0.1", 3, {"1", "3", "9", "7"}, 0},
                                           TRowsCase{"0.75", 2, {"3", "2"}, std::nullopt},
                                           TRowsCase{"10.5", 3, {"1"}, 0},
                                           TRowsCase{"0.1", 16, {"1", "6"}, 1},
                                           TRowsCase{"7", 2, {}, std::nullopt}));

TEST(ExactRows, StopAtTheListLimitWhenThePeriodIsLong)
{
    // 1e-17 in base 3 has no preperiod and a period of 5·10¹⁵ digits, so the listing stops long
    // before a fraction can come back.
    const TExpansion expansion = ExpandExactly(ReadExactNumber("1e-17", "."), 3);
    EXPECT_EQ(expansion.Rows.size(), MaxListedRows);
    EXPECT_EQ(expansion.PeriodDigits.size(), MaxListedPeriodDigits);
    EXPECT_TRUE(expansion.RowsCut());
    EXPECT_TRUE(expansion.PeriodCut());
    // No repeated row here means that the repeat was not reached, not that the expansion ends;
    // RowsCut tells the two apart.
    EXPECT_FALSE(expansion.RepeatedRow.has_value());
    const std::string text = ExactResultText(expansion);
    // The cut is marked by "…" inside the parentheses, and the full length follows in words.
    EXPECT_EQ(text, ".(" + expansion.PeriodDigits + "…) — период из 5·10¹⁵ цифр");
}

// Digits and rows have separate limits: all 100 digits of the preperiod are kept while the rows
// stop at MaxListedRows. PeriodCut stays false because an expansion that ends has no period to
// cut.
TEST(ExactRows, ListTheWholePreperiodButSixtyRows)
{
    const TExpansion expansion = ExpandExactly(ReadExactNumber("1e-100", "."), 10);
    EXPECT_EQ(expansion.PreperiodDigits, std::string(99, '0') + "1");
    EXPECT_EQ(expansion.Rows.size(), MaxListedRows);
    EXPECT_TRUE(expansion.RowsCut());
    EXPECT_FALSE(expansion.PeriodCut());
}

// After "из" the noun follows the last two digits of the count: 61 takes "цифры", but 111 ends in
// 11 and takes "цифр" like 62.
TEST(PeriodLength, NamesTheCountInWords)
{
    EXPECT_EQ(PeriodLengthText(TNatural(61)), "период из 61 цифры");
    EXPECT_EQ(PeriodLengthText(TNatural(111)), "период из 111 цифр");
    EXPECT_EQ(PeriodLengthText(TNatural(62)), "период из 62 цифр");
}

// A count Factor * 10^Tens * 5^Fives + Added.
struct TCountCase
{
    // A count is given by its factors because values like 5 · 10^32765 fit no machine integer.
    std::uint64_t Factor;
    std::int64_t Tens;
    std::int64_t Fives;
    std::uint32_t Added;
    const char* Text;
};

void PrintTo(const TCountCase& c, std::ostream* os)
{
    *os << c.Factor << "·10^" << c.Tens << "·5^" << c.Fives << " + " << c.Added;
}

class DigitCount : public ::testing::TestWithParam<TCountCase>
{
};

TEST_P(DigitCount, IsWrittenForReading)
{
    const TCountCase& c = GetParam();
    // The order matters: Added goes in after both powers, so that it changes the last digits and
    // is not itself multiplied.
    TNatural count(c.Factor);
    count.MultiplyByPower(10, c.Tens);
    count.MultiplyByPower(5, c.Fives);
    count.Add(TNatural(c.Added));
    EXPECT_EQ(DigitCountText(count), c.Text);
    // The period's text is the same count with "период из " before it, so both functions are held
    // to one table.
    EXPECT_EQ(PeriodLengthText(count), std::string("период из ") + c.Text);
}

// 1250 · 10^17 and 125 · 10^18 are the same number and must give the same text, since only
// significant digits count towards the limit of three. 1001 · 10^20 has four of them, so it falls
// back to two cut digits, ≈1,0·10²³. The row with 4 · 5^299 is the binary period of 1e-300, which
// the texts below use as well.
INSTANTIATE_TEST_SUITE_P(
    Table, DigitCount,
    ::testing::Values(
        // Up to 15 digits in full, with the word as "из" wants it.
        TCountCase{999999999999999u, 0, 0, 0, "999999999999999 цифр"},
        TCountCase{100000000000000u, 0, 0, 1, "100000000000001 цифры"},
        TCountCase{1, 14, 0, 0, "100000000000000 цифр"},
        // From 16 digits a power of ten, exact with up to three significant digits.
        TCountCase{1, 15, 0, 0, "1·10¹⁵ цифр"}, TCountCase{5, 15, 0, 0, "5·10¹⁵ цифр"},
        TCountCase{5, 32765, 0, 0, "5·10³²⁷⁶⁵ цифр"}, TCountCase{125, 18, 0, 0, "1,25·10²⁰ цифр"},
        TCountCase{1250, 17, 0, 0, "1,25·10²⁰ цифр"}, TCountCase{101, 40, 0, 0, "1,01·10⁴² цифр"},
        // Else two leading digits, cut, never rounded, and "≈".
        TCountCase{1001, 20, 0, 0, "≈1,0·10²³ цифр"}, TCountCase{1, 15, 0, 1, "≈1,0·10¹⁵ цифр"},
        TCountCase{9999999999999999u, 0, 0, 0, "≈9,9·10¹⁵ цифр"},
        TCountCase{4, 0, 299, 0, "≈3,9·10²⁰⁹ цифр"},
        TCountCase{4, 0, 32765, 0, "≈2,2·10²²⁹⁰² цифр"}));

// The bases just outside the range on either side, 1 and 17, with a number that is itself valid,
// so that only the base can be the cause.
TEST(ExactExpansion, RefusesABaseOutsideTwoToSixteen)
{
    const TExactNumber number = ReadExactNumber("0.5", ".");
    EXPECT_THROW(ExpandExactly(number, 1), std::out_of_range);
    EXPECT_THROW(ExpandExactly(number, 17), std::out_of_range);
}

// --- The stored double ----------------------------------------------------

struct TNearnessCase
{
    const char* Number;
    TStoring Storing;
    // Sign of stored minus typed: -1 when the double is the smaller of the two, 0 when it is
    // exact.
    int Sign;
    std::string Difference; // stored - typed
    // Binary digits from the first 1 to the last 1, so trailing zeros do not count: 10.5 = 1010.1₂
    // has 5. It is 0 for a periodic fraction, which has no last digit, and for zero.
    std::int64_t SignificantBits;
};

void PrintTo(const TNearnessCase& c, std::ostream* os)
{
    *os << c.Number;
}

class Nearness : public ::testing::TestWithParam<TNearnessCase>
{
};

// The difference is compared as an exact fraction, not as a double, since it would not always
// survive in one: for 1e-400 it is below the smallest double.
TEST_P(Nearness, SaysHowTheDoubleStandsToTheTypedNumber)
{
    const TNearnessCase& c = GetParam();
    const TStoredNearness nearness = StoredNearness(ReadExactNumber(c.Number, "."));
    EXPECT_EQ(nearness.Storing, c.Storing);
    EXPECT_EQ(nearness.Sign, c.Sign);
    EXPECT_EQ(FractionText(nearness.Difference), c.Difference);
    EXPECT_EQ(nearness.SignificantBits, c.SignificantBits);
    EXPECT_EQ(nearness.Binary.Base, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Nearness,
    ::testing::Values(
        TNearnessCase{"0.3", TStoring::Periodic, -1, "-1/90071992547409920", 0},
        TNearnessCase{"0.1", TStoring::Periodic, 1, "1/180143985094819840", 0},
        TNearnessCase{"-0.3", TStoring::Periodic, 1, "1/90071992547409920", 0},
        TNearnessCase{"0.6", TStoring::Periodic, -1, "-1/45035996273704960", 0},
        TNearnessCase{"0.333", TStoring::Periodic, 1, "41/2251799813685248000", 0},
        TNearnessCase{"1e-20", TStoring::Periodic, -1,
                      "-34763244180813/63382530011411470074835160268800000000000000000000", 0},
        TNearnessCase{"0.99999999999999999999", TStoring::Periodic, 1, "1/100000000000000000000",
                      0},
        TNearnessCase{"12345678901234567891", TStoring::TooManyBits, -1, "-723", 64},
        TNearnessCase{"10.5", TStoring::Exactly, 0, "0", 5},
        TNearnessCase{"0.75", TStoring::Exactly, 0, "0", 2},
        TNearnessCase{"-0.75", TStoring::Exactly, 0, "0", 2},
        TNearnessCase{"1e20", TStoring::Exactly, 0, "0", 47},
        TNearnessCase{"0", TStoring::Exactly, 0, "0", 0},
        TNearnessCase{"9007199254740993", TStoring::TooManyBits, -1, "-1", 54},
        TNearnessCase{"9007199254740995", TStoring::TooManyBits, 1, "1", 54},
        TNearnessCase{"1e-400", TStoring::Periodic, -1, "-1/1" + std::string(400, '0'), 0}));

// The stored value is 0, and 0 minus a negative number is positive. Judging by magnitudes alone
// would call the stored number smaller.
TEST(Nearness, AStoredZeroBelowANegativeNumberIsLarger)
{
    const TStoredNearness nearness = StoredNearness(ReadExactNumber("-1e-400", "."));
    EXPECT_EQ(nearness.Sign, 1);
    EXPECT_EQ(FractionText(nearness.Difference), "1/1" + std::string(400, '0'));
}

// --- Approximate values ---------------------------------------------------

struct TApproximateCase
{
    const char* Numerator;
    // The exponents of the denominator 2^TwoPower · 5^FivePower, given before reduction.
    std::int64_t TwoPower, FivePower;
    std::string_view Separator;
    const char* Text;
};

void PrintTo(const TApproximateCase& c, std::ostream* os)
{
    *os << c.Numerator << " / (2^" << c.TwoPower << " 5^" << c.FivePower << ")";
}

class Approximate : public ::testing::TestWithParam<TApproximateCase>
{
};

TEST_P(Approximate, RoundsToTwoSignificantDigits)
{
    const TApproximateCase& c = GetParam();
    TDecimalFraction value;
    // Borrows the reader to turn decimal text into a big natural number; the numerator has to be
    // whole, as the fraction part is ignored.
    value.Numerator = ReadExactNumber(c.Numerator, ".").Whole;
    value.TwoPower = c.TwoPower;
    value.FivePower = c.FivePower;
    // The rows are written unreduced, for example 25/10, while the values the reader produces are
    // in lowest terms. Reducing here gives the function the same kind of input.
    ReduceFraction(value);
    EXPECT_EQ(ApproximateMagnitudeText(value, c.Separator), c.Text);
}

// 996/100 = 9.96 rounds up to 10, which must be rewritten as 1.0·10¹ to keep two digits. 995/1000
// lies exactly halfway and goes up to 1.0, while 994/1000 stays at 9.9·10⁻¹. When the power of ten
// would be 0 it is left out, as in "2,5". The first row is the distance between 0.3 and its
// double.
INSTANTIATE_TEST_SUITE_P(Table, Approximate,
                         ::testing::Values(TApproximateCase{"1", 54, 1, ",", "1,1·10⁻¹⁷"},
                                           TApproximateCase{"1", 55, 1, ".", "5.6·10⁻¹⁸"},
                                           TApproximateCase{"25", 1, 1, ",", "2,5"},
                                           TApproximateCase{"996", 2, 2, ".", "1.0·10¹"},
                                           TApproximateCase{"995", 3, 3, ".", "1.0"},
                                           TApproximateCase{"994", 3, 3, ".", "9.9·10⁻¹"},
                                           TApproximateCase{"1", 10, 0, ".", "9.8·10⁻⁴"},
                                           TApproximateCase{"723", 0, 0, ".", "7.2·10²"},
                                           TApproximateCase{"1", 400, 400, ".", "1.0·10⁻⁴⁰⁰"},
                                           TApproximateCase{"0", 3, 0, ".", "0"},
                                           TApproximateCase{"15", 0, 0, "", "1.5·10¹"}));

// --- The result against the exact expansion -------------------------------

struct TAgreementCase
{
    const char* Number;
    int Base;
    // The output computed from the stored double, against which the exact digits are held.
    const char* Result;
    TDifferencePlace Place;
    // Counted from 1 within the part that Place names; 0 when nothing differs or when only the
    // sign does.
    std::size_t DigitNumber;
};

void PrintTo(const TAgreementCase& c, std::ostream* os)
{
    *os << c.Number << " in base " << c.Base;
}

class Agreement : public ::testing::TestWithParam<TAgreementCase>
{
};

// The expansion is made from the same typed number, so any difference found comes from the
// rounding to a double and not from the reading.
TEST_P(Agreement, FindsTheFirstDigitThatDiffers)
{
    const TAgreementCase& c = GetParam();
    const TExactNumber number = ReadExactNumber(c.Number, ".");
    const TResultAgreement agreement = CompareWithResult(number, ExpandExactly(number, c.Base));
    EXPECT_EQ(agreement.Result, c.Result);
    EXPECT_EQ(agreement.Place, c.Place);
    EXPECT_EQ(agreement.DigitNumber, c.DigitNumber);
}

// Only the digits shown are compared: 0.5000000000000000000001 is not stored exactly, yet ".1"
// agrees as far as it goes, and the padding zeros of ".0100000000" count as equal to the ended
// 0.01. For 12345678901234567891 the exact hexadecimal digits end in 0AD3 and the stored ones in
// 0800, so the 14th digit is the first to differ. The stored zero for -1e-400 has lost the minus,
// which is reported before any digit.
INSTANTIATE_TEST_SUITE_P(
    Table, Agreement,
    ::testing::Values(
        TAgreementCase{"0.3", 10, ".2999999999", TDifferencePlace::FractionPart, 1},
        TAgreementCase{"0.29", 10, ".2899999999", TDifferencePlace::FractionPart, 2},
        TAgreementCase{"-0.7", 10, "-.6999999999", TDifferencePlace::FractionPart, 1},
        TAgreementCase{"0.1", 3, ".0022002200", TDifferencePlace::None, 0},
        TAgreementCase{"0.1", 2, ".0001100110", TDifferencePlace::None, 0},
        TAgreementCase{"0.01", 10, ".0100000000", TDifferencePlace::None, 0},
        TAgreementCase{"10.5", 3, "101.1111111111", TDifferencePlace::None, 0},
        TAgreementCase{"0.5000000000000000000001", 2, ".1", TDifferencePlace::None, 0},
        TAgreementCase{"0.99999999999999999999", 10, "1.", TDifferencePlace::WholePart, 1},
        TAgreementCase{"12345678901234567891", 16, "AB54A98CEB1F0800.", TDifferencePlace::WholePart,
                       14},
        TAgreementCase{"-1e-400", 10, ".", TDifferencePlace::Sign, 0}));

// --- Texts ----------------------------------------------------------------

// The first sixty zeros of a long run and the mark that it goes on.
std::string Sixty0s(const std::string& before)
{
    return before + std::string(60, '0') + "…";
}

struct TSchoolFormCase
{
    const char* Number;
    int Base;
    std::string_view Separator;
    std::string Text;
};

void PrintTo(const TSchoolFormCase& c, std::ostream* os)
{
    *os << c.Number << " in base " << c.Base;
}

class SchoolForm : public ::testing::TestWithParam<TSchoolFormCase>
{
};

TEST_P(SchoolForm, PutsThePeriodInParentheses)
{
    const TSchoolFormCase& c = GetParam();
    // One separator serves for both reading the number and writing the result, so a row's Number
    // and Text must use the same one.
    const TExpansion expansion = ExpandExactly(ReadExactNumber(c.Number, c.Separator), c.Base);
    EXPECT_EQ(SchoolFormText(expansion, c.Separator), c.Text);
}

// Unlike the plain result text, this form writes the 0 before the separator, drops the separator
// from whole numbers, uses "−" and marks the base by a subscript, except for base 10. A run longer
// than sixty digits is cut and marked.
INSTANTIATE_TEST_SUITE_P(Table, SchoolForm,
                         ::testing::Values(TSchoolFormCase{"0,1", 2, ",", "0,0(0011)₂"},
                                           TSchoolFormCase{"0,1", 3, ",", "0,(0022)₃"},
                                           TSchoolFormCase{"10,5", 3, ",", "101,(1)₃"},
                                           TSchoolFormCase{"0.3", 2, ".", "0.0(1001)₂"},
                                           TSchoolFormCase{"0.3", 10, "", "0.3"},
                                           TSchoolFormCase{"-0,3", 10, ",", "−0,3"},
                                           TSchoolFormCase{"21", 7, ".", "30₇"},
                                           TSchoolFormCase{"0", 2, ".", "0₂"},
                                           TSchoolFormCase{"10.5", 16, ".", "A.8₁₆"},
                                           TSchoolFormCase{"1e-100", 10, ".", Sixty0s("0.")}));

// The form itself only shows that something was cut; ShortenedPartsText supplies the lengths. It
// names just the parts that were shortened and is empty when none was.
TEST(SchoolForm, ShortensALongPeriodAndNamesItsLength)
{
    const TExpansion expansion = ExpandExactly(ReadExactNumber("1e-17", "."), 3);
    EXPECT_EQ(SchoolFormText(expansion, ","), "0,(" + expansion.PeriodDigits + "…)₃");
    EXPECT_EQ(ShortenedPartsText(expansion), "период из 5·10¹⁵ цифр");
    const TExpansion tiny = ExpandExactly(ReadExactNumber("1e-300", "."), 2);
    // With a period the digits before it are called "предпериод"; without one, as for 1e-100 in
    // base 10 below, the whole run is "дробная часть". Two shortened parts are joined by a comma.
    EXPECT_EQ(ShortenedPartsText(tiny), "предпериод из 300 цифр, период из ≈3,9·10²⁰⁹ цифр");
    const TExpansion huge = ExpandExactly(ReadExactNumber("1e300", "."), 2);
    EXPECT_EQ(ShortenedPartsText(huge), "целая часть из 997 цифр");
    EXPECT_EQ(ShortenedPartsText(ExpandExactly(ReadExactNumber("1e-100", "."), 10)),
              "дробная часть из 100 цифр");
    EXPECT_EQ(ShortenedPartsText(ExpandExactly(ReadExactNumber("0.1", "."), 3)), "");
}

struct TValueTextCase
{
    const char* Number;
    std::string_view Separator;
    // The value in decimal form with the row's separator, in full or with a power of ten.
    const char* Decimal;
    // The same value as a fraction, with long runs of zeros folded into a power of ten.
    const char* Fraction;
};

void PrintTo(const TValueTextCase& c, std::ostream* os)
{
    *os << c.Number;
}

class ValueTexts : public ::testing::TestWithParam<TValueTextCase>
{
};

TEST_P(ValueTexts, WriteLongValuesWithPowers)
{
    const TValueTextCase& c = GetParam();
    const TExactNumber number = ReadExactNumber(c.Number, c.Separator);
    EXPECT_EQ(DecimalValueText(number.Value, c.Separator), c.Decimal);
    EXPECT_EQ(CompactFractionText(number.Value), c.Fraction);
}

// The fraction is reduced before its zeros are folded: 2e-100 is 2/10¹⁰⁰ = 1/(5·10⁹⁹), and the
// parentheses keep the product in the denominator. 1,25e300 becomes 125·10²⁹⁸, since a numerator
// has to be whole. A whole number of 36 digits is still written out although its last two are
// zeros, and the last row loses the closing zero of the typed text.
INSTANTIATE_TEST_SUITE_P(
    Table, ValueTexts,
    ::testing::Values(
        TValueTextCase{"0,3", ",", "0,3", "3/10"}, TValueTextCase{"-10.5", ".", "−10.5", "−21/2"},
        TValueTextCase{"  7 ", ".", "7", "7"}, TValueTextCase{"0", ".", "0", "0"},
        TValueTextCase{"1e20", ".", "100000000000000000000", "100000000000000000000"},
        TValueTextCase{"1e-20", ",", "0,00000000000000000001", "1/100000000000000000000"},
        TValueTextCase{"1e-300", ".", "1·10⁻³⁰⁰", "1/10³⁰⁰"},
        TValueTextCase{"1e300", ".", "1·10³⁰⁰", "10³⁰⁰"},
        TValueTextCase{"12345678901234567890123456789012345", ".",
                       "12345678901234567890123456789012345",
                       "12345678901234567890123456789012345"},
        TValueTextCase{"1234567890123456789012345678901234e2", ".",
                       "123456789012345678901234567890123400",
                       "123456789012345678901234567890123400"},
        TValueTextCase{"2e-100", ".", "2·10⁻¹⁰⁰", "1/(5·10⁹⁹)"},
        TValueTextCase{"0.0009765625", ".", "0.0009765625", "1/1024"},
        TValueTextCase{"1,25e300", ",", "1,25·10³⁰⁰", "125·10²⁹⁸"},
        TValueTextCase{"2.5e-324", ".", "2.5·10⁻³²⁴", "1/(4·10³²³)"},
        TValueTextCase{"1.2345678901234567891e-300", ".", "1.2345678901234567891·10⁻³⁰⁰",
                       "12345678901234567891/10³¹⁹"},
        TValueTextCase{"1234567890.123456789012345678901234567890", ".",
                       "1234567890.12345678901234567890123456789",
                       "123456789012345678901234567890123456789/100000000000000000000000000000"}));

struct TReasonCase
{
    const char* Number;
    std::string_view Separator;
    int Base;
    // Three lines in a fixed order: how the number is stored, its exact form in the chosen base,
    // and how the shown result compares with that form.
    std::vector<std::string> Lines;
};

void PrintTo(const TReasonCase& c, std::ostream* os)
{
    *os << c.Number << " in base " << c.Base;
}

class Reason : public ::testing::TestWithParam<TReasonCase>
{
};

// Runs the whole chain from the typed text: reading, both expansions, the nearness of the double
// and the comparison with the result. A change in any of the texts tested above shows up here too.
TEST_P(Reason, TellsWhyInThreeLines)
{
    const TReasonCase& c = GetParam();
    EXPECT_EQ(ReasonLines(ExplainNumber(c.Number, c.Separator, c.Base)), c.Lines);
}

// The rows cover the ways the lines can end. For 0.3 the stored number is wrong in both bases, but
// the difference shows in base 10 at the first digit and in base 2 not within the ten digits
// shown. The result is quoted with its own point even when the learner typed a comma. For 12 =
// 1100₂ the two trailing zeros are left out of the 2 significant digits. For -1e-400 the quoted
// result is "0", where the comparison holds a bare ".".
INSTANTIATE_TEST_SUITE_P(
    Table, Reason,
    ::testing::Values(
        TReasonCase{"0,3",
                    ",",
                    10,
                    {"0,3 = 3/10. В двоичной системе это бесконечная периодическая дробь "
                     "0,0(1001)₂: в 53 двоичных знака она не помещается, поэтому хранится "
                     "ближайшее число, оно меньше на ≈ 1,1·10⁻¹⁷.",
                     "Точно в системе с основанием 10: 0,3.",
                     "Результат .2999999999 переводит хранимое число, поэтому отличается с "
                     "первой цифры после точки."}},
        TReasonCase{"0.3",
                    "",
                    2,
                    {"0.3 = 3/10. В двоичной системе это бесконечная периодическая дробь "
                     "0.0(1001)₂: в 53 двоичных знака она не помещается, поэтому хранится "
                     "ближайшее число, оно меньше на ≈ 1.1·10⁻¹⁷.",
                     "Точно в системе с основанием 2: 0.0(1001)₂.",
                     "Результат .0100110011 переводит хранимое число, но во всех показанных "
                     "цифрах совпадает с точной записью."}},
        TReasonCase{"10,5",
                    ",",
                    3,
                    {"10,5 = 21/2 хранится точно: в двоичной системе это конечная дробь 1010,1₂, "
                     "она помещается в 53 двоичных знака.",
                     "Точно в системе с основанием 3: 101,(1)₃.",
                     "Результат 101.1111111111 совпадает с точной записью во всех показанных "
                     "цифрах."}},
        TReasonCase{"12",
                    ".",
                    7,
                    {"12 хранится точно: в двоичной системе это целое число 1100₂, значащих "
                     "двоичных знаков в нём 2 (дальше нули), они помещаются в 53.",
                     "Точно в системе с основанием 7: 15₇.",
                     "Результат 15. совпадает с точной записью во всех показанных цифрах."}},
        TReasonCase{"9007199254740993",
                    ".",
                    16,
                    {"9007199254740993. В двоичной системе это целое число "
                     "100000000000000000000000000000000000000000000000000001₂: значащих "
                     "двоичных знаков в нём 54, а в хранимом числе их 53, поэтому хранится "
                     "ближайшее число, оно меньше на ≈ 1.0.",
                     "Точно в системе с основанием 16: 20000000000001₁₆.",
                     "Результат 20000000000000. переводит хранимое число, поэтому отличается "
                     "уже в целой части, с 14-й цифры."}},
        TReasonCase{
            "-1e-400",
            ".",
            10,
            {"−1·10⁻⁴⁰⁰ = −1/10⁴⁰⁰. В двоичной системе это бесконечная периодическая "
             "дробь " +
                 Sixty0s("−0.") + "(" + Sixty0s("") +
                 ")₂ "
                 "(предпериод из 400 цифр, период из ≈3,0·10²⁷⁹ цифр): в 53 двоичных знака она "
                 "не помещается, поэтому хранится ближайшее число, оно больше на ≈ "
                 "1.0·10⁻⁴⁰⁰.",
             "Точно в системе с основанием 10: " + Sixty0s("−0.") + " (дробная часть из 400 цифр).",
             "Результат 0 переводит хранимое число, а это 0, поэтому у него нет знака "
             "«минус»."}}));

TEST(Reason, NamesTheLongPeriodsLength)
{
    const std::vector<std::string> lines = ReasonLines(ExplainNumber("1e-17", ".", 3));
    // Asserted because the next checks index the lines directly.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[1].find("(период из 5·10¹⁵ цифр)"), std::string::npos) << lines[1];
    EXPECT_NE(lines[0].find("(период из 610351562500 цифр)"), std::string::npos) << lines[0];
}

TEST(Reason, RefusesWhatTheCommandsRefuse)
{
    EXPECT_THROW(ExplainNumber("1e309", ".", 10), TConversionError);
    // With "." as the separator a comma is no part of a number, so the text is refused rather than
    // read as 0 or 3.
    EXPECT_THROW(ExplainNumber("0,3", ".", 10), TConversionError);
    // The number is fine and the base is not, so the exception is std::out_of_range and not the
    // TConversionError that a caller shows for mistyped text.
    EXPECT_THROW(ExplainNumber("0.3", ".", 17), std::out_of_range);
}

} // namespace
