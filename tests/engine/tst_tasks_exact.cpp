// Every task of every variant of every task kind and level against exact
// arithmetic done here with GMP from the task's data alone: its answer, the
// bounds its kind keeps to, the answer reader on the answer itself, and its
// line and solution.

#include "exact_reference.h"
#include "exercises/tasks/taskanswers.h"
#include "exercises/tasks/tasktexts.h"
#include "gmp_testing.h"

#include <algorithm>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace radix;
using gmptesting::Power;
using gmptesting::UpperDigits;

constexpr char Symbols[] = "0123456789ABCDEFGHIJ";

mpq_class ValueOf(const TNumeral& numeral)
{
    return reference::DigitsOf(numeral.Digits, numeral.Base).value();
}

// All the digits of a value whose expansion in decimal ends.
std::string DecimalDigits(const mpq_class& value)
{
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    std::string text = whole.get_str();
    mpq_class rest = value - whole;
    if (rest == 0)
        return text;
    text += '.';
    for (int i = 0; i < 64 && rest != 0; ++i) {
        rest *= 10;
        mpz_class digit;
        mpz_fdiv_q(digit.get_mpz_t(), rest.get_num_mpz_t(), rest.get_den_mpz_t());
        text += digit.get_str();
        rest -= digit;
    }
    EXPECT_EQ(rest, 0) << "no end in decimal";
    return text;
}

std::string Answer(const TTask& task)
{
    switch (task.Kind) {
    case TExerciseKind::Sum: {
        mpq_class sum = 0;
        for (const TNumeral& term : task.Numbers)
            sum += ValueOf(term);
        return DecimalDigits(sum);
    }
    case TExerciseKind::Compare: {
        mpq_class greatest = ValueOf(task.Numbers.front());
        for (const TNumeral& number : task.Numbers)
            greatest = std::max(greatest, ValueOf(number));
        return DecimalDigits(greatest);
    }
    case TExerciseKind::Arithmetic: {
        const mpz_class a(task.Numbers[0].Digits, task.Base);
        const mpz_class b(task.Numbers[1].Digits, task.Base);
        const mpz_class result = task.Operation == TOperation::Add        ? mpz_class(a + b)
                                 : task.Operation == TOperation::Subtract ? mpz_class(a - b)
                                                                          : mpz_class(a * b);
        EXPECT_GE(result, 0);
        return UpperDigits(result, task.Base);
    }
    case TExerciseKind::Between: {
        const mpz_class count = mpz_class(task.Numbers[1].Digits, task.Numbers[1].Base) -
                                mpz_class(task.Numbers[0].Digits, task.Numbers[0].Base) - 1;
        return count.get_str();
    }
    case TExerciseKind::AnyBase:
        return UpperDigits(mpz_class(task.Numbers[0].Digits, task.Numbers[0].Base), task.Base);
    case TExerciseKind::CountDigits: {
        mpz_class value = 0;
        for (const TPowerTerm& term : task.Terms) {
            const mpz_class power = term.Coefficient * Power(term.Base, term.Exponent);
            value += term.Negative ? mpz_class(-power) : power;
        }
        EXPECT_GT(value, 0);
        const std::string record = UpperDigits(value, task.Base);
        return std::to_string(std::ranges::count(record, Symbols[task.Digit]));
    }
    case TExerciseKind::Endings: {
        std::string bases;
        const mpz_class number(task.Number);
        for (unsigned long base = 2; base <= task.Number; ++base) {
            mpz_class rest = number;
            bool ends = true;
            for (auto digit = task.Ending.rbegin(); digit != task.Ending.rend(); ++digit) {
                if (rest == 0 || mpz_fdiv_ui(rest.get_mpz_t(), base) !=
                                     static_cast<unsigned long>(*digit - '0'))
                    ends = false;
                mpz_fdiv_q_ui(rest.get_mpz_t(), rest.get_mpz_t(), base);
            }
            if (ends)
                bases += (bases.empty() ? "" : ", ") + std::to_string(base);
        }
        return bases;
    }
    case TExerciseKind::UnknownDigit:
        for (int x = 0; x < task.Base; ++x) {
            mpz_class sum = 0;
            for (const TNumeral& numeral : task.Numbers) {
                std::string digits = numeral.Digits;
                std::replace(digits.begin(), digits.end(), 'x', Symbols[x]);
                sum += mpz_class(digits, task.Base);
            }
            if (mpz_divisible_ui_p(sum.get_mpz_t(), task.Number)) {
                EXPECT_EQ(task.Digit, x);
                return mpz_class(sum / task.Number).get_str();
            }
        }
        ADD_FAILURE() << "no x makes the sum divisible";
        return "";
    default:
        break;
    }
    ADD_FAILURE() << "not a task";
    return "";
}

// What the table and notes ask of each kind.
void CheckBounds(const TTask& task)
{
    switch (task.Kind) {
    case TExerciseKind::Sum:
    case TExerciseKind::Compare:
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

class EveryTaskVariant : public testing::TestWithParam<TKindLevel>
{
};

TEST_P(EveryTaskVariant, agreesWithGmp)
{
    for (int variant = MinVariant; variant <= MaxVariant; ++variant) {
        for (const TTask& task : VariantTasks(variant, GetParam().Kind, GetParam().Level)) {
            const std::string line = TaskLine(1, task, "", true);
            ASSERT_EQ(task.Answer, Answer(task)) << variant << ": " << line;
            CheckBounds(task);
            ASSERT_TRUE(CheckTaskAnswer(task.Answer, task).IsRight()) << line;
            ASSERT_NE(line.find(TaskAnswerText(task, "")), std::string::npos) << line;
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
    {"countDigits", TExerciseKind::CountDigits, TExerciseLevel::Whole},
    {"endings", TExerciseKind::Endings, TExerciseLevel::Whole},
    {"unknownDigit", TExerciseKind::UnknownDigit, TExerciseLevel::Whole},
};

INSTANTIATE_TEST_SUITE_P(Tasks, EveryTaskVariant, testing::ValuesIn(KindLevels),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
