/*
 * Makes and explains tasks that ask how many integers lie strictly between two bounds written in
 * bases of their own. BetweenTask fixes the order of the bounds and stores the count; the solution
 * recomputes both values to list the range, and the mistake check compares a learner's number with
 * counts that treat the ends wrongly.
 */
#include "exercises/kinds/between.h"

#include "exercises/tasks/tasktexts.h"

namespace radix {

TBetweenTask BetweenTask(const TNumeral& lower, const TNumeral& upper)
{
    tasks::Require(tasks::IsWholeNumeral(lower) && tasks::IsWholeNumeral(upper), "whole numbers");
    tasks::RequireDecimalSolution(lower);
    tasks::RequireDecimalSolution(upper);
    const std::uint64_t low = tasks::PlainValue(lower).Whole;
    const std::uint64_t high = tasks::PlainValue(upper).Whole;
    tasks::Require(low < high, "the lower bound first");
    TBetweenTask task;
    // Both ends are left out: bounds 20 and 23 leave 21 and 22, so 23 - 20 - 1 = 2. The check that
    // low < high keeps the unsigned subtraction from wrapping, and neighbouring bounds give 0.
    task.Answer = std::to_string(high - low - 1);
    task.Numbers = {lower, upper};
    return task;
}

TBetweenTask DrawBetweenTask(TDraw& draw, TExerciseLevel /*level*/)
{
    using TWord = std::uint64_t;
    const std::uint64_t lower = draw.Between(TWord{20}, TWord{300});
    // A gap of at least 3 keeps the bounds in order and leaves two or more integers between them.
    const std::uint64_t upper = lower + draw.Between(TWord{3}, TWord{40});
    const std::vector<int> bases = tasks::DrawBinaryOctalHex(draw, 2);
    return BetweenTask({tasks::WholeDigits(lower, bases[0]), bases[0]},
                       {tasks::WholeDigits(upper, bases[1]), bases[1]});
}

std::string TaskQuestion(const TBetweenTask& task, std::string_view separator)
{
    return "Сколько целых чисел x удовлетворяют условию " +
           tasks::NumeralText(task.Numbers[0], separator) + " < x < " +
           tasks::NumeralText(task.Numbers[1], separator) + "?";
}

std::string TaskText(const TBetweenTask& task, std::string_view separator, bool withAnswer)
{
    return TaskQuestion(task, separator) +
           " Ответ: " + tasks::Placeholder(task, separator, withAnswer);
}

std::string TaskSolutionText(const TBetweenTask& task, std::string_view separator)
{
    const std::vector<tasks::TDecimalValue> values =
        tasks::DecimalValuesOf(task.Numbers, separator);
    const std::uint64_t low = NumeralValue(task.Numbers[0]);
    const std::uint64_t high = NumeralValue(task.Numbers[1]);
    std::string text =
        tasks::ExpansionLines(values) + values[0].Value + " < x < " + values[1].Value;
    // Neighbouring bounds would make the first integer larger than the last, so the empty range
    // gets a line of its own.
    if (high - low < 2)
        return text + ": таких целых x нет, 0\n";
    const std::string first = std::to_string(low + 1);
    const std::string last = std::to_string(high - 1);
    return text + ": x от " + first + " до " + last + ", всего " + last + " " +
           std::string(tasks::Minus) + " " + first + " + 1 = " + task.Answer + "\n";
}

std::optional<TNamedMistake> TaskMistake(const TBetweenTask& task, const TVerdict& verdict)
{
    const std::optional<std::string> learner = PlainWholeNumber(verdict.Reading);
    if (!learner)
        return std::nullopt;
    // Signed, because an answer of 0 with difference -1 gives -1, which the loop must skip.
    const std::int64_t answer = std::stoll(task.Answer);
    // One too many comes from counting one end, two too many from counting both, and one too few
    // is taken as the same kind of slip. For the answer 2, the learner's 3, 4 and 1 give
    // differences 1, 2 and -1; other numbers name no mistake.
    for (int difference : {1, 2, -1}) {
        if (answer + difference >= 0 && std::to_string(answer + difference) == *learner) {
            TNamedMistake mistake;
            mistake.Kind = TMistake::BetweenEnds;
            mistake.Difference = difference;
            return mistake;
        }
    }
    return std::nullopt;
}

} // namespace radix
