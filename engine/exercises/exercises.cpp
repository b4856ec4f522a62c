/*
 * Makes conversion exercises with exact integer arithmetic and draws whole variants of them. A
 * number's text is read into a TSmallFraction, expanded in the target base and written back as the
 * answer; TryExercise joins these steps and returns nothing when the answer does not fit.
 * MakeExercise puts strict checks before it for a number given by a caller, while DrawConversions
 * repeats a room's draws until enough different exercises are found. One TDraw runs through a
 * whole variant, so an added, dropped or moved draw changes the exercises after it.
 */
#include "exercises/exercises.h"

#include "exact/expansion.h"
#include "numbers/digits.h"
#include "numbers/positional.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace radix {
namespace {

using conversions::TRange;

int DigitCount(std::string_view text)
{
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return c != '.'; }));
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

// Decimal into decimal is refused, as inRange leaves out 10, and so is 8 straight into 16: a
// grouping has base 2 on one side.
bool KindTakes(TExerciseKind kind, int fromBase, int toBase)
{
    const auto inRange = [](int base) { return base >= MinBase && base <= MaxBase && base != 10; };
    if (kind == TExerciseKind::FromDecimal)
        return fromBase == 10 && inRange(toBase);
    if (kind == TExerciseKind::ToDecimal)
        return inRange(fromBase) && toBase == 10;
    if (kind == TExerciseKind::Groups)
        return (fromBase == 2 && (toBase == 8 || toBase == 16)) ||
               ((fromBase == 8 || fromBase == 16) && toBase == 2);
    return false; // not a conversion
}

// An answer of zeros only: a number cut before its first digit that is not zero.
bool IsZeroAnswer(const TExercise& exercise)
{
    return exercise.Answer.find_first_not_of("0.") == std::string::npos;
}

// The cut is not compared, so a number in the same two bases counts as already set even with
// another cut.
bool SameTask(const TExercise& a, const TExercise& b)
{
    return a.FromBase == b.FromBase && a.ToBase == b.ToBase && a.Number == b.Number;
}

} // namespace

namespace conversions {

std::optional<TExercise> TryExercise(TExerciseKind kind, int fromBase, int toBase,
                                     std::string_view number, int cutDigits)
{
    const TSmallFraction value = ReadDigitText(number, fromBase);
    const bool ends = ExpansionEnds(value, toBase);
    // The cut has to agree with the value: 0 when the expansion ends, above 0 when it does not.
    if (ends != (cutDigits == 0) || cutDigits < 0 || cutDigits > MaxExerciseDigits)
        return std::nullopt;
    // An ending answer may use all the digits allowed; if something is still left, digits.Ends is
    // false and the exercise is refused below. 0.3 into base 2 does not end, so with cutDigits 6
    // it becomes 0.010011.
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

std::vector<int> DrawBases(TDraw& draw, std::vector<int> bases, std::vector<int> others)
{
    draw.Shuffle(others);
    // Only as many of the shuffled others are taken as are lacking, and at() throws if they run
    // out. The second shuffle mixes them with the fixed bases, which would otherwise come first.
    for (std::size_t i = 0; bases.size() < ExercisesPerVariant; ++i)
        bases.push_back(others.at(i));
    draw.Shuffle(bases);
    return bases;
}

std::optional<std::uint64_t> DrawWholeValue(TDraw& draw, int base)
{
    const TRange range = WholeDigitRange(base);
    // The length is drawn before the value, so each length is equally likely; drawn straight from
    // the whole span, long numbers would crowd out short ones. Five digits of base 2 give 16 to
    // 31.
    const int digits = draw.Between(range.Low, range.High);
    const std::uint64_t value =
        draw.Between(SmallPower(static_cast<std::uint64_t>(base), digits - 1),
                     SmallPower(static_cast<std::uint64_t>(base), digits) - 1);
    // A base written in itself is 10, too plain to set: 16 is dropped from the two-digit numbers
    // 16 to 255 of base 16.
    if (value <= 1 || value == static_cast<std::uint64_t>(base))
        return std::nullopt;
    return value;
}

std::string WholeDigitsOf(std::uint64_t value, int base)
{
    return value == 0 ? "0" : radix::WholeDigitsOf(TNatural(value), base);
}

std::vector<TExercise> DrawConversions(std::uint32_t stream, int variant, TExerciseLevel level,
                                       int count, const TConversionDraw& room)
{
    if (variant < MinVariant || variant > MaxVariant)
        throw std::out_of_range("variant out of range");
    if (count < MinExercisesPerVariant || count > MaxExercisesPerVariant)
        throw std::out_of_range("count of exercises out of range");
    if (level != TExerciseLevel::Whole && level != TExerciseLevel::Fraction)
        throw std::invalid_argument("a level the conversions lack");
    // One stream per variant, kind and level.
    const auto seed =
        static_cast<std::uint32_t>(variant) * 8u + stream * 2u + static_cast<std::uint32_t>(level);
    // The seed packs three numbers, so seeds stay apart only while stream is below 4 and the
    // level's number below 2. At level 0, stream 4 of variant 1 would give 16, the seed of stream
    // 0 of variant 2.
    TDraw draw(seed);
    std::vector<TExercise> exercises;
    // Ten directions at a time, each round drawn from the stream where the
    // last one left it: the first ten exercises stay those of the usual set.
    while (exercises.size() < static_cast<std::size_t>(count)) {
        // The room must return at least one direction, or the outer loop would not end. The last
        // round stops early once count is reached.
        for (const TDirection& direction : room.Directions(draw, level)) {
            if (exercises.size() == static_cast<std::size_t>(count))
                break;
            // Drawn again while the number is trivial, its answer too long or
            // nothing but zeros, or the exercise already set.
            for (;;) {
                // A refused exercise keeps its direction while the stream moves on, so the room
                // must be able to offer a new one in that direction, or this loop never ends.
                std::optional<TExercise> exercise = room.Exercise(draw, level, direction);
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

} // namespace conversions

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
    // Both ".5" and "5." are refused. The length is checked before the loops because it bounds the
    // powers they build up.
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
    // The fraction is left unreduced over a power of the base: "0.375" in base 10 gives 375 /
    // 1000, "101.01" in base 2 gives 5 and 1 / 4.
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
    // In lowest terms an expansion ends just when the base holds every prime factor of the
    // denominator. 375 / 1000 leaves 8, which base 2 takes down to 1; 3 / 10 leaves 5, so 0.3 does
    // not end.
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
    digits.Whole = conversions::WholeDigitsOf(value.Whole, base);
    std::uint64_t numerator = value.Numerator;
    // Long division: the remainder times the base yields the next digit. For 375 / 1000 in base 2
    // the products are 750, 1500 and 1000, so the digits are 0, 1, 1.
    for (int i = 0; i < maxFractionDigits && numerator != 0; ++i) {
        numerator *= static_cast<std::uint64_t>(base);
        digits.Fraction.push_back(DigitSymbol(static_cast<int>(numerator / value.Denominator)));
        numerator %= value.Denominator;
    }
    // False when the digits ran out before the remainder did; the rest is dropped without
    // rounding.
    digits.Ends = numerator == 0;
    return digits;
}

TExercise MakeExercise(TExerciseKind kind, int fromBase, int toBase, std::string_view number,
                       int cutDigits)
{
    // Checked here because TryExercise takes the bases as given.
    if (!KindTakes(kind, fromBase, toBase))
        throw std::invalid_argument("bases the kind of exercise does not use");
    // The number as the exercise shows it: upper-case digits, no leading zero
    // and no trailing zero after the point.
    const TSmallFraction value = ReadDigitText(number, fromBase);
    // Written back in its own base the number must give the same text, so "045" and "0.50" are
    // refused.
    if (DigitText(ExpandInBase(value, fromBase, MaxExerciseDigits)) != number)
        throw std::invalid_argument("number not in its plain form");
    std::optional<TExercise> exercise =
        conversions::TryExercise(kind, fromBase, toBase, number, cutDigits);
    if (!exercise)
        throw std::invalid_argument("answer too long, or a cut that does not fit it");
    return *exercise;
}

} // namespace radix
