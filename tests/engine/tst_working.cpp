// The working behind a result: its tables, the stored value and the check,
// for numbers that take each path.

#include "conversion_error.h"
#include "readers.h"
#include "working.h"
#include "workingtext.h"

#include <array>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

using namespace radix;

using RowTexts = std::array<std::string, 4>;

struct Row
{
    std::size_t Index;
    std::string A, B, C, D; // the four texts of a table row

    RowTexts Texts() const { return {A, B, C, D}; }
};

RowTexts TextsOf(const TDivisionTexts& t)
{
    return {t.Dividend, t.Quotient, t.Remainder, t.Digit};
}

RowTexts TextsOf(const TMultiplicationTexts& t)
{
    return {t.Fraction, t.Product, t.Digit, t.Left};
}

struct WorkingCase
{
    const char* Number;
    int Base;
    const char* Result;
    const char* Stored; // the exact stored value, or nullptr when stored exactly
    std::size_t Divisions;
    std::vector<Row> DivisionRows;
    std::size_t Multiplications;
    std::vector<Row> MultiplicationRows;
    bool Cut;
    const char* CheckValue;
    const char* Shortfall;
};

void PrintTo(const WorkingCase& c, std::ostream* os)
{
    *os << c.Number << " in base " << c.Base;
}

const char* const Point3 = "0.299999999999999988897769753748434595763683319091796875";

class Working : public ::testing::TestWithParam<WorkingCase>
{
};

TEST_P(Working, ShowsEachStepExactly)
{
    const WorkingCase& c = GetParam();
    const TWorking working = WorkOut(c.Number, ".", c.Base);
    EXPECT_EQ(working.Result, c.Result);
    EXPECT_EQ(working.StoredExactly, c.Stored == nullptr);
    if (c.Stored) {
        EXPECT_EQ(working.StoredText, c.Stored);
    }
    ASSERT_EQ(working.Steps.Divisions.size(), c.Divisions);
    for (const Row& row : c.DivisionRows)
        EXPECT_EQ(TextsOf(DivisionTexts(working, row.Index)), row.Texts())
            << "division " << row.Index;
    ASSERT_EQ(working.Steps.Multiplications.size(), c.Multiplications);
    for (const Row& row : c.MultiplicationRows)
        EXPECT_EQ(TextsOf(MultiplicationTexts(working, row.Index)), row.Texts())
            << "multiplication " << row.Index;
    EXPECT_EQ(working.Steps.FractionCut, c.Cut);
    EXPECT_EQ(ExactText(working.CheckValue), c.CheckValue);
    EXPECT_EQ(ExactText(working.Shortfall), c.Shortfall);

    // The text holds the result, the values and one line per division.
    const std::string text = WorkingText(working);
    for (const std::string& line :
         {"Результат: " + std::string(c.Result) + " (основание " + std::to_string(c.Base) + ")\n",
          (c.Stored ? "хранится как " + std::string(c.Stored) : std::string("хранится точно")) +
              "\n",
          " = " + std::string(c.CheckValue) + "\n",
          c.Cut ? " на " + std::string(c.Shortfall) + ".\n" : std::string("в точности ")})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    std::istringstream lines(text);
    std::size_t divisionLines = 0;
    const std::string divides = " : " + std::to_string(c.Base) + " = ";
    for (std::string line; std::getline(lines, line);)
        divisionLines += line.find(divides) != std::string::npos ? 1 : 0;
    EXPECT_EQ(divisionLines, c.Divisions);
}

INSTANTIATE_TEST_SUITE_P(
    EachPath, Working,
    ::testing::Values(
        WorkingCase{"10.5",
                    2,
                    "1010.1",
                    nullptr,
                    4,
                    {{0, "10", "5", "0", "0"}, {3, "1", "0", "1", "1"}},
                    1,
                    {{0, "0.5", "1", "1", "0"}},
                    false,
                    "10.5",
                    "0"},
        WorkingCase{"0.3",
                    10,
                    ".2999999999",
                    Point3,
                    0,
                    {},
                    10,
                    {{0, Point3, "2.99999999999999988897769753748434595763683319091796875", "2",
                      "0.99999999999999988897769753748434595763683319091796875"},
                     {9, "0.999999988897769753748434595763683319091796875",
                      "9.99999988897769753748434595763683319091796875", "9",
                      "0.99999988897769753748434595763683319091796875"}},
                    true,
                    "0.2999999999",
                    "0.000000000099999988897769753748434595763683319091796875"},
        WorkingCase{"255",
                    16,
                    "FF.",
                    nullptr,
                    2,
                    {{0, "255", "15", "15", "F"}, {1, "15", "0", "15", "F"}},
                    0,
                    {},
                    false,
                    "255",
                    "0"},
        // The magnitude is worked; the sign comes back on the result.
        WorkingCase{"-10.5",
                    3,
                    "-101.1111111111",
                    nullptr,
                    3,
                    {{0, "10", "3", "1", "1"}, {2, "1", "0", "1", "1"}},
                    10,
                    {{0, "0.5", "1.5", "1", "0.5"}, {9, "0.5", "1.5", "1", "0.5"}},
                    true,
                    "10 + 29524/59049",
                    "1/118098"},
        WorkingCase{"0", 2, ".", nullptr, 0, {}, 0, {}, false, "0", "0"},
        WorkingCase{
            "0.5", 3, ".1111111111", nullptr, 0, {}, 10, {}, true, "29524/59049", "1/118098"},
        WorkingCase{"1e20",
                    16,
                    "56BC75E2D63100000.",
                    nullptr,
                    17,
                    {{0, "100000000000000000000", "6250000000000000000", "0", "0"},
                     {16, "5", "0", "5", "5"}},
                    0,
                    {},
                    false,
                    "100000000000000000000",
                    "0"},
        // A quarter in base 12 ends after two digits: 3/12 = 0.25 exactly.
        WorkingCase{
            "0.25", 12, ".3", nullptr, 0, {}, 1, {{0, "0.25", "3", "3", "0"}}, false, "0.25", "0"},
        WorkingCase{"0.1",
                    16,
                    ".1999999999",
                    "0.1000000000000000055511151231257827021181583404541015625",
                    0,
                    {},
                    10,
                    {{0, "0.1000000000000000055511151231257827021181583404541015625",
                      "1.600000000000000088817841970012523233890533447265625", "1",
                      "0.600000000000000088817841970012523233890533447265625"}},
                    true,
                    "0.0999999999994543031789362430572509765625",
                    "0.0000000000005457023721788800685317255556583404541015625"}));

TEST(Working, CheckOfANegativeNumberIsOfItsMagnitude)
{
    EXPECT_EQ(ShortfallLine(WorkOut("-10.5", ".", 3)),
              "Это меньше, чем модуль хранимого числа, на 1/118098.");
    EXPECT_EQ(ShortfallLine(WorkOut("-10.5", ".", 2)), "Это в точности модуль хранимого числа.");
    EXPECT_EQ(ShortfallLine(WorkOut("10.5", ".", 2)), "Это в точности хранимое число.");
    EXPECT_NE(SignLine(WorkOut("-1", ".", 2)), "");
    EXPECT_EQ(SignLine(WorkOut("-0", ".", 2)), ""); // minus zero shows no sign
}

TEST(Working, TinyNumberKeepsEveryDigit)
{
    const TWorking working = WorkOut("4.9406564584124654e-324", ".", 3);
    EXPECT_FALSE(working.StoredExactly);
    // 2^-1074: 1074 decimal places, the last a 5, the first significant at place 324.
    ASSERT_EQ(working.StoredText.size(), 2u + 1074u);
    EXPECT_TRUE(
        working.StoredText.starts_with("0." + std::string(323, '0') + "494065645841246544"));
    EXPECT_TRUE(working.StoredText.ends_with("625"));
    EXPECT_EQ(working.Result, ".0000000000");
    EXPECT_TRUE(working.Steps.FractionCut);
    EXPECT_EQ(ExactText(working.CheckValue), "0");
    EXPECT_EQ(ExactText(working.Shortfall), working.StoredText); // nothing of it is shown
}

TEST(Working, LargestDoubleHasADivisionPerBinaryDigit)
{
    const TWorking working = WorkOut("1.7976931348623157e308", ".", 2);
    ASSERT_EQ(working.Steps.Divisions.size(), 1024u);
    EXPECT_EQ(DivisionTexts(working, 0).Dividend, working.StoredText);
    EXPECT_EQ(DivisionTexts(working, 1023).Dividend, "1");
    // Each quotient is the next dividend.
    for (std::size_t row = 0; row + 1 < 1024; row += 97)
        EXPECT_EQ(working.Steps.Divisions[row].Quotient, working.Steps.Divisions[row + 1].Dividend);
}

TEST(Working, ReadsTheNumberAsTheConverterDoes)
{
    EXPECT_EQ(WorkOut("10,5", ",", 2).Result, "1010.1");
    EXPECT_THROW(WorkOut("10.5", ",", 2), TConversionError);
    EXPECT_THROW(WorkOut("abc", ".", 2), TConversionError);
    EXPECT_TRUE(WorkOut(" 1e3 ", ".", 10).StoredExactly);
    EXPECT_FALSE(WorkOut("1e-400", ".", 10).StoredExactly); // read as 0
}

TEST(Working, ExpansionWritesEveryDigitWithItsPower)
{
    EXPECT_EQ(ExpansionText(WorkOut("10.5", ".", 2)), "1·2³ + 0·2² + 1·2¹ + 0·2⁰ + 1·2⁻¹");
    EXPECT_EQ(ExpansionText(WorkOut("255", ".", 16)), "15·16¹ + 15·16⁰");
    EXPECT_EQ(ExpansionText(WorkOut("0", ".", 16)), "0");
}

struct ExactCase
{
    std::uint64_t Whole;
    std::uint64_t Numerator;
    int TwoPower;
    int Base;
    int BasePower;
    const char* Text;
};

class ExactValues : public ::testing::TestWithParam<ExactCase>
{
};

TEST_P(ExactValues, EndInDecimalOrStayAReducedFraction)
{
    const ExactCase& c = GetParam();
    TExactValue value{TNatural(c.Whole), TNatural(c.Numerator), c.TwoPower, c.Base, c.BasePower};
    EXPECT_EQ(ExactText(value), c.Text);
}

INSTANTIATE_TEST_SUITE_P(Table, ExactValues,
                         ::testing::Values(ExactCase{3, 0, 0, 2, 0, "3"},
                                           ExactCase{0, 1, 1, 2, 0, "0.5"},
                                           ExactCase{0, 1, 0, 10, 3, "0.001"},
                                           ExactCase{0, 3, 2, 5, 1, "0.15"},
                                           ExactCase{0, 6, 0, 12, 1, "0.5"}, // 6/12 reduces to 1/2
                                           ExactCase{0, 4, 0, 6, 1, "2/3"},
                                           ExactCase{10, 29524, 0, 3, 10, "10 + 29524/59049"},
                                           ExactCase{0, 1, 1, 3, 10, "1/118098"},
                                           ExactCase{0, 7, 3, 7, 1, "0.125"}, // 7/56
                                           ExactCase{1, 5, 0, 13, 2, "1 + 5/169"}));

struct TypedCase
{
    const char* Text;
    const char* Separator;
    const char* Magnitude;
};

class TypedValue : public ::testing::TestWithParam<TypedCase>
{
};

TEST_P(TypedValue, IsThePlainDecimalOfTheText)
{
    EXPECT_EQ(TypedMagnitudeText(GetParam().Text, GetParam().Separator), GetParam().Magnitude);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TypedValue,
    ::testing::Values(TypedCase{"1e3", ".", "1000"}, TypedCase{" -0012.5000 ", ".", "12.5"},
                      TypedCase{",", ",", "0"}, TypedCase{".5e-3", ".", "0.0005"},
                      TypedCase{"123e-2", ".", "1.23"}, TypedCase{"0e99", ".", "0"},
                      TypedCase{"12,50", ",", "12.5"}, TypedCase{"0.00", ".", "0"},
                      TypedCase{"5E", ".", "5"}));

TEST(TypedValue, RefusesWhatIsNotANumber)
{
    EXPECT_THROW(TypedMagnitudeText("abc", "."), TConversionError);
    EXPECT_THROW(TypedMagnitudeText("1.5", ","), TConversionError);
}

} // namespace
