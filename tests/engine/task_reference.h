#pragma once

// The answer of a task worked out with GMP from the task's data alone,
// shared by the exact tests and the fuzz targets. None of its arithmetic is
// the engine's.

#include "exact_reference.h"
#include "exercises/item.h"
#include "gmp_testing.h"

#include <algorithm>
#include <gmpxx.h>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace reference {

// Whether the value has a finite expansion in base: its denominator divides a
// high power of the base (every denominator here is below 16^12).
inline bool Ends(const mpq_class& value, int base)
{
    return mpz_divisible_p(gmptesting::Power(base, 64).get_mpz_t(), value.get_den_mpz_t()) != 0;
}

// The value in base with `digits` digits after the point, cut.
inline std::string CutDigitsText(const mpq_class& value, int base, std::size_t digits)
{
    mpz_class scaled = value.get_num() * gmptesting::Power(base, digits);
    mpz_fdiv_q(scaled.get_mpz_t(), scaled.get_mpz_t(), value.get_den_mpz_t());
    std::string text = gmptesting::UpperDigits(scaled, base);
    if (text.size() < digits + 1)
        text.insert(0, digits + 1 - text.size(), '0');
    if (digits == 0)
        return text;
    return text.substr(0, text.size() - digits) + "." + text.substr(text.size() - digits);
}

// The exact answer: all the digits of an expansion that ends (the fewest
// that give the value), or the first cutDigits of one that does not.
inline std::string ReferenceAnswer(const mpq_class& value, int base, int cutDigits)
{
    if (cutDigits > 0)
        return CutDigitsText(value, base, static_cast<std::size_t>(cutDigits));
    std::size_t digits = 0;
    for (mpz_class scaled = value.get_num();
         !mpz_divisible_p(scaled.get_mpz_t(), value.get_den_mpz_t()); scaled *= base)
        ++digits;
    return CutDigitsText(value, base, digits);
}

// The answer, and for an unknown-digit task the x (and y) found; no answer
// where the data have none (a difference below zero, an expression not above
// zero, a sum no x makes a multiple or two pairs of x and y make the one
// asked for, a value without an end in decimal).
struct TTaskAnswer
{
    std::string Answer;
    int Digit = -1;
    int SecondDigit = -1;
};

namespace taskdetail {

inline constexpr char Symbols[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

inline std::optional<mpq_class> ValueOf(const radix::TNumeral& numeral)
{
    return DigitsOf(numeral.Digits, numeral.Base);
}

// All the digits of a value whose expansion in decimal ends.
inline std::optional<std::string> DecimalDigits(const mpq_class& value)
{
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    std::string text = whole.get_str();
    mpq_class rest = value - whole;
    if (rest == 0)
        return text;
    text += '.';
    for (int i = 0; i < 256 && rest != 0; ++i) {
        rest *= 10;
        mpz_class digit;
        mpz_fdiv_q(digit.get_mpz_t(), rest.get_num_mpz_t(), rest.get_den_mpz_t());
        text += digit.get_str();
        rest -= digit;
    }
    if (rest != 0)
        return std::nullopt;
    return text;
}

inline std::optional<std::string> SumOrGreatest(const std::vector<radix::TNumeral>& numbers,
                                                bool sum)
{
    std::optional<mpq_class> result;
    for (const radix::TNumeral& number : numbers) {
        const std::optional<mpq_class> value = ValueOf(number);
        if (!value)
            return std::nullopt;
        if (!result)
            result = *value;
        else if (sum)
            *result += *value;
        else
            result = std::max(*result, *value);
    }
    return result ? DecimalDigits(*result) : std::nullopt;
}

inline std::optional<std::string> Arithmetic(const radix::TArithmeticTask& task)
{
    const mpz_class a(task.Numbers[0].Digits, task.Base);
    const mpz_class b(task.Numbers[1].Digits, task.Base);
    const mpz_class result = task.Operation == radix::TOperation::Add        ? mpz_class(a + b)
                             : task.Operation == radix::TOperation::Subtract ? mpz_class(a - b)
                                                                             : mpz_class(a * b);
    if (result < 0)
        return std::nullopt;
    return gmptesting::UpperDigits(result, task.Base);
}

// All the digits of an answer that ends, the first CutDigits of one that
// does not; none where the cut and the end disagree.
inline std::optional<std::string> AnyBase(const radix::TAnyBaseTask& task)
{
    const std::optional<mpq_class> value = ValueOf(task.Number);
    if (!value || Ends(*value, task.Base) != (task.CutDigits == 0))
        return std::nullopt;
    return ReferenceAnswer(*value, task.Base, task.CutDigits);
}

inline std::optional<std::string> CountDigits(const radix::TCountDigitsTask& task)
{
    mpz_class value = 0;
    for (const radix::TPowerTerm& term : task.Terms) {
        const mpz_class power =
            term.Coefficient * gmptesting::Power(static_cast<unsigned long>(term.Base),
                                                 static_cast<unsigned long>(term.Exponent));
        value += term.Negative ? mpz_class(-power) : power;
    }
    if (value <= 0)
        return std::nullopt;
    const std::string record = gmptesting::UpperDigits(value, task.Base);
    return std::to_string(std::ranges::count(record, Symbols[task.Digit]));
}

inline std::string Endings(const radix::TEndingsTask& task)
{
    std::string bases;
    const mpz_class number(static_cast<unsigned long>(task.Number));
    for (unsigned long base = 2; base <= task.Number; ++base) {
        mpz_class rest = number;
        bool ends = true;
        for (auto digit = task.Ending.rbegin(); digit != task.Ending.rend(); ++digit) {
            if (rest == 0 ||
                mpz_fdiv_ui(rest.get_mpz_t(), base) != static_cast<unsigned long>(*digit - '0'))
                ends = false;
            mpz_fdiv_q_ui(rest.get_mpz_t(), rest.get_mpz_t(), base);
        }
        if (ends)
            bases += (bases.empty() ? "" : ", ") + std::to_string(base);
    }
    return bases;
}

// The least base of the operands that hold the unknown letter: its digits are
// below it.
inline int UnknownBound(const radix::TUnknownDigitTask& task, char unknown)
{
    int bound = 0;
    for (const radix::TNumeral& numeral : task.Numbers)
        if (numeral.Digits.find(unknown) != std::string::npos)
            bound = bound == 0 ? numeral.Base : std::min(bound, numeral.Base);
    return bound;
}

// The sum of the operands with x and y written in as digits.
inline mpz_class UnknownSum(const radix::TUnknownDigitTask& task, int x, int y)
{
    mpz_class sum = 0;
    for (const radix::TNumeral& numeral : task.Numbers) {
        std::string digits = numeral.Digits;
        std::replace(digits.begin(), digits.end(), 'x', Symbols[x]);
        std::replace(digits.begin(), digits.end(), 'y', Symbols[y]);
        sum += mpz_class(digits, numeral.Base);
    }
    return sum;
}

// Every value of the unknowns (y stays 0 where there is none), and the
// sums among them that are multiples of the divisor.
struct TUnknownTrials
{
    struct TTrial
    {
        int X = 0;
        int Y = -1;
        mpz_class Sum;
    };
    std::vector<TTrial> Multiples;
    int Tried = 0;
};

inline TUnknownTrials UnknownTrials(const radix::TUnknownDigitTask& task)
{
    TUnknownTrials trials;
    const int xBound = UnknownBound(task, 'x');
    const int yBound = UnknownBound(task, 'y');
    for (int x = 0; x < xBound; ++x)
        for (int y = yBound == 0 ? -1 : 0; y < std::max(yBound, 0); ++y) {
            ++trials.Tried;
            const mpz_class sum = UnknownSum(task, x, std::max(y, 0));
            if (mpz_divisible_ui_p(sum.get_mpz_t(), static_cast<unsigned long>(task.Divisor)))
                trials.Multiples.push_back({x, y, sum});
        }
    return trials;
}

// With x alone the least (the greatest) x of a multiple; with x and y the
// pair of the least (the greatest) multiple, none where two pairs give it.
inline TTaskAnswer UnknownDigit(const radix::TUnknownDigitTask& task)
{
    const std::vector<TUnknownTrials::TTrial> multiples = UnknownTrials(task).Multiples;
    if (multiples.empty())
        return {};
    const bool pairs = UnknownBound(task, 'y') != 0;
    const auto before = [&](const TUnknownTrials::TTrial& a, const TUnknownTrials::TTrial& b) {
        return pairs ? a.Sum < b.Sum : a.X < b.X;
    };
    const auto best = task.Greatest ? std::ranges::max_element(multiples, before)
                                    : std::ranges::min_element(multiples, before);
    if (std::ranges::count_if(multiples, [&](const auto& trial) {
            return !before(trial, *best) && !before(*best, trial);
        }) != 1)
        return {};
    return {mpz_class(best->Sum / static_cast<unsigned long>(task.Divisor)).get_str(), best->X,
            best->Y};
}

} // namespace taskdetail

inline std::optional<TTaskAnswer> TaskAnswer(const radix::TTask& task)
{
    using namespace taskdetail;
    const auto found = [](const std::optional<std::string>& answer) {
        return answer ? std::optional(TTaskAnswer{*answer, -1, -1}) : std::nullopt;
    };
    if (const auto* sum = std::get_if<radix::TSumTask>(&task))
        return found(SumOrGreatest(sum->Numbers, true));
    if (const auto* compare = std::get_if<radix::TCompareTask>(&task))
        return found(SumOrGreatest(compare->Numbers, false));
    if (const auto* arithmetic = std::get_if<radix::TArithmeticTask>(&task))
        return found(Arithmetic(*arithmetic));
    if (const auto* between = std::get_if<radix::TBetweenTask>(&task))
        return found(mpz_class(mpz_class(between->Numbers[1].Digits, between->Numbers[1].Base) -
                               mpz_class(between->Numbers[0].Digits, between->Numbers[0].Base) - 1)
                         .get_str());
    if (const auto* anyBase = std::get_if<radix::TAnyBaseTask>(&task))
        return found(AnyBase(*anyBase));
    if (const auto* count = std::get_if<radix::TCountDigitsTask>(&task))
        return found(CountDigits(*count));
    if (const auto* endings = std::get_if<radix::TEndingsTask>(&task))
        return found(Endings(*endings));
    const TTaskAnswer unknown = UnknownDigit(std::get<radix::TUnknownDigitTask>(task));
    return unknown.Digit < 0 ? std::nullopt : std::optional(unknown);
}

} // namespace reference
