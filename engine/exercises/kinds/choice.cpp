/*
 * Builds, draws, words and checks the question of which of four numbered options lies strictly
 * between two bounds. DrawChoiceTask only picks values and bases; it hands them to ChoiceTask,
 * which checks them and finds the right option itself, so the draw need not track where shuffling
 * put it. The texts read the finished task. Its answer is kept as text, the option's number from
 * 1, and is turned back into a number where it serves as an index or is compared.
 */
#include "exercises/kinds/choice.h"

#include "exercises/tasks/tasktexts.h"

#include <algorithm>

namespace radix {
namespace {

using TWord = std::uint64_t;

// "двоичной", as "записанных в … системе" says it.
std::string SystemName(int base)
{
    // Any base but 2 and 8 is named as 16, which holds for options that ChoiceTask has let
    // through.
    switch (base) {
    case 2:
        return "двоичной";
    case 8:
        return "восьмеричной";
    default:
        return "шестнадцатеричной";
    }
}

void RequireWholeBinaryOctalOrHex(const TNumeral& numeral)
{
    tasks::Require(tasks::IsBinaryOctalOrHex(numeral.Base) && tasks::IsWholeNumeral(numeral),
                   "whole numbers in 2, 8 and 16");
    tasks::PlainValue(numeral);
    tasks::RequireDecimalSolution(numeral);
}

} // namespace

TChoiceTask ChoiceTask(const TNumeral& lower, const TNumeral& upper,
                       const std::vector<TNumeral>& options)
{
    tasks::Require(options.size() == ChoiceOptions, "four options");
    RequireWholeBinaryOctalOrHex(lower);
    RequireWholeBinaryOctalOrHex(upper);
    // With the later check that the options' base differs from both, this makes the task use 2, 8
    // and 16 once each.
    tasks::Require(lower.Base != upper.Base, "each bound in a base of its own");
    const std::uint64_t low = NumeralValue(lower);
    const std::uint64_t high = NumeralValue(upper);
    tasks::Require(low < high, "the lower bound first");
    std::vector<std::uint64_t> values;
    for (const TNumeral& option : options) {
        RequireWholeBinaryOctalOrHex(option);
        tasks::Require(option.Base == options.front().Base, "the options in one base");
        values.push_back(NumeralValue(option));
    }
    tasks::Require(options.front().Base != lower.Base && options.front().Base != upper.Base,
                   "the options in the third base");
    tasks::Require(tasks::AllDifferent(values), "options of different values");
    const auto between = [low, high](std::uint64_t value) { return low < value && value < high; };
    // Exactly one fit means the search below cannot come back empty and the answer is not
    // ambiguous. With bounds 178 and 180 and options 178, 180, 179, 191, only 179 fits: index 2,
    // so the answer is "3".
    tasks::Require(std::ranges::count_if(values, between) == 1, "exactly one option that fits");
    TChoiceTask task;
    task.Answer = std::to_string(std::ranges::find_if(values, between) - values.begin() + 1);
    task.Bounds = {lower, upper};
    task.Options = options;
    return task;
}

TChoiceTask DrawChoiceTask(TDraw& draw, TExerciseLevel /*level*/)
{
    // Binary options, as the exam sets them, in two cases out of three.
    const int optionBase = draw.Chance(2, 3) ? 2 : draw.Chance(1, 2) ? 8 : 16;
    // The two bases left over go to the bounds; the shuffle decides which one the lower bound
    // gets.
    std::vector<int> bases{2, 8, 16};
    std::erase(bases, optionBase);
    draw.Shuffle(bases);

    const std::uint64_t low = draw.Between(TWord{128}, TWord{240});
    // A gap of at least 2 leaves a whole number strictly between the bounds, so the next draw has
    // a range that is not empty.
    const std::uint64_t high = low + draw.Between(TWord{2}, TWord{4});
    const std::uint64_t right = draw.Between(low + 1, high - 1);
    // The near misses: a bound, just outside one, a binary digit of the right one changed.
    std::vector<std::uint64_t> misses{low - 1, high + 1};
    // A changed value from low to high is dropped: between the bounds it would be a second right
    // option, and on a bound it could repeat the one already taken. For 178, 179, 180 the changes
    // give 183, 187, 163 and 147, and all four stay.
    for (std::uint64_t bit : {4, 8, 16, 32})
        if (const std::uint64_t changed = right ^ bit; changed < low || changed > high)
            misses.push_back(changed);
    draw.Shuffle(misses);
    std::vector<std::uint64_t> values{right, draw.Chance(1, 2) ? low : high};
    // A changed digit can give high + 1 again, hence the search for repeats. Since low − 1 and
    // high + 1 are both among the misses, the list still reaches four.
    for (std::uint64_t miss : misses)
        if (values.size() < ChoiceOptions && std::ranges::find(values, miss) == values.end())
            values.push_back(miss);
    draw.Shuffle(values);

    std::vector<TNumeral> options;
    for (std::uint64_t value : values)
        options.push_back({tasks::WholeDigits(value, optionBase), optionBase});
    return ChoiceTask({tasks::WholeDigits(low, bases[0]), bases[0]},
                      {tasks::WholeDigits(high, bases[1]), bases[1]}, options);
}

std::string TaskQuestion(const TChoiceTask& task, std::string_view separator)
{
    std::vector<std::string> options;
    for (const TNumeral& option : task.Options)
        options.push_back(option.Digits);
    return "Какое из чисел a, записанных в " + SystemName(task.Options.front().Base) +
           " системе, удовлетворяет неравенству " + tasks::NumeralText(task.Bounds[0], separator) +
           " < a < " + tasks::NumeralText(task.Bounds[1], separator) + "? " +
           tasks::Joined(tasks::Numbered(options), "; ");
}

std::string TaskText(const TChoiceTask& task, std::string_view separator, bool withAnswer)
{
    return TaskQuestion(task, separator) +
           " Ответ: " + tasks::Placeholder(task, separator, withAnswer);
}

std::string TaskSolutionText(const TChoiceTask& task, std::string_view separator)
{
    const std::vector<tasks::TDecimalValue> bounds = tasks::DecimalValuesOf(task.Bounds, separator);
    const std::vector<tasks::TDecimalValue> options =
        tasks::DecimalValuesOf(task.Options, separator);
    std::vector<std::string> lines;
    for (const tasks::TDecimalValue& option : options)
        lines.push_back(option.Line);
    // From the option's number back to its index: "3" gives 2.
    const std::size_t right = static_cast<std::size_t>(std::stoi(task.Answer)) - 1;
    return tasks::ExpansionLines(bounds) + bounds[0].Value + " < a < " + bounds[1].Value + "\n" +
           tasks::Joined(tasks::Numbered(lines, " "), "\n") + "\nПодходит только " + task.Answer +
           "): " + bounds[0].Value + " < " + options[right].Value + " < " + bounds[1].Value +
           "\nОтвет: " + task.Answer + "\n";
}

TVerdict CheckTaskAnswer(std::string_view text, const TChoiceTask& task)
{
    return CompareOption(text, std::stoi(task.Answer), ChoiceOptions);
}

std::string AskedTaskAnswer(const TChoiceTask& /*task*/)
{
    return "Введите ответ: номер ответа от 1 до " + std::to_string(ChoiceOptions) + ".";
}

} // namespace radix
