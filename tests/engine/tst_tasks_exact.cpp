// Every task of every variant of every task kind and level against exact
// arithmetic done here with GMP from the task's data alone: its answer, the
// bounds its kind keeps to, the answer reader on the answer itself, and its
// line and solution.

#include "exercises/kindtable.h"
#include "task_reference.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace radix;
// The bounds each kind keeps to.
void CheckBounds(const TTask& task)
{
    const auto numbersOf = [](const auto& kindTask) { return kindTask.Numbers; };
    if (std::holds_alternative<TSumTask>(task) || std::holds_alternative<TCompareTask>(task)) {
        const std::vector<TNumeral> numbers = std::holds_alternative<TSumTask>(task)
                                                  ? numbersOf(std::get<TSumTask>(task))
                                                  : numbersOf(std::get<TCompareTask>(task));
        EXPECT_GE(numbers.size(), std::holds_alternative<TSumTask>(task) ? 2u : 3u);
        EXPECT_LE(numbers.size(), 3u);
        for (const TNumeral& number : numbers)
            EXPECT_TRUE(number.Base == 2 || number.Base == 8 || number.Base == 16);
    } else if (const auto* arithmetic = std::get_if<TArithmeticTask>(&task)) {
        EXPECT_TRUE(arithmetic->Base == 2 || arithmetic->Base == 8 || arithmetic->Base == 16);
    } else if (const auto* anyBase = std::get_if<TAnyBaseTask>(&task)) {
        EXPECT_NE(anyBase->Number.Base, 10);
        EXPECT_NE(anyBase->Base, 10);
        EXPECT_NE(anyBase->Base, anyBase->Number.Base);
        EXPECT_EQ(anyBase->Level == TExerciseLevel::Fraction,
                  anyBase->Number.Digits.find('.') != std::string::npos);
        EXPECT_TRUE(anyBase->CutDigits == 0 || (anyBase->CutDigits >= 3 && anyBase->CutDigits <= 5));
        EXPECT_LE(anyBase->Answer.size(), std::size_t{MaxExerciseDigits} + 1);
    } else if (const auto* count = std::get_if<TCountDigitsTask>(&task)) {
        EXPECT_LE(count->Terms.size(), 3u);
        for (const TPowerTerm& term : count->Terms)
            EXPECT_LE(term.Exponent, 3000);
        EXPECT_NE(count->Answer, "0");
        // Up to 36 a base with digit characters, past it a power of a smaller one.
        EXPECT_NE(count->Base, 10);
        if (count->Base > 36)
            EXPECT_TRUE(std::ranges::any_of(std::vector<int>{2, 3, 5, 6, 7, 10, 11, 12, 13, 14, 15},
                                            [&](int root) {
                                                long long power = root;
                                                while (power < count->Base)
                                                    power *= root;
                                                return power == count->Base;
                                            }))
                << count->Base;
        if (count->Question == TCountQuestion::AboveNine)
            EXPECT_GT(count->Base, 10);
        if (count->Question != TCountQuestion::Digit)
            EXPECT_EQ(count->Digit, 0);
    } else if (const auto* endings = std::get_if<TEndingsTask>(&task)) {
        EXPECT_FALSE(endings->Answer.empty());
    } else if (const auto* unknown = std::get_if<TUnknownDigitTask>(&task)) {
        EXPECT_GE(unknown->Base, 11);
        EXPECT_LE(unknown->Base, 19);
        for (const TNumeral& numeral : unknown->Numbers) {
            EXPECT_EQ(std::ranges::count(numeral.Digits, 'x'), 1);
            EXPECT_NE(numeral.Digits.front(), 'x');
        }
    }
}

struct TKindLevel
{
    std::string Name;
    TExerciseKind Kind;
    TExerciseLevel Level;
};

// Test names and messages show the case's name.
void PrintTo(const TKindLevel& value, std::ostream* out)
{
    *out << value.Name;
}

class EveryTaskVariant : public testing::TestWithParam<TKindLevel>
{
};

TEST_P(EveryTaskVariant, agreesWithGmp)
{
    for (int variant = MinVariant; variant <= MaxVariant; ++variant) {
        for (const TTask& task : VariantTasks(variant, GetParam().Kind, GetParam().Level)) {
            const std::string line = TaskLine(1, task, "", true);
            const std::optional<reference::TTaskAnswer> answer = reference::TaskAnswer(task);
            ASSERT_TRUE(answer) << variant << ": " << line;
            ASSERT_EQ(TaskKeyOf(task).Answer, answer->Answer) << variant << ": " << line;
            if (const auto* unknown = std::get_if<TUnknownDigitTask>(&task)) {
                ASSERT_EQ(unknown->Digit, answer->Digit) << line;
            }
            CheckBounds(task);
            ASSERT_TRUE(CheckTaskAnswer(TaskKeyOf(task).Answer, task).IsRight()) << line;
            ASSERT_NE(line.find(TaskAnswerText(task, "")), std::string::npos) << line;
            ASSERT_NE(TaskSolutionText(task, ",").find(TaskAnswerText(task, ",")),
                      std::string::npos)
                << line;
        }
    }
}

// Every task kind at every level it has, from the kind table.
std::vector<TKindLevel> TaskKindLevels()
{
    std::vector<TKindLevel> cases;
    for (const TKindRow& row : KindTable()) {
        if (row.Family != TKindFamily::Task)
            continue;
        for (TExerciseLevel level : KindLevels(row.Kind)) {
            std::string name(row.Option);
            std::erase(name, '-');
            cases.push_back({name + (level == TExerciseLevel::Fraction ? "WithFractions" : ""),
                             row.Kind, level});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Tasks, EveryTaskVariant, testing::ValuesIn(TaskKindLevels()),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
