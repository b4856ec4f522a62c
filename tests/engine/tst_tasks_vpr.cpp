// The tasks of the ВПР of the eighth grade: the choice of the one number
// between two bounds and the numbers put in increasing order. Fixed tasks
// with their lines, pages, solutions and the data they refuse, the answer
// reader on real wrong answers, and every drawn choice against GMP.

#include "exercises/kindtable.h"
#include "task_reference.h"
#include "taskanswercases.h"

#include <functional>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace radix;

// The no-break space between an option's number and the option.
#define NB "\xC2\xA0"

// The tasks are kept as functions and not as built values. A task refused by the engine then
// throws inside the test that uses it, not during the program's static initialisation, where no
// test could report it.
const auto Choice = [] {
    return ChoiceTask({"B2", 16}, {"264", 8},
                      {{"10110010", 2}, {"10110100", 2}, {"10110011", 2}, {"10111111", 2}});
};
// The upper bound 150 is itself option 3 and 151 is option 1, so a comparison that is not strict,
// or a slip by one, would let in a second option.
const auto HexChoice = [] {
    return ChoiceTask({"10010010", 2}, {"226", 8},
                      {{"97", 16}, {"94", 16}, {"96", 16}, {"9C", 16}});
};
const auto Order = [] { return OrderTask({{"23", 16}, {"32", 8}, {"11110", 2}}); };
// Four numbers in four different bases, with neighbouring values 124 and 125, so an error of one
// in a conversion can upset the order.
const auto OrderOfFour = [] {
    return OrderTask({{"10000110", 2}, {"175", 8}, {"7C", 16}, {"127", 10}});
};

// One fixed task with the texts expected of it. Question leaves out the item number and the word
// before the answer, which the test adds, so one string serves both the page and the worksheet.
struct TVprTask
{
    const char* Name;
    std::function<TTask()> Make;
    const char* Question; // as a page sets it
    const char* Answer;
};

// Test names and messages show the case's name.
void PrintTo(const TVprTask& value, std::ostream* out)
{
    *out << value.Name;
}

// The no-break space has to stay a literal of its own. Within one literal the hexadecimal escape
// would also swallow the digits of the option after it; as separate literals they are joined only
// after the escape has been read.
const TVprTask VprTasks[] = {
    // 178 < a < 180: only 179 = 10110011₂; the bounds themselves are options 1 and 2.
    {"choice", Choice,
     "Какое из чисел a, записанных в двоичной системе, удовлетворяет неравенству B2₁₆ < a < "
     "264₈? 1)" NB "10110010; 2)" NB "10110100; 3)" NB "10110011; 4)" NB "10111111",
     "3"},
    // 146 < a < 150: 97₁₆ = 151, 94₁₆ = 148, 96₁₆ = 150, 9C₁₆ = 156.
    {"choiceInHex", HexChoice,
     "Какое из чисел a, записанных в шестнадцатеричной системе, удовлетворяет неравенству "
     "10010010₂ < a < 226₈? 1)" NB "97; 2)" NB "94; 3)" NB "96; 4)" NB "9C",
     "2"},
    // 35, 26, 30.
    {"order", Order,
     "Расположите в порядке возрастания числа 1)" NB "23₁₆; 2)" NB "32₈; 3)" NB "11110₂. В "
     "ответе запишите номера чисел в полученном порядке без пробелов и запятых.",
     "231"},
    // 134, 125, 124, 127.
    {"orderOfFour", OrderOfFour,
     "Расположите в порядке возрастания числа 1)" NB "10000110₂; 2)" NB "175₈; 3)" NB "7C₁₆; "
     "4)" NB "127₁₀. В ответе запишите номера чисел в полученном порядке без пробелов и запятых.",
     "3241"},
};

class VprTask : public testing::TestWithParam<TVprTask>
{
};

// The page sets the question alone; the worksheet's line asks it with "Ответ: ?".
TEST_P(VprTask, questionLineAndAnswer)
{
    // Make returns whatever task the row builds as a TTask, so choices and orderings go through
    // the same checks.
    const TTask task = GetParam().Make();
    const std::string question = GetParam().Question;
    EXPECT_EQ(ItemPageLine(1, TItem(task), ""), "1. " + question);
    EXPECT_EQ(TaskLine(1, task, "", false), "1. " + question + " Ответ: ?");
    EXPECT_EQ(TaskLine(1, task, "", true), "1. " + question + " Ответ: " + GetParam().Answer);
    EXPECT_EQ(TaskAnswerText(task, ""), GetParam().Answer);
    EXPECT_TRUE(CheckTaskAnswer(GetParam().Answer, task).IsRight());
    // The reference works out the answer separately from the engine, so a wrong answer in the
    // engine does not confirm itself.
    const std::optional<reference::TTaskAnswer> exact = reference::TaskAnswer(task);
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->Answer, GetParam().Answer);
    // Only the last line of the solution is checked for each row; the steps are compared in full
    // in the VprSolutions test.
    EXPECT_TRUE(
        TaskSolutionText(task, "").ends_with(std::string("Ответ: ") + GetParam().Answer + "\n"));
}

INSTANTIATE_TEST_SUITE_P(Vpr, VprTask, testing::ValuesIn(VprTasks),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(VprSolutions, convertEachNumberAndNameTheOneThatFits)
{
    // The bounds are converted first, then every option, also those after the one that fits,
    // because the conclusion says that only one does. Zero digits keep their terms, so each digit
    // can be matched with its power.
    EXPECT_EQ(TaskSolutionText(Choice(), ""),
              "B2₁₆ = 11·16¹ + 2·16⁰ = 176 + 2 = 178\n"
              "264₈ = 2·8² + 6·8¹ + 4·8⁰ = 128 + 48 + 4 = 180\n"
              "178 < a < 180\n"
              "1) 10110010₂ = 1·2⁷ + 0·2⁶ + 1·2⁵ + 1·2⁴ + 0·2³ + 0·2² + 1·2¹ + 0·2⁰ = "
              "128 + 0 + 32 + 16 + 0 + 0 + 2 + 0 = 178\n"
              "2) 10110100₂ = 1·2⁷ + 0·2⁶ + 1·2⁵ + 1·2⁴ + 0·2³ + 1·2² + 0·2¹ + 0·2⁰ = "
              "128 + 0 + 32 + 16 + 0 + 4 + 0 + 0 = 180\n"
              "3) 10110011₂ = 1·2⁷ + 0·2⁶ + 1·2⁵ + 1·2⁴ + 0·2³ + 0·2² + 1·2¹ + 1·2⁰ = "
              "128 + 0 + 32 + 16 + 0 + 0 + 2 + 1 = 179\n"
              "4) 10111111₂ = 1·2⁷ + 0·2⁶ + 1·2⁵ + 1·2⁴ + 1·2³ + 1·2² + 1·2¹ + 1·2⁰ = "
              "128 + 0 + 32 + 16 + 8 + 4 + 2 + 1 = 191\n"
              "Подходит только 3): 178 < 179 < 180\n"
              "Ответ: 3\n");
    // Conversions stay in the order of the question and only the chain is sorted. 26, 30 and 35
    // stand at places 2, 3 and 1, which gives 231.
    EXPECT_EQ(TaskSolutionText(Order(), ""),
              "1) 23₁₆ = 2·16¹ + 3·16⁰ = 32 + 3 = 35\n"
              "2) 32₈ = 3·8¹ + 2·8⁰ = 24 + 2 = 26\n"
              "3) 11110₂ = 1·2⁴ + 1·2³ + 1·2² + 1·2¹ + 0·2⁰ = 16 + 8 + 4 + 2 + 0 = 30\n"
              "26 < 30 < 35: 32₈ < 11110₂ < 23₁₆\n"
              "Ответ: 231\n");
    // A decimal number is its own value.
    const std::string four = TaskSolutionText(OrderOfFour(), "");
    // The line breaks on both sides make this match a whole line, so an expansion in powers of ten
    // after 127₁₀ would fail it.
    EXPECT_NE(four.find("\n4) 127₁₀ = 127\n"), std::string::npos) << four;
    EXPECT_NE(four.find("\n124 < 125 < 127 < 134: 7C₁₆ < 175₈ < 127₁₀ < 10000110₂\n"),
              std::string::npos)
        << four;
}

TEST(VprTasks, refuseDataTheirKindDoesNotTake)
{
    // Valid options with the values 178, 180, 179 and 191. The cases below that use them unchanged
    // are therefore refused for their bounds.
    const std::vector<TNumeral> binary = {
        {"10110010", 2}, {"10110100", 2}, {"10110011", 2}, {"10111111", 2}};
    // Each entry spoils a task in some way, and the call waits inside a function until the loop
    // runs it. Those that capture refer to the local list above, which outlives them.
    const std::vector<std::function<TTask()>> refused = {
        // 178 < a < 181: both 179 and 180 fit.
        [&] {
            return ChoiceTask({"B2", 16}, {"265", 8}, binary);
        },
        // 178 < a < 179: none fits.
        [&] {
            return ChoiceTask({"B2", 16}, {"263", 8}, binary);
        },
        [&] {
            return ChoiceTask({"264", 8}, {"B2", 16}, binary);
        }, // the upper bound first
        [&] {
            // B4₁₆ is 180, the same value as 264₈ in the valid task, so it is the repeated base
            // and not the interval that is refused.
            return ChoiceTask({"B2", 16}, {"B4", 16}, binary);
        }, // both bounds in one base
        [&] {
            // The lower bound is still 178, but written in base 2 it would need no conversion to
            // be compared with the options.
            return ChoiceTask({"10110010", 2}, {"264", 8}, binary);
        }, // options in a bound's base
        [&] {
            return ChoiceTask({"0B2", 16}, {"264", 8}, binary);
        }, // a leading zero
        [&] {
            // Three options, with the right one, 179, among them: one fitting option is not enough
            // if the list is short.
            return ChoiceTask({"B2", 16}, {"264", 8}, {binary[0], binary[1], binary[2]});
        },
        [&] {
            // The fourth option repeats the first. Both are outside the bounds, so the answer
            // would still be single, yet the repetition is refused.
            return ChoiceTask({"B2", 16}, {"264", 8},
                              {binary[0], binary[1], binary[2], {"10110010", 2}});
        },
        [&] {
            // 7 is not a digit of base 3, and the base differs from that of the other options too.
            return ChoiceTask({"B2", 16}, {"264", 8}, {binary[0], binary[1], binary[2], {"77", 3}});
        },
        [&] {
            // 277₈ is 191, the value of the usual fourth option, so the fault is its base: the
            // options must share one.
            return ChoiceTask({"B2", 16}, {"264", 8},
                              {binary[0], binary[1], binary[2], {"277", 8}});
        },
        [] {
            // Two numbers are too few; the tasks accepted above have three and four.
            return OrderTask({{"23", 16}, {"32", 8}});
        },
        [] {
            // Five numbers with different values, 35, 26, 30, 31 and 16, and different bases, so
            // their count is what is refused.
            return OrderTask({{"23", 16}, {"32", 8}, {"11110", 2}, {"31", 10}, {"100", 4}});
        },
        [] {
            return OrderTask({{"23", 16}, {"43", 8}, {"11110", 2}});
        }, // 35 twice
        [] {
            return OrderTask({{"23", 16}, {"32", 16}, {"11110", 2}});
        }, // one base twice
        [] {
            // 1010₃ is 30, just as 11110₂ is, so the values could be ordered; it is base 3 that
            // this kind does not take.
            return OrderTask({{"23", 16}, {"32", 8}, {"1010", 3}});
        },
        [] {
            // 111.1₂ is 7.5 and would have a clear place in the order, but only whole numbers are
            // taken.
            return OrderTask({{"23", 16}, {"32", 8}, {"111.1", 2}});
        },
        [] {
            // The value is still 30. A leading zero is refused here just as it is in a bound of a
            // choice.
            return OrderTask({{"23", 16}, {"32", 8}, {"011110", 2}});
        },
    };
    for (std::size_t i = 0; i < refused.size(); ++i)
        EXPECT_THROW(refused[i](), std::invalid_argument) << i;
}

using tasktesting::TAnswerCase;
using tasktesting::TaskAnswer;

// A choice is read as one decimal number: outside 1 to 4 it gets the message about the range,
// inside it the message names the option that does not fit. An ordering without separators is read
// digit by digit, but with blanks or commas each group is one number, so "2 31" has 31 in second
// place where 3 is due.
const TAnswerCase VprAnswers[] = {
    {"optionRight", Choice, "3", "Верно"},
    {"optionWithBlanks", Choice, " 3 ", "Верно"},
    {"optionBound", Choice, "1", "Неверно: вариант 1 не подходит"},
    {"optionFar", Choice, "4", "Неверно: вариант 4 не подходит"},
    {"optionPastTheLast", Choice, "5", "Неверно: нужен номер ответа от 1 до 4"},
    {"optionZero", Choice, "0", "Неверно: нужен номер ответа от 1 до 4"},
    {"optionNegative", Choice, "-3", "Неверно: нужен номер ответа от 1 до 4"},
    // The option itself, or its value, rather than its number.
    {"optionTypedOut", Choice, "10110011", "Неверно: нужен номер ответа от 1 до 4"},
    {"optionValue", Choice, "179", "Неверно: нужен номер ответа от 1 до 4"},
    {"optionWithBracket", Choice, "3)",
     "Неверно: не число в системе с основанием 10 — «)» на 2-м месте"},
    {"optionTwo", Choice, "2 3", "Неверно: не число в системе с основанием 10 — « » на 2-м месте"},
    {"optionEmpty", Choice, "", "Неверно: ответ пустой"},
    {"orderRight", Order, "231", "Верно"},
    {"orderParted", Order, "2, 3, 1", "Верно"},
    {"orderWithBlanks", Order, " 2 3 1 ", "Верно"},
    // Parted, each number is one place.
    {"orderPartedUnevenly", Order, "2 31", "Неверно: 2-е число списка"},
    // 26 < 30 < 35 read as the greatest first.
    {"orderDescending", Order, "132", "Неверно: 1-е число списка"},
    {"orderSecondWrong", Order, "213", "Неверно: 2-е число списка"},
    {"orderNotAPlace", Order, "235", "Неверно: 3-е число списка"},
    {"orderShort", Order, "23", "Неверно: не хватает чисел в списке"},
    {"orderLong", Order, "2311", "Неверно: лишние числа в списке"},
    // The values rather than the places.
    {"orderValues", Order, "26, 30, 35", "Неверно: 1-е число списка"},
    {"orderLetter", Order, "2x1", "Неверно: не число в системе с основанием 10 — «x» на 2-м месте"},
    {"orderEmpty", Order, " ", "Неверно: ответ пустой"},
    {"orderOfFourRight", OrderOfFour, "3241", "Верно"},
    {"orderOfFourLastTwoSwapped", OrderOfFour, "3214", "Неверно: 3-е число списка"},
};

// The fixture comes from the shared header. The macro pastes its name into new identifiers, so it
// needs the plain name brought in by the using declaration above and would not accept a qualified
// one.
INSTANTIATE_TEST_SUITE_P(Vpr, TaskAnswer, testing::ValuesIn(VprAnswers),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(VprAnswers, sayWhatTheBoxHolds)
{
    EXPECT_EQ(AskedAnswer(TItem(Choice())), "Введите ответ: номер ответа от 1 до 4.");
    EXPECT_EQ(AskedAnswer(TItem(Order())), "Введите ответ: номера чисел подряд.");
}

// Every drawn choice has four options of different values, exactly one of
// them strictly between the bounds and that one the answer, counted with GMP.
TEST(VprVariants, everyChoiceHasExactlyOneRightOption)
{
    for (int variant = MinVariant; variant <= MaxVariant; ++variant) {
        for (const TTask& task :
             VariantTasks(variant, TExerciseKind::Choice, TExerciseLevel::Whole, 30)) {
            // std::get throws if the variant holds another kind of task, so a wrongly drawn kind
            // fails the test too.
            const auto& choice = std::get<TChoiceTask>(task);
            // GMP reads the digits in the stated base by itself, so the engine's own conversion
            // has no part in the check. A digit foreign to the base makes the constructor throw.
            const mpz_class low(choice.Bounds[0].Digits, choice.Bounds[0].Base);
            const mpz_class high(choice.Bounds[1].Digits, choice.Bounds[1].Base);
            ASSERT_EQ(choice.Options.size(), 4u);
            int fitting = 0;
            std::vector<mpz_class> values;
            for (std::size_t i = 0; i < choice.Options.size(); ++i) {
                const mpz_class value(choice.Options[i].Digits, choice.Options[i].Base);
                // Each value is compared with those before it, which covers every pair. The
                // comparison is of values and not of digit strings.
                ASSERT_TRUE(std::ranges::find(values, value) == values.end())
                    << variant << ": " << TaskLine(1, task, "", true);
                // Added only after the search, or the value would find itself.
                values.push_back(value);
                // Strict on both sides: an option equal to a bound is a distractor and must not be
                // counted.
                if (low < value && value < high) {
                    ++fitting;
                    // Answer is the option's place counted from 1, as text: a fitting option at
                    // index 2 needs "3".
                    ASSERT_EQ(choice.Answer, std::to_string(i + 1)) << variant;
                }
            }
            // Needed beside the check in the loop, which is never reached when no option fits.
            ASSERT_EQ(fitting, 1) << variant << ": " << TaskLine(1, task, "", true);
        }
    }
}

// The first tasks of a few variants, as every machine draws them.
TEST(VprVariants, drawTheSameTasksEverywhere)
{
    // The bounds are 218 and 222, and the options 220, 223, 218 and 252, so only the first fits.
    // The third equals the lower bound.
    EXPECT_EQ(TaskLine(1, VariantTasks(1, TExerciseKind::Choice, TExerciseLevel::Whole).front(), "",
                       true),
              "1. Какое из чисел a, записанных в восьмеричной системе, удовлетворяет неравенству "
              "DA₁₆ < a < 11011110₂? 1)" NB "334; 2)" NB "337; 3)" NB "332; 4)" NB "374 Ответ: 1");
    // The values are 58, 61 and 60, so the places in increasing order are 1, 3, 2.
    EXPECT_EQ(
        TaskLine(1, VariantTasks(1, TExerciseKind::Order, TExerciseLevel::Whole).front(), "", true),
        "1. Расположите в порядке возрастания числа 1)" NB "72₈; 2)" NB "111101₂; 3)" NB
        "3C₁₆. В ответе запишите номера чисел в полученном порядке без пробелов и запятых. "
        "Ответ: 132");
    // A level this kind does not have is refused with an exception, not answered with an empty
    // list.
    EXPECT_THROW(VariantTasks(1, TExerciseKind::Order, TExerciseLevel::Fraction),
                 std::invalid_argument);
}

} // namespace
