// The algorithm on a number's record: fixed tasks of each rule worked by
// hand, their lines and solutions, and the rules and bounds it refuses.

#include "exercises/kindtable.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

using namespace radix;
using enum TAlgorithmQuestion;

struct TAlgorithmCase
{
    const char* Name;
    std::function<TAlgorithmTask()> Make;
    const char* Answer;
    std::uint64_t Number; // the least N that gives the answer, or is it
};

// Test names and messages show the case's name.
void PrintTo(const TAlgorithmCase& value, std::ostream* out)
{
    *out << value.Name;
}

class AlgorithmAnswer : public testing::TestWithParam<TAlgorithmCase>
{
};

TEST_P(AlgorithmAnswer, isTheLeastOne)
{
    const TAlgorithmTask task = GetParam().Make();
    EXPECT_EQ(task.Answer, GetParam().Answer);
    EXPECT_EQ(task.Number, GetParam().Number);
    EXPECT_TRUE(CheckTaskAnswer(GetParam().Answer, TTask(task)).IsRight());
    const std::string solution = TaskSolutionText(TTask(task), "");
    EXPECT_TRUE(solution.ends_with("Ответ: " + std::string(GetParam().Answer) + "\n")) << solution;
}

const TAlgorithmCase AlgorithmCases[] = {
    // 11 = 1011₂ → 10111₂ → 101110₂ = 46; 10 = 1010₂ gives 101000₂ = 40.
    {"parityTwiceAbove43", [] { return AlgorithmTask(ParityDigitsRule(2), LeastResult, 43); }, "46",
     11},
    // 24 gives 1100000₂ = 96, 25 = 11001₂ gives 1100110₂ = 102.
    {"parityTwiceAbove97", [] { return AlgorithmTask(ParityDigitsRule(2), LeastResult, 97); },
     "102", 25},
    // 30 gives 1111000₂ = 120, 31 = 11111₂ gives 1111110₂ = 126.
    {"parityTwiceNumber", [] { return AlgorithmTask(ParityDigitsRule(2), LeastNumber, 125); }, "31",
     31},
    // 2N + parity: 24 gives 110000₂ = 48, 25 gives 110011₂ = 51.
    {"parityOnce", [] { return AlgorithmTask(ParityDigitsRule(1), LeastResult, 49); }, "51", 25},
    // 4N + 2 for an even N, 4N + 1 for an odd one: 19 gives 77, 20 gives 82.
    {"evenOdd", [] { return AlgorithmTask(EvenOddRule("", "10", "", "01"), LeastResult, 81); },
     "82", 20},
    {"evenOddNumber",
     [] { return AlgorithmTask(EvenOddRule("", "10", "", "01"), LeastNumber, 81); }, "20", 20},
    // 1·2^(L+1) + 2N for an even N of L digits, 3·2^(L+1) + 2N + 1 for an
    // odd one: 18 gives 100, 20 gives 104, 9 already 1110011₂ = 115.
    {"leftDigits", [] { return AlgorithmTask(EvenOddRule("1", "0", "11", "1"), LeastResult, 100); },
     "104", 20},
    // 1..8 give 15, 12, 31, 24, 59, 28, 63, 48; 9 gives 115.
    {"leftDigitsNumber",
     [] { return AlgorithmTask(EvenOddRule("1", "0", "11", "1"), LeastNumber, 100); }, "9", 9},
    // 9N + N mod 9, 9N + 5 (1·5 = 12₃) or 27N + 10 (2·5 = 101₃): 21 gives
    // 192, 22 = 211₃ gives 21112₃ = 203, 24 gives 222, 8 gives 226.
    {"thirdsTimesFive", [] { return AlgorithmTask(ThirdsRule(3, 2, 5), LeastResult, 199); }, "203",
     22},
    // 1..7 give 14, 64, 30, 41, 145, 60, 68; 8 = 22₃ gives 22101₃ = 226.
    {"thirdsTimesFiveNumber", [] { return AlgorithmTask(ThirdsRule(3, 2, 5), LeastNumber, 199); },
     "8", 8},
    // 4N + 3, 8N + 6 or 4N + N mod 4: 12 gives 48, 13 gives 55, 15 gives 63.
    {"binaryThirds", [] { return AlgorithmTask(ThirdsRule(2, 2, 3), LeastResult, 50); }, "55", 13},
    // 3N for a multiple of 3, else the digit sum in ternary: 5 = 12₃ gives
    // 1210₃ = 48, but 15 gives 45; no N above 15 gives less.
    {"thirdsDigitSum", [] { return AlgorithmTask(ThirdsRule(3, 1, 0), LeastResult, 40); }, "45",
     15},
};

INSTANTIATE_TEST_SUITE_P(Tasks, AlgorithmAnswer, testing::ValuesIn(AlgorithmCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TRuleCase
{
    const char* Name;
    TAlgorithmRule Rule;
    std::uint64_t Number;
    std::uint64_t Result;
};

// Test names and messages show the case's name.
void PrintTo(const TRuleCase& value, std::ostream* out)
{
    *out << value.Name;
}

class AlgorithmRule : public testing::TestWithParam<TRuleCase>
{
};

TEST_P(AlgorithmRule, buildsTheRecord)
{
    EXPECT_EQ(AlgorithmResult(GetParam().Rule, GetParam().Number), GetParam().Result);
}

const TRuleCase RuleCases[] = {
    // 1101₂ → 11011₂ → 110110₂.
    {"parityTwice", ParityDigitsRule(2), 13, 54},
    // 1000₂ → 10001₂.
    {"parityOnce", ParityDigitsRule(1), 8, 17},
    // 110₂ with 10 on the left and 01 on the right: 1011001₂.
    {"evenLeftAndRight", EvenOddRule("10", "01", "", "1"), 6, 89},
    // 111₂ → 1111₂.
    {"oddRight", EvenOddRule("10", "01", "", "1"), 7, 15},
    // 120₃ → 12020₃ = 81 + 54 + 6.
    {"multipleOfThree", ThirdsRule(3, 2, 5), 15, 141},
    // 1·7 = 21₃: 11₃ → 1121₃ = 27 + 9 + 6 + 1.
    {"remainderTimesFactor", ThirdsRule(3, 1, 7), 4, 43},
    // 1010₂, digit sum 2 = 10₂: 101010₂.
    {"binaryDigitSum", ThirdsRule(2, 2, 0), 10, 42},
    // 1001₂ repeats 01: 100101₂.
    {"binaryMultipleOfThree", ThirdsRule(2, 2, 3), 9, 37},
};

INSTANTIATE_TEST_SUITE_P(Tasks, AlgorithmRule, testing::ValuesIn(RuleCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(AlgorithmTexts, sayTheRuleAndTheQuestion)
{
    EXPECT_EQ(TaskLine(1, AlgorithmTask(ParityDigitsRule(2), LeastResult, 43), "", true),
              "1. К двоичной записи N дважды дописывается справа остаток от деления суммы её цифр "
              "на 2. Укажите минимальное R, которое превышает 43 и может быть результатом "
              "алгоритма. Основание системы счисления указывать не нужно. Ответ: 46");
    const TAlgorithmTask evenOdd = AlgorithmTask(EvenOddRule("1", "0", "", "01"), LeastNumber, 100);
    EXPECT_EQ(TaskQuestion(evenOdd, ""),
              "К двоичной записи N дописывается: если N чётное, слева 1, а справа 0; если "
              "нечётное, справа 01. Укажите минимальное N, после обработки которого получается "
              "R, большее 100.");
    EXPECT_TRUE(
        TaskQuestion(AlgorithmTask(ThirdsRule(3, 2, 5), LeastNumber, 199), "")
            .starts_with(
                "К троичной записи N справа дописываются: если N делится на 3, две последние "
                "цифры, иначе — запись остатка от деления N на 3, умноженного на 5."));
    EXPECT_TRUE(TaskQuestion(AlgorithmTask(ThirdsRule(3, 1, 0), LeastNumber, 40), "")
                    .starts_with("К троичной записи N справа дописываются: если N делится на 3, "
                                 "её последняя цифра, иначе — запись суммы её цифр."));
}

TEST(AlgorithmSolutions, listTheNumbersTried)
{
    EXPECT_EQ(TaskSolutionText(AlgorithmTask(ParityDigitsRule(2), LeastNumber, 125), ""),
              "R > N: перебираем N = 1, 2, 3, … до первого R > 125\n"
              "N = 1: 1₂ → 11₂ → 110₂ = 6\n"
              "N = 2: 10₂ → 101₂ → 1010₂ = 10\n"
              "N = 3: 11₂ → 110₂ → 1100₂ = 12\n"
              "…\n"
              "N = 29: 11101₂ → 111010₂ → 1110100₂ = 116\n"
              "N = 30: 11110₂ → 111100₂ → 1111000₂ = 120\n"
              "N = 31: 11111₂ → 111111₂ → 1111110₂ = 126 > 125\n"
              "Ответ: 31\n");
    // The values of R about the bound in increasing order, whatever N gives them.
    EXPECT_EQ(TaskSolutionText(AlgorithmTask(ThirdsRule(3, 1, 0), LeastResult, 40), ""),
              "R ≥ 3·N: перебираем N от 1 до 15; значения R около 40 по возрастанию:\n"
              "N = 10, не делится на 3, сумма цифр 2 = 2₃: 101₃ → 1012₃ = 32\n"
              "N = 12, делится на 3: 110₃ → 1100₃ = 36\n"
              "N = 15, делится на 3: 120₃ → 1200₃ = 45 — наименьшее R > 40\n"
              "N = 5, не делится на 3, сумма цифр 3 = 10₃: 12₃ → 1210₃ = 48\n"
              "N = 7, не делится на 3, сумма цифр 3 = 10₃: 21₃ → 2110₃ = 66\n"
              "Ответ: 45\n");
    // The remainder times the factor, and an even or odd N.
    const std::string thirds =
        TaskSolutionText(AlgorithmTask(ThirdsRule(3, 2, 5), LeastResult, 199), "");
    EXPECT_NE(thirds.find("N = 22, остаток 1, 1·5 = 5 = 12₃: 211₃ → 21112₃ = 203 — наименьшее "
                          "R > 199\n"),
              std::string::npos)
        << thirds;
    const std::string evenOdd =
        TaskSolutionText(AlgorithmTask(EvenOddRule("1", "0", "11", "1"), LeastNumber, 100), "");
    EXPECT_NE(evenOdd.find("N = 8, чётное: 1000₂ → 110000₂ = 48\n"
                           "N = 9, нечётное: 1001₂ → 1110011₂ = 115 > 100\n"),
              std::string::npos)
        << evenOdd;
}

TEST(Algorithm, refusesRulesAndBoundsItDoesNotTake)
{
    const std::vector<std::function<void()>> refused = {
        [] { ParityDigitsRule(0); },
        [] { ParityDigitsRule(3); },
        [] { EvenOddRule("", "10", "", "10"); }, // the same for even and odd
        [] { EvenOddRule("01", "0", "", "1"); }, // a left digit 0 would be lost
        [] { EvenOddRule("", "", "", "1"); },    // nothing on the right
        [] { EvenOddRule("", "2", "", "1"); },
        [] { EvenOddRule("", "101", "", "1"); },
        [] { ThirdsRule(4, 2, 5); },
        [] { ThirdsRule(3, 3, 5); },
        [] { ThirdsRule(3, 2, 1); },
        [] { ThirdsRule(3, 2, 10); },
        [] { AlgorithmTask(ParityDigitsRule(2), LeastResult, 0); },
        [] { AlgorithmTask(ParityDigitsRule(2), LeastNumber, 10001); },
        [] { AlgorithmResult(ParityDigitsRule(2), 0); },
    };
    for (std::size_t i = 0; i < refused.size(); ++i)
        EXPECT_THROW(refused[i](), std::invalid_argument) << i;
}

} // namespace
