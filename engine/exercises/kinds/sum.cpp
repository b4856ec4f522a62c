#include "exercises/kinds/sum.h"

#include "exercises/tasks/tasktexts.h"
#include "numbers/digits.h"

#include <numeric>

namespace radix {
namespace {

using TWord = std::uint64_t;
using tasks::TFraction;

TFraction Added(TFraction a, TFraction b)
{
    const std::uint64_t common = std::lcm(a.Denominator, b.Denominator);
    return {a.Numerator * (common / a.Denominator) + b.Numerator * (common / b.Denominator),
            common};
}

// A value for a number of a sum in base: whole, or in sixteenths with a fraction.
TFraction DrawSumValue(TDraw& draw, int base, TExerciseLevel level)
{
    if (level == TExerciseLevel::Fraction)
        return {draw.Between(TWord{1}, TWord{63}) * 16 + draw.Between(TWord{1}, TWord{15}), 16};
    switch (base) {
    case 2:
        return {draw.Between(TWord{32}, TWord{511}), 1};
    case 8:
        return {draw.Between(TWord{64}, TWord{4095}), 1};
    default:
        return {draw.Between(TWord{16}, TWord{4095}), 1};
    }
}

} // namespace

TSumTask SumTask(const std::vector<TNumeral>& terms)
{
    TSumTask task;
    task.Level = tasks::LevelOfNumerals(terms);
    TFraction sum;
    for (const TNumeral& term : terms)
        sum = Added(sum, tasks::AsFraction(tasks::PlainValue(term)));
    task.Answer = tasks::DecimalText(sum);
    task.Numbers = terms;
    return task;
}

TSumTask DrawSumTask(TDraw& draw, TExerciseLevel level)
{
    std::vector<TNumeral> terms;
    for (int base : tasks::DrawBinaryOctalHex(draw, draw.Chance(2, 3) ? 3 : 2))
        terms.push_back(tasks::NumeralOf(DrawSumValue(draw, base, level), base));
    return SumTask(terms);
}

std::string TaskText(const TSumTask& task, std::string_view separator, bool withAnswer)
{
    return tasks::Joined(tasks::NumeralTexts(task.Numbers, separator), " + ") + " = " +
           tasks::Placeholder(task, separator, withAnswer) + SubscriptNumber(10);
}

std::string TaskSolutionText(const TSumTask& task, std::string_view separator)
{
    const std::vector<tasks::TDecimalValue> values = tasks::DecimalValuesOf(task.Numbers, separator);
    return tasks::ExpansionLines(values) + tasks::Joined(tasks::ValueTexts(values), " + ") + " = " +
           TaskAnswerText(task, separator) + "\n";
}

} // namespace radix
