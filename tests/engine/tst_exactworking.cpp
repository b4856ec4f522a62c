// The typed number's exact working: its divisions checked in GMP's
// arithmetic, its lines, its text with the rows numbered and the repeat
// marked; "Почему так" in the stored number's working.

#include "gmp_testing.h"
#include "working/working.h"
#include "working/workingtext.h"

#include <algorithm>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace radix;
using gmptesting::DecimalTextValue;
using gmptesting::Gmp;
using gmptesting::UpperDigits;

// The magnitude of the whole part of a decimal text ("-1.25e3", no blanks,
// the point as separator), read by GMP from its digits.
mpz_class TypedWhole(const std::string& text)
{
    // The quotient of two mpz values truncates, and the sign is already gone, so "-10.5" becomes
    // 21/2 and then 10.
    const mpq_class magnitude = abs(DecimalTextValue(text));
    return magnitude.get_num() / magnitude.get_den();
}

struct TDivisionsCase
{
    // Written with a point, because the test hands WorkOut "." as the separator.
    const char* Number;
    int Base;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// case type; without it a failing case would be named by its raw bytes.
void PrintTo(const TDivisionsCase& c, std::ostream* os)
{
    *os << c.Number << " in base " << c.Base;
}

// The fixture holds no state: it ties the suite's name to the parameter type, and
// INSTANTIATE_TEST_SUITE_P below refers to it by that name.
class ExactDivisions : public ::testing::TestWithParam<TDivisionsCase>
{
};

// The typed whole part, not the stored double's: each division holds, each
// quotient is the next dividend, and the remainders read up are its digits.
TEST_P(ExactDivisions, DivideTheTypedWholePart)
{
    const TDivisionsCase& c = GetParam();
    const TWorking working =
        WorkOut(c.Number, ".", c.Base, TConverted::TypedNumber, TFractionReach::UpToTheRepeat());
    // Expected values come from the text through GMP and not from the working under test.
    // 9007199254740993 is 2^53 + 1, which a double rounds to ...992, so dividing the stored value
    // would already fail on row 0.
    const mpz_class whole = TypedWhole(c.Number);
    mpz_class dividend = whole;
    std::string digits;
    for (std::size_t row = 0; row < working.Steps.Divisions.size(); ++row) {
        const TDivision& step = working.Steps.Divisions[row];
        ASSERT_EQ(Gmp(step.Dividend), dividend) << "row " << row;
        const mpz_class quotient = Gmp(step.Quotient);
        // Together with the range check on the remainder this fixes both results: for a given
        // dividend and base only one quotient and one remainder from 0 to base - 1 satisfy the
        // equation.
        ASSERT_EQ(quotient * c.Base + step.Remainder, dividend) << "row " << row;
        ASSERT_TRUE(step.Remainder >= 0 && step.Remainder < c.Base) << "row " << row;
        const TStepTexts texts = StepTexts(working, TStepKind::Division, row);
        // The texts of a division are in column order: dividend, quotient, remainder, digit. Index
        // 3 is the remainder as a digit of the base, so the two differ from base 11 up, where 10
        // is written as a letter.
        EXPECT_EQ(texts[0], dividend.get_str());
        EXPECT_EQ(texts[2], std::to_string(step.Remainder));
        // Remainders come lowest digit first, so each goes to the front. For 10 in base 3 the rows
        // leave 1, 0, 1 with quotients 3, 1, 0, giving 101. Taking one character is enough because
        // the bases in the table do not go above 16.
        digits.insert(digits.begin(), texts[3].front());
        dividend = quotient;
    }
    // A last quotient of zero shows that the rows were not cut short. With no rows at all the
    // dividend is still the whole part, so an empty table passes only for a whole part of 0.
    EXPECT_EQ(dividend, 0);
    // A zero whole part has no division rows and so no digits; the expected text must be empty
    // here, not "0".
    const std::string expected = whole == 0 ? "" : UpperDigits(whole, c.Base);
    EXPECT_EQ(digits, expected);
    const TLine line = working.Lines().WholeDigits;
    if (expected.empty()) {
        EXPECT_EQ(LineText(line), "Целая часть равна 0: цифр до точки нет.");
    } else {
        // The digits must be one piece of their own, marked as a number; comparing only the joined
        // text would miss digits split up or merged with the words.
        EXPECT_EQ(line.back(), (TLinePiece{expected, TPieceKind::Number}));
        EXPECT_EQ(LineText(line), "Цифры — остатки снизу вверх: " + expected);
    }
}

// The cases cover a dividend beyond 64 bits, a sign that must not reach the rows, a whole part of
// zero, and 99999999999999999999.999, which as a double would round up to 10^20 and change every
// digit.
INSTANTIATE_TEST_SUITE_P(Table, ExactDivisions,
                         ::testing::Values(TDivisionsCase{"1e23", 10},
                                           TDivisionsCase{"9007199254740993", 2},
                                           TDivisionsCase{"123456789012345678901234567890.25", 7},
                                           TDivisionsCase{"-10.5", 3}, TDivisionsCase{"0.5", 2},
                                           TDivisionsCase{"1.7976931348623157e308", 16},
                                           TDivisionsCase{"99999999999999999999.999", 15}));

// --- The lines ------------------------------------------------------------

struct TLinesCase
{
    const char* Number;
    int Base;
    const char* NumberLine;
    // Compared directly as a string, while the number and result lines are built of pieces and go
    // through LineText first.
    const char* FractionEnd;
    const char* Result;
};

void PrintTo(const TLinesCase& c, std::ostream* os)
{
    *os << c.Number << " in base " << c.Base;
}

class ExactLines : public ::testing::TestWithParam<TLinesCase>
{
};

// The three lines are compared in full, so a change of wording, of a plural form or of a minus
// sign in the program has to be made in the table too.
TEST_P(ExactLines, SayHowTheFractionEndsOrRepeats)
{
    const TLinesCase& c = GetParam();
    const TWorking working =
        WorkOut(c.Number, ".", c.Base, TConverted::TypedNumber, TFractionReach::UpToTheRepeat());
    EXPECT_EQ(LineText(working.Lines().Number), c.NumberLine);
    EXPECT_EQ(working.Lines().FractionEnd, c.FractionEnd);
    EXPECT_EQ(LineText(working.Lines().Result), c.Result);
}

// In base 2, 0.1 leaves 0.2, 0.4, 0.8, 0.6, 0.2: row 5 leaves what row 2 started from, so rows 2–5
// give the period 0011 and row 1 the digit before it. For 0.333 = 333/1000 the factor 2^3 of the
// denominator gives 3 digits before the period, and the powers of 2 modulo 125 repeat after 100
// steps. 1e-100 in base 10 lists 60 rows, yet its result carries all 100 digits.
INSTANTIATE_TEST_SUITE_P(
    Table, ExactLines,
    ::testing::Values(
        TLinesCase{"0.1", 3, "Число: 0.1 = 1/10",
                   "0.1 уже было в строке 1: дальше цифры повторяются. Период — цифры строк "
                   "1–4: 0022.",
                   "Результат: .(0022) (основание 3)"},
        TLinesCase{"0.1", 2, "Число: 0.1 = 1/10",
                   "0.2 уже было в строке 2: дальше цифры повторяются. Период — цифры строк "
                   "2–5: 0011.",
                   "Результат: .0(0011) (основание 2)"},
        TLinesCase{"0.1", 16, "Число: 0.1 = 1/10",
                   "0.6 уже было в строке 2: дальше цифры повторяются. Период — цифра строки 2: "
                   "9.",
                   "Результат: .1(9) (основание 16)"},
        TLinesCase{"-10.5", 3, "Число: -10.5 = −21/2",
                   "0.5 уже было в строке 1: дальше цифры повторяются. Период — цифра строки 1: "
                   "1.",
                   "Результат: -101.(1) (основание 3)"},
        TLinesCase{"0.75", 2, "Число: 0.75 = 3/4",
                   "Дробная часть стала равна нулю, перевод закончен.",
                   "Результат: .11 (основание 2)"},
        TLinesCase{"21", 7, "Число: 21", "Дробной части нет.", "Результат: 30. (основание 7)"},
        TLinesCase{"1e-100", 10, "Число: 1e-100 = 1/10¹⁰⁰",
                   "Показаны первые 60 умножений; дальше они идут так же, пока дробная часть не "
                   "станет равна нулю (дробная часть из 100 цифр).",
                   "Результат: .0000000000000000000000000000000000000000000000000000000000000000000"
                   "000000000000000000000000000000001 (основание 10)"},
        TLinesCase{"1e-17", 3, "Число: 1e-17 = 1/100000000000000000",
                   "Показаны первые 60 умножений; дальше они идут так же: период из "
                   "5·10¹⁵ цифр, цифры периода повторяются без конца.",
                   "Результат: .(000000000000000000000000000000000001111112012010102122000211…) "
                   "(основание 3) — период из 5·10¹⁵ цифр"},
        TLinesCase{"0.333", 2, "Число: 0.333 = 333/1000",
                   "Показаны первые 60 умножений; дальше они идут так же: предпериод из 3 цифр, "
                   "период из 100 цифр, цифры периода повторяются без конца.",
                   "Результат: .010(101010011111101111100111011011001000101101000011100101011000…) "
                   "(основание 2) — период из 100 цифр"}));

// The denominator is 2^300 · 5^300. The power of 2 gives the 300 digits before the period, and 2
// has order 4 · 5^299 modulo 5^300, about 3.9 · 10^209, so the length can only be computed, not
// found by running the loop. The result line is long, hence the checks of its start and end alone.
TEST(ExactLines, WriteALongPeriodsLengthAsPowers)
{
    const TWorking working =
        WorkOut("1e-300", ".", 2, TConverted::TypedNumber, TFractionReach::UpToTheRepeat());
    EXPECT_EQ(working.Lines().FractionEnd,
              "Показаны первые 60 умножений; дальше они идут так же: предпериод из 300 цифр, "
              "период из ≈3,9·10²⁰⁹ цифр, цифры периода повторяются без конца.");
    EXPECT_EQ(LineText(working.Lines().Number), "Число: 1e-300 = 1/10³⁰⁰");
    const std::string result = LineText(working.Lines().Result);
    EXPECT_TRUE(result.starts_with("Результат: .0000")) << result;
    EXPECT_TRUE(result.ends_with("…) (основание 2) — период из ≈3,9·10²⁰⁹ цифр")) << result;
}

TEST(ExactLines, TakeTheSeparatorTheNumberWasTypedWith)
{
    const TWorking working =
        WorkOut("-10,5", ",", 3, TConverted::TypedNumber, TFractionReach::UpToTheRepeat());
    EXPECT_EQ(working.Explanation().Separator, ",");
    // The sign line must be the same sentence as in the stored number's working, which the call
    // without the last two arguments gives. The next check keeps two empty lines from passing as
    // equal.
    EXPECT_EQ(working.Lines().Sign, WorkOut("-10,5", ",", 3).Lines().Sign);
    EXPECT_FALSE(working.Lines().Sign.empty());
    EXPECT_EQ(WorkOut("10,5", ",", 3, TConverted::TypedNumber, TFractionReach::UpToTheRepeat())
                  .Lines()
                  .Sign,
              "");
    EXPECT_EQ(LineText(working.Lines().Value), "Это в точности введённое число −21/2.");
    const std::string text = WorkingText(working);
    // The separator and the minus sign are the display's: a comma as typed, and U+2212 in place of
    // the typed hyphen.
    EXPECT_NE(text.find("Точно в системе с основанием 3: −101,(1)₃.\n"), std::string::npos) << text;
    // A point anywhere in the number would mean that some part of the text ignored the separator
    // it was given.
    EXPECT_EQ(text.find("10.5"), std::string::npos) << text;
}

// --- The text -------------------------------------------------------------

TEST(TypedWorkingText, IsLaidOutAsTheWorkingWithTheRowsNumbered)
{
    const TWorking working =
        WorkOut("0.1", ".", 3, TConverted::TypedNumber, TFractionReach::UpToTheRepeat());
    // The reason section is spliced in from ReasonText, so its wording can change without touching
    // this test; the rest is fixed to the blank. The rows trace 0.1 · 3 = 0.3, then 0.9, 2.7 and
    // 2.1, whose remainder 0.1 is row 1's fraction.
    const std::string expected =
        "Ход перевода в систему с основанием 3: введённое число точно\n"
        "Число: 0.1 = 1/10\n"
        "\n" +
        ReasonText(working.Explanation()) +
        "\n"
        "Целая часть равна 0: цифр до точки нет.\n"
        "\n"
        "Дробная часть 0.1: умножаем на 3, целая часть произведения — очередная цифра\n"
        "   Дробь  Произведение  Цифра  Остаётся\n"
        "1    0.1           0.3      0       0.3\n"
        "2    0.3           0.9      0       0.9\n"
        "3    0.9           2.7      2       0.7\n"
        "4    0.7           2.1      2       0.1  ← уже было в строке 1\n"
        "Цифры — целые части произведений, сверху вниз: 0022\n"
        "0.1 уже было в строке 1: дальше цифры повторяются. Период — цифры строк 1–4: 0022.\n"
        "\n"
        "Результат: .(0022) (основание 3)\n"
        "Это в точности введённое число 1/10.\n";
    EXPECT_EQ(WorkingText(working), expected);
    // Since the expected text borrows ReasonText, an empty or headless section would pass the
    // comparison above; rfind from position 0 tests that it starts with its heading.
    EXPECT_EQ(ReasonText(working.Explanation()).rfind("Почему так\n", 0), 0u);
}

TEST(TypedWorkingText, DividesTheTypedWholePart)
{
    const std::string text = WorkingText(
        WorkOut("10.5", ".", 3, TConverted::TypedNumber, TFractionReach::UpToTheRepeat()));
    EXPECT_NE(text.find("\nЦелая часть 10: делим на 3, пока частное не станет 0\n"
                        "Делимое  Частное  Остаток  Цифра\n"
                        "     10        3        1      1\n"
                        "      3        1        0      0\n"
                        "      1        0        1      1\n"
                        "Цифры — остатки снизу вверх: 101\n"),
              std::string::npos)
        << text;
    // The shortest repeat: 0.5 · 3 = 1.5 leaves 0.5 again, so row 1 is marked as repeating itself.
    EXPECT_NE(text.find("\n1    0.5           1.5      1       0.5  ← уже было в строке 1\n"),
              std::string::npos)
        << text;
}

struct TNumberedCase
{
    const char* Number;
    int Base;
};

void PrintTo(const TNumberedCase& c, std::ostream* os)
{
    *os << c.Number << " in base " << c.Base;
}

class NumberedRows : public ::testing::TestWithParam<TNumberedCase>
{
};

// Each multiplication's line starts with its number, right-aligned; only the
// last row is marked, and only where the rows reach the repeat, with the row
// its fraction left was.
TEST_P(NumberedRows, NumberEachRowAndMarkTheRepeat)
{
    const TNumberedCase& c = GetParam();
    const TWorking working =
        WorkOut(c.Number, ".", c.Base, TConverted::TypedNumber, TFractionReach::UpToTheRepeat());
    const TExpansion& exact = working.Exact();
    const std::string text = WorkingText(working);
    std::istringstream lines(text);
    std::string line;
    // Skips to the headings of the multiplication table by their last column, which passes over a
    // division table, since that one ends in the digit column. The heading line is consumed, so
    // the next getline reads row 1.
    while (std::getline(lines, line) &&
           !line.ends_with(StepHeadings(TStepKind::Multiplication)[3])) {
    }
    // Without the heading the loop would run to the end of the text, and the row checks below
    // would have nothing to read.
    ASSERT_FALSE(lines.eof()) << text;
    // The number column is as wide as the largest row number, one character for 4 rows and two for
    // 60. Two blanks follow it, and the heading line has to leave the same space empty.
    const std::size_t width = std::to_string(exact.Rows.size()).size();
    EXPECT_EQ(
        line.rfind(std::string(width + 2, ' ') + StepHeadings(TStepKind::Multiplication)[0], 0), 0u)
        << line;
    for (std::size_t row = 0; row < exact.Rows.size(); ++row) {
        ASSERT_TRUE(std::getline(lines, line));
        const std::string number = std::to_string(row + 1);
        // Bytes equal columns here because the prefix is ASCII; further right the arrow and the
        // Russian words take several bytes a character.
        EXPECT_EQ(line.substr(0, width + 2),
                  std::string(width - number.size(), ' ') + number + "  ")
            << line;
        const TStepTexts texts = StepTexts(working, TStepKind::Multiplication, row);
        const std::string mark = " ← уже было в строке ";
        // RepeatedRow counts from 0 and is empty when the rows end in zero or stop before the
        // repeat; the printed number is one higher.
        const bool marked = exact.RepeatedRow && row + 1 == exact.Rows.size();
        const std::string end =
            marked ? texts[3] + " " + mark + std::to_string(*exact.RepeatedRow + 1) : texts[3];
        EXPECT_TRUE(line.ends_with(end)) << line;
        EXPECT_EQ(line.find("←") != std::string::npos, marked) << line;
        // The blanks on both sides make the fraction match as a whole cell, so 0.1 is not found
        // inside 0.12.
        EXPECT_NE(line.find(" " + texts[0] + " "), std::string::npos) << line;
    }
    // The digits line must follow at once, which shows that the table has no rows beyond those in
    // exact.Rows.
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line.rfind("Цифры — целые части произведений", 0), 0u) << line;
}

// 10.5 puts a division table before the rows, 1e-17 and 1e-100 list 60 rows and so need a
// two-character number column, and 0.3 in base 10 and 0.0625 in base 12 end in zero, with no mark.
INSTANTIATE_TEST_SUITE_P(Table, NumberedRows,
                         ::testing::Values(TNumberedCase{"0.1", 2}, TNumberedCase{"0.1", 3},
                                           TNumberedCase{"0.3", 10}, TNumberedCase{"10.5", 3},
                                           TNumberedCase{"0.6", 7}, TNumberedCase{"1e-17", 3},
                                           TNumberedCase{"1e-100", 10},
                                           TNumberedCase{"0.0625", 12}));

// A decimal of the rows ("0,25", "12", "0") read by GMP, the separator given.
mpq_class RowValue(std::string text, const std::string& separator)
{
    // Replaces the separator by its own length, because it may take several bytes: U+066B is two
    // in UTF-8. A whole number such as "12" has none and is read as it is.
    if (const auto at = text.find(separator); at != std::string::npos)
        text.replace(at, separator.size(), ".");
    return DecimalTextValue(text);
}

// A number of many digits: "0.12345678901234567890…" with that many after the point.
std::string CountingFraction(std::size_t digits)
{
    // The digits cycle through 1 to 9 and 0, so a count divisible by ten ends in a zero. Such a
    // number also tests that the first row drops the typed trailing zero.
    std::string text = "0.";
    for (std::size_t i = 0; i < digits; ++i)
        text += "1234567890"[i % 10];
    return text;
}

struct TDecimalRowsCase
{
    // An owning string, since some numbers are built at run time by CountingFraction and a pointer
    // into a temporary would dangle.
    std::string Number; // the point as separator
    std::string Separator;
    int Base;
    TFractionReach Reach;
};

// Cuts the number to 40 characters so that a failing case of 2000 digits stays readable.
void PrintTo(const TDecimalRowsCase& c, std::ostream* os)
{
    *os << c.Number.substr(0, 40) << (c.Number.size() > 40 ? "…" : "") << " with \"" << c.Separator
        << "\" in base " << c.Base << ", reach " << c.Reach.Digits;
}

class ExactDecimalRows : public ::testing::TestWithParam<TDecimalRowsCase>
{
};

// Every row's fraction, product, digit and fraction left are the typed
// fraction's loop in GMP's arithmetic, each written as a finite decimal with
// no trailing zero, past the repeat too where a cut takes the rows on.
TEST_P(ExactDecimalRows, WriteTheFractionLoopExactly)
{
    const TDecimalRowsCase& c = GetParam();
    std::string typed = c.Number;
    // Only the text given to WorkOut gets the case's separator; c.Number keeps its point because
    // GMP reads it below.
    if (const auto point = typed.find('.'); point != std::string::npos)
        typed.replace(point, 1, c.Separator);
    const TWorking working = WorkOut(typed, c.Separator, c.Base, TConverted::TypedNumber, c.Reach);
    const mpq_class magnitude = abs(DecimalTextValue(c.Number));
    mpq_class fraction = magnitude - mpz_class(magnitude.get_num() / magnitude.get_den());
    const std::size_t rows = StepCount(working, TStepKind::Multiplication);
    // With no rows the loop would check nothing and the test would pass.
    ASSERT_GT(rows, 0u);
    // Accepts a text without a separator, such as "0" or "12"; otherwise at least one digit must
    // follow the separator and the last must not be 0, so "0,25" passes while "0," and "0,50" do
    // not.
    const auto written = [&](const std::string& text) {
        const auto at = text.find(c.Separator);
        return at == std::string::npos ||
               (text.back() != '0' && at + c.Separator.size() < text.size());
    };
    for (std::size_t row = 0; row < rows; ++row) {
        const TStepTexts texts = StepTexts(working, TStepKind::Multiplication, row);
        // One step of the loop, redone in rationals: for 0.3 in base 7 the product is 2.1, the
        // digit 2 and the fraction left 0.1, which becomes the next row's fraction. Nothing is
        // rounded, so a wrong digit far down a long row still shows.
        const mpq_class product = fraction * c.Base;
        const mpz_class digit = product.get_num() / product.get_den();
        const mpq_class left = product - digit;
        EXPECT_EQ(RowValue(texts[0], c.Separator), fraction) << "row " << row;
        EXPECT_EQ(RowValue(texts[1], c.Separator), product) << "row " << row;
        EXPECT_EQ(texts[2], UpperDigits(digit, c.Base)) << "row " << row;
        EXPECT_EQ(RowValue(texts[3], c.Separator), left) << "row " << row;
        for (const std::string& text : texts)
            EXPECT_TRUE(written(text)) << "row " << row << ": " << text.substr(0, 80);
        fraction = left;
    }
}

// The cuts at 25, 30 and 40 go beyond short periods: 0.3 in base 7 repeats after 4 rows (0.3, 0.1,
// 0.7, 0.9), yet the rows must go on. Exponents, a missing leading zero and a two-byte separator
// vary the input, and the last case swaps the leading 0 of the counted text for a 9.
INSTANTIATE_TEST_SUITE_P(
    Table, ExactDecimalRows,
    ::testing::Values(
        TDecimalRowsCase{"0.1", ".", 3, TFractionReach::UpToTheRepeat()},
        TDecimalRowsCase{"0.1", ",", 3, TFractionReach::CutAfter(25)},
        TDecimalRowsCase{"-12.0625", ".", 16, TFractionReach::UpToTheRepeat()},
        TDecimalRowsCase{"0.3", "\u066B", 7, TFractionReach::CutAfter(40)},
        TDecimalRowsCase{"1e-17", ".", 2, TFractionReach::UpToTheRepeat()},
        TDecimalRowsCase{"255.99609375", ".", 2, TFractionReach::UpToTheRepeat()},
        TDecimalRowsCase{"123.456e-5", ".", 7, TFractionReach::UpToTheRepeat()},
        TDecimalRowsCase{"-0.000120e3", ",", 3, TFractionReach::CutAfter(30)},
        TDecimalRowsCase{".5e-2", ".", 2, TFractionReach::UpToTheRepeat()},
        TDecimalRowsCase{"98.76e1", ".", 12, TFractionReach::UpToTheRepeat()},
        TDecimalRowsCase{CountingFraction(300), ".", 3, TFractionReach::UpToTheRepeat()},
        TDecimalRowsCase{CountingFraction(2000), ",", 16, TFractionReach::CutAfter(MaxListedRows)},
        TDecimalRowsCase{"9" + CountingFraction(701).substr(1), ".", 15,
                         TFractionReach::UpToTheRepeat()}));

// The text is written a row of a table at a time, each piece whole lines:
// a working of many long rows is never held whole.
TEST(StreamedWorking, WritesATableARowAtATime)
{
    const TWorking working = WorkOut(CountingFraction(3000), ".", 3, TConverted::TypedNumber,
                                     TFractionReach::UpToTheRepeat());
    const std::size_t rows = StepCount(working, TStepKind::Multiplication);
    // The period of such a fraction is far too long to list, so the table must stop exactly at the
    // cap; the size comparison below relies on a full table.
    ASSERT_EQ(rows, MaxListedRows);
    std::vector<std::string> pieces;
    // Each piece is copied into a string, because a string_view does not own its bytes and they
    // need not outlive the call.
    WriteWorkingText(working, [&](std::string_view piece) { pieces.emplace_back(piece); });
    std::size_t total = 0;
    std::size_t largest = 0;
    for (const std::string& piece : pieces) {
        ASSERT_TRUE(piece.ends_with('\n')) << piece.substr(0, 80);
        total += piece.size();
        largest = std::max(largest, piece.size());
    }
    // One piece for each row plus the lines around the table makes more pieces than rows. A row is
    // about a sixtieth of the text, so the limit of a twentieth leaves threefold room and still
    // fails if the table comes as one piece.
    EXPECT_GT(pieces.size(), rows);
    // A row holds four values of some 3000 digits; the table, sixty of them.
    EXPECT_LT(largest, total / 20);
}

// --- "Почему так" -----------------------------------------------------------

struct TPiecesCase
{
    const char* Number;
    std::string_view Separator;
    int Base;
    // Each entry must equal a whole piece in text and kind, closing punctuation included, as in
    // "3/10."; an entry without a kind takes TLinePiece's default.
    std::vector<TLinePiece> Some; // among the pieces
};

void PrintTo(const TPiecesCase& c, std::ostream* os)
{
    *os << c.Number << " in base " << c.Base;
}

class ReasonLinesInPieces : public ::testing::TestWithParam<TPiecesCase>
{
};

// The lines in pieces give the lines again; values are numbers a window may
// shorten, words stay whole.
TEST_P(ReasonLinesInPieces, GiveTheLinesWithTheirValuesAsNumbers)
{
    const TPiecesCase& c = GetParam();
    const TWorking working = WorkOut(c.Number, c.Separator, c.Base);
    const std::vector<TLine>& pieces = working.Lines().Reason;
    const std::vector<std::string> lines = ReasonLines(working.Explanation());
    // Must stop the test on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(pieces.size(), lines.size());
    std::vector<TLinePiece> all;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(LineText(pieces[i]), lines[i]);
        all.insert(all.end(), pieces[i].begin(), pieces[i].end());
    }
    for (const TLinePiece& piece : c.Some)
        EXPECT_NE(std::find(all.begin(), all.end(), piece), all.end()) << piece.Text;
}

// 0,3 doubles to 0.6, 1.2, 0.4, 0.8, 1.6 and then 0.6 again, which gives the binary digits
// 0,0(1001). Its double lies about 1.1 · 10^-17 below it, hence the stored digits starting
// .2999999999.
INSTANTIATE_TEST_SUITE_P(
    Table, ReasonLinesInPieces,
    ::testing::Values(
        TPiecesCase{"0,3",
                    ",",
                    10,
                    {{"3/10.", TPieceKind::Number},
                     {"0,0(1001)₂:", TPieceKind::Number},
                     {"1,1·10⁻¹⁷.", TPieceKind::Number},
                     {"≈"},
                     {"53", TPieceKind::Number},
                     {".2999999999", TPieceKind::Number},
                     {"хранится"}}},
        TPiecesCase{
            "10.5", ".", 3, {{"101.(1)₃.", TPieceKind::Number}, {"21/2", TPieceKind::Number}}},
        TPiecesCase{"1e-17", ".", 3, {{"(период"}, {"5·10¹⁵", TPieceKind::Number}}}));

struct TWhyCase
{
    const char* Number;
    std::string_view Separator;
    int Base;
};

void PrintTo(const TWhyCase& c, std::ostream* os)
{
    *os << c.Number << " in base " << c.Base;
}

class WorkingTellsWhy : public ::testing::TestWithParam<TWhyCase>
{
};

// The stored number's working has "Почему так" after the number's lines and
// before the tables, apart from both by an empty line.
TEST_P(WorkingTellsWhy, BeforeTheTables)
{
    const TWhyCase& c = GetParam();
    const TWorking working = WorkOut(c.Number, c.Separator, c.Base);
    const std::string text = WorkingText(working);
    // Built by calling ExplainNumber directly, so the test also shows that the working explains
    // the same number, separator and base.
    const std::string why = ReasonText(ExplainNumber(c.Number, c.Separator, c.Base));
    // The sign line is there only for a negative number; the last newline is the empty line that
    // sets the section apart.
    const std::string before = LineText(working.Lines().Stored) + "\n" +
                               (working.Negative ? working.Lines().Sign + "\n" : "") + "\n";
    const auto at = text.find(before + why + "\n");
    // The section ends with its own newline, so the one found here is the empty line after it. As
    // find returns the first match, no earlier line may begin with these words.
    ASSERT_NE(at, std::string::npos) << text;
    // The whole part comes first, said even where there is none.
    EXPECT_EQ(text.find("\nЦелая часть"), at + before.size() + why.size());
    // The title ends right after the base, without the words that mark a typed number's exact
    // working, and the number is repeated just as it was typed.
    EXPECT_EQ(text.rfind("Ход перевода в систему с основанием " + std::to_string(c.Base) +
                             "\nЧисло: " + c.Number + "\n",
                         0),
              0u);
}

// The range runs from the largest finite double to 5e-324, the smallest positive one, with a
// negative number for the sign line and a zero.
INSTANTIATE_TEST_SUITE_P(Table, WorkingTellsWhy,
                         ::testing::Values(TWhyCase{"0.3", ".", 10}, TWhyCase{"-10,5", ",", 3},
                                           TWhyCase{"1.7976931348623157e308", ".", 2},
                                           TWhyCase{"5e-324", ".", 16}, TWhyCase{"0", "", 2}));

} // namespace
