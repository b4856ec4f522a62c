// Roman numerals: fixed tasks of each form with their lines, answers and
// solutions, the data the kind refuses, every record from 1 to 3999 against
// the reference's own conversion, and the answer reader on real wrong answers.

#include "exercises/exercisetexts.h"
#include "exercises/kindtable.h"
#include "task_reference.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace radix;
using reference::taskdetail::GreedyRoman;
using reference::taskdetail::StandardRomanValue;

// One row of the fixed table: the data RomanTask is given and the full texts expected back. Both
// lines carry the item number 1, because the test formats each task as the first one.
struct TRomanCase
{
    const char* Name;
    TRomanForm Form;
    // One record for the forms that convert and two for the sums. ToRoman takes its number as
    // decimal digits, the other forms take Roman numerals, so the strings mean different things
    // from row to row.
    std::vector<std::string> Numbers;
    const char* Line; // with "?"
    const char* LineWithAnswer;
    const char* Answer;
    // May be nullptr. The full text is then not compared, and only the ending of the solution is
    // checked.
    const char* Solution;
};

// Test names and messages show the case's name.
void PrintTo(const TRomanCase& value, std::ostream* out)
{
    *out << value.Name;
}

// Each row adds a shape of solution. A one-symbol numeral has no line of sums, a number of one
// decimal place skips its expansion, and the subtraction line appears only when a pair such as CM
// occurs. In sumToRoman both addends are worked out first, 10 + 4 = 14 and 20 + 9 = 29, and then
// 43 is written by places as XL + III.
const TRomanCase RomanCases[] = {
    {"toDecimal",
     TRomanForm::ToDecimal,
     {"MCMXC"},
     "1. MCMXC = ?₁₀",
     "1. MCMXC = 1990₁₀",
     "1990",
     "Меньшая цифра перед большей вычитается: CM = 1000 − 100 = 900, XC = 100 − 10 = 90\n"
     "MCMXC = M + CM + XC = 1000 + 900 + 90 = 1990\n"},
    {"toDecimalOneSymbol",
     TRomanForm::ToDecimal,
     {"X"},
     "1. X = ?₁₀",
     "1. X = 10₁₀",
     "10",
     "X = 10\n"},
    {"toDecimalLongest",
     TRomanForm::ToDecimal,
     {"MMMDCCCLXXXVIII"},
     "1. MMMDCCCLXXXVIII = ?₁₀",
     "1. MMMDCCCLXXXVIII = 3888₁₀",
     "3888",
     "MMMDCCCLXXXVIII = MMM + DCCC + LXXX + VIII = 3000 + 800 + 80 + 8 = 3888\n"},
    {"toRoman",
     TRomanForm::ToRoman,
     {"1990"},
     "1. 1990₁₀ → ? (римскими цифрами)",
     "1. 1990₁₀ → MCMXC (римскими цифрами)",
     "MCMXC",
     "1990 = 1000 + 900 + 90\n"
     "По разрядам: тысячи 1000 = M; сотни 900 = CM; десятки 90 = XC\n"
     "1990 = M + CM + XC = MCMXC\n"},
    {"toRomanOnePlace",
     TRomanForm::ToRoman,
     {"40"},
     "1. 40₁₀ → ? (римскими цифрами)",
     "1. 40₁₀ → XL (римскими цифрами)",
     "XL",
     "По разрядам: десятки 40 = XL\n40 = XL\n"},
    {"toRomanGreatest",
     TRomanForm::ToRoman,
     {"3999"},
     "1. 3999₁₀ → ? (римскими цифрами)",
     "1. 3999₁₀ → MMMCMXCIX (римскими цифрами)",
     "MMMCMXCIX",
     "3999 = 3000 + 900 + 90 + 9\n"
     "По разрядам: тысячи 3000 = MMM; сотни 900 = CM; десятки 90 = XC; единицы 9 = IX\n"
     "3999 = MMM + CM + XC + IX = MMMCMXCIX\n"},
    {"sumToRoman",
     TRomanForm::SumToRoman,
     {"XIV", "XXIX"},
     "1. XIV + XXIX = ? (запишите римскими цифрами)",
     "1. XIV + XXIX = XLIII (римскими цифрами)",
     "XLIII",
     "Меньшая цифра перед большей вычитается: IV = 5 − 1 = 4\n"
     "XIV = X + IV = 10 + 4 = 14\n"
     "Меньшая цифра перед большей вычитается: IX = 10 − 1 = 9\n"
     "XXIX = XX + IX = 20 + 9 = 29\n"
     "14 + 29 = 43\n"
     "43 = 40 + 3\n"
     "По разрядам: десятки 40 = XL; единицы 3 = III\n"
     "43 = XL + III = XLIII\n"},
    {"sumToDecimal",
     TRomanForm::SumToDecimal,
     {"CD", "DC"},
     "1. CD + DC = ?₁₀",
     "1. CD + DC = 1000₁₀",
     "1000",
     "Меньшая цифра перед большей вычитается: CD = 500 − 100 = 400\n"
     "CD = 400\n"
     "DC = 600\n"
     "400 + 600 = 1000\n"},
    {"sumToRomanGreatest",
     TRomanForm::SumToRoman,
     {"MMM", "CMXCIX"},
     "1. MMM + CMXCIX = ? (запишите римскими цифрами)",
     "1. MMM + CMXCIX = MMMCMXCIX (римскими цифрами)",
     "MMMCMXCIX",
     nullptr},
};

class RomanTaskCase : public testing::TestWithParam<TRomanCase>
{
};

// Takes a row through the whole path: building the task, its line with and without the answer, the
// answer text, the reader that marks it, the independent reference and the solution.
TEST_P(RomanTaskCase, linesAnswerAndSolution)
{
    const TRomanCase& row = GetParam();
    // RomanTask throws std::invalid_argument on data it refuses, so a row with such data fails
    // here before any text is compared.
    const TTask task = RomanTask(row.Form, row.Numbers);
    EXPECT_EQ(TaskLine(1, task, "", false), row.Line);
    EXPECT_EQ(TaskLine(1, task, ",", true), row.LineWithAnswer);
    EXPECT_EQ(TaskAnswerText(task, ","), row.Answer);
    // A round trip: the text given out as the answer must also be accepted when a pupil types it.
    EXPECT_TRUE(CheckTaskAnswer(row.Answer, task).IsRight());
    // The reference works the same answer out of the data alone.
    const std::optional<reference::TTaskAnswer> answer = reference::TaskAnswer(task);
    // Stops the test when the reference has no answer, since the optional is dereferenced on the
    // next line.
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Answer, row.Answer);
    const std::string solution = TaskSolutionText(task, ",");
    if (row.Solution) {
        EXPECT_EQ(solution, row.Solution);
    }
    // Holds for every row, also for one without a full solution: sumToRomanGreatest must still end
    // in MMMCMXCIX and a line break.
    EXPECT_TRUE(solution.ends_with(std::string(row.Answer) + "\n")) << solution;
}

// The row's name becomes the last part of the test's name, so names in the table must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Roman, RomanTaskCase, testing::ValuesIn(RomanCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Each record both ways, against the reference's greedy writing and its
// reading by the subtraction rule.
TEST(RomanNumerals, agreeWithTheReferenceFromOneTo3999)
{
    // The bound is the engine's own constant, so the range tested follows the range that the
    // engine declares.
    for (int value = 1; value <= MaxRomanValue; ++value) {
        const std::string numeral = RomanNumeral(value);
        // An assertion rather than an expectation: the first value that disagrees ends the test
        // instead of being followed by thousands of similar failures.
        ASSERT_EQ(numeral, GreedyRoman(value)) << value;
        ASSERT_EQ(RomanValue(numeral), value) << numeral;
        // The reference reads the engine's numeral, not its own, so the writer and both readers
        // are tied to the same string.
        ASSERT_EQ(StandardRomanValue(numeral), value) << numeral;
    }
}

// Records that are no standard one: four of a symbol, a lesser symbol
// subtracted from one it may not be, a five repeated or subtracted, small
// letters; the reference refuses them too.
TEST(RomanNumerals, refuseRecordsThatAreNotStandard)
{
    // These are strict functions: "iv" and "XIV " with its trailing blank are refused here, though
    // the answer reader accepts small letters and blanks. That leniency belongs to reading answers
    // and must not move into RomanValue. MMMM would be 4000, past the greatest number.
    for (const char* numeral : {"", "IIII", "VX", "IC", "IL", "XM", "VV", "LL", "DD", "CCCC", "IIV",
                                "XIIX", "MMMM", "IVI", "CMM", "XCX", "iv", "Mcm", "XIV "}) {
        EXPECT_FALSE(RomanValue(numeral)) << numeral;
        EXPECT_FALSE(StandardRomanValue(numeral)) << numeral;
    }
}

// Refusal means std::invalid_argument thrown while the task is being built, so a bad task never
// comes to exist.
TEST(RomanTasks, refuseDataTheKindDoesNotTake)
{
    // The calls are wrapped in functions to delay them until EXPECT_THROW runs them; built
    // directly in the list, the first one would throw out of the test.
    const std::vector<std::function<TRomanTask()>> refused = {
        [] { return RomanTask(TRomanForm::ToDecimal, {"IIII"}); },
        [] { return RomanTask(TRomanForm::ToDecimal, {"xiv"}); },
        [] { return RomanTask(TRomanForm::ToDecimal, {""}); },
        [] { return RomanTask(TRomanForm::ToDecimal, {"1990"}); },
        [] {
            // Both numerals are valid, so it is their count that is refused: this form takes
            // exactly one.
            return RomanTask(TRomanForm::ToDecimal, {"X", "V"});
        },
        [] { return RomanTask(TRomanForm::ToRoman, {"4000"}); },
        [] { return RomanTask(TRomanForm::ToRoman, {"0"}); },
        [] { return RomanTask(TRomanForm::ToRoman, {"012"}); },
        [] { return RomanTask(TRomanForm::ToRoman, {"12a"}); },
        [] { return RomanTask(TRomanForm::ToRoman, {"XII"}); },
        [] { return RomanTask(TRomanForm::ToRoman, {}); },
        [] {
            // Each addend is valid alone, but 3000 + 1000 is one past 3999, so the sum has to be
            // checked as well as its parts.
            return RomanTask(TRomanForm::SumToRoman, {"MMM", "M"});
        }, // 4000
        [] { return RomanTask(TRomanForm::SumToDecimal, {"XIV"}); },
        [] {
            // The first addend is good and the second is not, which shows that checking does not
            // stop at the first.
            return RomanTask(TRomanForm::SumToDecimal, {"XIV", "VX"});
        },
        [] {
            // 14 in decimal digits is not taken as an addend, even beside a Roman numeral and with
            // a sum in range.
            return RomanTask(TRomanForm::SumToRoman, {"XIV", "14"});
        },
    };
    // The index in the message is the row's place in the list from 0, as these cases have no
    // names.
    for (std::size_t i = 0; i < refused.size(); ++i)
        EXPECT_THROW(refused[i](), std::invalid_argument) << i;
}

// A variant draws every form, its numbers up to 3999, and the same first
// task on every machine.
TEST(RomanTasks, drawEveryFormAndTheSameTasksEverywhere)
{
    // A set, so that repeated draws of one form count once.
    std::set<TRomanForm> forms;
    // The forms are gathered over all twenty variants together; a single variant is not required
    // to hold each of them.
    for (int variant = 1; variant <= 20; ++variant)
        for (const TTask& task : VariantTasks(variant, TExerciseKind::Roman, TExerciseLevel::Whole))
            forms.insert(std::get<TRomanTask>(task).Form);
    EXPECT_EQ(forms.size(), 4u);
    // Pins the drawing itself: 223 + 965 = 1188. A change in the order or number of random draws
    // would alter this line, and with it the variants already handed out.
    EXPECT_EQ(
        TaskLine(1, VariantTasks(3, TExerciseKind::Roman, TExerciseLevel::Whole).front(), "", true),
        "1. CCXXIII + CMLXV = MCLXXXVIII (римскими цифрами)");
    EXPECT_EQ(KindRowOf("roman")->Kind, TExerciseKind::Roman);
    EXPECT_EQ(KindLevels(TExerciseKind::Roman), std::vector{TExerciseLevel::Whole});
}

// One typed answer and the whole message expected for it. Form and Numbers make the task, and Text
// is what the pupil enters.
struct TRomanAnswerCase
{
    const char* Name;
    TRomanForm Form;
    std::vector<std::string> Numbers;
    const char* Text;
    const char* Verdict;
};

// Test names and messages show the case's name.
void PrintTo(const TRomanAnswerCase& value, std::ostream* out)
{
    *out << value.Name;
}

class RomanAnswer : public testing::TestWithParam<TRomanAnswerCase>
{
};

// The whole message is compared, so the place it names is tested along with right or wrong.
TEST_P(RomanAnswer, saysWhereItFirstGoesWrong)
{
    const TRomanAnswerCase& row = GetParam();
    EXPECT_EQ(VerdictText(CheckTaskAnswer(row.Text, RomanTask(row.Form, row.Numbers))),
              row.Verdict);
}

// Foreign characters are reported before any comparison: "XIV." is no Roman numeral rather than
// XIV with an extra symbol. Otherwise the first difference decides. VX for V agrees in its first
// symbol and then has one too many, while VX for X is wrong at once; XI for XIV agrees to its end
// and is too short.
const TRomanAnswerCase RomanAnswerCases[] = {
    {"right", TRomanForm::ToRoman, {"14"}, "XIV", "Верно"},
    {"smallLetters", TRomanForm::ToRoman, {"14"}, "xiv", "Верно"},
    {"mixedLetters", TRomanForm::ToRoman, {"1990"}, "mCmXc", "Верно"},
    {"blanksAround", TRomanForm::ToRoman, {"14"}, " X IV ", "Верно"},
    // Four of a symbol for IV: the second symbol is where it leaves the record.
    {"fourOfASymbol", TRomanForm::ToRoman, {"4"}, "IIII", "Неверно: 2-й символ"},
    // 5 taken from 10 for 5: no subtracting a five.
    {"fiveSubtracted", TRomanForm::ToRoman, {"5"}, "VX", "Неверно: лишние символы с 2-го"},
    {"fiveSubtractedForTen", TRomanForm::SumToRoman, {"V", "V"}, "VX", "Неверно: 1-й символ"},
    // 90 as LXXXX: four tens where XC stands.
    {"fourTens", TRomanForm::ToRoman, {"1990"}, "MCMLXXXX", "Неверно: 4-й символ"},
    {"added", TRomanForm::SumToRoman, {"XIV", "XXIX"}, "XXXXIII", "Неверно: 2-й символ"},
    {"short", TRomanForm::ToRoman, {"14"}, "XI", "Неверно: не хватает символов после 2-го"},
    {"long", TRomanForm::ToRoman, {"14"}, "XIVI", "Неверно: лишние символы с 4-го"},
    {"cyrillicKha",
     TRomanForm::ToRoman,
     {"14"},
     "ХIV",
     "Неверно: «Х» на 1-м месте — русская буква, а римские цифры пишутся латинскими"},
    {"cyrillicSmallKha",
     TRomanForm::ToRoman,
     {"14"},
     "хiv",
     "Неверно: «х» на 1-м месте — русская буква, а римские цифры пишутся латинскими"},
    // The place counts the blanks typed before it.
    {"cyrillicEsAfterBlanks",
     TRomanForm::ToRoman,
     {"1100"},
     " M С",
     "Неверно: «С» на 4-м месте — русская буква, а римские цифры пишутся латинскими"},
    {"cyrillicEm",
     TRomanForm::ToRoman,
     {"1990"},
     "MCМXC",
     "Неверно: «М» на 3-м месте — русская буква, а римские цифры пишутся латинскими"},
    {"decimalDigits",
     TRomanForm::ToRoman,
     {"14"},
     "14",
     "Неверно: не римское число — «1» на 1-м месте"},
    {"point", TRomanForm::ToRoman, {"14"}, "XIV.", "Неверно: не римское число — «.» на 4-м месте"},
    {"otherLatinLetter",
     TRomanForm::ToRoman,
     {"14"},
     "XIB",
     "Неверно: не римское число — «B» на 3-м месте"},
    {"empty", TRomanForm::ToRoman, {"14"}, "  ", "Неверно: ответ пустой"},
    // A decimal answer is read as a number in base 10.
    {"decimalRight", TRomanForm::ToDecimal, {"MCMXC"}, "1990", "Верно"},
    {"decimalWrongDigit",
     TRomanForm::ToDecimal,
     {"MCMXC"},
     "1980",
     "Неверно: 3-я цифра целой части"},
    // CM read as M + C.
    {"decimalSubtractionMissed",
     TRomanForm::ToDecimal,
     {"MCMXC"},
     "2190",
     "Неверно: 1-я цифра целой части"},
    {"decimalInRoman",
     TRomanForm::SumToDecimal,
     {"XIV", "XXIX"},
     "XLIII",
     "Неверно: не число в системе с основанием 10 — «X» на 1-м месте"},
};

INSTANTIATE_TEST_SUITE_P(Roman, RomanAnswer, testing::ValuesIn(RomanAnswerCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(RomanAnswers, askForLatinLettersOrADecimalNumber)
{
    const TItem roman = TTask(RomanTask(TRomanForm::ToRoman, {"14"}));
    const TItem decimal = TTask(RomanTask(TRomanForm::ToDecimal, {"XIV"}));
    EXPECT_EQ(AskedAnswer(roman),
              "Введите ответ: число римскими цифрами, латинскими буквами I, V, X, L, C, D, M.");
    // Compared with the shared prompt for base 10 and not with a literal, so the two stay the same
    // when its wording changes.
    EXPECT_EQ(AskedAnswer(decimal), AskedNumber(10));
}

} // namespace
