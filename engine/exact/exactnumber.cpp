/*
 * Turns a typed decimal text into an exact fraction over powers of 2 and 5, and subtracts, reduces
 * and prints such fractions. The reader splits the digits at the decimal point, reduces the
 * fraction part alone, then folds the whole part back into the numerator. Reading and subtraction
 * both rely on ReduceFraction, which derives the denominator from the two powers, so whoever
 * changes a power must run it before the denominator is used.
 */
#include "exact/exactnumber.h"

#include "numbers/baseconversion.h"
#include "numbers/readers.h"

#include <algorithm>

namespace radix {
namespace {

// The numerator over 2^twos * 5^fives, for twos and fives no lower than the
// fraction's own.
TNatural NumeratorOver(const TDecimalFraction& fraction, std::int64_t twos, std::int64_t fives)
{
    // The added powers must not be negative, hence the caller passes the larger of both fractions'
    // powers: 1/2 over 2^2 * 5^1 becomes 10/20.
    TNatural numerator = fraction.Numerator;
    numerator.MultiplyByPower(5, fives - fraction.FivePower);
    numerator.ShiftLeft(static_cast<int>(twos - fraction.TwoPower));
    return numerator;
}

} // namespace

TDecimalFraction FractionDifference(const TDecimalFraction& a, const TDecimalFraction& b)
{
    TDecimalFraction difference;
    difference.TwoPower = std::max(a.TwoPower, b.TwoPower);
    difference.FivePower = std::max(a.FivePower, b.FivePower);
    TNatural first = NumeratorOver(a, difference.TwoPower, difference.FivePower);
    TNatural second = NumeratorOver(b, difference.TwoPower, difference.FivePower);
    // A zero counts as positive here, so a stray sign on it cannot pick the wrong branch.
    const bool firstNegative = a.Negative && !a.IsZero();
    const bool secondNegative = b.Negative && !b.IsZero();
    if (firstNegative != secondNegative) {
        // a - b with opposite signs: the magnitudes add, the sign is a's.
        first.Add(second);
        difference.Numerator = std::move(first);
        difference.Negative = firstNegative;
    } else if (Compare(first, second) >= 0) {
        // Equal values leave zero here, perhaps with a minus sign; ReduceFraction clears it.
        first.Subtract(second);
        difference.Numerator = std::move(first);
        difference.Negative = firstNegative;
    } else {
        // The larger magnitude must come first in an unsigned subtraction, so the sign flips: 1/4
        // - 1/2 gives 2 - 1 over 4, negative.
        second.Subtract(first);
        difference.Numerator = std::move(second);
        difference.Negative = !firstNegative;
    }
    ReduceFraction(difference);
    return difference;
}

std::string FractionText(const TDecimalFraction& fraction)
{
    std::string text = fraction.Negative ? "-" : "";
    text += fraction.Numerator.DecimalText();
    if (fraction.TwoPower > 0 || fraction.FivePower > 0)
        text += "/" + fraction.Denominator.DecimalText();
    return text;
}

void ReduceFraction(TDecimalFraction& fraction)
{
    // With both powers at zero the steps below cancel nothing and the denominator becomes 1.
    if (fraction.Numerator.IsZero()) {
        fraction.TwoPower = 0;
        fraction.FivePower = 0;
        fraction.Negative = false;
    }
    const std::int64_t twos =
        std::min<std::int64_t>(fraction.TwoPower, fraction.Numerator.TrailingZeroBits());
    fraction.Numerator.ShiftRight(static_cast<int>(twos));
    fraction.TwoPower -= twos;
    fraction.FivePower -= fraction.Numerator.RemoveFactor(5, fraction.FivePower);
    fraction.Denominator = TNatural(1);
    fraction.Denominator.MultiplyByPower(5, fraction.FivePower);
    fraction.Denominator.ShiftLeft(static_cast<int>(fraction.TwoPower));
}

TExactNumber ReadExactNumber(std::string_view text, std::string_view decimalSeparator)
{
    TExactNumber number;
    // The commands' reading refuses what they refuse and gives the stored double.
    number.Stored = ReadNumberText(text, decimalSeparator);
    const TNumberParts parts = ParseNumberText(text, decimalSeparator);
    TSignificand significand = SignificandOf(parts);
    std::string& digits = significand.Digits;
    // For all zeros npos + 1 wraps to 0, so the text empties and the default zero, unsigned, is
    // returned.
    digits.erase(std::min(digits.find_last_not_of('0') + 1, digits.size()));
    if (digits.empty())
        return number;

    // value == digits * 10^(PointPosition - count): the first PointPosition
    // digits are whole, the others a fraction over 10^places.
    const auto count = static_cast<long long>(digits.size());
    const long long point = significand.PointPosition;
    // The point may lie before the digits (0.001) or beyond them (1e300).
    const long long wholeCount = std::clamp(point, 0LL, count);
    const std::string_view allDigits = digits;
    number.Whole =
        TNatural::FromDecimalDigits(allDigits.substr(0, static_cast<std::size_t>(wholeCount)));
    // Restores the zeros stripped above: 1200 is "12" with the point at 4, so 12 * 10^2.
    number.Whole.MultiplyByPower(10, std::max(point - count, 0LL));
    const long long places = std::max(count - point, 0LL);

    const std::string_view fractionDigits = allDigits.substr(static_cast<std::size_t>(wholeCount));
    const long long limbCount = (places + 8) / 9;
    number.FractionLimbs =
        DecimalLimbsOfDigits(std::string(fractionDigits) +
                             std::string(static_cast<std::size_t>(9 * limbCount - places), '0'));
    // Leading fraction zeros can fill whole limbs, which the digits lack: 1e-20 needs three limbs,
    // the upper ones zero.
    number.FractionLimbs.resize(static_cast<std::size_t>(limbCount), 0);

    TDecimalFraction fraction;
    fraction.Numerator = TNatural::FromDecimalDigits(fractionDigits);
    fraction.TwoPower = places;
    fraction.FivePower = places;
    ReduceFraction(fraction);
    number.FractionNumerator = fraction.Numerator;

    // Numerator = Whole * Denominator + FractionNumerator.
    number.Value = std::move(fraction);
    // Set only after the reduction, which drops the sign when the fraction part is zero, as in -7.
    number.Value.Negative = parts.Negative;
    TNatural numerator = number.Whole;
    numerator.MultiplyByPower(5, number.Value.FivePower);
    numerator.ShiftLeft(static_cast<int>(number.Value.TwoPower));
    numerator.Add(number.FractionNumerator);
    // Adding a multiple of the denominator keeps lowest terms: 1.25 has 1/4 left, then 1 * 4 + 1
    // gives 5/4.
    number.Value.Numerator = std::move(numerator);
    return number;
}

} // namespace radix
