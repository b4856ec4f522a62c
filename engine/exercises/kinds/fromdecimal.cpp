/*
 * Draws exercises that convert a decimal number to another base, works them out, and names two
 * typical mistakes in a wrong answer. Directions pairs 10 with each target base, and DrawExercise
 * turns one pair into a whole number or a fraction by level, giving nullopt when the drawn values
 * don't suit. Numbers and answers are held with a point; the reader's separator comes in only when
 * the working is written.
 */
#include "exercises/kinds/fromdecimal.h"

#include "exercises/exercisetexts.h"

#include <algorithm>
#include <stdexcept>

namespace radix {
namespace {

using conversions::TRange;

// Clearing the lowest set bit leaves zero only for a power of two: 8 & 7 is 0, but 12 & 11 is 8.
// Zero would pass that test too, hence the first condition.
bool IsPowerOfTwo(int value)
{
    return value > 0 && (value & (value - 1)) == 0;
}

// value / 10^count as the `count` digits after a decimal point.
std::string DecimalFractionDigits(std::uint64_t value, int count)
{
    // The value must have at most count digits, or the unsigned subtraction below wraps. With
    // value 625 and count 4 the result is 0625.
    std::string digits = std::to_string(value);
    digits.insert(0, static_cast<std::size_t>(count) - digits.size(), '0');
    return digits;
}

std::optional<TExercise> DrawFromDecimalWhole(TDraw& draw, int base)
{
    const std::optional<std::uint64_t> value = conversions::DrawWholeValue(draw, base);
    if (!value)
        return std::nullopt;
    return conversions::TryExercise(TExerciseKind::FromDecimal, 10, base, std::to_string(*value),
                                    0);
}

// How many times a fraction that ends in base is halved (its denominator
// 2^n), so that it takes one to five digits there.
TRange HalvingRange(int base)
{
    // The digits needed depend on the twos in the base: each digit clears one in base 6 or 14, two
    // in 4 or 12, three in 8 and four in 16. So six halvings take three digits in base 4 and two
    // in base 8.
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
    // From base 5 up the whole part has at most two digits in the target base; for smaller bases
    // the floor of 20 allows values up to 19, which is 10011 in base 2.
    const int whole = draw.Chance(3, 10) ? 0 : draw.Between(2, std::max(base * base, 20) - 1);
    const bool powerOfTwo = IsPowerOfTwo(base);
    const bool ending = base % 2 == 0 && draw.Chance(powerOfTwo ? 3 : 1, powerOfTwo ? 4 : 2);
    if (ending) {
        const TRange halvings = HalvingRange(base);
        const int count = draw.Between(halvings.Low, halvings.High);
        // An odd numerator keeps the denominator at exactly 2^count, so the fraction has exactly
        // count decimals. For count 3 it is 1, 3, 5 or 7, and 3/8 becomes 3 · 125 = 375, written
        // .375.
        const std::uint64_t odd =
            2 * draw.Between(std::uint64_t{0}, SmallPower(2, count - 1) - 1) + 1;
        const std::string number =
            std::to_string(whole) + "." + DecimalFractionDigits(odd * SmallPower(5, count), count);
        return conversions::TryExercise(TExerciseKind::FromDecimal, 10, base, number, 0);
    }
    const int decimals = draw.Between(1, 2);
    const auto tenths = static_cast<std::uint64_t>(draw.Between(1, decimals == 1 ? 9 : 99));
    // A trailing zero, as in .50, would only repeat a one-decimal number.
    if (tenths % 10 == 0 && decimals == 2)
        return std::nullopt;
    const std::string number =
        std::to_string(whole) + "." + DecimalFractionDigits(tenths, decimals);
    // Short decimals may end after all, as 0.5 does in an even base and 0.2 in base 5; these are
    // dropped, since the exercise below is to be cut.
    if (ExpansionEnds(ReadDigitText(number, 10), base))
        return std::nullopt;
    return conversions::TryExercise(TExerciseKind::FromDecimal, 10, base, number,
                                    draw.Between(3, 6));
}

std::vector<conversions::TDirection> Directions(TDraw& draw, TExerciseLevel level)
{
    // Base 10 is in no list, being the source. Base 4 joins the first list only for fractions.
    const std::vector<int> bases =
        level == TExerciseLevel::Fraction
            ? conversions::DrawBases(draw, {2, 4, 8, 16}, {3, 5, 6, 7, 9, 11, 12, 13, 14, 15})
            : conversions::DrawBases(draw, {2, 8, 16}, {3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 15});
    std::vector<conversions::TDirection> directions;
    for (int base : bases)
        directions.push_back({10, base});
    return directions;
}

std::optional<TExercise> DrawExercise(TDraw& draw, TExerciseLevel level,
                                      conversions::TDirection direction)
{
    return level == TExerciseLevel::Whole ? DrawFromDecimalWhole(draw, direction.second)
                                          : DrawFromDecimalFraction(draw, direction.second);
}

std::string Reversed(std::string digits)
{
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::optional<TNamedMistake> Named(TMistake kind)
{
    TNamedMistake mistake;
    mistake.Kind = kind;
    return mistake;
}

} // namespace

const conversions::TConversionDraw FromDecimalDraw = {Directions, DrawExercise};

TWorking ExerciseWorking(const TExercise& exercise, std::string_view separator)
{
    if (exercise.Kind != TExerciseKind::FromDecimal)
        throw std::invalid_argument("exercise of another kind");
    const TFractionReach reach = exercise.IsCut() ? TFractionReach::CutAfter(exercise.CutDigits)
                                                  : TFractionReach::UpToTheRepeat();
    // The stored number is rewritten with the same separator that WorkOut is given to read it by.
    TWorking working = WorkOut(DigitTextWith(exercise.Number, separator), separator,
                               exercise.ToBase, TConverted::TypedNumber, reach);
    working.WithReasons = false;
    working.AsExercise = true;
    return working;
}

std::optional<TNamedMistake> FromDecimalMistake(const TExercise& exercise, const TVerdict& verdict)
{
    const TAnswerReading& reading = verdict.Reading;
    if (exercise.Kind != TExerciseKind::FromDecimal || !reading.IsNumber() || reading.Negative)
        return std::nullopt;
    const std::size_t point = exercise.Answer.find('.');
    const std::string whole = exercise.Answer.substr(0, point);
    // Without a point, npos + 1 wraps to 0 and substr would return the whole part as the fraction.
    const std::string fraction =
        point == std::string::npos ? "" : exercise.Answer.substr(point + 1);
    const std::string learnerWhole = WithoutLeadingZeros(reading.WholeDigits);
    const std::string learnerFraction = WithoutTrailingZeros(reading.FractionDigits);

    // The learner's fraction after the right whole part: right as the check
    // judges it, digits past a cut too.
    const std::string rightWhole = whole + (reading.HasPoint ? "." + reading.FractionDigits : "");
    // Remainders read in the order they were found give the whole part backwards: 1101 becomes
    // 1011, and 110 becomes 011, compared as 11. A palindrome such as 101 shows no mistake, so it
    // is excluded below.
    const std::string reversedWhole = WithoutLeadingZeros(Reversed(whole));
    if (learnerWhole == reversedWhole && reversedWhole != whole &&
        CheckAnswer(rightWhole, exercise).IsRight())
        return Named(TMistake::ReversedRemainders);

    const std::string reversedFraction = WithoutTrailingZeros(Reversed(fraction));
    // Named only beside a right whole part: for 0.011 the reversed digits 110 are compared as 11,
    // so 0.11 matches. An empty or symmetric fraction equals its own reversal and names nothing.
    if (learnerWhole == whole && learnerFraction == reversedFraction &&
        reversedFraction != WithoutTrailingZeros(fraction))
        return Named(TMistake::ReversedProducts);
    return std::nullopt;
}

} // namespace radix
