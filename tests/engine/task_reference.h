#pragma once

// The answer of a task worked out with GMP from the task's data alone,
// shared by the exact tests and the fuzz targets. None of its arithmetic is
// the engine's.

#include "exact_reference.h"
#include "exercises/item.h"
#include "gmp_testing.h"

#include <algorithm>
#include <gmpxx.h>
#include <map>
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

// The answer, and for an unknown-digit task the least x; no answer where
// the data have none (a difference below zero, an expression not above
// zero, a sum no x makes divisible, a value without an end in decimal).
struct TTaskAnswer
{
    std::string Answer;
    int Digit = -1;
};

namespace taskdetail {

inline constexpr char Symbols[] = "0123456789ABCDEFGHIJ";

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

// The digits' values of a value in base, `count` of them with high zeros,
// most significant first, split in halves by powers of the base so that a
// record of thousands of digits takes few divisions.
inline void AppendDigitValues(const mpz_class& value, unsigned long base, std::size_t count,
                              std::map<std::size_t, mpz_class>& powers,
                              std::vector<unsigned long>& digits)
{
    if (count <= 16) {
        mpz_class rest = value;
        std::vector<unsigned long> low;
        for (std::size_t i = 0; i < count; ++i)
            low.push_back(mpz_fdiv_q_ui(rest.get_mpz_t(), rest.get_mpz_t(), base));
        digits.insert(digits.end(), low.rbegin(), low.rend());
        return;
    }
    const std::size_t half = count / 2;
    if (!powers.contains(half))
        powers[half] = gmptesting::Power(base, half);
    mpz_class high;
    mpz_class low;
    mpz_fdiv_qr(high.get_mpz_t(), low.get_mpz_t(), value.get_mpz_t(), powers[half].get_mpz_t());
    AppendDigitValues(high, base, count - half, powers, digits);
    AppendDigitValues(low, base, half, powers, digits);
}

// Without high zeros; a base of 2^k or more has at most bits/k + 1 digits.
inline std::vector<unsigned long> DigitValues(const mpz_class& value, unsigned long base)
{
    std::size_t bitsPerDigit = 0;
    while ((2ul << bitsPerDigit) <= base)
        ++bitsPerDigit;
    std::map<std::size_t, mpz_class> powers;
    std::vector<unsigned long> digits;
    AppendDigitValues(value, base, mpz_sizeinbase(value.get_mpz_t(), 2) / bitsPerDigit + 1, powers,
                      digits);
    const auto first = std::ranges::find_if(digits, [](unsigned long digit) { return digit != 0; });
    digits.erase(digits.begin(), first);
    return digits;
}

// The record of the terms' value in the task's base, and what the question
// asks of it: the digit's count, the zeros', those above 9, or their sum.
inline std::optional<std::string> CountDigits(const radix::TCountDigitsTask& task)
{
    mpz_class value = 0;
    for (const radix::TPowerTerm& term : task.Terms) {
        const mpz_class power =
            term.Coefficient * gmptesting::Power(static_cast<unsigned long>(term.Base),
                                                 static_cast<unsigned long>(term.Exponent));
        value += term.Negative ? mpz_class(-power) : power;
    }
    if (value <= 0 || task.Base < 2)
        return std::nullopt;
    const std::vector<unsigned long> record =
        DigitValues(value, static_cast<unsigned long>(task.Base));
    const auto digit = static_cast<unsigned long>(task.Digit);
    switch (task.Question) {
    case radix::TCountQuestion::Digit:
        return std::to_string(std::ranges::count(record, digit));
    case radix::TCountQuestion::Zeros:
        return std::to_string(std::ranges::count(record, 0ul));
    case radix::TCountQuestion::AboveNine:
        if (task.Base <= 10)
            return std::nullopt;
        return std::to_string(
            std::ranges::count_if(record, [](unsigned long value) { return value > 9; }));
    case radix::TCountQuestion::DigitSum: {
        unsigned long long sum = 0;
        for (unsigned long value : record)
            sum += value;
        return std::to_string(sum);
    }
    }
    return std::nullopt;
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

inline TTaskAnswer UnknownDigit(const radix::TUnknownDigitTask& task)
{
    for (int x = 0; x < task.Base; ++x) {
        mpz_class sum = 0;
        for (const radix::TNumeral& numeral : task.Numbers) {
            std::string digits = numeral.Digits;
            std::replace(digits.begin(), digits.end(), 'x', Symbols[x]);
            sum += mpz_class(digits, task.Base);
        }
        if (mpz_divisible_ui_p(sum.get_mpz_t(), static_cast<unsigned long>(task.Divisor)))
            return {mpz_class(sum / static_cast<unsigned long>(task.Divisor)).get_str(), x};
    }
    return {};
}

} // namespace taskdetail

inline std::optional<TTaskAnswer> TaskAnswer(const radix::TTask& task)
{
    using namespace taskdetail;
    const auto found = [](const std::optional<std::string>& answer) {
        return answer ? std::optional(TTaskAnswer{*answer, -1}) : std::nullopt;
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
