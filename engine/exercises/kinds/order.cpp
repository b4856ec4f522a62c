/*
 * Sets, words, solves and checks tasks that ask to put three or four whole numbers in different
 * bases in increasing order. DrawOrderTask picks bases and close values and passes the numerals to
 * OrderTask, which checks them and stores the answer, the numbers' places written in a row. The
 * solution sorts the same numbers again with the same helper, so its order matches the answer.
 */
#include "exercises/kinds/order.h"

#include "exercises/tasks/taskanswers.h"
#include "exercises/tasks/tasktexts.h"

#include <algorithm>
#include <numeric>

namespace radix {
namespace {

using TWord = std::uint64_t;

// The places of the numbers, from 0, from the least to the greatest.
std::vector<std::size_t> Ascending(const std::vector<TNumeral>& numbers)
{
    // Sorts places rather than numbers, so the caller's order is kept. Equal values would have no
    // fixed order, which OrderTask rules out.
    std::vector<std::size_t> places(numbers.size());
    std::iota(places.begin(), places.end(), std::size_t{0});
    std::ranges::sort(places, {}, [&numbers](std::size_t at) { return NumeralValue(numbers[at]); });
    return places;
}

// "23₁₆ = 2·16¹ + 3·16⁰ = 32 + 3 = 35", a decimal number as it is.
tasks::TDecimalValue ValueOf(const TNumeral& number, std::string_view separator)
{
    if (number.Base != 10)
        return tasks::DecimalValueOf(number, separator);
    // A decimal number needs no expansion, so its own digits serve as the value.
    return {tasks::NumeralText(number, separator) + " = " + number.Digits, number.Digits};
}

} // namespace

TOrderTask OrderTask(const std::vector<TNumeral>& numbers)
{
    tasks::Require(numbers.size() == 3 || numbers.size() == 4, "three or four numbers");
    std::vector<std::uint64_t> values;
    std::vector<std::uint64_t> bases;
    for (const TNumeral& number : numbers) {
        tasks::Require(tasks::IsBinaryOctalOrHex(number.Base) || number.Base == 10,
                       "bases 2, 8, 10 and 16");
        tasks::Require(tasks::IsWholeNumeral(number), "whole numbers");
        tasks::PlainValue(number);
        // Decimal numbers are left out because ValueOf writes no expansion for them.
        if (number.Base != 10)
            tasks::RequireDecimalSolution(number);
        values.push_back(NumeralValue(number));
        bases.push_back(static_cast<std::uint64_t>(number.Base));
    }
    tasks::Require(tasks::AllDifferent(bases), "each number in a base of its own");
    // Equal values would allow more than one right order.
    tasks::Require(tasks::AllDifferent(values), "numbers of different values");
    TOrderTask task;
    // Places count from 1 and have one digit each, as there are at most four numbers, so the
    // answer needs no separators. For 23₁₆, 41₈ and 100010₂, which are 35, 33 and 34, it is "231".
    for (std::size_t place : Ascending(numbers))
        task.Answer += std::to_string(place + 1);
    task.Numbers = numbers;
    return task;
}

TOrderTask DrawOrderTask(TDraw& draw, TExerciseLevel /*level*/)
{
    std::vector<int> bases{2, 8, 16};
    if (draw.Chance(1, 2))
        bases.push_back(10);
    draw.Shuffle(bases);
    // At least 24, so that taking 8 away below cannot wrap round in unsigned arithmetic.
    const std::uint64_t centre = draw.Between(TWord{24}, TWord{200});
    std::vector<std::uint64_t> values;
    // Values come from the 17 numbers within 8 of the centre, and a repeated one is drawn again.
    // At most four are needed, so there are always unused ones left.
    while (values.size() < bases.size()) {
        const std::uint64_t value = centre - 8 + draw.Between(TWord{0}, TWord{16});
        if (std::ranges::find(values, value) == values.end())
            values.push_back(value);
    }
    std::vector<TNumeral> numbers;
    for (std::size_t i = 0; i < bases.size(); ++i)
        numbers.push_back({tasks::WholeDigits(values[i], bases[i]), bases[i]});
    return OrderTask(numbers);
}

std::string TaskQuestion(const TOrderTask& task, std::string_view separator)
{
    // The numbers stay in the task's order, since the answer's digits are places in this list.
    return "Расположите в порядке возрастания числа " +
           tasks::Joined(tasks::Numbered(tasks::NumeralTexts(task.Numbers, separator)), "; ") +
           ". В ответе запишите номера чисел в полученном порядке без пробелов и запятых.";
}

std::string TaskText(const TOrderTask& task, std::string_view separator, bool withAnswer)
{
    return TaskQuestion(task, separator) +
           " Ответ: " + tasks::Placeholder(task, separator, withAnswer);
}

std::string TaskSolutionText(const TOrderTask& task, std::string_view separator)
{
    std::vector<std::string> lines;
    std::vector<std::string> values;
    for (const TNumeral& number : task.Numbers) {
        const tasks::TDecimalValue value = ValueOf(number, separator);
        lines.push_back(value.Line);
        values.push_back(value.Value);
    }
    std::vector<std::string> ascendingValues;
    std::vector<std::string> ascendingNumbers;
    // The expansions above keep the order of the question; only this last line is sorted: "33 < 34
    // < 35: 41₈ < 100010₂ < 23₁₆".
    for (std::size_t place : Ascending(task.Numbers)) {
        ascendingValues.push_back(values[place]);
        ascendingNumbers.push_back(tasks::NumeralText(task.Numbers[place], separator));
    }
    return tasks::Joined(tasks::Numbered(lines, " "), "\n") + "\n" +
           tasks::Joined(ascendingValues, " < ") + ": " + tasks::Joined(ascendingNumbers, " < ") +
           "\nОтвет: " + task.Answer + "\n";
}

TVerdict CheckTaskAnswer(std::string_view text, const TOrderTask& task)
{
    // The answer is a row of places, not a number, so it is compared as a sequence.
    return CompareSequenceAnswer(text, task.Answer);
}

std::string AskedTaskAnswer(const TOrderTask& /*task*/)
{
    return "Введите ответ: номера чисел подряд.";
}

} // namespace radix
