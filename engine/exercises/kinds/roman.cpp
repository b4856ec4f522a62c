/*
 * Converts between whole numbers and Roman numerals, and builds, words, solves and checks the
 * exercises on them. The tables of place records serve both directions: PartsOf splits a value
 * into places with them, and RomanValue matches a numeral against them. RomanTask validates the
 * numbers and fixes the answer, and DrawRomanTask makes its random tasks through it. The solution
 * functions work the values out again from Numbers and do not test the numerals, so they rely on a
 * task that RomanTask has accepted.
 */
#include "exercises/kinds/roman.h"

#include "exercises/tasks/taskanswers.h"
#include "exercises/tasks/tasktexts.h"
#include "numbers/digits.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <span>

namespace radix {
namespace {

using tasks::Joined;

// The record of each digit 0..9 of a decimal place, ones first; the
// thousands go up to 3.
constexpr std::string_view Ones[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
constexpr std::string_view Tens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
constexpr std::string_view Hundreds[] = {"",  "C",  "CC",  "CCC",  "CD",
                                         "D", "DC", "DCC", "DCCC", "CM"};
// The index is the digit itself, so four records here mean a thousands digit of at most 3, which
// matches the limit of 3999.
constexpr std::string_view Thousands[] = {"", "M", "MM", "MMM"};

struct TPlace
{
    // A span, since the thousands have four records and the other places ten; RomanValue takes its
    // loop limit from this size.
    std::span<const std::string_view> Records;
    int Unit;
    std::string_view Name; // "тысячи", as the solution names the place
};

// The places from the highest down, as a numeral is written.
constexpr std::array<TPlace, 4> Places = {{{Thousands, 1000, "тысячи"},
                                           {Hundreds, 100, "сотни"},
                                           {Tens, 10, "десятки"},
                                           {Ones, 1, "единицы"}}};

// One place of a numeral: its symbols ("CM"), its value (900) and the place.
struct TRomanPart
{
    std::string_view Symbols;
    int Value = 0;
    // Points into the constant array Places, so it stays valid after PartsOf has returned.
    const TPlace* Place = nullptr;
};

// The places of a value that are not zero, the highest first.
std::vector<TRomanPart> PartsOf(int value)
{
    std::vector<TRomanPart> parts;
    for (const TPlace& place : Places) {
        // For 1990 and the hundreds, 1990 / 100 = 19 and 19 % 10 = 9, which gives the record CM
        // and the value 900. A value of 4000 would index past the thousands table, so callers must
        // keep to MaxRomanValue.
        const int digit = value / place.Unit % 10;
        if (digit != 0)
            parts.push_back(
                {place.Records[static_cast<std::size_t>(digit)], digit * place.Unit, &place});
    }
    return parts;
}

// Expects a symbol out of the record tables. Whatever is not one of the six listed counts as 1000,
// so this cannot serve to validate input.
int SymbolValue(char symbol)
{
    switch (symbol) {
    case 'I':
        return 1;
    case 'V':
        return 5;
    case 'X':
        return 10;
    case 'L':
        return 50;
    case 'C':
        return 100;
    case 'D':
        return 500;
    default:
        return 1000;
    }
}

// Gives the parts as symbols (M + CM + XC) or, with symbols false, as values (1000 + 900 + 90), in
// the same order, so that the two sums match term by term.
std::string PartSum(const std::vector<TRomanPart>& parts, bool symbols)
{
    std::vector<std::string> texts;
    for (const TRomanPart& part : parts)
        texts.push_back(symbols ? std::string(part.Symbols) : std::to_string(part.Value));
    return Joined(texts, " + ");
}

// The pairs whose lesser symbol is subtracted, "Меньшая цифра перед большей
// вычитается: CM = 1000 − 100 = 900, XC = 100 − 10 = 90", where there are any;
// then "MCMXC = M + CM + XC = 1000 + 900 + 90 = 1990".
std::string ValueLines(const std::string& numeral)
{
    // Dereferenced without a test: the numeral must be a standard one, as RomanTask requires of
    // the numerals in its task.
    const int value = *RomanValue(numeral);
    const std::vector<TRomanPart> parts = PartsOf(value);
    std::vector<std::string> pairs;
    for (const TRomanPart& part : parts) {
        const std::string_view symbols = part.Symbols;
        // A record of two symbols may also be additive. II fails the comparison because 1 is not
        // less than 1, VI because 5 is not less than 1, and IX passes with 1 < 10.
        if (symbols.size() == 2 && SymbolValue(symbols[0]) < SymbolValue(symbols[1]))
            pairs.push_back(std::string(symbols) + " = " + std::to_string(SymbolValue(symbols[1])) +
                            " " + std::string(tasks::Minus) + " " +
                            std::to_string(SymbolValue(symbols[0])) + " = " +
                            std::to_string(part.Value));
    }
    std::string text =
        pairs.empty() ? ""
                      : "Меньшая цифра перед большей вычитается: " + Joined(pairs, ", ") + "\n";
    text += numeral + " = ";
    // A numeral of one place, such as XC, goes straight to "XC = 90", as its sums would repeat the
    // two sides.
    if (parts.size() > 1)
        text += PartSum(parts, true) + " = " + PartSum(parts, false) + " = ";
    return text + std::to_string(value) + "\n";
}

// "1990 = 1000 + 900 + 90", each place's symbols ("По разрядам: тысячи 1000 = M; …"),
// "1990 = M + CM + XC = MCMXC".
std::string RecordLines(int value)
{
    const std::vector<TRomanPart> parts = PartsOf(value);
    const std::string number = std::to_string(value);
    // With one place the number is its own sum, so 90 gets no first line and its last line is just
    // "90 = XC".
    std::string text = parts.size() > 1 ? number + " = " + PartSum(parts, false) + "\n" : "";
    std::vector<std::string> places;
    for (const TRomanPart& part : parts)
        places.push_back(std::string(part.Place->Name) + " " + std::to_string(part.Value) + " = " +
                         std::string(part.Symbols));
    text += "По разрядам: " + Joined(places, "; ") + "\n";
    text += number + " = " + (parts.size() > 1 ? PartSum(parts, true) + " = " : "") +
            RomanNumeral(value) + "\n";
    return text;
}

bool IsSum(TRomanForm form)
{
    return form == TRomanForm::SumToRoman || form == TRomanForm::SumToDecimal;
}

bool HasRomanAnswer(TRomanForm form)
{
    return form == TRomanForm::ToRoman || form == TRomanForm::SumToRoman;
}

// A decimal number of the task: digits without a leading zero, 1..MaxRomanValue.
int DecimalNumber(const std::string& digits)
{
    // The length is tested before std::stoi runs, so the conversion cannot overflow. Refusing a
    // leading zero also refuses 0 itself.
    tasks::Require(!digits.empty() && digits.size() <= 4 && digits.front() != '0' &&
                       std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }),
                   "a decimal number without leading zeros");
    const int value = std::stoi(digits);
    tasks::Require(value <= MaxRomanValue, "a number up to 3999");
    return value;
}

// RomanValue accepts standard records alone, so the result lies in 1..3999 and adding two of them
// cannot overflow an int.
int NumeralNumber(const std::string& numeral)
{
    const std::optional<int> value = RomanValue(numeral);
    tasks::Require(value.has_value(), "a Roman numeral in standard notation");
    return *value;
}

// A value with 1 to maxDigits decimal digits, the count of digits drawn first
// so that short numbers come as often as long ones.
int DrawRomanValue(TDraw& draw, int minDigits, int maxDigits)
{
    const int digits = draw.Between(minDigits, maxDigits);
    int low = 1;
    for (int i = 1; i < digits; ++i)
        low *= 10;
    // For 3 digits the range is 100..999; for 4 it is 1000..3999, as the upper end 9999 is cut to
    // MaxRomanValue.
    return draw.Between(low, std::min(low * 10 - 1, MaxRomanValue));
}

} // namespace

std::string RomanNumeral(int value)
{
    assert(value >= 1 && value <= MaxRomanValue);
    std::string numeral;
    for (const TRomanPart& part : PartsOf(value))
        numeral += part.Symbols;
    return numeral;
}

std::optional<int> RomanValue(std::string_view numeral)
{
    // Each place, the highest first, takes the longest record of its digits
    // the rest begins with; a standard record leaves nothing over.
    int value = 0;
    for (const TPlace& place : Places) {
        std::size_t digit = 0;
        for (std::size_t d = 1; d < place.Records.size(); ++d)
            if (numeral.starts_with(place.Records[d]) &&
                place.Records[d].size() > place.Records[digit].size())
                digit = d;
        numeral.remove_prefix(place.Records[digit].size());
        value += static_cast<int>(digit) * place.Unit;
    }
    if (!numeral.empty() || value == 0)
        return std::nullopt;
    return value;
}

TRomanTask RomanTask(TRomanForm form, const std::vector<std::string>& numbers)
{
    tasks::Require(numbers.size() == (IsSum(form) ? 2u : 1u), "one number, or two for a sum");
    int value = 0;
    if (form == TRomanForm::ToRoman)
        value = DecimalNumber(numbers.front());
    else
        for (const std::string& numeral : numbers)
            value += NumeralNumber(numeral);
    // Matters for the sums: MMM and M are each accepted, but together they make 4000.
    tasks::Require(value <= MaxRomanValue, "a sum up to 3999");
    TRomanTask task;
    task.Answer = HasRomanAnswer(form) ? RomanNumeral(value) : std::to_string(value);
    task.Form = form;
    task.Numbers = numbers;
    return task;
}

TRomanTask DrawRomanTask(TDraw& draw, TExerciseLevel /*level*/)
{
    const auto form = static_cast<TRomanForm>(draw.Between(0, 3));
    if (IsSum(form)) {
        // Two numbers of at most three digits make 1998 at most, so a drawn sum stays within the
        // limit RomanTask sets.
        const int first = DrawRomanValue(draw, 2, 3);
        const int second = DrawRomanValue(draw, 2, 3);
        return RomanTask(form, {RomanNumeral(first), RomanNumeral(second)});
    }
    const int value = DrawRomanValue(draw, 2, 4);
    return RomanTask(form,
                     {form == TRomanForm::ToRoman ? std::to_string(value) : RomanNumeral(value)});
}

std::string TaskText(const TRomanTask& task, std::string_view separator, bool withAnswer)
{
    const std::string answer = tasks::Placeholder(task, separator, withAnswer);
    switch (task.Form) {
    case TRomanForm::ToDecimal:
        return task.Numbers.front() + " = " + answer + SubscriptNumber(10);
    case TRomanForm::ToRoman:
        return task.Numbers.front() + SubscriptNumber(10) + " → " + answer + " (римскими цифрами)";
    case TRomanForm::SumToRoman:
        return Joined(task.Numbers, " + ") + " = " + answer +
               (withAnswer ? " (римскими цифрами)" : " (запишите римскими цифрами)");
    case TRomanForm::SumToDecimal:
        return Joined(task.Numbers, " + ") + " = " + answer + SubscriptNumber(10);
    }
    return "";
}

std::string TaskSolutionText(const TRomanTask& task, std::string_view /*separator*/)
{
    if (task.Form == TRomanForm::ToRoman)
        return RecordLines(DecimalNumber(task.Numbers.front()));
    std::string text;
    std::vector<std::string> values;
    int sum = 0;
    for (const std::string& numeral : task.Numbers) {
        text += ValueLines(numeral);
        sum += *RomanValue(numeral);
        values.push_back(std::to_string(*RomanValue(numeral)));
    }
    if (!IsSum(task.Form))
        return text;
    text += Joined(values, " + ") + " = " + std::to_string(sum) + "\n";
    return task.Form == TRomanForm::SumToRoman ? text + RecordLines(sum) : text;
}

TVerdict CheckTaskAnswer(std::string_view text, const TRomanTask& task)
{
    if (HasRomanAnswer(task.Form))
        return CompareRoman(text, task.Answer);
    // The cast selects the overload for the base type. Without it the call would resolve to this
    // very function and recurse without end.
    return CheckTaskAnswer(text, static_cast<const TTaskKey&>(task));
}

std::string AskedTaskAnswer(const TRomanTask& task)
{
    if (HasRomanAnswer(task.Form))
        return "Введите ответ: число римскими цифрами, латинскими буквами I, V, X, L, C, D, M.";
    // The cast keeps this from calling itself, as in CheckTaskAnswer.
    return AskedTaskAnswer(static_cast<const TTaskKey&>(task));
}

} // namespace radix
