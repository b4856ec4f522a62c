// The working behind a result: its tables, the stored value and the check,
// for numbers that take each path.

#include "exact/decimaltext.h"
#include "numbers/conversion_error.h"
#include "numbers/readers.h"
#include "working/working.h"
#include "working/workingtext.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace radix;

using TRowTexts = std::array<std::string, 4>;

// Only chosen rows of a table are spelled out in a case. Index counts steps from zero, as
// StepTexts does, and also names the row in a failure message.
struct TRow
{
    std::size_t Index;
    std::string A, B, C, D; // the four texts of a table row

    // Gathers the texts into an array so that one comparison with what StepTexts gives covers the
    // whole row.
    TRowTexts Texts() const { return {A, B, C, D}; }
};

// The cases fill these fields by position, so a field added or moved here means changing each case
// as well. For a division the row texts are dividend, quotient, remainder and digit. For a
// multiplication they are fraction, product, whole part and what is left.
struct TWorkingCase
{
    const char* Number;
    int Base;
    const char* Result;
    const char* Stored; // the exact stored value, or nullptr when stored exactly
    // The full count of steps, while DivisionRows lists just the rows worth spelling out. For 1e20
    // in base 16 that is 17 steps, with rows 0 and 16 written.
    std::size_t Divisions;
    std::vector<TRow> DivisionRows;
    std::size_t Multiplications;
    std::vector<TRow> MultiplicationRows;
    // True when the digits stopped while something of the fraction was left, so Shortfall is then
    // above zero.
    bool Cut;
    // What the shown digits add up to, without the sign. For -10.5 in base 3 the ten ones after
    // the point make 29524/59049, so this is "10 + 29524/59049".
    const char* CheckValue;
    // The stored magnitude less CheckValue. For 10.5 in base 3 it is 1/2 - 29524/59049 = 1/118098,
    // and it is "0" when the digits give the number exactly.
    const char* Shortfall;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const TWorkingCase& c, std::ostream* os)
{
    *os << c.Number << " in base " << c.Base;
}

// The number of characters of UTF-8 text.
std::size_t Width(std::string_view text)
{
    std::size_t width = 0;
    // In UTF-8 each byte after the first of a character has the bit form 10xxxxxx, which the mask
    // turns into 0x80. Leaving those bytes out counts characters: "₁" is three bytes and adds one.
    // The text has to be valid UTF-8.
    for (char c : text)
        width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return width;
}

// The rows of the table under the headings in a working's text, each line as
// it stands; none when the headings are not there.
std::vector<std::string> TableRows(const std::string& text,
                                   const std::array<std::string, 4>& headings)
{
    std::istringstream lines(text);
    std::vector<std::string> rows;
    bool inTable = false;
    for (std::string line; std::getline(lines, line);) {
        // The table ends at a blank line or at the line that reads off the digits. This is checked
        // before the line is stored, so the closing line is not taken for a row.
        if (inTable && (line.empty() || line.starts_with("Цифры")))
            break;
        if (inTable)
            rows.push_back(line);
        // Set after the push above, so the heading line itself is left out of the rows. The two
        // blanks after the first heading tell the table's heading from a sentence that begins with
        // the same word. Once set, the flag stays set until the loop ends.
        inTable = inTable || line.starts_with(headings[0] + "  ");
    }
    return rows;
}

// The blank-separated words of a line, each with the character position where it starts.
std::vector<std::pair<std::string, std::size_t>> PlacedWords(const std::string& line)
{
    std::vector<std::pair<std::string, std::size_t>> words;
    std::size_t at = 0;
    while (at < line.size()) {
        // Runs of blanks are stepped over one at a time, so they yield no empty words, and a blank
        // line gives an empty list.
        if (line[at] == ' ') {
            ++at;
            continue;
        }
        // For the last word find returns npos, and the minimum turns that into the end of the
        // line.
        const std::size_t end = std::min(line.find(' ', at), line.size());
        // The index runs over bytes but the place is kept in characters, because the columns are
        // lined up by what is seen. A Cyrillic heading would otherwise push each later place to
        // the right by its extra bytes.
        words.emplace_back(line.substr(at, end - at), Width(std::string_view(line).substr(0, at)));
        at = end;
    }
    return words;
}

// The exact value of the double nearest 0.3. It lies just below 0.3, which is why the digits of
// the stored number in base 10 begin 2999 and not 3.
const char* const Point3 = "0.299999999999999988897769753748434595763683319091796875";

// GoogleTest lists the instantiated cases under EachPath/Working, apart from the plain tests below
// that also use the name Working. Those plain tests do not use this fixture.
class Working : public ::testing::TestWithParam<TWorkingCase>
{
};

// Checks the working as data first, then the text made from it, so a failure shows whether the
// arithmetic or the wording went wrong.
TEST_P(Working, ShowsEachStepExactly)
{
    const TWorkingCase& c = GetParam();
    // With the last two arguments left out, WorkOut converts the stored double and cuts the
    // fraction after ten digits.
    const TWorking working = WorkOut(c.Number, ".", c.Base);
    EXPECT_EQ(working.Result, c.Result);
    EXPECT_EQ(working.StoredExactly, c.Stored == nullptr);
    if (c.Stored) {
        EXPECT_EQ(working.StoredText, c.Stored);
    }
    // The count is asserted, not just expected, because StepTexts throws std::out_of_range for a
    // row that is not there.
    ASSERT_EQ(working.Steps.Divisions.size(), c.Divisions);
    for (const TRow& row : c.DivisionRows)
        EXPECT_EQ(StepTexts(working, TStepKind::Division, row.Index), row.Texts())
            << "division " << row.Index;
    ASSERT_EQ(working.Steps.Multiplications.size(), c.Multiplications);
    for (const TRow& row : c.MultiplicationRows)
        EXPECT_EQ(StepTexts(working, TStepKind::Multiplication, row.Index), row.Texts())
            << "multiplication " << row.Index;
    // FractionCut and Shortfall are checked separately, as the text chooses its closing sentence
    // by whether the digits were cut.
    EXPECT_EQ(working.Steps.FractionCut, c.Cut);
    EXPECT_EQ(ExactText(working.CheckValue), c.CheckValue);
    EXPECT_EQ(ExactText(working.Shortfall), c.Shortfall);

    // The text holds the result and the exact values, each with its
    // approximation where it has one, and one table row per step.
    const std::string text = WorkingText(working);
    // Builds an exact value as the text shows it. The blank is added only when there is an
    // approximation, so "10.5" stays as it is and 1/118098 gains its "≈" part.
    const auto approximated = [](const char* exact, const TExactValue& value) {
        const std::string approximation = ApproximationText(value, ".");
        return std::string(exact) + (approximation.empty() ? "" : " " + approximation);
    };
    // The line ends and closing marks inside these pieces matter: with them a value that is right
    // at its start but followed by more text is not found. The result goes through
    // ResultInOurLines because zero, whose result is ".", is written as "0" in the text.
    for (const std::string& line :
         {"Результат: " + ResultInOurLines(c.Result) + " (основание " + std::to_string(c.Base) +
              ")\n",
          (c.Stored ? "хранится как " + approximated(c.Stored, working.StoredMagnitude)
                    : std::string("хранится точно")) +
              "\n",
          " = " + approximated(c.CheckValue, working.CheckValue) + "\n",
          c.Cut ? " на " + approximated(c.Shortfall, working.Shortfall) + ".\n"
                : std::string("в точности ")})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // A number without a whole part or without a fraction has no rows of that kind, and TableRows
    // then returns an empty list, which matches a count of zero.
    EXPECT_EQ(TableRows(text, StepHeadings(TStepKind::Division)).size(), c.Divisions);
    EXPECT_EQ(TableRows(text, StepHeadings(TStepKind::Multiplication)).size(), c.Multiplications);
}

// Traced by hand, 10.5 in base 2 divides 10, 5, 2, 1 with remainders 0, 1, 0, 1, read upwards as
// 1010. Then 0.5·2 = 1 gives the digit 1 and leaves 0, so the fraction ends. In base 3, 0.5·3 =
// 1.5 leaves 0.5 again, so the same row comes back until the cut after ten digits. Other cases
// have no whole part, no fraction, or neither.
INSTANTIATE_TEST_SUITE_P(
    EachPath, Working,
    ::testing::Values(
        TWorkingCase{"10.5",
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
        TWorkingCase{"0.3",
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
        TWorkingCase{"255",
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
        TWorkingCase{"-10.5",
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
        TWorkingCase{"0", 2, ".", nullptr, 0, {}, 0, {}, false, "0", "0"},
        TWorkingCase{
            "0.5", 3, ".1111111111", nullptr, 0, {}, 10, {}, true, "29524/59049", "1/118098"},
        TWorkingCase{"1e20",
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
        TWorkingCase{
            "0.25", 12, ".3", nullptr, 0, {}, 1, {{0, "0.25", "3", "3", "0"}}, false, "0.25", "0"},
        TWorkingCase{"0.1",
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
    // The number is stored exactly, but its base 3 digits are cut, so the line names the magnitude
    // and says how far the digits fall short of it.
    EXPECT_EQ(LineText(WorkOut("-10.5", ".", 3).Lines().Value),
              "Это меньше, чем модуль хранимого числа, на 1/118098 ≈ 8.467543904·10⁻⁶.");
    EXPECT_EQ(LineText(WorkOut("-10.5", ".", 2).Lines().Value),
              "Это в точности модуль хранимого числа.");
    EXPECT_EQ(LineText(WorkOut("10.5", ".", 2).Lines().Value), "Это в точности хранимое число.");
    // A whole negative number has its sign line too; the wording is checked further below.
    EXPECT_NE(WorkOut("-1", ".", 2).Lines().Sign, "");
    EXPECT_EQ(WorkOut("-0", ".", 2).Lines().Sign, ""); // minus zero shows no sign
}

TEST(Working, TinyNumberKeepsEveryDigit)
{
    // This text reads as the smallest double above zero, whose base 3 digits begin far beyond the
    // tenth place.
    const TWorking working = WorkOut("4.9406564584124654e-324", ".", 3);
    EXPECT_FALSE(working.StoredExactly);
    // 2^-1074: 1074 decimal places, the last a 5, the first significant at place 324.
    ASSERT_EQ(working.StoredText.size(), 2u + 1074u);
    EXPECT_TRUE(
        working.StoredText.starts_with("0." + std::string(323, '0') + "494065645841246544"));
    EXPECT_TRUE(working.StoredText.ends_with("625"));
    // Ten multiplications by 3 cannot lift 2^-1074 to 1, so each digit is 0. The result keeps its
    // ten zeros and is not shortened to ".".
    EXPECT_EQ(working.Result, ".0000000000");
    EXPECT_TRUE(working.Steps.FractionCut);
    EXPECT_EQ(ExactText(working.CheckValue), "0");
    EXPECT_EQ(ExactText(working.Shortfall), working.StoredText); // nothing of it is shown
}

TEST(Working, LargestDoubleHasADivisionPerBinaryDigit)
{
    // The largest double is just under 2^1024, so it has 1024 binary digits, and halving it down
    // to zero takes one division for each.
    const TWorking working = WorkOut("1.7976931348623157e308", ".", 2);
    ASSERT_EQ(working.Steps.Divisions.size(), 1024u);
    // The first dividend is the whole stored number, written with each of its digits.
    EXPECT_EQ(StepTexts(working, TStepKind::Division, 0)[0], working.StoredText);
    // The last dividend is the leading binary digit, 1, whose quotient is 0 and ends the
    // divisions.
    EXPECT_EQ(StepTexts(working, TStepKind::Division, 1023)[0], "1");
    // Each quotient is the next dividend.
    for (std::size_t row = 0; row + 1 < 1024; row += 97)
        EXPECT_EQ(working.Steps.Divisions[row].Quotient, working.Steps.Divisions[row + 1].Dividend);
}

TEST(TypedWorking, WritesEachValueAsAFiniteDecimalAndNamesTheRepeat)
{
    // Works on the number as written, not on its double, and goes on until the fraction ends or a
    // fraction comes back. With the stored double 0.3 the remainders would not be short decimals
    // like these.
    const auto typed = [](const char* number, int base) {
        return WorkOut(number, ".", base, TConverted::TypedNumber, TFractionReach::UpToTheRepeat());
    };
    // The fractions run 0.3, 0.9, 0.7, 0.1 and then 0.3 again, giving the digits 0, 2, 2, 0 that
    // repeat.
    const TWorking working = typed("0.3", 3);
    const TStepTexts first = StepTexts(working, TStepKind::Multiplication, 0);
    EXPECT_EQ(first[0], "0.3");
    EXPECT_EQ(first[1], "0.9");
    EXPECT_EQ(first[2], "0");
    EXPECT_EQ(first[3], "0.9");
    const TStepTexts second = StepTexts(working, TStepKind::Multiplication, 1);
    EXPECT_EQ(second[1], "2.7");
    EXPECT_EQ(second[2], "2");
    EXPECT_EQ(second[3], "0.7");
    ASSERT_TRUE(working.Repeat.has_value());
    // Rows are numbered from one in the text, while StepTexts counts them from zero, so row 1 here
    // is index 0.
    EXPECT_EQ(working.Repeat->Text, "0.3 уже было в строке 1: дальше цифры повторяются");
    // Four steps are enough to find the repeat, so index 4 is the first one past the end.
    EXPECT_THROW(StepTexts(working, TStepKind::Multiplication, 4), std::out_of_range);

    // A fraction that ends has no repeat: 0.75·16 = 12 gives the digit C and leaves 0.
    const TWorking ended = typed("0.75", 16);
    EXPECT_EQ(StepTexts(ended, TStepKind::Multiplication, 0)[3], "0");
    EXPECT_EQ(StepTexts(ended, TStepKind::Multiplication, 0)[2], "C");
    EXPECT_FALSE(ended.Repeat.has_value());
    // The repeat need not begin at the first row. The fractions run 0.1, 0.2, 0.4, 0.8, 0.6 and
    // then 0.2, which was the fraction of row 2.
    EXPECT_EQ(typed("0.1", 2).Repeat->Text, "0.2 уже было в строке 2: дальше цифры повторяются");
}

// The typed number's rows as a notebook writes them: every fraction and
// product a finite decimal with the separator the number was typed with.
struct TDecimalRowCase
{
    const char* Number;
    const char* Separator;
    int Base;
    // Counted from zero among the multiplications, so row 1 starts with what row 0 left over.
    std::size_t Row;
    TStepTexts Texts;
};

// Names the row as well, because the table holds two rows of the same number and base.
void PrintTo(const TDecimalRowCase& c, std::ostream* os)
{
    *os << c.Number << " in base " << c.Base << ", row " << c.Row;
}

class TypedDecimalRows : public ::testing::TestWithParam<TDecimalRowCase>
{
};

TEST_P(TypedDecimalRows, WriteFractionsAsFiniteDecimals)
{
    const TDecimalRowCase& c = GetParam();
    // The separator does two jobs here: the text is read with it and the values are written with
    // it.
    const TWorking working = WorkOut(c.Number, c.Separator, c.Base, TConverted::TypedNumber,
                                     TFractionReach::UpToTheRepeat());
    EXPECT_EQ(StepTexts(working, TStepKind::Multiplication, c.Row), c.Texts);
}

// Just the fraction is multiplied. 12.5e-1 is 1.25, so row 0 takes 0.25·3 = 0.75 and row 1 takes
// 0.75·3 = 2.25, leaving 0.25. For -7.0625 both the sign and the 7 are set aside, and 0.0625·16 =
// 1 ends the fraction at once.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedDecimalRows,
    ::testing::Values(TDecimalRowCase{"0,3", ",", 2, 0, {"0,3", "0,6", "0", "0,6"}},
                      TDecimalRowCase{"0,3", ",", 2, 1, {"0,6", "1,2", "1", "0,2"}},
                      TDecimalRowCase{"12.5e-1", ".", 3, 1, {"0.75", "2.25", "2", "0.25"}},
                      TDecimalRowCase{"0.0001", ".", 16, 0, {"0.0001", "0.0016", "0", "0.0016"}},
                      TDecimalRowCase{"0.375", ".", 8, 0, {"0.375", "3", "3", "0"}},
                      TDecimalRowCase{"-7.0625", ".", 16, 0, {"0.0625", "1", "1", "0"}},
                      TDecimalRowCase{"1e-3", ".", 5, 0, {"0.001", "0.005", "0", "0.005"}}));

// Zero, in our own lines, is "0": the result line and the reason, for either
// number; the results themselves keep their ".".
TEST(ZeroWorking, WritesZeroAsADigit)
{
    // Each kind of number is worked with its own reach: the typed one up to the repeat, the stored
    // one with the default cut.
    for (const TConverted converted : {TConverted::StoredNumber, TConverted::TypedNumber}) {
        const TWorking working =
            WorkOut("0", ".", 2, converted,
                    converted == TConverted::TypedNumber ? TFractionReach::UpToTheRepeat()
                                                         : TFractionReach{});
        EXPECT_EQ(LineText(working.Lines().Result), "Результат: 0 (основание 2)");
        EXPECT_EQ(WorkingText(working).find("Результат ."), std::string::npos);
    }
    // Only a lone "." is rewritten. A result with digits after the point keeps its form, with no 0
    // put before it, and so does one with a sign or a repeat in brackets.
    EXPECT_EQ(ResultInOurLines("."), "0");
    EXPECT_EQ(ResultInOurLines(".1"), ".1");
    EXPECT_EQ(ResultInOurLines("-.(3)"), "-.(3)");
}

// A working cut after fewer digits than the converter's ten, as an exercise
// "до N знаков" is: the rows, digits, result and lines stop there, and what
// is left is said.
struct TCutCase
{
    // Filled by position, like the other case tables here.
    const char* Number;
    int Base;
    TConverted Converted;
    // The most digits to work out, not the number that will be: 0.375 in base 2 is allowed six and
    // ends after three, so Rows is 3.
    int Digits;
    std::size_t Rows;
    const char* Result;
    const char* FractionEnd;
    const char* Value;
};

class CutWorking : public ::testing::TestWithParam<TCutCase>
{
};

TEST_P(CutWorking, StopsAfterItsDigits)
{
    const TCutCase& c = GetParam();
    // The same call serves both kinds of number. The cut is a limit on the digits and does not
    // depend on which value is converted.
    const TWorking working =
        WorkOut(c.Number, ".", c.Base, c.Converted, TFractionReach::CutAfter(c.Digits));
    EXPECT_EQ(working.Steps.Multiplications.size(), c.Rows);
    // Each multiplication gives one digit, so the digits and the rows must agree in number whether
    // the fraction was cut or came to its end.
    EXPECT_EQ(working.FractionDigits.size(), c.Rows);
    EXPECT_EQ(working.Result, c.Result);
    EXPECT_EQ(working.Lines().FractionEnd, c.FractionEnd);
    EXPECT_EQ(LineText(working.Lines().Value), c.Value);
    EXPECT_EQ(LineText(working.Lines().Result), "Результат: " + std::string(c.Result) +
                                                    " (основание " + std::to_string(c.Base) + ")");
    const std::string text = WorkingText(working);
    // The line end after the sentence makes sure that nothing follows it on its line.
    EXPECT_NE(text.find(std::string(c.FractionEnd) + "\n"), std::string::npos) << text;
    // The two kinds of number have their rows laid out differently in the text, so each is counted
    // in its own way.
    if (c.Converted == TConverted::StoredNumber) {
        EXPECT_EQ(TableRows(text, StepHeadings(TStepKind::Multiplication)).size(), c.Rows) << text;
    } else {
        // The typed number's rows are numbered: the last is c.Rows.
        const std::string last = "\n" + std::to_string(c.Rows) + "  ";
        // The number after the last row must not begin a line, which would mean a row past the
        // cut. For 0.3 in base 2 with six digits, row 6 is looked for and row 7 must be absent.
        const std::string past = "\n" + std::to_string(c.Rows + 1) + "  ";
        EXPECT_NE(text.find(last), std::string::npos) << text;
        EXPECT_EQ(text.find(past), std::string::npos) << text;
    }
    // A cut working reports no repeat even when one has been passed. For 0.3 in base 2 the
    // fraction 0.6 comes back after five steps, within the six that are worked.
    EXPECT_FALSE(working.Repeat.has_value());
}

// What is left of a typed number is the last fraction scaled by the power of the base. In base 2,
// 0.3 leaves 0.2 after six digits, hence 0.2·2⁻⁶, and 10.1 in base 3 leaves 0.1 after four, hence
// 0.1·3⁻⁴. For a stored number the difference is one fraction: 1/2 - 4/9 = 1/18.
INSTANTIATE_TEST_SUITE_P(
    Table, CutWorking,
    ::testing::Values(
        TCutCase{
            "0.3", 2, TConverted::TypedNumber, 6, 6, ".010011",
            "После шестой цифры перевод остановлен: остальные цифры отброшены, без округления.",
            "Это меньше, чем введённое число, на 0.2·2⁻⁶."},
        TCutCase{"-10.1", 3, TConverted::TypedNumber, 4, 4, "-101.0022",
                 "После четвёртой цифры перевод остановлен: остальные цифры отброшены, без "
                 "округления.",
                 "Это меньше, чем модуль введённого числа, на 0.1·3⁻⁴."},
        // Ending within the digits, the typed number is the result exactly.
        TCutCase{"0.375", 2, TConverted::TypedNumber, 6, 3, ".011",
                 "Дробная часть стала равна нулю, перевод закончен.",
                 "Это в точности введённое число 3/8."},
        TCutCase{
            "0.5", 3, TConverted::StoredNumber, 2, 2, ".11",
            "После второй цифры перевод остановлен: остальные цифры отброшены, без округления.",
            "Это меньше, чем хранимое число, на 1/18 ≈ 0.0555555555."},
        TCutCase{"0.25", 2, TConverted::StoredNumber, 4, 2, ".01",
                 "Дробная часть стала равна нулю, перевод закончен.",
                 "Это в точности хранимое число."}));

// The converter's ten digits are the default cut of the stored number.
TEST(CutWorking, TenDigitsAreTheConvertersWorking)
{
    // Comparing the whole texts covers the tables, the lines and the reason together, so the
    // default and the explicit cut cannot drift apart unseen.
    EXPECT_EQ(WorkingText(WorkOut("0.1", ".", 3, TConverted::StoredNumber,
                                  TFractionReach::CutAfter(MaxFractionDigits))),
              WorkingText(WorkOut("0.1", ".", 3)));
    const TWorking typed = WorkOut("0.1", ".", 3, TConverted::TypedNumber,
                                   TFractionReach::CutAfter(MaxFractionDigits));
    // Typed 0.1 in base 3 repeats 0022, and the cut falls inside the third round, after 00.
    EXPECT_EQ(typed.FractionDigits, "0022002200");
    EXPECT_EQ(typed.Lines().FractionEnd,
              "После десятой цифры перевод остановлен: остальные цифры отброшены, без округления.");
}

// The digits come without the text: the lines, "Почему так" and the typed
// number's decimal values are made when first asked for, and then are those
// of the working made whole.
TEST(Working, MakesItsTextsWhenFirstAskedFor)
{
    // The order of checks matters: the flags must be read before the first call to Lines() or
    // Explanation(), since those calls set them. The working is const here, so asking for its
    // lines changes what it keeps in Made even through a const object.
    const TWorking stored = WorkOut("10.1", ".", 3);
    EXPECT_EQ(stored.Result, "101.0022002200");
    EXPECT_FALSE(stored.Made.Lines);
    EXPECT_FALSE(stored.Made.Explanation);
    EXPECT_EQ(LineText(stored.Lines().Result), "Результат: 101.0022002200 (основание 3)");
    EXPECT_TRUE(stored.Made.Lines);
    // The reason is the same one that ExplainNumber gives when it is asked directly with the same
    // number, separator and base.
    EXPECT_EQ(ReasonLines(stored.Explanation()), ReasonLines(ExplainNumber("10.1", ".", 3)));

    const TWorking cut =
        WorkOut("0.1", ".", 3, TConverted::TypedNumber, TFractionReach::CutAfter(12));
    EXPECT_EQ(cut.FractionDigits, "002200220022");
    EXPECT_FALSE(cut.Made.Lines);
    EXPECT_TRUE(cut.Made.FractionPlaces.empty());
    // Copied before any decimal values are made, so what the copy makes later has to leave the
    // source empty.
    const TWorking copy = cut; // a copy makes its own
    // Asking for one row is enough to make the decimal values. What is left runs 0.3, 0.9, 0.7,
    // 0.1 in turn, so index 10, the third in its round, leaves 0.7.
    EXPECT_EQ(StepTexts(copy, TStepKind::Multiplication, 10)[3], "0.7");
    EXPECT_TRUE(cut.Made.FractionPlaces.empty());
    // A working that has made some of its texts already must give the same whole text as a fresh
    // one.
    EXPECT_EQ(WorkingText(copy), WorkingText(WorkOut("0.1", ".", 3, TConverted::TypedNumber,
                                                     TFractionReach::CutAfter(12))));
}

TEST(Working, ReadsTheNumberAsTheConverterDoes)
{
    // The comma is only read; the result itself is written with a point.
    EXPECT_EQ(WorkOut("10,5", ",", 2).Result, "1010.1");
    // The separator is not guessed: a point is refused when the comma was named.
    EXPECT_THROW(WorkOut("10.5", ",", 2), TConversionError);
    EXPECT_THROW(WorkOut("abc", ".", 2), TConversionError);
    // Blanks around the number and an exponent are accepted.
    EXPECT_TRUE(WorkOut(" 1e3 ", ".", 10).StoredExactly);
    EXPECT_FALSE(WorkOut("1e-400", ".", 10).StoredExactly); // read as 0
}

TEST(Working, ExpansionWritesEveryDigitWithItsPower)
{
    // Zero digits keep their terms, so the expansion has one term for each digit of the result.
    EXPECT_EQ(PlaceValuesText(WorkOut("10.5", ".", 2)), "1·2³ + 0·2² + 1·2¹ + 0·2⁰ + 1·2⁻¹");
    // A digit above nine is written as its decimal value, so FF becomes 15 and 15.
    EXPECT_EQ(PlaceValuesText(WorkOut("255", ".", 16)), "15·16¹ + 15·16⁰");
    // Zero has no digits in its result, so there are no terms to join and "0" stands for the sum.
    EXPECT_EQ(PlaceValuesText(WorkOut("0", ".", 16)), "0");
}

// The value is Whole + Numerator / (2^TwoPower · Base^BasePower). For example 3 over 2^2·5 is
// 3/20, written "0.15".
struct TExactCase
{
    std::uint64_t Whole;
    std::uint64_t Numerator;
    int TwoPower;
    int Base;
    int BasePower;
    const char* Text;
};

class ExactValues : public ::testing::TestWithParam<TExactCase>
{
};

TEST_P(ExactValues, EndInDecimalOrStayAReducedFraction)
{
    const TExactCase& c = GetParam();
    // Filled by position, so the order here has to follow the members of TExactValue. The
    // numerator need not be in lowest terms with the denominator.
    TExactValue value{TNatural(c.Whole), TNatural(c.Numerator), c.TwoPower, c.Base, c.BasePower};
    EXPECT_EQ(ExactText(value), c.Text);
}

// The form depends on the denominator after reducing. With only twos and fives left it is written
// as a decimal, even for base 12 or 7: 7/56 is 1/8, so "0.125". With another factor left it stays
// a fraction, after "whole + " when there is a whole part, as in 1 + 5/169.
INSTANTIATE_TEST_SUITE_P(Table, ExactValues,
                         ::testing::Values(TExactCase{3, 0, 0, 2, 0, "3"},
                                           TExactCase{0, 1, 1, 2, 0, "0.5"},
                                           TExactCase{0, 1, 0, 10, 3, "0.001"},
                                           TExactCase{0, 3, 2, 5, 1, "0.15"},
                                           TExactCase{0, 6, 0, 12, 1, "0.5"}, // 6/12 reduces to 1/2
                                           TExactCase{0, 4, 0, 6, 1, "2/3"},
                                           TExactCase{10, 29524, 0, 3, 10, "10 + 29524/59049"},
                                           TExactCase{0, 1, 1, 3, 10, "1/118098"},
                                           TExactCase{0, 7, 3, 7, 1, "0.125"}, // 7/56
                                           TExactCase{1, 5, 0, 13, 2, "1 + 5/169"}));

struct TTypedCase
{
    const char* Text;
    const char* Separator;
    // Without the sign, without zeros that add nothing at either end, and with a point whatever
    // the separator was.
    const char* Magnitude;
};

class TypedValue : public ::testing::TestWithParam<TTypedCase>
{
};

TEST_P(TypedValue, IsThePlainDecimalOfTheText)
{
    EXPECT_EQ(TypedMagnitudeText(GetParam().Text, GetParam().Separator), GetParam().Magnitude);
}

// The edge forms are accepted too: a lone separator is 0, an exponent mark without digits counts
// as no exponent, and zero stays "0" whatever its exponent. The point moves by the exponent, so
// 123e-2 becomes 1.23.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedValue,
    ::testing::Values(TTypedCase{"1e3", ".", "1000"}, TTypedCase{" -0012.5000 ", ".", "12.5"},
                      TTypedCase{",", ",", "0"}, TTypedCase{".5e-3", ".", "0.0005"},
                      TTypedCase{"123e-2", ".", "1.23"}, TTypedCase{"0e99", ".", "0"},
                      TTypedCase{"12,50", ",", "12.5"}, TTypedCase{"0.00", ".", "0"},
                      TTypedCase{"5E", ".", "5"}));

TEST(TypedValue, RefusesWhatIsNotANumber)
{
    EXPECT_THROW(TypedMagnitudeText("abc", "."), TConversionError);
    // A point is not taken for the separator when the comma is named, just as WorkOut refuses it.
    EXPECT_THROW(TypedMagnitudeText("1.5", ","), TConversionError);
}

struct TColumnsCase
{
    const char* Number;
    const char* Separator;
    int Base;
};

void PrintTo(const TColumnsCase& c, std::ostream* os)
{
    *os << c.Number << " in base " << c.Base;
}

class WorkingColumns : public ::testing::TestWithParam<TColumnsCase>
{
};

// Each table of the text: its headings, then one row per step with the four
// values whole, each column lined up at the decimal separator (a whole number
// ends where it would stand) and inside its heading's column.
template <typename RowsOf>
void ExpectColumns(const std::string& text, const std::array<std::string, 4>& headings,
                   std::size_t count, std::string_view separator, RowsOf rowTexts)
{
    // The assertions here leave this function only, so when one table fails the caller still goes
    // on to check the other.
    const std::vector<std::string> rows = TableRows(text, headings);
    ASSERT_EQ(rows.size(), count) << headings[0];
    // With no rows there is no heading line to look for, and the checks below would fail for want
    // of one.
    if (count == 0)
        return;
    std::istringstream lines(text);
    std::string headingLine;
    // The condition does the work: it reads on until headingLine holds the table's heading line,
    // matched in the same way as in TableRows.
    while (std::getline(lines, headingLine) && !headingLine.starts_with(headings[0] + "  ")) {
    }
    const auto placedHeadings = PlacedWords(headingLine);
    // PlacedWords splits at blanks, so this holds only while each heading is a single word.
    ASSERT_EQ(placedHeadings.size(), 4u) << headingLine;
    // The separator's place in each column, taken from the first row and then required of the
    // others.
    std::array<std::size_t, 4> separatorAt{};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto words = PlacedWords(rows[row]);
        ASSERT_EQ(words.size(), 4u) << rows[row];
        EXPECT_NE(rows[row].back(), ' ') << "blank at the end of row " << row;
        const std::array<std::string, 4> expected = rowTexts(row);
        for (std::size_t c = 0; c < 4; ++c) {
            const auto& [value, at] = words[c];
            EXPECT_EQ(value, expected[c]) << "row " << row << ", column " << c;
            EXPECT_EQ(placedHeadings[c].first, headings[c]);
            // A value may not begin to the left of its heading.
            EXPECT_GE(at, placedHeadings[c].second) << "row " << row << ", column " << c;
            if (c + 1 < 4) {
                // The sum is the place just after the value, so being less than the next heading's
                // place leaves at least one blank between them. The last column has no neighbour
                // and no such limit.
                EXPECT_LT(at + Width(value), placedHeadings[c + 1].second)
                    << "row " << row << ", column " << c;
            }
            // When the value has no separator, find returns npos and substr takes the whole of it.
            // The place is then the end of the number, so 15 lines up with the part of 1.5 before
            // its separator. The width is in characters, which keeps this right for a separator of
            // two bytes.
            const std::size_t separatorPlace =
                at + Width(std::string_view(value).substr(0, value.find(separator)));
            if (row == 0)
                separatorAt[c] = separatorPlace;
            EXPECT_EQ(separatorPlace, separatorAt[c]) << "row " << row << ", column " << c;
        }
    }
}

TEST_P(WorkingColumns, HoldEveryValueWholeAndLinedUp)
{
    const TColumnsCase& c = GetParam();
    const TWorking working = WorkOut(c.Number, c.Separator, c.Base);
    const std::string text = WorkingText(working);
    // The expected texts come from StepTexts, so this test is about the layout. Whether the values
    // are right is checked by the tests with written-out rows.
    ExpectColumns(text, StepHeadings(TStepKind::Division), working.Steps.Divisions.size(),
                  c.Separator,
                  [&](std::size_t row) { return StepTexts(working, TStepKind::Division, row); });
    ExpectColumns(text, StepHeadings(TStepKind::Multiplication),
                  working.Steps.Multiplications.size(), c.Separator, [&](std::size_t row) {
                      return StepTexts(working, TStepKind::Multiplication, row);
                  });
}

// 0.3 has no division table and 1e20 no multiplication table, so the path for an absent table is
// taken too. The Arabic separator is two bytes but one character, and the smallest double gives
// the longest decimals here.
INSTANTIATE_TEST_SUITE_P(
    Numbers, WorkingColumns,
    ::testing::Values(TColumnsCase{"0.3", ".", 10}, TColumnsCase{"123456789.987654321", ".", 7},
                      TColumnsCase{"10,5", ",", 3}, TColumnsCase{"1e20", ".", 16},
                      TColumnsCase{"1e20", ".", 10}, TColumnsCase{"15\u066B9375", "\u066B", 16},
                      TColumnsCase{"-0.0625", ".", 4},
                      TColumnsCase{"4.9406564584124654e-324", ".", 15}));

TEST(Working, DecimalValuesTakeTheSeparatorTheNumberWasTypedWith)
{
    const TWorking working = WorkOut("10,1", ",", 3);
    const std::string text = WorkingText(working);
    // The result line keeps its point even though the values around it take the comma. The digits
    // after the point make 5904/59049, which reduces to 656/6561.
    for (const char* part :
         {"Число: 10,1\n", "хранится как 10,0999999999999996447286321199499070644378662109375\n",
          "Дробная часть 0,0999999999999996447286321199499070644378662109375: ", "\nДробь  ",
          "Результат: 101.0022002200 (основание 3)\n", " = 10 + 656/6561 ≈ 10,0999847584\n"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    EXPECT_EQ(StepTexts(working, TStepKind::Multiplication, 0)[1],
              "0,2999999999999989341858963598497211933135986328125");
    // Apart from the result, quoted in the result line and in "Почему так", no
    // point stands before a digit.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // The result is written with a point whatever the separator, so each copy of it is removed
        // before looking for stray points. Each pass shortens the line, and the result is not
        // empty, so the search comes to an end.
        for (std::size_t result = line.find(working.Result); result != std::string::npos;
             result = line.find(working.Result))
            line.erase(result, working.Result.size());
        // Only a point with a digit after it counts, so a full stop at the end of a sentence is
        // allowed. The length is tested first, which keeps the look at the next character inside
        // the line.
        for (std::size_t at = line.find('.'); at != std::string::npos; at = line.find('.', at + 1))
            EXPECT_FALSE(at + 1 < line.size() && line[at + 1] >= '0' && line[at + 1] <= '9')
                << line;
    }
    // A separator of two bytes, as the Arabic one is.
    EXPECT_EQ(StepTexts(WorkOut("0\u066B5", "\u066B", 3), TStepKind::Multiplication, 0)[1],
              "1\u066B5");
    // An empty separator falls back to the point.
    EXPECT_EQ(WorkOut("0.5", "", 3).DecimalSeparator, ".");
}

TEST(Working, SpeaksAsATextbookDoes)
{
    // The sign has a sentence of its own, and the fraction closes with one of the sentences below,
    // by whether it ended, was cut or was not there at all.
    EXPECT_EQ(WorkOut("-2", ".", 2).Lines().Sign,
              "Число отрицательное: переводится его модуль, а знак минус ставится перед "
              "результатом.");
    EXPECT_EQ(WorkOut("10.5", ".", 2).Lines().FractionEnd,
              "Дробная часть стала равна нулю, перевод закончен.");
    EXPECT_EQ(WorkOut("10.5", ".", 3).Lines().FractionEnd,
              "После десятой цифры перевод остановлен: остальные цифры отброшены, без "
              "округления.");
    EXPECT_EQ(WorkOut("10", ".", 3).Lines().FractionEnd, "Дробной части нет.");
    EXPECT_EQ(LineText(WorkOut("0.1", ".", 3).Lines().FractionDigits),
              "Цифры — целые части произведений, сверху вниз: 0022002200");
    // Without a fraction there are no digits to read off, so the line has no pieces at all, not a
    // heading with nothing after it.
    EXPECT_TRUE(WorkOut("255", ".", 16).Lines().FractionDigits.empty());
    EXPECT_EQ(LineText(WorkOut("255", ".", 16).Lines().WholeDigits),
              "Цифры — остатки снизу вверх: FF");
}

TEST(Working, StoredValueBelowZeroKeepsItsSignInTheApproximation)
{
    // The text is rounded to the smallest double on reading, so the exact stored value is 2^-1074
    // with a minus.
    const TWorking working = WorkOut("-5e-324", ".", 3);
    const std::string line = LineText(working.Lines().Stored);
    EXPECT_TRUE(line.starts_with("хранится как -0.000")) << line;
    // The minus stands before the approximation and before the power of two alike, as well as
    // before the exact value.
    EXPECT_TRUE(line.ends_with("625 ≈ -4.940656458·10⁻³²⁴ = -2⁻¹⁰⁷⁴")) << line;
    // The double nearest 0.1 is long but not below 0.001, so it gets no approximation and the sign
    // has nothing more to go before.
    EXPECT_EQ(LineText(WorkOut("-0,1", ",", 2).Lines().Stored).find("≈"), std::string::npos);
}

// The pieces of the check: the terms of the expansion, each a piece of its
// own, and the exact value as numbers.
TEST(Working, CheckLineIsInPiecesAWindowMayBreak)
{
    const TWorking working = WorkOut("10.5", ".", 3);
    // A copy is kept so that the address comparison in the loop below is made against the same
    // pieces.
    const TLine line = working.Lines().Check;
    std::vector<std::string> terms;
    std::vector<std::string> numbers;
    // The approximation stays whole, sign and value together.
    EXPECT_EQ(line.back(), (TLinePiece{"≈ 10.4999915324", TPieceKind::Word}));
    for (const TLinePiece& piece : line) {
        // The last piece is told by its address, not by its text. It alone may hold a blank, since
        // a window may break the line between pieces and must not part "≈" from its value.
        if (&piece != &line.back()) {
            EXPECT_EQ(piece.Text.find(' '), std::string::npos) << piece.Text;
        }
        if (piece.Kind == TPieceKind::Term)
            terms.push_back(piece.Text);
        if (piece.Kind == TPieceKind::Number)
            numbers.push_back(piece.Text);
    }
    EXPECT_EQ(terms,
              (std::vector<std::string>{"1·3²", "0·3¹", "1·3⁰", "1·3⁻¹", "1·3⁻²", "1·3⁻³", "1·3⁻⁴",
                                        "1·3⁻⁵", "1·3⁻⁶", "1·3⁻⁷", "1·3⁻⁸", "1·3⁻⁹", "1·3⁻¹⁰"}));
    // The whole part and the fraction are separate pieces, so a line may be broken between them.
    EXPECT_EQ(numbers, (std::vector<std::string>{"10", "29524/59049"}));
    // Joined again, the pieces have to give the same sentence as the plain text, with the
    // expansion as PlaceValuesText writes it.
    EXPECT_EQ(LineText(line),
              "Проверка: " + PlaceValuesText(working) + " = 10 + 29524/59049 ≈ 10.4999915324");
}

struct TApproximationCase
{
    TExactValue Value;
    const char* Text;
};

void PrintTo(const TApproximationCase& c, std::ostream* os)
{
    *os << '"' << c.Text << '"';
}

class Approximations : public ::testing::TestWithParam<TApproximationCase>
{
};

TEST_P(Approximations, AreCutAndOnlyWhereTheExactFormIsHardToRead)
{
    // Called with a comma, so that the separator is seen to reach the approximation as well.
    EXPECT_EQ(ApproximationText(GetParam().Value, ","), GetParam().Text);
}

// Builds 2^exponent exactly, as a whole number from 2^0 up and as 1 over a power of two below
// that. Base and BasePower keep their defaults.
TExactValue PowerOfTwoValue(int exponent)
{
    TExactValue value;
    if (exponent >= 0) {
        value.Whole = TNatural(1);
        value.Whole.ShiftLeft(exponent);
    } else {
        value.Numerator = TNatural(1);
        // The power is stored as a positive count of twos in the denominator, so -1074 becomes
        // 1074.
        value.TwoPower = -exponent;
    }
    return value;
}

// Takes the parts in the order of TExactValue's members and does not reduce them: Fraction(0, 3,
// 0, 12, 1) is 3/12.
TExactValue Fraction(std::uint64_t whole, std::uint64_t numerator, int twoPower, int base,
                     int basePower)
{
    return {TNatural(whole), TNatural(numerator), twoPower, base, basePower};
}

// The bounds are tried from both sides. 1/729 is above 0.001 and gets ten places, 1/2187 is below
// it and gets ten digits with a power of ten. Being small or large is not enough for a plain
// decimal: 2^-10, 10^-20 and 10^17 have few digits to read and get none. The power of two is added
// only where the value is one, so 3/2^20 has no such ending.
INSTANTIATE_TEST_SUITE_P(
    Table, Approximations,
    ::testing::Values(
        // Fractions that do not end: ten places, or ten digits below 0.001.
        TApproximationCase{Fraction(0, 5904, 0, 3, 10), "≈ 0,0999847584"}, // 656/6561
        TApproximationCase{Fraction(10, 29524, 0, 3, 10), "≈ 10,4999915324"},
        TApproximationCase{Fraction(0, 1, 0, 3, 6), "≈ 0,0013717421"},
        TApproximationCase{Fraction(0, 1, 0, 3, 7), "≈ 4,572473708·10⁻⁴"},
        TApproximationCase{Fraction(0, 1, 1, 3, 10), "≈ 8,467543904·10⁻⁶"},
        TApproximationCase{Fraction(0, 2, 0, 3, 1), "≈ 0,6666666666"}, // cut, not rounded
        // Plain decimals: only the long ones below 0.001 and from 10^16 up.
        TApproximationCase{PowerOfTwoValue(-1074), "≈ 4,940656458·10⁻³²⁴ = 2⁻¹⁰⁷⁴"},
        TApproximationCase{PowerOfTwoValue(1023), "≈ 8,988465674·10³⁰⁷ = 2¹⁰²³"},
        TApproximationCase{PowerOfTwoValue(70), "≈ 1,180591620·10²¹ = 2⁷⁰"},
        TApproximationCase{Fraction(0, 3, 20, 2, 0), "≈ 2,861022949·10⁻⁶"},
        TApproximationCase{Fraction(12345678901234567, 0, 0, 2, 0), "≈ 1,234567890·10¹⁶"},
        TApproximationCase{Fraction(1234567890123456, 0, 0, 2, 0), ""},
        TApproximationCase{PowerOfTwoValue(-10), ""}, // 0.0009765625: seven digits
        TApproximationCase{Fraction(0, 1, 0, 10, 20), ""},
        TApproximationCase{Fraction(0, 1, 1, 2, 0), ""},
        TApproximationCase{Fraction(0, 0, 0, 2, 0), ""},
        TApproximationCase{Fraction(100000000000000000u, 0, 0, 2, 0), ""}));

struct TPowerCase
{
    TExactValue Value;
    // Empty when the value is no power of two. The exponent 0 is a real answer, for the value 1,
    // so the two must not be confused.
    std::optional<int> Power;
};

void PrintTo(const TPowerCase& c, std::ostream* os)
{
    *os << ExactText(c.Value);
}

class PowersOfTwo : public ::testing::TestWithParam<TPowerCase>
{
};

TEST_P(PowersOfTwo, AreFoundInLowestTerms)
{
    EXPECT_EQ(PowerOfTwo(GetParam().Value), GetParam().Power);
}

// The value is reduced before it is judged: 3/12 is 1/4, so -2. A numerator other than 1 after
// reducing, a whole part together with a fraction, an odd factor and zero all give no power.
INSTANTIATE_TEST_SUITE_P(Table, PowersOfTwo,
                         ::testing::Values(TPowerCase{Fraction(1, 0, 0, 2, 0), 0},
                                           TPowerCase{Fraction(0, 2, 0, 4, 1), -1},  // 2/4
                                           TPowerCase{Fraction(0, 3, 0, 12, 1), -2}, // 3/12
                                           TPowerCase{PowerOfTwoValue(-1074), -1074},
                                           TPowerCase{Fraction(0, 3, 2, 2, 0), std::nullopt},
                                           TPowerCase{Fraction(6, 0, 0, 2, 0), std::nullopt},
                                           TPowerCase{Fraction(1, 1, 1, 2, 0), std::nullopt},
                                           TPowerCase{Fraction(0, 1, 0, 3, 1), std::nullopt},
                                           TPowerCase{Fraction(0, 0, 0, 2, 0), std::nullopt}));

// A long line of text broken at its blanks within a width of characters,
// each line it goes on with indented, a sign beginning the line it goes on
// with; short lines and line ends as they are.
struct TWrapCase
{
    const char* Text;
    // Counted in characters, and it includes the indent of a line that goes on.
    std::size_t Width;
    const char* Wrapped;
};

void PrintTo(const TWrapCase& c, std::ostream* os)
{
    *os << c.Text << " within " << c.Width;
}

class WrappedText : public ::testing::TestWithParam<TWrapCase>
{
};

TEST_P(WrappedText, BreaksLongLinesAtBlanks)
{
    const TWrapCase& c = GetParam();
    // The name is qualified because the fixture class has the same name and would be found first.
    const std::string wrapped = radix::WrappedText(c.Text, c.Width);
    EXPECT_EQ(wrapped, c.Wrapped);
    // Only blanks change: the words stay whole and in their order.
    const auto words = [](const std::string& text) {
        // Reading by words drops blanks and line ends alike, so two texts compare equal here when
        // they differ only in where they are broken.
        std::string joined;
        std::istringstream stream(text);
        for (std::string word; stream >> word;)
            joined += word + " ";
        return joined;
    };
    EXPECT_EQ(words(wrapped), words(c.Text));
}

// "11 + 22 +" is exactly nine characters and would fit, but the sign moves down to begin the next
// line. A line that goes on is indented by four more than its own start, so two blanks become six.
// A word longer than the width is left whole on a line of its own.
INSTANTIATE_TEST_SUITE_P(
    Table, WrappedText,
    ::testing::Values(TWrapCase{"aaa bbb", 7, "aaa bbb"}, TWrapCase{"", 3, ""},
                      TWrapCase{"aaa bbb ccc", 7, "aaa bbb\n    ccc"},
                      TWrapCase{"11 + 22 + 33", 9, "11 + 22\n    + 33"},
                      TWrapCase{"a = b : c", 6, "a = b\n    : c"},
                      TWrapCase{"  aa bb cc", 7, "  aa bb\n      cc"},
                      TWrapCase{"a verylongword b", 5, "a\n    verylongword\n    b"},
                      TWrapCase{"aaa bbb\nc\n\nddd eee\n", 5, "aaa\n    bbb\nc\n\nddd\n    eee\n"},
                      // Characters, not bytes: seven Cyrillic letters and a blank fit seven.
                      TWrapCase{"ёёё ююю", 7, "ёёё ююю"},
                      TWrapCase{"ёёё ююю жжж", 7, "ёёё ююю\n    жжж"},
                      TWrapCase{"1·2⁹ + 0·2⁸", 10, "1·2⁹\n    + 0·2⁸"}));

TEST(TextWidth, CountsCharactersNotBytes)
{
    EXPECT_EQ(TextWidth(""), 0u);
    EXPECT_EQ(TextWidth("abc"), 3u);
    // Two Cyrillic letters of two bytes and three signs of three bytes make thirteen bytes, yet
    // five characters.
    EXPECT_EQ(TextWidth("ёж₁₀→"), 5u);
}

} // namespace
