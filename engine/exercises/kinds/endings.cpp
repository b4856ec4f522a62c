/*
 * Builds and explains exercises that ask in which bases a number's record ends in one or two given
 * digits. EndingsTask checks its input, has EndingBases try the bases one by one and stores the
 * joined list as the answer; DrawEndingsTask feeds it random values. The solution text reaches the
 * same bases another way, through the divisors of the number less its last digit, and then prints
 * the stored answer, so the two searches have to agree.
 */
#include "exercises/kinds/endings.h"

#include "exercises/tasks/taskanswers.h"
#include "exercises/tasks/tasktexts.h"

#include <algorithm>
#include <vector>

namespace radix {
namespace {

using TWord = std::uint64_t;

using tasks::Joined;
using tasks::Minus;

// The bases in which the number's record ends in the ending, in increasing order.
std::vector<std::uint64_t> EndingBases(std::uint64_t number, const std::string& ending)
{
    // A digit is below its base, so the search starts one above the highest digit, and at 2 at the
    // least. Past the number itself the record is the same single digit in every base, so the
    // search stops there. The ending must not be empty, as the maximum is dereferenced.
    const int highest = *std::ranges::max_element(ending) - '0';
    std::vector<std::uint64_t> bases;
    for (std::uint64_t base = std::max(2, highest + 1); base <= number; ++base) {
        std::uint64_t rest = number;
        bool ends = true;
        // Digits come off from the right: for 71 and 13 in base 4, 71 leaves 3 and becomes 17,
        // then 17 leaves 1, so 4 fits.
        for (auto digit = ending.rbegin(); digit != ending.rend() && ends; ++digit) {
            ends = rest % base == static_cast<std::uint64_t>(*digit - '0');
            rest /= base;
        }
        // The record has as many digits as the ending at least.
        const bool longEnough =
            ending.size() == 1 || number / base >= static_cast<std::uint64_t>(ending.front() - '0');
        if (ends && longEnough)
            bases.push_back(base);
    }
    return bases;
}

std::string EndingsSolution(const TEndingsTask& task)
{
    const std::string number = std::to_string(task.Number);
    const int last = task.Ending.back() - '0';
    const int highest = *std::ranges::max_element(task.Ending) - '0';
    // Not negative for a task from EndingsTask: some base left the last digit as a remainder of
    // the number. A base above that digit fits it exactly when it divides this difference, as 4,
    // 17, 34 and 68 divide 71 − 3 = 68.
    const std::uint64_t rest = task.Number - static_cast<std::uint64_t>(last);
    std::vector<std::string> divisors;
    std::vector<std::uint64_t> candidates;
    for (std::uint64_t base = std::max(2, highest + 1); base <= rest; ++base)
        if (rest % base == 0) {
            candidates.push_back(base);
            divisors.push_back(std::to_string(base));
        }
    std::string text = number + " " + std::string(Minus) + " " + std::to_string(last) + " = " +
                       std::to_string(rest) + " делится на основание b, b > " +
                       std::to_string(std::max(highest, 1)) + ": b = " + Joined(divisors, ", ") +
                       "\n";
    if (task.Ending.size() == 2) {
        const int before = task.Ending.front() - '0';
        for (std::uint64_t base : candidates) {
            // The last digit is below the base, so taking it away leaves the quotient unchanged,
            // and the quotient's remainder is the second digit from the right. For 13, 68 : 17 = 4
            // leaves 4 and fails, while 68 : 68 = 1 leaves 1 and fits.
            const std::uint64_t quotient = rest / base;
            const std::uint64_t digit = quotient % base;
            text += "b = " + std::to_string(base) + ": " + std::to_string(rest) + " : " +
                    std::to_string(base) + " = " + std::to_string(quotient) + ", " +
                    std::to_string(quotient) + " : " + std::to_string(base) + " = " +
                    std::to_string(quotient / base) + ", остаток " + std::to_string(digit) +
                    (digit == static_cast<std::uint64_t>(before)
                         ? " — подходит"
                         : ", а нужен " + std::to_string(before)) +
                    "\n";
        }
    }
    return text + "Ответ: " + task.Answer + "\n";
}

} // namespace

TEndingsTask EndingsTask(std::uint64_t number, const std::string& ending)
{
    tasks::Require(number >= 2 && number <= 100000, "a number from 2 to 100000");
    tasks::Require((ending.size() == 1 || ending.size() == 2) &&
                       std::ranges::all_of(ending, [](char c) { return c >= '0' && c <= '9'; }) &&
                       (ending.size() == 1 || ending.front() != '0'),
                   "one or two decimal digits, the first not zero");
    const std::vector<std::uint64_t> bases = EndingBases(number, ending);
    // A valid pair can still have no base: 30 with 99 needs a divisor of 21 above 9, and 21 itself
    // gives the digit 1 before the last 9.
    tasks::Require(!bases.empty(), "a number whose record ends so in some base");
    std::string answer;
    for (std::uint64_t base : bases)
        answer += (answer.empty() ? "" : ", ") + std::to_string(base);
    TEndingsTask task;
    task.Answer = answer;
    task.Number = number;
    task.Ending = ending;
    return task;
}

TEndingsTask DrawEndingsTask(TDraw& draw, TExerciseLevel /*level*/)
{
    const std::uint64_t number = draw.Between(TWord{30}, TWord{400});
    std::string ending;
    // The leading digit is drawn from 1, as EndingsTask requires a first digit other than zero
    // when there are two.
    if (draw.Chance(2, 3))
        ending.push_back(static_cast<char>('0' + draw.Between(1, 9)));
    ending.push_back(static_cast<char>('0' + draw.Between(0, 9)));
    TEndingsTask task = EndingsTask(number, ending);
    // Six commas mean seven bases. The number 121 with the ending 1 would list all 15 divisors of
    // 120 above 1, so callers have to expect a draw that throws.
    if (std::ranges::count(task.Answer, ',') >= 6)
        throw std::invalid_argument("more bases than a task lists");
    return task;
}

std::string TaskQuestion(const TEndingsTask& task, std::string_view /*separator*/)
{
    return "В каких системах счисления запись числа " + std::to_string(task.Number) +
           " оканчивается на " + task.Ending + "?";
}

std::string TaskText(const TEndingsTask& task, std::string_view separator, bool withAnswer)
{
    return TaskQuestion(task, separator) +
           " Ответ: " + tasks::Placeholder(task, separator, withAnswer);
}

std::string TaskSolutionText(const TEndingsTask& task, std::string_view /*separator*/)
{
    return EndingsSolution(task);
}

TVerdict CheckTaskAnswer(std::string_view text, const TEndingsTask& task)
{
    // The bases are a set: the pupil may list them in any order.
    return CompareListAnswer(text, task.Answer, TListOrder::Any);
}

std::string AskedTaskAnswer(const TEndingsTask& /*task*/)
{
    return "Введите ответ: основания через запятую.";
}

} // namespace radix
