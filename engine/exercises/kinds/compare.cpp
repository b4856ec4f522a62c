/*
 * Sets the task of finding the greatest or the least of three numbers written in other bases, with
 * the answer in decimal. CompareTask checks the numbers, compares them as exact fractions and
 * works out the level and the answer. DrawCompareTask only picks close values and passes them
 * through it. The texts read the finished task, whose level also chooses the separator between the
 * listed numbers.
 */
#include "exercises/kinds/compare.h"

#include "exercises/tasks/tasktexts.h"

#include <algorithm>

namespace radix {
namespace {

using TWord = std::uint64_t;
using tasks::TFraction;

// Compares by cross-multiplying, so nothing is rounded: 35/1 is below 561/16 because 35 · 16 = 560
// < 561 · 1. Both denominators must be above zero and the products must fit the type.
bool Below(TFraction a, TFraction b)
{
    return a.Numerator * b.Denominator < b.Numerator * a.Denominator;
}

std::string NumbersList(const TCompareTask& task, const std::vector<std::string>& parts,
                        std::string_view separator)
{
    return tasks::Joined(parts, tasks::ListSeparator(task.Level, separator));
}

} // namespace

TCompareTask CompareTask(const std::vector<TNumeral>& numbers, TSought sought)
{
    TCompareTask task;
    task.Level = tasks::LevelOfNumerals(numbers);
    tasks::Require(numbers.size() == 3, "three numbers");
    tasks::Require(sought == TSought::Greatest || sought == TSought::Least,
                   "the greatest or the least");
    std::vector<TFraction> values;
    for (const TNumeral& number : numbers)
        values.push_back(tasks::AsFraction(tasks::PlainValue(number)));
    // Each pair is checked once. Two values are equal when neither is below the other, and a tie
    // would leave two numbers with a claim to be the answer.
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            tasks::Require(Below(values[i], values[j]) || Below(values[j], values[i]),
                           "numbers of different values");
    task.Answer =
        tasks::DecimalText(sought == TSought::Greatest ? *std::ranges::max_element(values, Below)
                                                       : *std::ranges::min_element(values, Below));
    task.Numbers = numbers;
    task.Sought = sought;
    return task;
}

// Three numbers close together, so that the comparison takes their values.
TCompareTask DrawCompareTask(TDraw& draw, TExerciseLevel level)
{
    const std::uint64_t centre = draw.Between(TWord{24}, TWord{200});
    // At the fraction level the values are counted in sixteenths, which end after four binary, two
    // octal or one hexadecimal place.
    const std::uint64_t unit = level == TExerciseLevel::Fraction ? 16 : 1;
    std::vector<std::uint64_t> values;
    while (values.size() < 3) {
        // The centre is at least 24, so the unsigned subtraction stays above zero.
        std::uint64_t value = (centre - 8 + draw.Between(TWord{0}, TWord{16})) * unit;
        // Adding 1 to 15 sixteenths keeps the fraction from being zero: 35 · 16 + 4 = 564 stands
        // for 35.25.
        if (unit > 1)
            value += draw.Between(TWord{1}, TWord{15});
        // Repeats are drawn again, as CompareTask refuses equal values; 17 whole parts leave
        // plenty to choose from.
        if (std::ranges::find(values, value) == values.end())
            values.push_back(value);
    }
    std::vector<TNumeral> numbers;
    const std::vector<int> bases = tasks::DrawBinaryOctalHex(draw, 3);
    for (std::size_t i = 0; i < bases.size(); ++i)
        numbers.push_back(tasks::NumeralOf({values[i], unit}, bases[i]));
    return CompareTask(numbers, draw.Chance(1, 2) ? TSought::Least : TSought::Greatest);
}

std::string TaskQuestion(const TCompareTask& task, std::string_view separator)
{
    // Whatever is not Greatest is worded as the least, which relies on CompareTask letting only
    // those two through.
    return std::string("Среди приведённых ниже трёх чисел, записанных в различных системах "
                       "счисления, найдите ") +
           (task.Sought == TSought::Greatest ? "максимальное" : "минимальное") +
           " и запишите его в ответе в десятичной системе счисления. В ответе запишите только "
           "число, основание системы счисления указывать не нужно. " +
           NumbersList(task, tasks::NumeralTexts(task.Numbers, separator), separator);
}

std::string TaskText(const TCompareTask& task, std::string_view separator, bool withAnswer)
{
    return TaskQuestion(task, separator) +
           " Ответ: " + tasks::Placeholder(task, separator, withAnswer);
}

std::string TaskSolutionText(const TCompareTask& task, std::string_view separator)
{
    // The task keeps only the answer, so the decimal values are worked out again from its numbers.
    const std::vector<tasks::TDecimalValue> values =
        tasks::DecimalValuesOf(task.Numbers, separator);
    return tasks::ExpansionLines(values) +
           (task.Sought == TSought::Greatest ? "Наибольшее из " : "Наименьшее из ") +
           NumbersList(task, tasks::ValueTexts(values), separator) + " — " +
           TaskAnswerText(task, separator) + "\n";
}

} // namespace radix
