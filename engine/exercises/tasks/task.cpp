/*
 * Checks, conversions and draws shared by the kinds of task. Numerals are read into
 * whole-and-fraction values and written back through ExpandInBase and DigitText. A failed check
 * throws std::invalid_argument, which DrawTasks takes as a sign to draw again, so a rejected draw
 * is ordinary control flow there.
 */
#include "exercises/tasks/task.h"

#include "numbers/digits.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace radix {
namespace tasks {

bool IsBinaryOctalOrHex(int base)
{
    return base == 2 || base == 8 || base == 16;
}

bool IsWholeNumeral(const TNumeral& numeral)
{
    return numeral.Digits.find('.') == std::string::npos;
}

bool AllDifferent(std::vector<std::uint64_t> values)
{
    // Equal values become neighbours only once sorted: 5, 3, 5 turns into 3, 5, 5. The parameter
    // is a copy, so the caller's order is kept.
    std::ranges::sort(values);
    return std::ranges::adjacent_find(values) == values.end();
}

TSmallFraction PlainValue(const TNumeral& numeral)
{
    const TSmallFraction value = ReadDigitText(numeral.Digits, numeral.Base);
    // Writing the value back must give the same digits: "010" in base 2 would come back as "10"
    // and is refused.
    Require(DigitText(ExpandInBase(value, numeral.Base, MaxExerciseDigits)) == numeral.Digits,
            "number not in its plain form");
    return value;
}

void RequireDecimalSolution(const TNumeral& numeral)
{
    // Called only for what it throws; the exercise itself is dropped.
    DecimalExercise(numeral);
}

TFraction AsFraction(const TSmallFraction& value)
{
    // 2 and 3/4 becomes 11/4; the new numerator has to fit in 64 bits.
    return {value.Whole * value.Denominator + value.Numerator, value.Denominator};
}

std::string DecimalText(TFraction value)
{
    const TSmallFraction split{value.Numerator / value.Denominator,
                               value.Numerator % value.Denominator, value.Denominator};
    // A fraction over 2^k ends within k decimal digits, and k is at most 63 in a 64-bit
    // denominator, so 64 is enough.
    return DigitText(ExpandInBase(split, 10, 64));
}

std::string WholeDigits(std::uint64_t value, int base)
{
    return DigitText(ExpandInBase(TSmallFraction{value, 0, 1}, base, 0));
}

TNumeral NumeralOf(TFraction value, int base)
{
    const TSmallFraction split{value.Numerator / value.Denominator,
                               value.Numerator % value.Denominator, value.Denominator};
    return {DigitText(ExpandInBase(split, base, MaxExerciseDigits)), base};
}

TExerciseLevel LevelOfNumerals(const std::vector<TNumeral>& numbers)
{
    // Comes first because front() below needs a number to look at.
    Require(numbers.size() == 2 || numbers.size() == 3, "two or three numbers");
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        Require(IsBinaryOctalOrHex(numbers[i].Base), "bases 2, 8 and 16");
        PlainValue(numbers[i]);
        RequireDecimalSolution(numbers[i]);
        for (std::size_t j = 0; j < i; ++j)
            Require(numbers[i].Base != numbers[j].Base, "each number in a base of its own");
    }
    const bool whole = IsWholeNumeral(numbers.front());
    Require(std::ranges::all_of(numbers,
                                [whole](const TNumeral& n) { return IsWholeNumeral(n) == whole; }),
            "all whole or all with a fraction");
    return whole ? TExerciseLevel::Whole : TExerciseLevel::Fraction;
}

std::vector<int> DrawBinaryOctalHex(TDraw& draw, std::size_t count)
{
    std::vector<int> bases{2, 8, 16};
    draw.Shuffle(bases);
    // The count must not exceed 3, or resize would add bases of 0.
    bases.resize(count);
    return bases;
}

int DrawBaseNotTen(TDraw& draw)
{
    const int base = draw.Between(2, 15);
    // Steps over 10 without a second draw: 9 stays 9, 10 becomes 11 and 15 becomes 16.
    return base >= 10 ? base + 1 : base;
}

std::uint32_t TaskSeed(std::uint32_t stream, int variant, TExerciseLevel level)
{
    // Stream 3, variant 17 and a level of value 1 give 300035. Changing this sum changes the tasks
    // every variant draws.
    return 100000u * stream + static_cast<std::uint32_t>(variant) * 2u +
           static_cast<std::uint32_t>(level);
}

} // namespace tasks

TExercise DecimalExercise(const TNumeral& numeral)
{
    const TSmallFraction value = ReadDigitText(numeral.Digits, numeral.Base);
    return MakeExercise(TExerciseKind::ToDecimal, numeral.Base, 10, numeral.Digits,
                        ExpansionEnds(value, 10) ? 0 : DecimalCutDigits);
}

std::uint64_t NumeralValue(const TNumeral& numeral, int x)
{
    tasks::Require(numeral.Base >= 2 && numeral.Base <= MaxDigitBase && !numeral.Digits.empty() &&
                       numeral.Digits.size() <= 12,
                   "not a whole numeral");
    // Builds the value digit by digit: "1x2" in base 5 with x = 3 goes 1, 8, 42. Twelve digits,
    // the most let through above, fit in 64 bits even in base 36.
    std::uint64_t value = 0;
    for (char symbol : numeral.Digits) {
        // A task writes its digits in capitals; a small letter is only its x.
        const bool small = std::islower(static_cast<unsigned char>(symbol)) != 0;
        // The test for 'x' comes first, since it is a small letter too; any other small letter
        // becomes -1 and is refused below.
        const int digit = symbol == 'x' ? x : small ? -1 : DigitValue(symbol);
        tasks::Require(digit >= 0 && digit < numeral.Base, "not a digit of the base");
        value =
            value * static_cast<std::uint64_t>(numeral.Base) + static_cast<std::uint64_t>(digit);
    }
    return value;
}

} // namespace radix
