#include "exercises/exercises.h"

#include "exercises/draw.h"

#include "numbers/digits.h"
#include "numbers/positional.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>

namespace radix {
namespace {

struct TRange
{
    int Low;
    int High;
};

bool IsPowerOfTwo(int value)
{
    return value > 0 && (value & (value - 1)) == 0;
}

// The whole digits of a value in base, "0" for zero.
std::string WholeDigitsOf(std::uint64_t value, int base)
{
    if (value == 0)
        return "0";
    std::string digits;
    for (; value > 0; value /= static_cast<std::uint64_t>(base))
        digits.push_back(DigitSymbol(static_cast<int>(value % static_cast<std::uint64_t>(base))));
    std::reverse(digits.begin(), digits.end());
    return digits;
}

int DigitCount(std::string_view text)
{
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return c != '.'; }));
}

// value / 10^count as the `count` digits after a decimal point.
std::string DecimalFractionDigits(std::uint64_t value, int count)
{
    std::string digits = std::to_string(value);
    digits.insert(0, static_cast<std::size_t>(count) - digits.size(), '0');
    return digits;
}

bool KindTakes(TExerciseKind kind, int fromBase, int toBase)
{
    const auto inRange = [](int base) { return base >= MinBase && base <= MaxBase && base != 10; };
    switch (kind) {
    case TExerciseKind::FromDecimal:
        return fromBase == 10 && inRange(toBase);
    case TExerciseKind::ToDecimal:
        return inRange(fromBase) && toBase == 10;
    case TExerciseKind::Groups:
        return (fromBase == 2 && (toBase == 8 || toBase == 16)) ||
               ((fromBase == 8 || fromBase == 16) && toBase == 2);
    default: // the tasks are made elsewhere
        break;
    }
    return false;
}

// The exercise with its answer, or nothing when the answer is too long or the
// cut does not fit it. The bases and the number are well formed.
std::optional<TExercise> TryExercise(TExerciseKind kind, int fromBase, int toBase,
                                     std::string_view number, int cutDigits)
{
    const TSmallFraction value = ReadDigitText(number, fromBase);
    const bool ends = ExpansionEnds(value, toBase);
    if (ends != (cutDigits == 0) || cutDigits < 0 || cutDigits > MaxExerciseDigits)
        return std::nullopt;
    const TBaseDigits digits = ExpandInBase(value, toBase, ends ? MaxExerciseDigits : cutDigits);
    const std::string answer = DigitText(digits);
    if (digits.Ends != ends || DigitCount(answer) > MaxExerciseDigits)
        return std::nullopt;
    TExercise exercise;
    exercise.Kind = kind;
    exercise.Level = number.find('.') == std::string_view::npos ? TExerciseLevel::Whole
                                                                : TExerciseLevel::Fraction;
    exercise.FromBase = fromBase;
    exercise.ToBase = toBase;
    exercise.Number = std::string(number);
    exercise.Answer = answer;
    exercise.CutDigits = cutDigits;
    return exercise;
}

// The numbers 0, 1 and either base are too plain to set.
bool IsTrivial(std::string_view number, int fromBase, int toBase)
{
    const TSmallFraction value = ReadDigitText(number, fromBase);
    if (value.Numerator != 0)
        return false;
    return value.Whole <= 1 || value.Whole == static_cast<std::uint64_t>(fromBase) ||
           value.Whole == static_cast<std::uint64_t>(toBase);
}

// How many digits a whole number has in base, drawn per exercise: the
// division or the expansion stays a school exercise in every base.
TRange WholeDigitRange(int base)
{
    switch (base) {
    case 2:
        return {5, 10};
    case 3:
        return {3, 7};
    case 4:
        return {3, 6};
    case 5:
    case 6:
        return {3, 5};
    case 7:
    case 9:
        return {2, 4};
    case 8:
        return {2, 5};
    case 16:
        return {2, 4};
    default:
        return {2, 3};
    }
}

// A whole number of `base` digits, drawn; nothing when it is trivial.
std::optional<std::uint64_t> DrawWholeValue(TDraw& draw, int base)
{
    const TRange range = WholeDigitRange(base);
    const int digits = draw.Between(range.Low, range.High);
    const std::uint64_t value =
        draw.Between(SmallPower(static_cast<std::uint64_t>(base), digits - 1),
                     SmallPower(static_cast<std::uint64_t>(base), digits) - 1);
    if (value <= 1 || value == static_cast<std::uint64_t>(base))
        return std::nullopt;
    return value;
}

std::optional<TExercise> DrawFromDecimalWhole(TDraw& draw, int base)
{
    const std::optional<std::uint64_t> value = DrawWholeValue(draw, base);
    if (!value)
        return std::nullopt;
    return TryExercise(TExerciseKind::FromDecimal, 10, base, std::to_string(*value), 0);
}

std::optional<TExercise> DrawToDecimalWhole(TDraw& draw, int base)
{
    const std::optional<std::uint64_t> value = DrawWholeValue(draw, base);
    if (!value)
        return std::nullopt;
    return TryExercise(TExerciseKind::ToDecimal, base, 10, WholeDigitsOf(*value, base), 0);
}

// How many times a fraction that ends in base is halved (its denominator
// 2^n), so that it takes one to five digits there.
TRange HalvingRange(int base)
{
    switch (base) {
    case 2:
        return {2, 5};
    case 4:
        return {2, 6};
    case 8:
    case 16:
        return {3, 6};
    case 12:
        return {2, 4};
    default: // 6, 14
        return {1, 3};
    }
}

// A decimal number with a fraction: in an even base, mostly one whose
// denominator is a power of two, so that it ends; else one or two decimals
// that never end in the base, cut after three to six digits.
std::optional<TExercise> DrawFromDecimalFraction(TDraw& draw, int base)
{
    const int whole = draw.Chance(3, 10) ? 0 : draw.Between(2, std::max(base * base, 20) - 1);
    const bool powerOfTwo = IsPowerOfTwo(base);
    const bool ending = base % 2 == 0 && draw.Chance(powerOfTwo ? 3 : 1, powerOfTwo ? 4 : 2);
    if (ending) {
        const TRange halvings = HalvingRange(base);
        const int count = draw.Between(halvings.Low, halvings.High);
        const std::uint64_t odd =
            2 * draw.Between(std::uint64_t{0}, SmallPower(2, count - 1) - 1) + 1;
        const std::string number =
            std::to_string(whole) + "." + DecimalFractionDigits(odd * SmallPower(5, count), count);
        return TryExercise(TExerciseKind::FromDecimal, 10, base, number, 0);
    }
    const int decimals = draw.Between(1, 2);
    const auto tenths = static_cast<std::uint64_t>(draw.Between(1, decimals == 1 ? 9 : 99));
    if (tenths % 10 == 0 && decimals == 2)
        return std::nullopt;
    const std::string number =
        std::to_string(whole) + "." + DecimalFractionDigits(tenths, decimals);
    if (ExpansionEnds(ReadDigitText(number, 10), base))
        return std::nullopt;
    return TryExercise(TExerciseKind::FromDecimal, 10, base, number, draw.Between(3, 6));
}

// Digits after the point of a number to convert into decimal.
TRange FractionDigitRange(int base)
{
    switch (base) {
    case 2:
        return {2, 5};
    case 4:
    case 5:
    case 8:
        return {1, 3};
    default:
        return {1, 2};
    }
}

int MaxWholeDigitsWithFraction(int base)
{
    if (base == 2)
        return 5;
    return base <= 4 ? 3 : 2;
}

// A number with a fraction in base; one that does not end in decimal is cut
// after three to six digits.
std::optional<TExercise> DrawToDecimalFraction(TDraw& draw, int base)
{
    const int wholeDigits = draw.Between(0, MaxWholeDigitsWithFraction(base));
    const std::string whole =
        wholeDigits == 0 ? "0" : RandomDigits(draw, base, wholeDigits, true, false);
    const TRange fractionRange = FractionDigitRange(base);
    const int fractionDigits = draw.Between(fractionRange.Low, fractionRange.High);
    const std::string number = whole + "." + RandomDigits(draw, base, fractionDigits, false, true);
    const bool ends = ExpansionEnds(ReadDigitText(number, base), 10);
    return TryExercise(TExerciseKind::ToDecimal, base, 10, number, ends ? 0 : draw.Between(3, 6));
}

// A number for the groups: in base 2, 5 to 12 digits (whole) or up to six
// digits either side of the point; in base 8 or 16, two to four digits
// (whole) or up to two either side.
std::optional<TExercise> DrawGroups(TDraw& draw, int fromBase, int toBase, TExerciseLevel level)
{
    std::string number;
    if (level == TExerciseLevel::Whole) {
        const int digits =
            fromBase == 2 ? draw.Between(5, 12) : draw.Between(2, fromBase == 8 ? 4 : 3);
        number = RandomDigits(draw, fromBase, digits, true, false);
    } else {
        const int wholeDigits = draw.Between(0, fromBase == 2 ? 6 : 2);
        const int fractionDigits = fromBase == 2 ? draw.Between(2, 6) : draw.Between(1, 2);
        number = wholeDigits == 0 ? "0" : RandomDigits(draw, fromBase, wholeDigits, true, false);
        number += '.';
        number += RandomDigits(draw, fromBase, fractionDigits, false, true);
    }
    if (IsTrivial(number, fromBase, toBase))
        return std::nullopt;
    return TryExercise(TExerciseKind::Groups, fromBase, toBase, number, 0);
}

// Ten different bases: those always set, and the rest drawn from the others.
std::vector<int> DrawBases(TDraw& draw, std::vector<int> bases, std::vector<int> others)
{
    draw.Shuffle(others);
    for (std::size_t i = 0; bases.size() < ExercisesPerVariant; ++i)
        bases.push_back(others.at(i));
    draw.Shuffle(bases);
    return bases;
}

using TDirection = std::pair<int, int>;

// The from and to base of ten exercises of a kind and level.
std::vector<TDirection> DrawDirections(TDraw& draw, TExerciseKind kind, TExerciseLevel level)
{
    std::vector<TDirection> directions;
    if (kind == TExerciseKind::Groups) {
        directions = {{2, 8},  {2, 8}, {2, 8}, {2, 16}, {2, 16},
                      {2, 16}, {8, 2}, {8, 2}, {16, 2}, {16, 2}};
        draw.Shuffle(directions);
        return directions;
    }
    std::vector<int> bases;
    if (kind == TExerciseKind::ToDecimal && level == TExerciseLevel::Fraction)
        bases = DrawBases(draw, {2, 4, 5, 8, 16}, {3, 6, 7, 9, 11, 12, 13, 14, 15});
    else if (level == TExerciseLevel::Fraction)
        bases = DrawBases(draw, {2, 4, 8, 16}, {3, 5, 6, 7, 9, 11, 12, 13, 14, 15});
    else
        bases = DrawBases(draw, {2, 8, 16}, {3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 15});
    for (int base : bases)
        directions.push_back(kind == TExerciseKind::FromDecimal ? TDirection{10, base}
                                                                : TDirection{base, 10});
    return directions;
}

std::optional<TExercise> DrawExercise(TDraw& draw, TExerciseKind kind, TExerciseLevel level,
                                      TDirection direction)
{
    const bool whole = level == TExerciseLevel::Whole;
    switch (kind) {
    case TExerciseKind::FromDecimal:
        return whole ? DrawFromDecimalWhole(draw, direction.second)
                     : DrawFromDecimalFraction(draw, direction.second);
    case TExerciseKind::ToDecimal:
        return whole ? DrawToDecimalWhole(draw, direction.first)
                     : DrawToDecimalFraction(draw, direction.first);
    case TExerciseKind::Groups:
        return DrawGroups(draw, direction.first, direction.second, level);
    default: // the tasks are drawn elsewhere
        break;
    }
    return std::nullopt;
}

// An answer of zeros only: a number cut before its first digit that is not zero.
bool IsZeroAnswer(const TExercise& exercise)
{
    return exercise.Answer.find_first_not_of("0.") == std::string::npos;
}

bool SameTask(const TExercise& a, const TExercise& b)
{
    return a.FromBase == b.FromBase && a.ToBase == b.ToBase && a.Number == b.Number;
}

} // namespace

std::string DigitText(const TBaseDigits& digits)
{
    return digits.Fraction.empty() ? digits.Whole : digits.Whole + "." + digits.Fraction;
}

TSmallFraction ReadDigitText(std::string_view digits, int base)
{
    if (base < MinBase || base > MaxBase)
        throw std::invalid_argument("base out of range");
    const std::size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : digits.substr(point + 1);
    if (whole.empty() || (point != std::string_view::npos && fraction.empty()) ||
        DigitCount(digits) > MaxExerciseDigits)
        throw std::invalid_argument("not a digit text");
    TSmallFraction value;
    const auto digitOf = [base](char symbol) {
        const int digit = DigitValue(symbol);
        if (digit < 0 || digit >= base)
            throw std::invalid_argument("not a digit of the base");
        return static_cast<std::uint64_t>(digit);
    };
    for (char symbol : whole)
        value.Whole = value.Whole * static_cast<std::uint64_t>(base) + digitOf(symbol);
    for (char symbol : fraction) {
        value.Numerator = value.Numerator * static_cast<std::uint64_t>(base) + digitOf(symbol);
        value.Denominator *= static_cast<std::uint64_t>(base);
    }
    return value;
}

bool ExpansionEnds(const TSmallFraction& value, int base)
{
    if (value.Numerator == 0)
        return true;
    std::uint64_t rest = value.Denominator / std::gcd(value.Numerator, value.Denominator);
    const auto b = static_cast<std::uint64_t>(base);
    for (std::uint64_t common = std::gcd(rest, b); common > 1; common = std::gcd(rest, b))
        rest /= common;
    return rest == 1;
}

TBaseDigits ExpandInBase(const TSmallFraction& value, int base, int maxFractionDigits)
{
    if (base < MinBase || base > MaxBase)
        throw std::invalid_argument("base out of range");
    // The fraction loop multiplies a numerator below the denominator by the base.
    if (value.Denominator == 0 || value.Numerator >= value.Denominator ||
        value.Denominator > std::numeric_limits<std::uint64_t>::max() / MaxBase)
        throw std::invalid_argument("fraction out of range");
    TBaseDigits digits;
    digits.Whole = WholeDigitsOf(value.Whole, base);
    std::uint64_t numerator = value.Numerator;
    for (int i = 0; i < maxFractionDigits && numerator != 0; ++i) {
        numerator *= static_cast<std::uint64_t>(base);
        digits.Fraction.push_back(DigitSymbol(static_cast<int>(numerator / value.Denominator)));
        numerator %= value.Denominator;
    }
    digits.Ends = numerator == 0;
    return digits;
}

TExercise MakeExercise(TExerciseKind kind, int fromBase, int toBase, std::string_view number,
                       int cutDigits)
{
    if (!KindTakes(kind, fromBase, toBase))
        throw std::invalid_argument("bases the kind of exercise does not use");
    // The number as the exercise shows it: upper-case digits, no leading zero
    // and no trailing zero after the point.
    const TSmallFraction value = ReadDigitText(number, fromBase);
    if (DigitText(ExpandInBase(value, fromBase, MaxExerciseDigits)) != number)
        throw std::invalid_argument("number not in its plain form");
    std::optional<TExercise> exercise = TryExercise(kind, fromBase, toBase, number, cutDigits);
    if (!exercise)
        throw std::invalid_argument("answer too long, or a cut that does not fit it");
    return *exercise;
}

std::vector<TExercise> VariantExercises(int variant, TExerciseKind kind, TExerciseLevel level,
                                        int count)
{
    if (variant < MinVariant || variant > MaxVariant)
        throw std::out_of_range("variant out of range");
    if (count < MinExercisesPerVariant || count > MaxExercisesPerVariant)
        throw std::out_of_range("count of exercises out of range");
    if (kind != TExerciseKind::FromDecimal && kind != TExerciseKind::ToDecimal &&
        kind != TExerciseKind::Groups)
        throw std::invalid_argument("not a conversion");
    if (level != TExerciseLevel::Whole && level != TExerciseLevel::Fraction)
        throw std::invalid_argument("a level the conversions lack");
    // One stream per variant, kind and level.
    const auto seed = static_cast<std::uint32_t>(variant) * 8u +
                      static_cast<std::uint32_t>(kind) * 2u + static_cast<std::uint32_t>(level);
    TDraw draw(seed);
    std::vector<TExercise> exercises;
    // Ten directions at a time, each round drawn from the stream where the
    // last one left it: the first ten exercises stay those of the usual set.
    while (exercises.size() < static_cast<std::size_t>(count)) {
        for (const TDirection& direction : DrawDirections(draw, kind, level)) {
            if (exercises.size() == static_cast<std::size_t>(count))
                break;
            // Drawn again while the number is trivial, its answer too long or
            // nothing but zeros, or the exercise already set.
            for (;;) {
                std::optional<TExercise> exercise = DrawExercise(draw, kind, level, direction);
                if (!exercise || IsZeroAnswer(*exercise))
                    continue;
                const auto same = [&](const TExercise& other) {
                    return SameTask(other, *exercise);
                };
                if (std::none_of(exercises.begin(), exercises.end(), same)) {
                    exercises.push_back(std::move(*exercise));
                    break;
                }
            }
        }
    }
    return exercises;
}

} // namespace radix
