#include "exercises/kinds/unknowndigit.h"

#include "exercises/tasks/tasktexts.h"
#include "numbers/digits.h"

#include <algorithm>

namespace radix {
namespace {

using tasks::Joined;
using tasks::Times;

// The quotient of the sum at the least x that makes it divisible, and that x.
struct TDivisibleAt
{
    int Digit = -1;
    std::uint64_t Quotient = 0;
};

TDivisibleAt FirstDivisible(const TNumeral& first, const TNumeral& second, std::uint64_t divisor)
{
    for (int x = 0; x < first.Base; ++x) {
        const std::uint64_t sum = NumeralValue(first, x) + NumeralValue(second, x);
        if (sum % divisor == 0)
            return {x, sum / divisor};
    }
    return {};
}

// A numeral of the base with `digits` digits, one of them x (never the first).
TNumeral DrawUnknownNumeral(TDraw& draw, int base, int digits)
{
    TNumeral numeral{"", base};
    const int unknown = draw.Between(1, digits - 1);
    for (int i = 0; i < digits; ++i)
        numeral.Digits.push_back(i == unknown ? 'x' : DigitSymbol(draw.Between(i == 0 ? 1 : 0, base - 1)));
    return numeral;
}

// "97x4₁₅ = 9·15³ + 7·15² + x·15¹ + 4·15⁰ = 31954 + 15x".
std::string UnknownNumeralLine(const TNumeral& numeral, std::uint64_t& xFactor)
{
    std::vector<std::string> terms;
    auto power = static_cast<int>(numeral.Digits.size());
    for (char symbol : numeral.Digits) {
        --power;
        const std::string digit =
            symbol == 'x' ? "x" : std::to_string(DigitValue(symbol));
        terms.push_back(digit + std::string(Times) + std::to_string(numeral.Base) +
                        SuperscriptNumber(power));
        if (symbol == 'x')
            xFactor = SmallPower(static_cast<std::uint64_t>(numeral.Base), power);
    }
    return numeral.Digits + SubscriptNumber(numeral.Base) + " = " + Joined(terms, " + ") + " = " +
           std::to_string(NumeralValue(numeral)) + " + " +
           (xFactor == 1 ? "" : std::to_string(xFactor)) + "x";
}

std::string UnknownDigitSolution(const TUnknownDigitTask& task)
{
    std::uint64_t firstFactor = 0;
    std::uint64_t secondFactor = 0;
    std::string text = UnknownNumeralLine(task.Numbers[0], firstFactor) + "\n" +
                       UnknownNumeralLine(task.Numbers[1], secondFactor) + "\n";
    const std::uint64_t constant = NumeralValue(task.Numbers[0]) + NumeralValue(task.Numbers[1]);
    text += "сумма: " + std::to_string(constant) + " + " +
            std::to_string(firstFactor + secondFactor) + "x\n";
    const std::string divisor = std::to_string(task.Divisor);
    for (int x = 0; x <= task.Digit; ++x) {
        const std::uint64_t sum = NumeralValue(task.Numbers[0], x) + NumeralValue(task.Numbers[1], x);
        text += "x = " + std::to_string(x) + ": " + std::to_string(sum) + " = " + divisor +
                std::string(Times) + std::to_string(sum / task.Divisor);
        if (sum % task.Divisor != 0)
            text += " + " + std::to_string(sum % task.Divisor);
        text += "\n";
    }
    return text + "наименьшее x = " + std::to_string(task.Digit) + ", частное " + task.Answer +
           "\n";
}

} // namespace

TUnknownDigitTask UnknownDigitTask(const TNumeral& first, const TNumeral& second, std::uint64_t divisor)
{
    tasks::Require(first.Base == second.Base && first.Base >= 11 && first.Base <= 19,
            "both in one base from 11 to 19");
    for (const TNumeral& numeral : {first, second}) {
        tasks::Require(std::ranges::count(numeral.Digits, 'x') == 1 && numeral.Digits.size() >= 2,
                "one x in each number");
        tasks::Require(numeral.Digits.front() != '0' && numeral.Digits.front() != 'x',
                "a number that begins with a digit other than zero");
        NumeralValue(numeral);
    }
    tasks::Require(divisor >= 2 && divisor <= 1000, "a divisor from 2 to 1000");
    const TDivisibleAt at = FirstDivisible(first, second, divisor);
    tasks::Require(at.Digit >= 0, "an x that makes the sum divisible");
    TUnknownDigitTask task;
    task.Answer = std::to_string(at.Quotient);
    task.Numbers = {first, second};
    task.Base = first.Base;
    task.Divisor = divisor;
    task.Digit = at.Digit;
    return task;
}

TUnknownDigitTask DrawUnknownDigitTask(TDraw& draw, TExerciseLevel /*level*/)
{
    const int base = draw.Between(11, 19);
    const TNumeral first = DrawUnknownNumeral(draw, base, draw.Between(3, 5));
    const TNumeral second = DrawUnknownNumeral(draw, base, draw.Between(3, 5));
    const auto divisor = static_cast<std::uint64_t>(draw.Between(3, 2 * base));
    return UnknownDigitTask(first, second, divisor);
}

std::string TaskQuestion(const TUnknownDigitTask& task, std::string_view separator)
{
    return "Числа " + tasks::NumeralText(task.Numbers[0], separator) + " и " +
           tasks::NumeralText(task.Numbers[1], separator) +
           " записаны в системе счисления с основанием " + std::to_string(task.Base) +
           ", x — одна цифра. При каком наименьшем x их сумма делится на " +
           std::to_string(task.Divisor) + "?";
}

std::string TaskText(const TUnknownDigitTask& task, std::string_view separator, bool withAnswer)
{
    return TaskQuestion(task, separator) + " Ответ: частное " +
           tasks::Placeholder(task, separator, withAnswer) + SubscriptNumber(10);
}

std::string TaskSolutionText(const TUnknownDigitTask& task, std::string_view /*separator*/)
{
    return UnknownDigitSolution(task);
}

} // namespace radix
