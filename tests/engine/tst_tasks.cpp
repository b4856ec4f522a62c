// The tasks beside the conversions: fixed tasks of each kind with their
// lines, answers and solutions, the data each kind refuses, the variants,
// and the answer reader on their answers.

#include "exercises/kindtable.h"
#include "numbers/digits.h"
#include "taskanswercases.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace radix;

// A task together with the texts it has to give. One row feeds the line with "?", the line with
// the answer, the answer reader and the solution.
struct TFixedTask
{
    const char* Name;
    // A function and not a ready task, so the task is built inside the test. A constructor that
    // throws then fails its own case instead of stopping the program while the table is
    // initialized.
    std::function<TTask()> Make;
    std::string Line;   // with "?"
    const char* Answer; // as the line writes it
};

// Test names and messages show the case's name.
void PrintTo(const TFixedTask& value, std::ostream* out)
{
    *out << value.Name;
}

// Puts the answer in place of the "?" of an expected line. Takes the text by value, since it
// changes its own copy.
std::string Replaced(std::string text, const std::string& what, const std::string& with)
{
    // Searched from the end because a question can hold an earlier mark: in "73₁₆ < x < 175₈?
    // Ответ: ?" the last one stands for the answer.
    const std::size_t at = text.rfind(what);
    // A text without the mark comes back unchanged, so the comparison that uses it fails with a
    // readable difference.
    return at == std::string::npos ? text : text.replace(at, what.size(), with);
}

// The exam's wording around a sum's expression and before a comparison's numbers.
std::string SumLine(const std::string& expression)
{
    // The leading "1. " is the number handed to TaskLine, so these lines match just the calls that
    // pass 1.
    return "1. Вычислите значение арифметического выражения: " + expression +
           ". В ответе запишите десятичное число, основание системы счисления указывать не "
           "нужно. Ответ: ?";
}

// The word for what is sought goes inside the sentence and the numbers come last, right before the
// answer mark.
std::string CompareLine(const std::string& which, const std::string& numbers)
{
    return "1. Среди приведённых ниже трёх чисел, записанных в различных системах счисления, "
           "найдите " +
           which +
           " и запишите его в ответе в десятичной системе счисления. В ответе запишите только "
           "число, основание системы счисления указывать не нужно. " +
           numbers + " Ответ: ?";
}

// Expected values are worked by hand from the definition of each task, not taken from the code
// under test. The notes beside the rows give the steps, so a changed row needs its note worked
// again.
const TFixedTask FixedTasks[] = {
    {"sum",
     [] {
         // 189 + 577 + 273 = 1039. With no list of signs the terms are added.
         return SumTask({{"10111101", 2}, {"1101", 8}, {"111", 16}});
     },
     SumLine("10111101₂ + 1101₈ + 111₁₆"), "1039"},
    // 189 + 577 − 273.
    {"sumWithADifference",
     [] {
         // The list holds one sign fewer than there are terms: the first term has none, and sign i
         // stands before term i + 1, counted from zero.
         return SumTask({{"10111101", 2}, {"1101", 8}, {"111", 16}},
                        {TOperation::Add, TOperation::Subtract});
     },
     SumLine("10111101₂ + 1101₈ − 111₁₆"), "493"},
    // 273 − 189 − 26: every term after the first subtracted.
    {"sumOfDifferencesOnly",
     [] {
         return SumTask({{"111", 16}, {"10111101", 2}, {"32", 8}},
                        {TOperation::Subtract, TOperation::Subtract});
     },
     SumLine("111₁₆ − 10111101₂ − 32₈"), "58"},
    {"sumWithFractions",
     [] {
         // 5.5 + 7.5 = 13: the fractions make a whole, and the answer is written without a point
         // or trailing zeros.
         return SumTask({{"101.1", 2}, {"7.4", 8}});
     },
     SumLine("101.1₂ + 7.4₈"), "13"},
    // 5.5 − 1.75.
    {"differenceWithFractions",
     [] {
         // C is 12, so 1.C₁₆ = 1 + 12/16 = 1.75.
         return SumTask({{"101.1", 2}, {"1.C", 16}}, {TOperation::Subtract});
     },
     SumLine("101.1₂ − 1.C₁₆"), "3.75"},
    {"greatest",
     [] {
         // 35, 26 and 30. The greatest is sought when nothing else is said, and the answer is its
         // decimal value, not its own record 23₁₆.
         return CompareTask({{"23", 16}, {"32", 8}, {"11110", 2}});
     },
     CompareLine("максимальное", "23₁₆, 32₈, 11110₂"), "35"},
    // 35, 26, 30.
    {"least",
     [] {
         return CompareTask({{"23", 16}, {"32", 8}, {"11110", 2}}, TSought::Least);
     },
     CompareLine("минимальное", "23₁₆, 32₈, 11110₂"), "26"},
    // 1.0625, 1.25, 1.125.
    {"greatestWithFractions",
     [] {
         return CompareTask({{"1.1", 16}, {"1.01", 2}, {"1.1", 8}});
     },
     CompareLine("максимальное", "1.1₁₆, 1.01₂, 1.1₈"), "1.25"},
    {"leastWithFractions",
     [] {
         // The same numbers as the row before, so what is sought alone changes the word in the
         // text and the answer.
         return CompareTask({{"1.1", 16}, {"1.01", 2}, {"1.1", 8}}, TSought::Least);
     },
     CompareLine("минимальное", "1.1₁₆, 1.01₂, 1.1₈"), "1.0625"},
    {"difference",
     [] {
         // 417 − 175 = 242 in decimal, which is 3·64 + 6·8 + 2 = 362₈. The answer stays in the
         // operands' base.
         return ArithmeticTask({"641", 8}, TOperation::Subtract, {"257", 8});
     },
     "1. 641₈ − 257₈ = ?₈", "362"},
    {"binarySum",
     [] {
         // 11 + 7 = 18, which is 10010₂: the result is one digit longer than the longer operand.
         return ArithmeticTask({"1011", 2}, TOperation::Add, {"111", 2});
     },
     "1. 1011₂ + 111₂ = ?₂", "10010"},
    {"product",
     [] {
         // 5 · 3 = 15, which is 1111₂.
         return ArithmeticTask({"101", 2}, TOperation::Multiply, {"11", 2});
     },
     "1. 101₂ · 11₂ = ?₂", "1111"},
    {"between",
     [] {
         // The bounds are 115 and 125, and both are excluded: 116 to 124 makes 125 − 115 − 1 = 9.
         return BetweenTask({"73", 16}, {"175", 8});
     },
     "1. Сколько целых чисел x удовлетворяют условию 73₁₆ < x < 175₈? Ответ: ?", "9"},
    {"anyBase",
     [] {
         // 214₅ = 50 + 5 + 4 = 59 = 49 + 7 + 3, so 113₇. A whole number needs no limit on digits.
         return AnyBaseTask({"214", 5}, 7);
     },
     "1. 214₅ → ?₇", "113"},
    // 11 + 4/5: 11 = 14₇; 4/5·7 = 5 + 3/5, 3/5·7 = 4 + 1/5, 1/5·7 = 1 + 2/5.
    {"anyBaseCut",
     [] {
         // The third argument is the greatest number of digits after the point. It also puts the
         // note about cutting without rounding into the line.
         return AnyBaseTask({"21.4", 5}, 7, 3);
     },
     "1. 21.4₅ → ?₇ (до 3 знаков, без округления)", "14.541"},
    // 5 + 2/3, endless in decimal: 2/3·9 = 6 exactly.
    {"anyBaseFromEndlessDecimal",
     [] {
         // No limit is given because the answer ends by itself, and the line then carries no note
         // about a cut.
         return AnyBaseTask({"12.2", 3}, 9);
     },
     "1. 12.2₃ → ?₉", "5.6"},
    // 1 + 1/3: 1/3·2 = 0 + 2/3, 2/3·2 = 1 + 1/3, and so on.
    {"anyBaseEndlessBoth",
     [] {
         return AnyBaseTask({"1.1", 3}, 2, 4);
     },
     "1. 1.1₃ → ?₂ (до 4 знаков, без округления)", "1.0101"},
    {"ones",
     [] {
         // A term reads as subtracted or not, coefficient, base, exponent. In binary 2²⁰¹⁵ − 2³ is
         // ones at places 3 to 2014, which is 2012 of them, and 4²⁰¹⁴ = 2⁴⁰²⁸ adds one more: 2013.
         return CountDigitsTask({{false, 1, 4, 2014}, {false, 1, 2, 2015}, {true, 8, 2, 0}}, 2, 1);
     },
     "1. Значение арифметического выражения 4²⁰¹⁴ + 2²⁰¹⁵ − 8 записали в системе счисления с "
     "основанием 2. Сколько единиц содержится в этой записи? Ответ: ?",
     "2013"},
    // 6, 39 zeros, 4 (5 lent from), 39 sixes, 4.
    {"sixes",
     [] {
         // The leading 6 counts with the 39 sixes made by the borrow, which gives 40.
         return CountDigitsTask({{false, 6, 7, 80}, {false, 5, 7, 40}, {true, 3, 7, 0}}, 7, 6);
     },
     "1. Значение арифметического выражения 6·7⁸⁰ + 5·7⁴⁰ − 3 записали в системе счисления с "
     "основанием 7. Сколько цифр 6 содержится в этой записи? Ответ: ?",
     "40"},
    // 7·49¹⁰⁰ = 7²⁰¹, 21 = 30₇: 1, 150 zeros, 5, 48 sixes, 4, 0.
    {"powersOfTheBaseSquared",
     [] {
         return CountDigitsTask({{false, 7, 49, 100}, {false, 6, 7, 50}, {true, 21, 7, 0}}, 7, 6);
     },
     "1. Значение арифметического выражения 7·49¹⁰⁰ + 6·7⁵⁰ − 21 записали в системе счисления с "
     "основанием 7. Сколько цифр 6 содержится в этой записи? Ответ: ?",
     "48"},
    {"significantZeros",
     [] {
         // The zero at the end of the record counts too: 150 + 1 = 151.
         return CountDigitsTask({{false, 7, 49, 100}, {false, 6, 7, 50}, {true, 21, 7, 0}}, 7,
                                TCountQuestion::Zeros);
     },
     "1. Значение арифметического выражения 7·49¹⁰⁰ + 6·7⁵⁰ − 21 записали в системе счисления с "
     "основанием 7. Сколько значащих нулей содержится в этой записи? Ответ: ?",
     "151"},
    // 1 + 5 + 48·6 + 4.
    {"digitSum",
     [] {
         return CountDigitsTask({{false, 7, 49, 100}, {false, 6, 7, 50}, {true, 21, 7, 0}}, 7,
                                TCountQuestion::DigitSum);
     },
     "1. Значение арифметического выражения 7·49¹⁰⁰ + 6·7⁵⁰ − 21 записали в системе счисления с "
     "основанием 7. Найдите сумму цифр этой записи. Ответ: ?",
     "298"},
    // Y (34), 30 digits Z (35), 19 zeros, B (11).
    {"aboveNineInBase36",
     [] {
         // Y, thirty times Z and B are the digits above nine: 1 + 30 + 1 = 32.
         return CountDigitsTask({{false, 35, 36, 50}, {true, 1, 36, 20}, {false, 11, 36, 0}}, 36,
                                TCountQuestion::AboveNine);
     },
     "1. Значение арифметического выражения 35·36⁵⁰ − 36²⁰ + 11 записали в системе счисления с "
     "основанием 36. Сколько цифр с числовым значением, превышающим 9, содержится в этой "
     "записи? Ответ: ?",
     "32"},
    {"letterInBase36",
     [] {
         // The digit is asked for by its value, 35, and the line writes it as the letter Z. The
         // leading Y is 34 and does not count.
         return CountDigitsTask({{false, 35, 36, 50}, {true, 1, 36, 20}, {false, 11, 36, 0}}, 36,
                                35);
     },
     "1. Значение арифметического выражения 35·36⁵⁰ − 36²⁰ + 11 записали в системе счисления с "
     "основанием 36. Сколько цифр Z содержится в этой записи? Ответ: ?",
     "30"},
    // 7¹⁰¹ = 7·49⁵⁰: 7, 20 zeros, 29 digits 48, 47.
    {"valueInBase49",
     [] {
         // Base 49 has more digits than there are figures and letters, so the line names the digit
         // by its numeric value.
         return CountDigitsTask({{false, 1, 7, 101}, {false, 1, 49, 30}, {true, 2, 49, 0}}, 49, 48);
     },
     "1. Значение арифметического выражения 7¹⁰¹ + 49³⁰ − 2 записали в системе счисления с "
     "основанием 49. Сколько цифр с числовым значением 48 содержится в этой записи? Ответ: ?",
     "29"},
    // 7 + 29·48 + 47.
    {"digitSumInBase49",
     [] {
         return CountDigitsTask({{false, 1, 7, 101}, {false, 1, 49, 30}, {true, 2, 49, 0}}, 49,
                                TCountQuestion::DigitSum);
     },
     "1. Значение арифметического выражения 7¹⁰¹ + 49³⁰ − 2 записали в системе счисления с "
     "основанием 49. Найдите сумму цифр этой записи. Ответ: ?",
     "1446"},
    {"endings", [] { return EndingsTask(71, "13"); },
     "1. В каких системах счисления запись числа 71 оканчивается на 13? Ответ: ?", "4, 68"},
    {"oneDigitEnding", [] { return EndingsTask(52, "3"); },
     "1. В каких системах счисления запись числа 52 оканчивается на 3? Ответ: ?", "7, 49"},
    // 42200 + 240x ≡ 4 + 2x (mod 14): x = 5 or 12.
    {"unknownDigit",
     [] {
         // The answer is the quotient, not the digit: x = 5 gives 43400, and 43400 : 14 = 3100.
         return UnknownDigitTask({{"97x4", 15}, {"3x81", 15}}, 14);
     },
     "1. Операнды арифметического выражения записаны в системе счисления с основанием 15: "
     "97x4₁₅ + 3x81₁₅. В записи чисел переменной x обозначена неизвестная цифра из алфавита "
     "15-ричной системы счисления. Определите наименьшее значение x, при котором значение "
     "данного арифметического выражения кратно 14. Для найденного значения x вычислите частное "
     "от деления значения арифметического выражения на 14 и укажите его в ответе в десятичной "
     "системе счисления. Основание системы счисления указывать не нужно. Ответ: ?",
     "3100"},
    {"unknownDigitGreatest",
     [] {
         // true asks for the greatest digit. Of 5 and 12 that is 12: 42200 + 2880 = 45080 =
         // 14·3220.
         return UnknownDigitTask({{"97x4", 15}, {"3x81", 15}}, 14, true);
     },
     "1. Операнды арифметического выражения записаны в системе счисления с основанием 15: "
     "97x4₁₅ + 3x81₁₅. В записи чисел переменной x обозначена неизвестная цифра из алфавита "
     "15-ричной системы счисления. Определите наибольшее значение x, при котором значение "
     "данного арифметического выражения кратно 14. Для найденного значения x вычислите частное "
     "от деления значения арифметического выражения на 14 и укажите его в ответе в десятичной "
     "системе счисления. Основание системы счисления указывать не нужно. Ответ: ?",
     "3220"},
    // 46830 + 304x ≡ 0 + 10x (mod 14): x = 0, 7 or 14.
    {"unknownDigitTwoBases",
     [] {
         // x has to be a digit in both bases, so it stops at 14 although base 17 would reach 16.
         // At x = 0 the quotient is 46830 : 14 = 3345.
         return UnknownDigitTask({{"97x4", 15}, {"3x81", 17}}, 14);
     },
     "1. Операнды арифметического выражения записаны в системах счисления с основаниями 15 и 17: "
     "97x4₁₅ + 3x81₁₇. В записи чисел переменной x обозначена неизвестная цифра из алфавита "
     "соответствующей системы счисления. Определите наименьшее значение x, при котором значение "
     "данного арифметического выражения кратно 14. Для найденного значения x вычислите частное "
     "от деления значения арифметического выражения на 14 и укажите его в ответе в десятичной "
     "системе счисления. Основание системы счисления указывать не нужно. Ответ: ?",
     "3345"},
    {"unknownDigitTwoBasesGreatest",
     [] {
         // x = 14 gives 46830 + 4256 = 51086 = 14·3649.
         return UnknownDigitTask({{"97x4", 15}, {"3x81", 17}}, 14, true);
     },
     "1. Операнды арифметического выражения записаны в системах счисления с основаниями 15 и 17: "
     "97x4₁₅ + 3x81₁₇. В записи чисел переменной x обозначена неизвестная цифра из алфавита "
     "соответствующей системы счисления. Определите наибольшее значение x, при котором значение "
     "данного арифметического выражения кратно 14. Для найденного значения x вычислите частное "
     "от деления значения арифметического выражения на 14 и укажите его в ответе в десятичной "
     "системе счисления. Основание системы счисления указывать не нужно. Ответ: ?",
     "3649"},
    // x < 11: 639 + 23x ≡ 3 − x (mod 12), a multiple only at x = 3 (708 = 12·59).
    {"unknownDigitThreeOperands",
     [] {
         // 124 + 11x, 26 + x and 489 + 11x add up to 639 + 23x. Base 11 occurs twice among the
         // operands and is named once in the line.
         return UnknownDigitTask({{"1x3", 11}, {"2x", 13}, {"4x5", 11}}, 12);
     },
     "1. Операнды арифметического выражения записаны в системах счисления с основаниями 11 и 13: "
     "1x3₁₁ + 2x₁₃ + 4x5₁₁. В записи чисел переменной x обозначена неизвестная цифра из "
     "алфавита соответствующей системы счисления. Определите наименьшее значение x, при котором "
     "значение данного арифметического выражения кратно 12. Для найденного значения x вычислите "
     "частное от деления значения арифметического выражения на 12 и укажите его в ответе в "
     "десятичной системе счисления. Основание системы счисления указывать не нужно. Ответ: ?",
     "59"},
    // Z = 35, Q = 26, A = 10: 47042 + 37x ≡ 2 + 2x (mod 35), a multiple only at x = 34.
    {"unknownDigitBase36",
     [] {
         // Letters in upper case are digits here and the lower-case x is the unknown, so even base
         // 36 keeps the two apart. At x = 34 the sum is 48300 = 35·1380.
         return UnknownDigitTask({{"ZxQ", 36}, {"1Ax", 36}}, 35);
     },
     "1. Операнды арифметического выражения записаны в системе счисления с основанием 36: "
     "ZxQ₃₆ + 1Ax₃₆. В записи чисел переменной x обозначена неизвестная цифра из алфавита "
     "36-ричной системы счисления. Определите наименьшее значение x, при котором значение "
     "данного арифметического выражения кратно 35. Для найденного значения x вычислите частное "
     "от деления значения арифметического выражения на 35 и укажите его в ответе в десятичной "
     "системе счисления. Основание системы счисления указывать не нужно. Ответ: ?",
     "1380"},
    // 161371 + 1412x + 2y, x and y below 9: the least multiple of 13 at x = 1, y = 8.
    {"unknownDigitsLeast",
     [] {
         // With y in the operands the search is over pairs. 161371 + 1412 + 16 = 162799 =
         // 13·12523.
         return UnknownDigitTask({{"88x4y", 9}, {"7x44y", 11}}, 13);
     },
     "1. Операнды арифметического выражения записаны в системах счисления с основаниями 9 и 11: "
     "88x4y₉ + 7x44y₁₁. В записи чисел переменными x и y обозначены допустимые в данных "
     "системах счисления неизвестные цифры. Определите значения x и y, при которых значение "
     "данного арифметического выражения будет наименьшим и кратно 13. Для найденных значений x "
     "и y вычислите частное от деления значения арифметического выражения на 13 и укажите его в "
     "ответе в десятичной системе счисления. Основание системы счисления указывать не нужно. "
     "Ответ: ?",
     "12523"},
    // The greatest multiple of 13 at x = 8, y = 6.
    {"unknownDigitsGreatest",
     [] {
         // 161371 + 11296 + 12 = 172679 = 13·13283. One step of x adds 1412 and y adds at most 16,
         // so the greatest x that has a fitting y decides.
         return UnknownDigitTask({{"88x4y", 9}, {"7x44y", 11}}, 13, true);
     },
     "1. Операнды арифметического выражения записаны в системах счисления с основаниями 9 и 11: "
     "88x4y₉ + 7x44y₁₁. В записи чисел переменными x и y обозначены допустимые в данных "
     "системах счисления неизвестные цифры. Определите значения x и y, при которых значение "
     "данного арифметического выражения будет наибольшим и кратно 13. Для найденных значений x "
     "и y вычислите частное от деления значения арифметического выражения на 13 и укажите его в "
     "ответе в десятичной системе счисления. Основание системы счисления указывать не нужно. "
     "Ответ: ?",
     "13283"},
};

class FixedTask : public testing::TestWithParam<TFixedTask>
{
};

// The line as the worksheet prints it, and with the answer in place of "?".
TEST_P(FixedTask, linesAndAnswer)
{
    // Built once, so the line, the answer, the check and the solution are all read from one task.
    const TTask task = GetParam().Make();
    // An empty separator leaves the point in fractions, which is how the table writes them.
    EXPECT_EQ(TaskLine(1, task, "", false), GetParam().Line);
    EXPECT_EQ(TaskAnswerText(task, ""), GetParam().Answer);
    EXPECT_EQ(TaskLine(1, task, "", true), Replaced(GetParam().Line, "?", GetParam().Answer));
    // The expected text also goes through the answer reader, so what is printed as the key has to
    // be accepted as an answer.
    EXPECT_TRUE(CheckTaskAnswer(GetParam().Answer, task).IsRight());
    // Its solution comes to the answer.
    EXPECT_NE(TaskSolutionText(task, "").find(GetParam().Answer), std::string::npos)
        << TaskSolutionText(task, "");
}

INSTANTIATE_TEST_SUITE_P(Tasks, FixedTask, testing::ValuesIn(FixedTasks),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(TaskTexts, writeFractionsWithTheSeparator)
{
    // With a comma inside the numbers a semicolon divides them; with the point, as in the table
    // above, the divider is a comma.
    const std::string numbers = " 1,1₁₆; 1,01₂; 1,1₈";
    const TTask greatest = CompareTask({{"1.1", 16}, {"1.01", 2}, {"1.1", 8}});
    // The end of the text is compared, since it holds the numbers and the answer, the parts that
    // the separator changes.
    EXPECT_TRUE(TaskText(greatest, ",", true).ends_with(numbers + " Ответ: 1,25"))
        << TaskText(greatest, ",", true);
    const TTask least = CompareTask({{"1.1", 16}, {"1.01", 2}, {"1.1", 8}}, TSought::Least);
    EXPECT_TRUE(TaskText(least, ",", true).ends_with(numbers + " Ответ: 1,0625"))
        << TaskText(least, ",", true);
    // The values are listed in the order of the task and not sorted, so the least stands first
    // here just because 1.1₁₆ does.
    EXPECT_TRUE(
        TaskSolutionText(least, ",").ends_with("\nНаименьшее из 1,0625; 1,25; 1,125 — 1,0625\n"))
        << TaskSolutionText(least, ",");
    // 5.5 + 7.75 = 13.25. Unlike TaskLine, TaskText puts no number in front.
    EXPECT_EQ(TaskText(SumTask({{"101.1", 2}, {"7.6", 8}}), ",", true),
              "Вычислите значение арифметического выражения: 101,1₂ + 7,6₈. В ответе запишите "
              "десятичное число, основание системы счисления указывать не нужно. Ответ: 13,25");
    // 1.5 − 1.25: a whole part of zero.
    const TTask difference = SumTask({{"1.1", 2}, {"1.4", 16}}, {TOperation::Subtract});
    // 1.4₁₆ = 1 + 4/16 = 1.25, and the comma is used within the expression as well as in the
    // answer.
    EXPECT_TRUE(TaskText(difference, ",", true)
                    .starts_with("Вычислите значение арифметического выражения: 1,1₂ − 1,4₁₆. "))
        << TaskText(difference, ",", true);
    // The zero before the separator is written: 0,25 and not ,25.
    EXPECT_TRUE(TaskText(difference, ",", true).ends_with(" Ответ: 0,25"));
    EXPECT_TRUE(TaskSolutionText(difference, ",").ends_with("\n1,5 − 1,25 = 0,25\n"))
        << TaskSolutionText(difference, ",");
}

// The solution of a sum writes each term's place values, then the values
// with the signs of the task.
TEST(TaskSolutions, writeTheSignsOfASum)
{
    // Digits of zero keep their products, such as 0·2⁶, so the number of products equals the
    // number of digits. The signs enter in the last line alone: 577 and 273 are both worked out as
    // positive values.
    EXPECT_EQ(TaskSolutionText(SumTask({{"10111101", 2}, {"1101", 8}, {"111", 16}},
                                       {TOperation::Add, TOperation::Subtract}),
                               ""),
              "10111101₂ = 1·2⁷ + 0·2⁶ + 1·2⁵ + 1·2⁴ + 1·2³ + 1·2² + 0·2¹ + 1·2⁰ = 128 + 0 + 32 + "
              "16 + 8 + 4 + 0 + 1 = 189\n"
              "1101₈ = 1·8³ + 1·8² + 0·8¹ + 1·8⁰ = 512 + 64 + 0 + 1 = 577\n"
              "111₁₆ = 1·16² + 1·16¹ + 1·16⁰ = 256 + 16 + 1 = 273\n"
              "189 + 577 − 273 = 493\n");
    // With two subtractions the values keep the order of the task, and a minus stands before each
    // value after the first.
    EXPECT_TRUE(TaskSolutionText(SumTask({{"111", 16}, {"10111101", 2}, {"32", 8}},
                                         {TOperation::Subtract, TOperation::Subtract}),
                                 "")
                    .ends_with("\n273 − 189 − 26 = 58\n"));
}

// A page sets a sum or a comparison as a question above its answer line.
TEST(TaskTexts, askSumsAndComparisonsAsQuestions)
{
    // One sum and one comparison, the two kinds whose page line is compared here with their
    // worksheet line.
    const std::vector<TTask> tasks = {
        SumTask({{"1101", 8}, {"10111101", 2}}, {TOperation::Subtract}),
        CompareTask({{"23", 16}, {"32", 8}, {"11110", 2}}, TSought::Least)};
    for (const TTask& task : tasks) {
        const std::string page = ItemPageLine(1, TItem(task), ",");
        // The page line is the worksheet line without its ending, so adding the ending back has to
        // give the same text, number included.
        EXPECT_EQ(page + " Ответ: ?", TaskLine(1, task, ",", false));
        // The search heeds case: "В ответе" in the wording may stay, and the capitalized "Ответ"
        // of the answer line may not appear.
        EXPECT_EQ(page.find("Ответ"), std::string::npos) << page;
    }
}

// The digits found, and the data refused: every digit or none making the sum a
// multiple, two pairs giving the least multiple, a digit beyond a base that x is in.
TEST(TaskTexts, unknownDigitsFoundAndRefused)
{
    // The greatest digit that makes the sum a multiple is also the greatest allowed: 14 is the
    // last digit of base 15, the smaller of the two bases.
    const TUnknownDigitTask twoBases = UnknownDigitTask({{"97x4", 15}, {"3x81", 17}}, 14, true);
    EXPECT_EQ(twoBases.Digit, 14);
    // −1 marks a task without a second unknown. It can't be mistaken for a digit, since 0 is a
    // valid one.
    EXPECT_EQ(twoBases.SecondDigit, -1);
    const TUnknownDigitTask pair = UnknownDigitTask({{"88x4y", 9}, {"7x44y", 11}}, 13);
    EXPECT_EQ(pair.Digit, 1);
    EXPECT_EQ(pair.SecondDigit, 8);
    // ExAD₁₅ + 1x9DE₁₅ = 100272 + 3390x, a multiple of 24 for every x.
    EXPECT_THROW(UnknownDigitTask({{"ExAD", 15}, {"1x9DE", 15}}, 24), std::invalid_argument);
    // I is 18: Ix₁₉ + 1x₁₉ = 361 + 2x, odd for every x.
    EXPECT_THROW(UnknownDigitTask({{"Ix", 19}, {"1x", 19}}, 2), std::invalid_argument);
    // 1x₁₁ + 1x₁₃ = 24 + 2x: a multiple of 25 only at x = 12.5, and of 24 at x = 0 and 12,
    // but 12 is not a digit of base 11.
    EXPECT_THROW(UnknownDigitTask({{"1x", 11}, {"1x", 13}}, 25), std::invalid_argument);
    // The greatest digit is asked for and still comes to 0, because 12 is shut out by base 11.
    EXPECT_EQ(UnknownDigitTask({{"1x", 11}, {"1x", 13}}, 24, true).Digit, 0);
    // 1yx₁₂ + 1x₁₂ = 156 + 2x + 12y: its least multiple of 7, 168, at x = 6, y = 0 and at
    // x = 0, y = 1.
    EXPECT_THROW(UnknownDigitTask({{"1yx", 12}, {"1x", 12}}, 7), std::invalid_argument);
    // J is 19, and the greatest digit of base 19 is 18, which is I.
    EXPECT_THROW(UnknownDigitTask({{"Jx", 19}, {"1x", 19}}, 19), std::invalid_argument);
    // The sum is 76 + 4x, and x = 2 gives 84 = 3·28, so a digit exists. It is the four operands
    // that are refused; three are taken in the table above.
    EXPECT_THROW(UnknownDigitTask({{"1x", 19}, {"1x", 19}, {"1x", 19}, {"1x", 19}}, 3),
                 std::invalid_argument);
    EXPECT_THROW(UnknownDigitTask({{"1x", 19}, {"1a", 19}}, 3), std::invalid_argument);
}

// An operation and the picture of it. Both operands have to be in one base, which ArithmeticTask
// demands.
struct TColumnCase
{
    const char* Name;
    TNumeral First;
    TOperation Operation;
    TNumeral Second;
    // The whole picture with its line ends. Leading blanks matter, since they set the digits under
    // one another.
    const char* Column;
};

// Test names and messages show the case's name.
void PrintTo(const TColumnCase& value, std::ostream* out)
{
    *out << value.Name;
}

class Column : public testing::TestWithParam<TColumnCase>
{
};

// The carries over the columns they go into, the borrows over the digits
// lent from, the partial products of a multi-digit multiplier; a product's
// carries over the row they go into.
TEST_P(Column, asANotebookWritesIt)
{
    const TColumnCase& row = GetParam();
    // Compared character by character, so a mark one column off fails even when the digits are
    // right.
    EXPECT_EQ(ColumnText(ArithmeticTask(row.First, row.Operation, row.Second)), row.Column);
}

// A row of marks appears where there is something to carry or lend: 12₈ + 5₈ has none. In 641₈ −
// 257₈ the dots stand over the 6 and the 4, the digits lent from. In 1011₂ + 111₂ a 1 is carried
// into four columns, the last of them new. A partial product is moved one column left for each
// digit of the multiplier passed, so in 101₂ · 11₂ the second row starts one column earlier.
const TColumnCase ColumnCases[] = {
    {"borrows", {"641", 8}, TOperation::Subtract, {"257", 8}, " ··\n 641\n−257\n────\n 362\n"},
    {"borrowsThroughZeros",
     {"1000", 2},
     TOperation::Subtract,
     {"1", 2},
     " ···\n 1000\n−   1\n─────\n  111\n"},
    {"carries",
     {"1011", 2},
     TOperation::Add,
     {"111", 2},
     " ¹¹¹¹\n  1011\n+  111\n──────\n 10010\n"},
    {"hexCarries", {"FF", 16}, TOperation::Add, {"1", 16}, " ¹¹\n  FF\n+  1\n────\n 100\n"},
    {"noCarries", {"12", 8}, TOperation::Add, {"5", 8}, " 12\n+ 5\n───\n 17\n"},
    {"product",
     {"101", 2},
     TOperation::Multiply,
     {"11", 2},
     "  101\n·  11\n─────\n  101\n 101\n─────\n 1111\n"},
    {"productWithAZeroDigit",
     {"11", 2},
     TOperation::Multiply,
     {"101", 2},
     "   11\n· 101\n─────\n   11\n  00\n─────\n   11\n 11\n─────\n 1111\n"},
    // 7·3 = 25₈: 5, and 2 carried over the product's next column.
    {"oneDigitMultiplier", {"17", 8}, TOperation::Multiply, {"3", 8}, " 17\n· 3\n───\n ²\n 55\n"},
    // 17₈·3 = 55₈ carrying 2, 17₈·2 = 36₈ carrying 1, and 55₈ + 360₈ = 435₈ carrying 1.
    {"productWithCarries",
     {"17", 8},
     TOperation::Multiply,
     {"23", 8},
     "  17\n· 23\n────\n  ²\n  55\n ¹\n 36\n────\n ¹\n 435\n"},
    // No carry in a binary partial product; the addition's over the result.
    {"binaryProductWithCarriedSum",
     {"111", 2},
     TOperation::Multiply,
     {"11", 2},
     "   111\n·   11\n──────\n   111\n  111\n──────\n ¹¹¹\n 10101\n"},
    // Four partial products added two at a time: every row a binary record,
    // no carry above 1.
    {"binaryProductAddedTwoAtATime",
     {"111011", 2},
     TOperation::Multiply,
     {"1111", 2},
     "     111011\n·      1111\n───────────\n     111011\n    111011\n───────────\n"
     "   ¹¹¹¹¹¹\n   10110001\n   111011\n───────────\n  ¹¹¹\n  110011101\n  111011\n"
     "───────────\n ¹¹  ¹¹\n 1101110101\n"},
    // A hexadecimal carry above 9 is a raised letter.
    {"hexProductCarriesALetter",
     {"FF", 16},
     TOperation::Multiply,
     {"F", 16},
     "  FF\n·  F\n────\n ᴱᴱ\n EF1\n"},
};

// The prefix Tasks is shared with FixedTask; the suite name that follows it keeps the test names
// apart.
INSTANTIATE_TEST_SUITE_P(Tasks, Column, testing::ValuesIn(ColumnCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Every row of every column of every variant is a record of the base, and
// every row of marks holds raised carries or borrows alone.
TEST(TaskSolutions, writeEachRowOfAColumnInItsBase)
{
    // Strings and not characters, because a raised digit takes several bytes in UTF-8. The list
    // ends at ᶠ, which is 15. A raised zero is missing, so a row that showed one would not pass as
    // a row of marks.
    const std::string marks[] = {"¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹",
                                 "ᴬ", "ᴮ", "ᶜ", "ᴰ", "ᴱ", "ᶠ", "·", " "};
    // Goes through the whole range of variants, so a failure here names a variant that a user can
    // draw.
    for (int variant = MinVariant; variant <= MaxVariant; ++variant) {
        for (const TTask& item :
             VariantTasks(variant, TExerciseKind::Arithmetic, TExerciseLevel::Whole)) {
            // get throws if the item is of another kind, which would end the test at that variant.
            const auto& task = std::get<TArithmeticTask>(item);
            std::istringstream column(ColumnText(task));
            for (std::string line; std::getline(column, line);) {
                // A rule under the operands holds no digits and is passed over.
                if (line.starts_with("─"))
                    continue;
                // A copy loses its marks while line stays whole for the digit check below.
                std::string rest = line;
                // Erases each mark wherever it occurs, by its length in bytes. A row of digits
                // keeps its digits even after its sign and blanks are gone, so it can't be taken
                // for a row of marks.
                for (const std::string& mark : marks)
                    for (std::size_t at; (at = rest.find(mark)) != std::string::npos;)
                        rest.erase(at, mark.size());
                if (rest.empty())
                    continue; // a row of marks
                // The set is matched byte by byte, so the bytes of "·" and "−" are skipped one at
                // a time. This works because the digits are single-byte characters that share no
                // byte with those signs.
                const std::size_t digits = line.find_first_not_of(" +·−");
                // Stops before substr, which would throw if no digit had been found.
                ASSERT_NE(digits, std::string::npos) << line;
                // Runs to the end of the row, so a blank or a raised mark after the first digit
                // fails as well as a digit too great for the base.
                for (char digit : line.substr(digits))
                    ASSERT_TRUE(IsDigitOf(digit, task.Base)) << variant << ": " << line << "\n"
                                                             << ColumnText(task);
            }
        }
    }
}

TEST(TaskSolutions, showTheRecordAndWhatIsTried)
{
    // Before the borrow 2012 zeros lie between the two ones, at places 4027 to 2016. The borrow
    // takes the one at place 2015 away and makes it a zero, hence 2013 zeros in the final record.
    // The ones fill places 2014 to 3, which is 2012, and three zeros remain below them.
    EXPECT_EQ(
        TaskSolutionText(
            CountDigitsTask({{false, 1, 4, 2014}, {false, 1, 2, 2015}, {true, 8, 2, 0}}, 2, 1), ""),
        "4²⁰¹⁴ + 2²⁰¹⁵ − 8 = 2⁴⁰²⁸ + 2²⁰¹⁵ − 8\n"
        "4²⁰¹⁴ = 2⁴⁰²⁸ = 1 0…0₂ (1 и 4028 нулей)\n"
        "2²⁰¹⁵ = 1 0…0₂ (1 и 2015 нулей)\n"
        "8 = 1000₂\n"
        "4²⁰¹⁴ + 2²⁰¹⁵ = 1 0…0 1 0…0₂\n"
        "4²⁰¹⁴ + 2²⁰¹⁵ − 8 = 1 0…0 1…1 000₂: заём из старшего разряда, 2012 нулей стали "
        "цифрами 1\n"
        "где 0…0 — 2013 цифр, 1…1 — 2012 цифр\n"
        "единиц: 1 + 2012 = 2013\n");
    // 7·49¹⁰⁰ moves its 7 = 10₇ up 200 places; 6·7⁵⁰ − 30₇ lends from the 6.
    EXPECT_EQ(
        TaskSolutionText(CountDigitsTask({{false, 7, 49, 100}, {false, 6, 7, 50}, {true, 21, 7, 0}},
                                         7, TCountQuestion::DigitSum),
                         ""),
        "7·49¹⁰⁰ + 6·7⁵⁰ − 21 = 7·7²⁰⁰ + 6·7⁵⁰ − 21\n"
        "7·49¹⁰⁰ = 7·7²⁰⁰ = 1 0…0₇ (1 и 201 нуль)\n"
        "6·7⁵⁰ = 6 0…0₇ (6 и 50 нулей)\n"
        "21 = 30₇\n"
        "7·49¹⁰⁰ + 6·7⁵⁰ = 1 0…0 6 0…0₇\n"
        "7·49¹⁰⁰ + 6·7⁵⁰ − 21 = 1 0…0 5 6…6 4 0₇: заём из старшего разряда, 48 нулей стали "
        "цифрами 6\n"
        "где 0…0 — 150 цифр, 6…6 — 48 цифр\n"
        "сумма цифр: 1 + 5 + 6·48 + 4 = 298\n");
    // Past base 36 the digits are their values: 7¹⁰¹ = 7·49⁵⁰.
    EXPECT_EQ(
        TaskSolutionText(CountDigitsTask({{false, 1, 7, 101}, {false, 1, 49, 30}, {true, 2, 49, 0}},
                                         49, TCountQuestion::Zeros),
                         ""),
        "7¹⁰¹ + 49³⁰ − 2 = 7·49⁵⁰ + 49³⁰ − 2\n"
        "7¹⁰¹ = 7·49⁵⁰ = [7] [0]…[0]₄₉ ([7] и 50 нулей)\n"
        "49³⁰ = [1] [0]…[0]₄₉ ([1] и 30 нулей)\n"
        "7¹⁰¹ + 49³⁰ = [7] [0]…[0] [1] [0]…[0]₄₉\n"
        "7¹⁰¹ + 49³⁰ − 2 = [7] [0]…[0] [48]…[48] [47]₄₉: заём из старшего разряда, 29 нулей "
        "стали цифрами [48]\n"
        "где [0]…[0] — 20 цифр, [48]…[48] — 29 цифр\n"
        "значащих нулей: 20\n");
    // The last digit 3 asks for b above 3 that divides 71 − 3 = 68, and the digit before it is
    // checked by a second division. Bases that fail stay in the text with the reason: 34 leaves 2
    // where 1 is needed.
    EXPECT_EQ(TaskSolutionText(EndingsTask(71, "13"), ""),
              "71 − 3 = 68 делится на основание b, b > 3: b = 4, 17, 34, 68\n"
              "b = 4: 68 : 4 = 17, 17 : 4 = 4, остаток 1 — подходит\n"
              "b = 17: 68 : 17 = 4, 4 : 17 = 0, остаток 4, а нужен 1\n"
              "b = 34: 68 : 34 = 2, 2 : 34 = 0, остаток 2, а нужен 1\n"
              "b = 68: 68 : 68 = 1, 1 : 68 = 0, остаток 1 — подходит\n"
              "Ответ: 4, 68\n");
    // Each operand is split into a constant and a multiple of x, and the parts are added. The
    // digits are tried upwards and the list ends at the first hit, x = 5, so the later one, 12, is
    // never written.
    EXPECT_EQ(TaskSolutionText(UnknownDigitTask({{"97x4", 15}, {"3x81", 15}}, 14), ""),
              "97x4₁₅ = 9·15³ + 7·15² + x·15¹ + 4·15⁰ = 31954 + 15x\n"
              "3x81₁₅ = 3·15³ + x·15² + 8·15¹ + 1·15⁰ = 10246 + 225x\n"
              "x — цифра системы с основанием 15: 0 ≤ x ≤ 14\n"
              "97x4₁₅ + 3x81₁₅ = 42200 + 240x\n"
              "x = 0: 42200 = 14·3014 + 4\n"
              "x = 1: 42440 = 14·3031 + 6\n"
              "x = 2: 42680 = 14·3048 + 8\n"
              "x = 3: 42920 = 14·3065 + 10\n"
              "x = 4: 43160 = 14·3082 + 12\n"
              "x = 5: 43400 = 14·3100\n"
              "наименьшее x = 5\n"
              "частное: 43400 : 14 = 3100\n"
              "Ответ: 3100\n");
    // The greatest x is tried from the top, the least of the two bases' digits.
    EXPECT_EQ(TaskSolutionText(UnknownDigitTask({{"97x4", 15}, {"3x81", 17}}, 14, true), ""),
              "97x4₁₅ = 9·15³ + 7·15² + x·15¹ + 4·15⁰ = 31954 + 15x\n"
              "3x81₁₇ = 3·17³ + x·17² + 8·17¹ + 1·17⁰ = 14876 + 289x\n"
              "x — цифра систем с основаниями 15 и 17: 0 ≤ x ≤ 14\n"
              "97x4₁₅ + 3x81₁₇ = 46830 + 304x\n"
              "x = 14: 51086 = 14·3649\n"
              "наибольшее x = 14\n"
              "частное: 51086 : 14 = 3649\n"
              "Ответ: 3649\n");
    // Each x from 0 to 8 gets its own line with the least y that fits. For x = 0 the constant
    // leaves 2 on division by 13, so 2 + 2y would need y = 12, which is no digit here. The least
    // sum comes at the first x that has a y, since one step of x outweighs every choice of y.
    EXPECT_EQ(TaskSolutionText(UnknownDigitTask({{"88x4y", 9}, {"7x44y", 11}}, 13), ""),
              "88x4y₉ = 8·9⁴ + 8·9³ + x·9² + 4·9¹ + y·9⁰ = 58356 + 81x + y\n"
              "7x44y₁₁ = 7·11⁴ + x·11³ + 4·11² + 4·11¹ + y·11⁰ = 103015 + 1331x + y\n"
              "x — цифра систем с основаниями 9 и 11: 0 ≤ x ≤ 8\n"
              "y — цифра систем с основаниями 9 и 11: 0 ≤ y ≤ 8\n"
              "88x4y₉ + 7x44y₁₁ = 161371 + 1412x + 2y\n"
              "для каждого x — наименьшее y, при котором сумма кратна 13:\n"
              "x = 0: 161371 + 2y не кратно 13 ни при каком y\n"
              "x = 1: 162783 + 2y, y = 8: 162799 = 13·12523\n"
              "x = 2: 164195 + 2y, y = 4: 164203 = 13·12631\n"
              "x = 3: 165607 + 2y, y = 0: 165607 = 13·12739\n"
              "x = 4: 167019 + 2y не кратно 13 ни при каком y\n"
              "x = 5: 168431 + 2y, y = 5: 168441 = 13·12957\n"
              "x = 6: 169843 + 2y, y = 1: 169845 = 13·13065\n"
              "x = 7: 171255 + 2y не кратно 13 ни при каком y\n"
              "x = 8: 172667 + 2y, y = 6: 172679 = 13·13283\n"
              "наименьшая из этих сумм — при x = 1, y = 8\n"
              "частное: 162799 : 13 = 12523\n"
              "Ответ: 12523\n");
}

// Via decimal: the place values, the divisions of the whole part and the
// fraction multiplied exactly, even where its decimal never ends.
TEST(TaskSolutions, convertAFractionViaDecimal)
{
    // The fraction is carried as 4/5 and not as 0,8, so no step is rounded. Each row's remainder
    // is the next row's fraction: 28/5 gives 5 and leaves 3/5. The limit of three digits stops the
    // table with 2/5 left over, which is why the last line carries the note about the cut.
    EXPECT_EQ(TaskSolutionText(AnyBaseTask({"21.4", 5}, 7, 3), ","),
              "21,4₅ = 2·5¹ + 1·5⁰ + 4·5⁻¹ = 10 + 1 + 0,8 = 11,8\n"
              "Целая часть 11: делим на 7, пока частное не станет 0\n"
              "Делимое  Частное  Остаток  Цифра\n"
              "     11        1        4      4\n"
              "      1        0        1      1\n"
              "Цифры — остатки снизу вверх: 14\n"
              "Дробная часть 4/5 точно, без округления: умножаем на 7\n"
              "Дробь  Произведение  Цифра  Остаётся\n"
              "  4/5          28/5      5       3/5\n"
              "  3/5          21/5      4       1/5\n"
              "  1/5           7/5      1       2/5\n"
              "Цифры после запятой: 541\n"
              "21,4₅ = 14,541₇ (до 3 знаков, без округления)\n");
    // 5,666666… cut would give 5,5₉ and more; 2/3 gives 6 exactly.
    const std::string endless = TaskSolutionText(AnyBaseTask({"12.2", 3}, 9), ",");
    // The decimal is shown to six places and then broken off, without rounding the last 6 up. It
    // is there to be read; the digits come from 2/3.
    EXPECT_NE(endless.find("= 5 + 2/3 = 5,666666…\n"), std::string::npos) << endless;
    // 2/3 · 9 is whole, so it is written 6 and not 6/1, and the remainder of 0 ends the
    // multiplication.
    EXPECT_NE(endless.find("  2/3             6      6         0\n"), std::string::npos) << endless;
    // The answer ends by itself, so no note about a cut follows it.
    EXPECT_TRUE(endless.ends_with("\n12,2₃ = 5,6₉\n")) << endless;
    // Each fraction in lowest terms, a whole product as a whole number: 1/2 · 6 = 3.
    const std::string half = TaskSolutionText(AnyBaseTask({"0.1", 2}, 6), ",");
    // The whole part of 0.1₂ is zero, and the fraction still has its row.
    EXPECT_NE(half.find("  1/2             3      3         0\n"), std::string::npos) << half;
    EXPECT_NE(half.find("Дробная часть 1/2 точно"), std::string::npos) << half;
    // 3/4 · 6 = 9/2, leaving 1/2.
    const std::string quarters = TaskSolutionText(AnyBaseTask({"0.11", 2}, 6), ",");
    // 3/4 · 6 is 18/4, reduced to 9/2 before it is written. It gives the digit 4, and the 1/2 left
    // gives 3 in the next step.
    EXPECT_NE(quarters.find("  3/4           9/2      4       1/2\n"), std::string::npos)
        << quarters;
}

// A variant sets one number into one base once, whatever the cut.
TEST(TaskVariants, neverSetOneConversionTwice)
{
    // Every variant is tried with 30 tasks, a count the generator accepts, since a longer set
    // leaves more room for a repeat.
    for (int variant = MinVariant; variant <= MaxVariant; ++variant) {
        const std::vector<TTask> tasks =
            VariantTasks(variant, TExerciseKind::AnyBase, TExerciseLevel::Fraction, 30);
        // Pairs are taken once each: 30 tasks make 435 comparisons in a variant. SameTask is used
        // in place of plain equality, which would let one number pass twice under two different
        // cuts.
        for (std::size_t i = 0; i < tasks.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                ASSERT_FALSE(
                    SameTask(std::get<TAnyBaseTask>(tasks[i]), std::get<TAnyBaseTask>(tasks[j])))
                    << variant << ": " << TaskLine(1, tasks[i], "", false);
    }
}

TEST(Tasks, refuseDataTheirKindDoesNotTake)
{
    // Functions and not tasks, because each constructor has to throw inside EXPECT_THROW. Called
    // here, the first of them would end the test while the list was being built.
    const std::vector<std::function<TTask()>> refused = {
        [] {
            return SumTask({{"101", 2}});
        }, // one term
        [] {
            return SumTask({{"101", 2}, {"11", 2}});
        }, // one base twice
        [] {
            return SumTask({{"12", 3}, {"11", 2}});
        }, // base 3
        [] {
            return SumTask({{"0101", 2}, {"11", 8}});
        }, // a leading zero
        [] {
            return SumTask({{"101.1", 2}, {"11", 8}});
        }, // whole and fraction
        [] {
            return CompareTask({{"10", 8}, {"1000", 2}, {"9", 16}});
        }, // two equal
        // A value of zero, two below zero, a sign too few, a sign other than + and −.
        [] {
            // 101₂ and 5₈ are both 5, so the difference is 0.
            return SumTask({{"101", 2}, {"5", 8}}, {TOperation::Subtract});
        },
        [] {
            // 3 − 5 = −2.
            return SumTask({{"11", 2}, {"5", 8}}, {TOperation::Subtract});
        },
        [] {
            // 5.5 + 1.5 − 7.125 = −0.125: the value falls below zero at the last term, after a sum
            // that was positive.
            return SumTask({{"101.1", 2}, {"1.8", 16}, {"7.1", 8}},
                           {TOperation::Add, TOperation::Subtract});
        },
        [] {
            // Three terms need two signs, and one is given.
            return SumTask({{"101", 2}, {"5", 8}, {"1", 16}}, {TOperation::Add});
        },
        [] {
            // A product has no place among the signs of a sum.
            return SumTask({{"101", 2}, {"5", 8}}, {TOperation::Multiply});
        },
        [] {
            // The value is made from a number and not taken by name, as the greatest and the least
            // are.
            return CompareTask({{"23", 16}, {"32", 8}, {"11110", 2}}, TSought{2});
        },
        [] {
            // 10 − 11 = −1, and a column has no way to show a negative result.
            return ArithmeticTask({"12", 8}, TOperation::Subtract, {"13", 8});
        },
        [] {
            // A column needs both numbers in one base.
            return ArithmeticTask({"12", 8}, TOperation::Add, {"11", 2});
        },
        [] {
            // Both operands are in base 3, so it is the base itself that is refused.
            return ArithmeticTask({"12", 3}, TOperation::Add, {"11", 3});
        },
        [] {
            // Both bounds are 16, so no whole number lies between them.
            return BetweenTask({"20", 8}, {"10", 16});
        },
        [] {
            // The bounds are 20 and 48, in the right order; the decimal one is what the task does
            // not take.
            return BetweenTask({"20", 10}, {"30", 16});
        },
        // Too many digits in decimal for the solution to write.
        [] {
            // Five hexadecimal digits after the point are 20 binary places, and the exact decimal
            // then has 20 places too.
            return SumTask({{"A.FFFFF", 16}, {"1", 2}});
        },
        [] {
            // This is 15¹² − 1 = 129746337890624, fifteen decimal digits.
            return AnyBaseTask({"EEEEEEEEEEEE", 15}, 7);
        },
        [] {
            // A number already in decimal would leave the way through decimal nothing to do.
            return AnyBaseTask({"12", 10}, 7);
        },
        [] {
            // Both sides have the same base, so nothing is converted.
            return AnyBaseTask({"12", 7}, 7);
        },
        [] {
            // In base 7 the remainders of 4/5 go round: 3/5, 1/5, 2/5 and 4/5 again, so the digits
            // 5412 repeat for ever.
            return AnyBaseTask({"21.4", 5}, 7);
        }, // no cut for an answer without an end
        [] {
            // 2/3 is 6/9, a single digit in base 9, so a limit of three would announce a cut that
            // never happens.
            return AnyBaseTask({"12.2", 3}, 9, 3);
        }, // a cut for an answer that ends
        [] {
            return AnyBaseTask({"21.40", 5}, 7, 3);
        }, // a trailing zero
        [] {
            return AnyBaseTask({"10.01", 16}, 2);
        }, // 10000.00000001₂, too many digits
        [] {
            // The single term is subtracted, which makes the value −1024.
            return CountDigitsTask({{true, 1, 2, 10}}, 2, 1);
        },
        [] {
            // 8 − 16 = −8: the first term is positive and the total is not.
            return CountDigitsTask({{false, 1, 2, 3}, {true, 1, 2, 4}}, 2, 1);
        },
        [] {
            // The exponent as written is 3001. The size of the power is not the reason alone:
            // 4²⁰¹⁴, taken above, is 2⁴⁰²⁸.
            return CountDigitsTask({{false, 1, 2, 3001}}, 2, 1);
        },
        [] {
            // Base 2 has no digit 2.
            return CountDigitsTask({{false, 1, 2, 30}}, 2, 2);
        },
        [] {
            // The greatest digit of base 49 is 48, so 49 can't be counted.
            return CountDigitsTask({{false, 1, 49, 30}}, 49, 49);
        },
        [] {
            return CountDigitsTask({{false, 1, 9, 30}}, 4, 1);
        }, // 9 no power of 2
        [] {
            // The digits of base 8 end at 7, so a count of those above nine would be zero for any
            // number.
            return CountDigitsTask({{false, 1, 8, 30}}, 8, TCountQuestion::AboveNine);
        },
        [] {
            // A digit is named together with a question that is not about a chosen digit.
            return CountDigitsTask({{false, 1, 8, 30}}, 8, TCountQuestion::Zeros, 1);
        },
        [] {
            return CountDigitsTask({{false, 1, 1001, 3}}, 1001, TCountQuestion::DigitSum);
        },
        [] { return EndingsTask(5, "7"); }, // no base takes the digit 7 and has 5 end in it
        [] { return EndingsTask(71, "03"); },
        [] { return EndingsTask(71, "1a"); },
        [] {
            // The first operand has no unknown. A digit would exist otherwise: 12380 + 225x is a
            // multiple of 14 at x = 10.
            return UnknownDigitTask({{"974", 15}, {"3x81", 15}}, 14);
        },
        [] {
            // x stands in the leading place, where 0 would shorten the number. The arithmetic
            // alone would allow it: x = 5 gives 30380 = 14·2170.
            return UnknownDigitTask({{"x974", 15}, {"3x81", 15}}, 14);
        },
        [] {
            // The sum is 12785 + 110x, odd for every x and so never a multiple of 14.
            return UnknownDigitTask({{"97x4", 10}, {"3x81", 10}}, 14);
        },
        [] {
            // A single operand is refused although x = 8 would fit: 31954 + 120 = 32074 = 14·2291.
            return UnknownDigitTask({{"97x4", 15}}, 14);
        },
    };
    // The place in the list is printed with a failure, counted from 0, since the functions have no
    // names.
    for (std::size_t i = 0; i < refused.size(); ++i)
        EXPECT_THROW(refused[i](), std::invalid_argument) << i;
}

// Whole sums come added and subtracted mixed, those with a fraction added;
// comparisons ask for the greatest and for the least at both levels.
TEST(TaskVariants, mixTheSignsAndWhatIsSought)
{
    // Both counters run over all 50 variants, so the mix is judged on the whole set and a single
    // variant may lean to one side.
    int subtracting = 0;
    int adding = 0;
    for (int variant = 1; variant <= 50; ++variant) {
        for (const TTask& task : VariantTasks(variant, TExerciseKind::Sum, TExerciseLevel::Whole)) {
            const std::vector<TOperation>& operations = std::get<TSumTask>(task).Operations;
            // The condition picks one of the two counters and the increment works on the one
            // picked, so a task is counted once. A single subtraction puts it among the
            // subtracting ones.
            ++(std::ranges::count(operations, TOperation::Subtract) > 0 ? subtracting : adding);
        }
        for (const TTask& task :
             VariantTasks(variant, TExerciseKind::Sum, TExerciseLevel::Fraction)) {
            const std::vector<TOperation>& operations = std::get<TSumTask>(task).Operations;
            // Equal to the length of the list, so no other sign can be present. std::ssize is
            // signed like the result of count, which keeps the comparison free of mixed types.
            EXPECT_EQ(std::ranges::count(operations, TOperation::Add), std::ssize(operations));
        }
    }
    // Fifty variants of ten tasks are 500 sums, so each sort has to make up more than a fifth. The
    // wide margin asks for a real mix without fixing its proportion.
    EXPECT_GT(subtracting, 100);
    EXPECT_GT(adding, 100);
    for (TExerciseLevel level : {TExerciseLevel::Whole, TExerciseLevel::Fraction}) {
        int least = 0;
        // Thirty tasks of one variant, so the mix has to show within a single worksheet and not
        // just across many.
        const std::vector<TTask> tasks = VariantTasks(7, TExerciseKind::Compare, level, 30);
        for (const TTask& task : tasks)
            least += std::get<TCompareTask>(task).Sought == TSought::Least;
        // Between 6 and 24 of the 30 tasks have to ask for the least, which leaves at least 6 for
        // the greatest.
        EXPECT_GT(least, 5);
        EXPECT_LT(least, 25);
    }
}

TEST(TaskVariants, areFixedAndGrowWithoutChanging)
{
    for (const TKindRow& row : KindTable()) {
        // VariantTasks takes kinds of this family alone and throws for the others, as the checks
        // at the end of the test show.
        if (row.Family != TKindFamily::Task)
            continue;
        const TExerciseKind kind = row.Kind;
        for (TExerciseLevel level : KindLevels(kind)) {
            // No count is given, so ten is the default.
            const std::vector<TTask> ten = VariantTasks(17, kind, level);
            ASSERT_EQ(ten.size(), 10u);
            const std::vector<TTask> thirty = VariantTasks(17, kind, level, 30);
            // A longer set begins with the shorter one, so asking for more tasks never changes
            // those already handed out. This form of equal reads ten elements of the second list
            // without checking its length.
            EXPECT_TRUE(std::equal(ten.begin(), ten.end(), thirty.begin()));
            // The next variant has to differ somewhere in the set; single tasks may coincide.
            EXPECT_NE(ten, VariantTasks(18, kind, level));
            for (std::size_t i = 0; i < thirty.size(); ++i) {
                // The level is found from the task's own data and has to agree with the one it was
                // drawn for.
                EXPECT_EQ(TaskKeyOf(thirty[i]).Level, level);
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_NE(thirty[i], thirty[j]);
            }
        }
    }
    // The bad number is reported before anything is drawn, and as out_of_range, unlike the
    // refusals of a kind or level below.
    EXPECT_THROW(VariantTasks(0, TExerciseKind::Sum, TExerciseLevel::Whole), std::out_of_range);
    EXPECT_THROW(VariantTasks(10000, TExerciseKind::Sum, TExerciseLevel::Whole), std::out_of_range);
    EXPECT_THROW(VariantTasks(1, TExerciseKind::Endings, TExerciseLevel::Fraction),
                 std::invalid_argument);
    // Groups is an exercise and not a task, and the call after it shows the reverse: each
    // generator refuses the kinds of the other.
    EXPECT_THROW(VariantTasks(1, TExerciseKind::Groups, TExerciseLevel::Whole),
                 std::invalid_argument);
    EXPECT_THROW(VariantExercises(1, TExerciseKind::Sum, TExerciseLevel::Whole),
                 std::invalid_argument);
}

// The first tasks of a few variants, as every machine draws them.
TEST(TaskVariants, drawTheSameTasksEverywhere)
{
    // Fixed results of the generator. A change in the order or number of its random draws shows up
    // here, and it would also change the tasks behind every variant number already in use.
    const struct
    {
        int Variant;
        TExerciseKind Kind;
        TExerciseLevel Level;
        // The first line with its answer filled in, so the row fixes both the numbers drawn and
        // the value worked out from them: 3061 − 128 + 141 = 3074 for the first.
        std::string First;
    } expected[] = {
        {1, TExerciseKind::Sum, TExerciseLevel::Whole,
         Replaced(SumLine("BF5₁₆ − 200₈ + 10001101₂"), "?", "3074")},
        {1, TExerciseKind::Sum, TExerciseLevel::Fraction,
         Replaced(SumLine("2F.A₁₆ + 13.4₈ + 100000.0111₂"), "?", "91.5625")},
        {1, TExerciseKind::Compare, TExerciseLevel::Whole,
         Replaced(CompareLine("максимальное", "10011110₂, 235₈, 9A₁₆"), "?", "158")},
        {2, TExerciseKind::Compare, TExerciseLevel::Whole,
         Replaced(CompareLine("минимальное", "167₈, 6B₁₆, 1110001₂"), "?", "107")},
        {2, TExerciseKind::Arithmetic, TExerciseLevel::Whole, "1. 1110010₂ + 1001011₂ = 10111101₂"},
        {2, TExerciseKind::AnyBase, TExerciseLevel::Whole, "1. 2122₄ → 232₈"},
        {1, TExerciseKind::AnyBase, TExerciseLevel::Fraction, "1. 100101.1₂ → 101.3₆"},
        {2, TExerciseKind::AnyBase, TExerciseLevel::Fraction,
         "1. 134.3₇ → 4A.6DB6₁₆ (до 4 знаков, без округления)"},
        {5, TExerciseKind::Endings, TExerciseLevel::Whole,
         "1. В каких системах счисления запись числа 125 оканчивается на 23? Ответ: 61"},
        {1, TExerciseKind::Between, TExerciseLevel::Whole,
         "1. Сколько целых чисел x удовлетворяют условию AF₁₆ < x < 10111001₂? Ответ: 9"},
    };
    // The first task of each set is enough to notice a shifted draw, and an empty separator keeps
    // the point in the fractions.
    for (const auto& row : expected)
        EXPECT_EQ(TaskLine(1, VariantTasks(row.Variant, row.Kind, row.Level).front(), "", true),
                  row.First);
}

using tasktesting::TAnswerCase;
using tasktesting::TaskAnswer;

// The verdict names one place, the first where the answer departs from the key, even when more is
// wrong.
TEST_P(TaskAnswer, saysWhereItFirstGoesWrong)
{
    // The whole text is compared, so the wording and the place named both count.
    EXPECT_EQ(VerdictText(CheckTaskAnswer(GetParam().Text, GetParam().Make())), GetParam().Verdict);
}

// Kept as functions for the same reason as in the tables above: each case builds its own task when
// it runs. Its answer is the list 4, 68.
const auto Endings = [] { return EndingsTask(71, "13"); };
// The answer is 362₈, and the digits of a column are judged from the right, in the order they are
// worked out.
const auto Difference = [] { return ArithmeticTask({"641", 8}, TOperation::Subtract, {"257", 8}); };
const auto HexSum = [] { return ArithmeticTask({"FF", 16}, TOperation::Add, {"1", 16}); };
// 5.5 + 7.75 = 13.25, for answers typed with a comma or with a point.
const auto Fractions = [] { return SumTask({{"101.1", 2}, {"7.6", 8}}); };
// The key is 14.541, cut and not rounded. Its length is fixed, so 14.5412 has digits too many even
// though the next digit is true.
const auto CutAnyBase = [] { return AnyBaseTask({"21.4", 5}, 7, 3); };
// The key 5.6 is exact, so a zero after it changes nothing and 5.60 is right.
const auto EndingAnyBase = [] { return AnyBaseTask({"12.2", 3}, 9); };

// A place in an unreadable answer is counted from 1 over everything typed, blanks and commas
// included: in "4, 6x" the x is the fifth character. A place in a column is counted from the
// right, and in other numbers digits are counted from the left within the whole part or the
// fraction. A list is matched as a set, so "68, 4" is right, but its second 4 in "4, 4" finds
// nothing left to match.
const TAnswerCase AnswerCases[] = {
    {"listRight", Endings, "4, 68", "Верно"},
    {"listWithSemicolonAndBlanks", Endings, " 4;68 ", "Верно"},
    {"listWithBlanksOnly", Endings, "4 68", "Верно"},
    {"listLeadingZeros", Endings, "04, 068", "Верно"},
    {"listWrongSecond", Endings, "4, 67", "Неверно: 2-е число списка"},
    // The bases are a set: any order is right, each base once.
    {"listOutOfOrder", Endings, "68, 4", "Верно"},
    {"listOutOfOrderWrongFirst", Endings, "67, 4", "Неверно: 1-е число списка"},
    {"listTwiceTheSame", Endings, "4, 4", "Неверно: 2-е число списка"},
    {"listLongOutOfOrder", Endings, "68, 4, 70", "Неверно: лишние числа в списке"},
    {"listShort", Endings, "4", "Неверно: не хватает чисел в списке"},
    {"listLong", Endings, "4, 68, 70", "Неверно: лишние числа в списке"},
    {"listNotANumber", Endings, "4, 6x",
     "Неверно: не число в системе с основанием 10 — «x» на 5-м месте"},
    {"listWithAPoint", Endings, "4, 6.8",
     "Неверно: не число в системе с основанием 10 — «.» на 5-м месте"},
    {"listEmpty", Endings, "  ", "Неверно: ответ пустой"},
    {"listOnlySeparators", Endings, ",;", "Неверно: не число — в ответе нет ни одной цифры"},
    {"columnRight", Difference, "362", "Верно"},
    {"columnWrongHighDigit", Difference, "462", "Неверно: цифра в 3-м столбце справа"},
    // A borrow forgotten in the lowest column: the column where it first goes wrong.
    {"columnWrongLowDigit", Difference, "372", "Неверно: цифра в 2-м столбце справа"},
    {"columnShort", Difference, "62", "Неверно: не хватает цифр в целой части"},
    {"columnLong", Difference, "1362", "Неверно: лишние цифры в целой части"},
    {"columnWithAMinus", Difference, "-362", "Неверно: лишний минус"},
    {"columnWithAPoint", Difference, "36.2", "Неверно: не хватает цифр в целой части"},
    {"columnNotADigitOfTheBase", Difference, "392",
     "Неверно: не число в системе с основанием 8 — «9» на 2-м месте"},
    {"hexInLowerCase", HexSum, "100", "Верно"},
    {"decimalWithComma", Fractions, "13,25", "Верно"},
    {"decimalWrongFraction", Fractions, "13.5", "Неверно: 1-я цифра после точки"},
    {"cutRight", CutAnyBase, "14,541", "Верно"},
    {"cutShort", CutAnyBase, "14.54", "Неверно: не хватает цифр после точки"},
    {"cutRounded", CutAnyBase, "14.542", "Неверно: 3-я цифра после точки"},
    {"cutLong", CutAnyBase, "14.5412", "Неверно: лишние цифры после точки"},
    {"endingWithTrailingZero", EndingAnyBase, "5.60", "Верно"},
    {"endingWrongWhole", EndingAnyBase, "4.6", "Неверно: 1-я цифра целой части"},
    {"countMissingDigit",
     [] {
         // The key is 2013. The digits typed agree with its beginning, so the verdict speaks of
         // missing digits and not of a wrong one.
         return CountDigitsTask({{false, 1, 4, 2014}, {false, 1, 2, 2015}, {true, 8, 2, 0}}, 2, 1);
     },
     "201", "Неверно: не хватает цифр в целой части"},
    {"quotient",
     [] {
         return UnknownDigitTask({{"97x4", 15}, {"3x81", 15}}, 14);
     },
     "3100", "Верно"},
    {"quotientNotTheDigit",
     [] {
         // 5 is the digit x and not the quotient asked for. It differs from the leading 3 of 3100,
         // and that comes before the missing digits, so the first digit is named.
         return UnknownDigitTask({{"97x4", 15}, {"3x81", 15}}, 14);
     },
     "5", "Неверно: 1-я цифра целой части"},
};

// The fixture comes from the shared header, while its cases and the test body stand here.
INSTANTIATE_TEST_SUITE_P(Tasks, TaskAnswer, testing::ValuesIn(AnswerCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
