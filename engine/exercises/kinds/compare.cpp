#include "exercises/kinds/compare.h"

#include "exercises/tasks/tasktexts.h"
#include "numbers/digits.h"

#include <algorithm>

namespace radix {
namespace {

using TWord = std::uint64_t;
using tasks::TFraction;

bool Below(TFraction a, TFraction b)
{
    return a.Numerator * b.Denominator < b.Numerator * a.Denominator;
}

} // namespace

TCompareTask CompareTask(const std::vector<TNumeral>& numbers)
{
    TCompareTask task;
    task.Level = tasks::LevelOfNumerals(numbers);
    tasks::Require(numbers.size() == 3, "three numbers");
    std::vector<TFraction> values;
    for (const TNumeral& number : numbers)
        values.push_back(tasks::AsFraction(tasks::PlainValue(number)));
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            tasks::Require(Below(values[i], values[j]) || Below(values[j], values[i]),
                           "numbers of different values");
    task.Answer = tasks::DecimalText(*std::ranges::max_element(values, Below));
    task.Numbers = numbers;
    return task;
}

// Three numbers close together, so that the comparison takes their values.
TCompareTask DrawCompareTask(TDraw& draw, TExerciseLevel level)
{
    const std::uint64_t centre = draw.Between(TWord{24}, TWord{200});
    const std::uint64_t unit = level == TExerciseLevel::Fraction ? 16 : 1;
    std::vector<std::uint64_t> values;
    while (values.size() < 3) {
        std::uint64_t value = (centre - 8 + draw.Between(TWord{0}, TWord{16})) * unit;
        if (unit > 1)
            value += draw.Between(TWord{1}, TWord{15});
        if (std::ranges::find(values, value) == values.end())
            values.push_back(value);
    }
    std::vector<TNumeral> numbers;
    const std::vector<int> bases = tasks::DrawBinaryOctalHex(draw, 3);
    for (std::size_t i = 0; i < bases.size(); ++i)
        numbers.push_back(tasks::NumeralOf({values[i], unit}, bases[i]));
    return CompareTask(numbers);
}

std::string TaskText(const TCompareTask& task, std::string_view separator, bool withAnswer)
{
    return "Наибольшее из " +
           tasks::Joined(tasks::NumeralTexts(task.Numbers, separator),
                         tasks::ListSeparator(task.Level, separator)) +
           " = " + tasks::Placeholder(task, separator, withAnswer) + SubscriptNumber(10);
}

std::string TaskSolutionText(const TCompareTask& task, std::string_view separator)
{
    const std::vector<tasks::TDecimalValue> values = tasks::DecimalValuesOf(task.Numbers, separator);
    return tasks::ExpansionLines(values) + "наибольшее из " +
           tasks::Joined(tasks::ValueTexts(values), tasks::ListSeparator(task.Level, separator)) +
           " — " + TaskAnswerText(task, separator) + "\n";
}

} // namespace radix
