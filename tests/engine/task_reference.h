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
#include <utility>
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

// The answer, for an unknown-digit task the x (and y) found, and for an
// algorithm task the least N that gives the answer or is it; no answer where
// the data have none (a difference below zero, terms with their signs or an
// expression not above zero, a sum no x makes a multiple or two pairs of x
// and y make the one asked for, a value without an end in decimal).
struct TTaskAnswer
{
    std::string Answer;
    int Digit = -1;
    unsigned long Number = 0;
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

// The value of the terms with their signs; none where it is not above zero.
inline std::optional<std::string> Sum(const radix::TSumTask& task)
{
    if (task.Numbers.empty() || task.Operations.size() + 1 != task.Numbers.size())
        return std::nullopt;
    mpq_class result = 0;
    for (std::size_t i = 0; i < task.Numbers.size(); ++i) {
        const std::optional<mpq_class> value = ValueOf(task.Numbers[i]);
        if (!value)
            return std::nullopt;
        if (i == 0 || task.Operations[i - 1] == radix::TOperation::Add)
            result += *value;
        else if (task.Operations[i - 1] == radix::TOperation::Subtract)
            result -= *value;
        else
            return std::nullopt;
    }
    return result > 0 ? DecimalDigits(result) : std::nullopt;
}

// The greatest or the least of the numbers, as the task asks.
inline std::optional<std::string> Sought(const radix::TCompareTask& task)
{
    std::optional<mpq_class> result;
    for (const radix::TNumeral& number : task.Numbers) {
        const std::optional<mpq_class> value = ValueOf(number);
        if (!value)
            return std::nullopt;
        if (!result)
            result = *value;
        else if (task.Sought == radix::TSought::Greatest)
            result = std::max(*result, *value);
        else
            result = std::min(*result, *value);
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
    TTaskAnswer answer;
    answer.Answer = mpz_class(best->Sum / static_cast<unsigned long>(task.Divisor)).get_str();
    answer.Digit = best->X;
    answer.SecondDigit = best->Y;
    return answer;
}

// Roman numerals, worked as a pupil reads them: a symbol before a greater
// one is subtracted, any other added; written greedily from the thirteen
// values 1000, 900, 500, … 1. None of it is the engine's place tables.
inline int RomanSymbolValue(char symbol)
{
    constexpr struct
    {
        char Symbol;
        int Value;
    } symbols[] = {{'I', 1}, {'V', 5}, {'X', 10}, {'L', 50}, {'C', 100}, {'D', 500}, {'M', 1000}};
    for (const auto& each : symbols)
        if (each.Symbol == symbol)
            return each.Value;
    return 0;
}

inline std::string GreedyRoman(int value)
{
    constexpr struct
    {
        int Value;
        const char* Record;
    } steps[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                 {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                 {5, "V"},    {4, "IV"},   {1, "I"}};
    std::string numeral;
    for (const auto& step : steps)
        for (; value >= step.Value; value -= step.Value)
            numeral += step.Record;
    return numeral;
}

// The value of a numeral in the standard record (1..3999), checked by
// writing the value back; none for any other text.
inline std::optional<int> StandardRomanValue(const std::string& numeral)
{
    int value = 0;
    for (std::size_t i = 0; i < numeral.size(); ++i) {
        const int symbol = RomanSymbolValue(numeral[i]);
        if (symbol == 0)
            return std::nullopt;
        const bool beforeGreater =
            i + 1 < numeral.size() && symbol < RomanSymbolValue(numeral[i + 1]);
        value += beforeGreater ? -symbol : symbol;
    }
    if (value < 1 || value > 3999 || GreedyRoman(value) != numeral)
        return std::nullopt;
    return value;
}

inline std::optional<std::string> Roman(const radix::TRomanTask& task)
{
    int value = 0;
    if (task.Form == radix::TRomanForm::ToRoman) {
        const std::string& digits = task.Numbers.at(0);
        if (digits.empty() || digits.size() > 4 || digits.front() == '0' ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        value = std::stoi(digits);
    } else {
        for (const std::string& numeral : task.Numbers) {
            const std::optional<int> term = StandardRomanValue(numeral);
            if (!term)
                return std::nullopt;
            value += *term;
        }
    }
    if (value < 1 || value > 3999)
        return std::nullopt;
    const bool romanAnswer =
        task.Form == radix::TRomanForm::ToRoman || task.Form == radix::TRomanForm::SumToRoman;
    if (!romanAnswer)
        return std::to_string(value);
    // The answer read back gives the value: the record is a standard one of it.
    const std::string numeral = GreedyRoman(value);
    if (StandardRomanValue(numeral) != value)
        return std::nullopt;
    return numeral;
}

// The record of value in base, as GMP writes it.
inline std::string GmpRecord(unsigned long value, int base)
{
    char digits[72];
    const mpz_class number(value);
    return mpz_get_str(digits, base, number.get_mpz_t());
}

// R of N, its record built as the rule's text says.
inline unsigned long ReferenceResult(const radix::TAlgorithmRule& rule, unsigned long number)
{
    std::string record = GmpRecord(number, rule.Base);
    switch (rule.Family) {
    case radix::TAlgorithmFamily::ParityDigits:
        for (int i = 0; i < rule.Times; ++i)
            record += std::ranges::count(record, '1') % 2 == 0 ? '0' : '1';
        break;
    case radix::TAlgorithmFamily::EvenOdd:
        record = number % 2 == 0 ? rule.EvenLeft + record + rule.EvenRight
                                 : rule.OddLeft + record + rule.OddRight;
        break;
    case radix::TAlgorithmFamily::Thirds:
        if (number % 3 == 0) {
            record += record.substr(record.size() - static_cast<std::size_t>(rule.LastDigits));
        } else if (rule.DigitSum) {
            unsigned long sum = 0;
            for (char digit : record)
                sum += static_cast<unsigned long>(digit - '0');
            record += GmpRecord(sum, rule.Base);
        } else {
            record += GmpRecord(number % 3 * static_cast<unsigned long>(rule.Factor), rule.Base);
        }
        break;
    }
    return mpz_class(record, rule.Base).get_ui();
}

// The least N whose R is above the bound, or the least R above it: R's
// record is longer than N's, so R > N, and no N from the least R found on
// can give a less one.
inline TTaskAnswer Algorithm(const radix::TAlgorithmTask& task)
{
    if (task.Question == radix::TAlgorithmQuestion::LeastNumber) {
        for (unsigned long number = 1; number <= 100000; ++number)
            if (ReferenceResult(task.Rule, number) > task.Bound)
                return {std::to_string(number), -1, number};
        return {};
    }
    unsigned long least = 0;
    unsigned long at = 0;
    for (unsigned long number = 1; least == 0 || number < least; ++number) {
        const unsigned long result = ReferenceResult(task.Rule, number);
        if (result > task.Bound && (least == 0 || result < least)) {
            least = result;
            at = number;
        }
    }
    return {std::to_string(least), -1, at};
}

// The mask of `ones` ones from the left of 32 bits.
inline mpz_class IpMask(int ones)
{
    mpz_class mask = 0;
    for (int bit = 0; bit < 32; ++bit)
        mask = 2 * mask + (bit < ones ? 1 : 0);
    return mask;
}

// The byte of an address counted from the left from 0.
inline unsigned long IpByte(const mpz_class& address, int byte)
{
    mpz_class shifted;
    mpz_fdiv_q_2exp(shifted.get_mpz_t(), address.get_mpz_t(),
                    static_cast<mp_bitcnt_t>(24 - 8 * byte));
    return mpz_fdiv_ui(shifted.get_mpz_t(), 256);
}

inline std::string IpText(const mpz_class& address)
{
    std::string text;
    for (int byte = 0; byte < 4; ++byte)
        text += (byte > 0 ? "." : "") + std::to_string(IpByte(address, byte));
    return text;
}

// The network address of the host and mask; the least or greatest byte of
// every mask of 0 to 32 ones that gives the network of the host; the
// addresses of the network counted one by one.
inline std::optional<std::string> Ip(const radix::TIpTask& task)
{
    const mpz_class address(static_cast<unsigned long>(task.Address));
    switch (task.Question) {
    case radix::TIpQuestion::Network:
        return IpText(address & IpMask(task.MaskLength));
    case radix::TIpQuestion::LeastMaskByte:
    case radix::TIpQuestion::GreatestMaskByte: {
        const mpz_class network(static_cast<unsigned long>(task.Network));
        const bool least = task.Question == radix::TIpQuestion::LeastMaskByte;
        std::optional<unsigned long> bound;
        for (int ones = 0; ones <= 32; ++ones) {
            const mpz_class mask = IpMask(ones);
            if (mpz_class(address & mask) != network)
                continue;
            const unsigned long byte = IpByte(mask, task.Byte);
            if (!bound || (least ? byte < *bound : byte > *bound))
                bound = byte;
        }
        return bound ? std::optional(std::to_string(*bound)) : std::nullopt;
    }
    case radix::TIpQuestion::CountAddresses: {
        mpz_class count = 0;
        const mpz_class size =
            gmptesting::Power(2, static_cast<unsigned long>(32 - task.MaskLength));
        for (mpz_class offset = 0; offset < size; ++offset) {
            const mpz_class member = address + offset;
            const auto ones = static_cast<int>(mpz_popcount(member.get_mpz_t()));
            const int counted = task.CountOnes ? ones : 32 - ones;
            if ((counted % task.Divisor == 0) == task.Divisible)
                ++count;
        }
        return count.get_str();
    }
    }
    return std::nullopt;
}

inline mpz_class WholeValue(const radix::TNumeral& numeral)
{
    return mpz_class(numeral.Digits, numeral.Base);
}

// The number, from 1, of the one option strictly between the bounds; none
// where no option or more than one lies between them.
inline std::optional<std::string> Choice(const radix::TChoiceTask& task)
{
    const mpz_class low = WholeValue(task.Bounds[0]);
    const mpz_class high = WholeValue(task.Bounds[1]);
    std::optional<std::string> right;
    for (std::size_t i = 0; i < task.Options.size(); ++i) {
        const mpz_class value = WholeValue(task.Options[i]);
        if (low < value && value < high) {
            if (right)
                return std::nullopt;
            right = std::to_string(i + 1);
        }
    }
    return right;
}

// The numbers' places, from 1, from the least to the greatest; none where
// two are equal.
inline std::optional<std::string> Order(const radix::TOrderTask& task)
{
    std::vector<std::pair<mpz_class, std::size_t>> values;
    for (std::size_t i = 0; i < task.Numbers.size(); ++i)
        values.emplace_back(WholeValue(task.Numbers[i]), i + 1);
    std::sort(values.begin(), values.end());
    std::string places;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0 && values[i].first == values[i - 1].first)
            return std::nullopt;
        places += std::to_string(values[i].second);
    }
    return places;
}

} // namespace taskdetail

inline std::optional<TTaskAnswer> TaskAnswer(const radix::TTask& task)
{
    using namespace taskdetail;
    const auto found = [](const std::optional<std::string>& answer) {
        return answer ? std::optional(TTaskAnswer{*answer}) : std::nullopt;
    };
    if (const auto* sum = std::get_if<radix::TSumTask>(&task))
        return found(Sum(*sum));
    if (const auto* compare = std::get_if<radix::TCompareTask>(&task))
        return found(Sought(*compare));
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
    if (const auto* roman = std::get_if<radix::TRomanTask>(&task))
        return found(Roman(*roman));
    if (const auto* algorithm = std::get_if<radix::TAlgorithmTask>(&task))
        return Algorithm(*algorithm);
    if (const auto* ip = std::get_if<radix::TIpTask>(&task))
        return found(Ip(*ip));
    if (const auto* choice = std::get_if<radix::TChoiceTask>(&task))
        return found(Choice(*choice));
    if (const auto* order = std::get_if<radix::TOrderTask>(&task))
        return found(Order(*order));
    const TTaskAnswer unknown = UnknownDigit(std::get<radix::TUnknownDigitTask>(task));
    return unknown.Digit < 0 ? std::nullopt : std::optional(unknown);
}

} // namespace reference
