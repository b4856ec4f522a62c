/*
 * Builds exercises that add and subtract numbers written in different bases and ask for the value
 * in decimal. The arithmetic is done on fractions of unsigned integers, so no rounding enters it.
 * Drawn tasks and plain sums both go through the SumTask that takes signs, which checks the terms
 * and signs and computes the answer. The text functions then word the finished task, with
 * Expression writing both the question and the last line of the solution.
 */
#include "exercises/kinds/sum.h"

#include "exercises/tasks/tasktexts.h"

#include <algorithm>
#include <numeric>

namespace radix {
namespace {

using TWord = std::uint64_t;
using tasks::TFraction;

// a + b, or a − b where a is the larger.
TFraction Combined(TFraction a, TOperation operation, TFraction b)
{
    // Over the common denominator, 5/16 − 1/8 becomes 5/16 − 2/16 = 3/16. The result is not
    // reduced.
    const std::uint64_t common = std::lcm(a.Denominator, b.Denominator);
    const std::uint64_t left = a.Numerator * (common / a.Denominator);
    const std::uint64_t right = b.Numerator * (common / b.Denominator);
    if (operation == TOperation::Add)
        return {left + right, common};
    // The numerators are unsigned, so a smaller left side would wrap to a huge number. Equal sides
    // are refused too, as the value must be above zero.
    tasks::Require(left > right, "a value above zero");
    return {left - right, common};
}

// A value for a number of a sum in base: whole, or in sixteenths with a fraction.
TFraction DrawSumValue(TDraw& draw, int base, TExerciseLevel level)
{
    // Sixteenths end in each of the bases 2, 8 and 16: 3/16 is 0.0011, 0.14 and 0.3 in them. The
    // sixteenths are drawn from 1 up, so the fraction part is never zero.
    if (level == TExerciseLevel::Fraction)
        return {draw.Between(TWord{1}, TWord{63}) * 16 + draw.Between(TWord{1}, TWord{15}), 16};
    // The ranges set the length of the numeral: 6 to 9 binary digits, 3 or 4 octal ones, 2 or 3
    // hexadecimal ones.
    switch (base) {
    case 2:
        return {draw.Between(TWord{32}, TWord{511}), 1};
    case 8:
        return {draw.Between(TWord{64}, TWord{4095}), 1};
    default:
        return {draw.Between(TWord{16}, TWord{4095}), 1};
    }
}

// "a + b − c": the parts with the signs between them.
std::string Expression(const std::vector<std::string>& parts,
                       const std::vector<TOperation>& operations)
{
    std::string text = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i)
        text += (operations[i - 1] == TOperation::Add ? std::string(" + ")
                                                      : " " + std::string(tasks::Minus) + " ") +
                parts[i];
    return text;
}

} // namespace

TSumTask SumTask(const std::vector<TNumeral>& terms, const std::vector<TOperation>& operations)
{
    TSumTask task;
    task.Level = tasks::LevelOfNumerals(terms);
    // Written as operations.size() + 1 because terms.size() - 1 would wrap around for an empty
    // list.
    tasks::Require(operations.size() + 1 == terms.size(), "a sign between each two terms");
    tasks::Require(std::ranges::all_of(operations,
                                       [](TOperation operation) {
                                           return operation == TOperation::Add ||
                                                  operation == TOperation::Subtract;
                                       }),
                   "the signs + and −");
    // The terms added and those subtracted apart, so that no step goes below zero.
    TFraction added;
    TFraction subtracted;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        // The first term has no sign and is added. For 5 − 7 + 4 the sides become 9 and 7, and the
        // answer 2 is reached without passing through −2.
        TFraction& side = i > 0 && operations[i - 1] == TOperation::Subtract ? subtracted : added;
        side = Combined(side, TOperation::Add, tasks::AsFraction(tasks::PlainValue(terms[i])));
    }
    task.Answer = tasks::DecimalText(Combined(added, TOperation::Subtract, subtracted));
    task.Numbers = terms;
    task.Operations = operations;
    return task;
}

TSumTask SumTask(const std::vector<TNumeral>& terms)
{
    // The test for an empty list keeps 0 - 1 from wrapping into a request for an enormous vector.
    return SumTask(terms,
                   std::vector<TOperation>(terms.empty() ? 0 : terms.size() - 1, TOperation::Add));
}

TSumTask DrawSumTask(TDraw& draw, TExerciseLevel level)
{
    std::vector<TNumeral> terms;
    for (int base : tasks::DrawBinaryOctalHex(draw, draw.Chance(2, 3) ? 3 : 2))
        terms.push_back(tasks::NumeralOf(DrawSumValue(draw, base, level), base));
    std::vector<TOperation> operations(terms.size() - 1, TOperation::Add);
    if (level == TExerciseLevel::Whole) {
        // The signs are drawn without regard to the values; the requirement in Combined is what
        // keeps a result of zero or below from becoming a task.
        for (TOperation& operation : operations)
            operation = draw.Chance(1, 2) ? TOperation::Subtract : TOperation::Add;
    }
    return SumTask(terms, operations);
}

std::string TaskQuestion(const TSumTask& task, std::string_view separator)
{
    return "Вычислите значение арифметического выражения: " +
           Expression(tasks::NumeralTexts(task.Numbers, separator), task.Operations) +
           ". В ответе запишите десятичное число, основание системы счисления указывать не "
           "нужно.";
}

std::string TaskText(const TSumTask& task, std::string_view separator, bool withAnswer)
{
    return TaskQuestion(task, separator) +
           " Ответ: " + tasks::Placeholder(task, separator, withAnswer);
}

std::string TaskSolutionText(const TSumTask& task, std::string_view separator)
{
    const std::vector<tasks::TDecimalValue> values =
        tasks::DecimalValuesOf(task.Numbers, separator);
    return tasks::ExpansionLines(values) + Expression(tasks::ValueTexts(values), task.Operations) +
           " = " + TaskAnswerText(task, separator) + "\n";
}

} // namespace radix
