// Every task of every variant of every task kind and level against exact
// arithmetic done here with GMP from the task's data alone: its answer, the
// bounds its kind keeps to, the answer reader on the answer itself, and its
// line and solution.

#include "exercises/tasks/taskanswers.h"
#include "exercises/tasks/tasktexts.h"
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
    // The checks here are expectations, not assertions, so one task can report several broken
    // bounds at once. Kinds without a case, such as Between, pass through the default with nothing
    // checked.
    switch (task.Kind) {
    case TExerciseKind::Sum:
    case TExerciseKind::Compare:
        // With the upper bound below, a sum has two or three numbers and a comparison exactly
        // three.
        EXPECT_GE(task.Numbers.size(), task.Kind == TExerciseKind::Sum ? 2u : 3u);
        EXPECT_LE(task.Numbers.size(), 3u);
        for (const TNumeral& number : task.Numbers)
            EXPECT_TRUE(number.Base == 2 || number.Base == 8 || number.Base == 16);
        break;
    case TExerciseKind::Arithmetic:
        EXPECT_TRUE(task.Base == 2 || task.Base == 8 || task.Base == 16);
        break;
    case TExerciseKind::AnyBase:
        EXPECT_NE(task.Numbers[0].Base, 10);
        EXPECT_NE(task.Base, 10);
        EXPECT_NE(task.Base, task.Numbers[0].Base);
        // The two sides are compared as booleans: a fraction task must have a point in its number,
        // and a whole one must not.
        EXPECT_EQ(task.Level == TExerciseLevel::Fraction,
                  task.Numbers[0].Digits.find('.') != std::string::npos);
        // Zero means no cut is set; a set cut is from three to five digits.
        EXPECT_TRUE(task.CutDigits == 0 || (task.CutDigits >= 3 && task.CutDigits <= 5));
        // The extra character leaves room for the point beside the digits.
        EXPECT_LE(task.Answer.size(), std::size_t{MaxExerciseDigits} + 1);
        break;
    case TExerciseKind::CountDigits:
        EXPECT_LE(task.Terms.size(), 3u);
        for (const TPowerTerm& term : task.Terms)
            EXPECT_LE(term.Exponent, 3000);
        EXPECT_NE(task.Answer, "0");
        break;
    case TExerciseKind::Endings:
        EXPECT_FALSE(task.Answer.empty());
        break;
    case TExerciseKind::UnknownDigit:
        EXPECT_GE(task.Base, 11);
        EXPECT_LE(task.Base, 19);
        for (const TNumeral& numeral : task.Numbers) {
            // Each numeral hides one digit, and not its first, so the unknown digit is never a
            // leading one.
            EXPECT_EQ(std::ranges::count(numeral.Digits, 'x'), 1);
            EXPECT_NE(numeral.Digits.front(), 'x');
        }
        break;
    default:
        break;
    }
}

struct TKindLevel
{
    const char* Name;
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
    // Both ends of the range are included. The task's line is built before any check because the
    // failure messages quote it.
    for (int variant = MinVariant; variant <= MaxVariant; ++variant) {
        for (const TTask& task : VariantTasks(variant, GetParam().Kind, GetParam().Level)) {
            const std::string line = TaskLine(1, task, "", true);
            const std::optional<reference::TTaskAnswer> answer = reference::TaskAnswer(task);
            // This has to be an assertion: the reference answer is dereferenced on the next lines,
            // and an empty optional must end the test first.
            ASSERT_TRUE(answer) << variant << ": " << line;
            ASSERT_EQ(task.Answer, answer->Answer) << variant << ": " << line;
            if (task.Kind == TExerciseKind::UnknownDigit) {
                ASSERT_EQ(task.Digit, answer->Digit) << line;
            }
            CheckBounds(task);
            // The expected answer, typed back as a user's input, must be read as right, so the
            // reader and the generator agree on notation.
            ASSERT_TRUE(CheckTaskAnswer(task.Answer, task).IsRight()) << line;
            ASSERT_NE(line.find(TaskAnswerText(task, "")), std::string::npos) << line;
            // The solution is written with a comma, so the answer text sought in it is made with a
            // comma too.
            ASSERT_NE(TaskSolutionText(task, ",").find(TaskAnswerText(task, ",")),
                      std::string::npos)
                << line;
        }
    }
}

const TKindLevel KindLevels[] = {
    {"sum", TExerciseKind::Sum, TExerciseLevel::Whole},
    {"sumWithFractions", TExerciseKind::Sum, TExerciseLevel::Fraction},
    {"compare", TExerciseKind::Compare, TExerciseLevel::Whole},
    {"compareWithFractions", TExerciseKind::Compare, TExerciseLevel::Fraction},
    {"arithmetic", TExerciseKind::Arithmetic, TExerciseLevel::Whole},
    {"between", TExerciseKind::Between, TExerciseLevel::Whole},
    {"anyBase", TExerciseKind::AnyBase, TExerciseLevel::Whole},
    {"anyBaseWithFractions", TExerciseKind::AnyBase, TExerciseLevel::Fraction},
    {"countDigits", TExerciseKind::CountDigits, TExerciseLevel::Whole},
    {"endings", TExerciseKind::Endings, TExerciseLevel::Whole},
    {"unknownDigit", TExerciseKind::UnknownDigit, TExerciseLevel::Whole},
};

// The last argument turns the case's name into the test's name. GoogleTest accepts letters, digits
// and underscores there and needs each name to be unique, which a new row in the table must
// respect.
INSTANTIATE_TEST_SUITE_P(Tasks, EveryTaskVariant, testing::ValuesIn(KindLevels),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
