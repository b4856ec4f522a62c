#include "exact/exactnumber.h"

#include "numbers/readers.h"

#include <algorithm>

namespace radix {
namespace {

// The integer the decimal digits spell, nine digits a step.
TNatural DecimalDigitsValue(std::string_view digits)
{
    TNatural value;
    while (!digits.empty()) {
        const std::size_t count = std::min<std::size_t>(digits.size(), 9);
        std::uint32_t chunk = 0;
        std::uint32_t scale = 1;
        for (std::size_t i = 0; i < count; ++i) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i] - '0');
            scale *= 10;
        }
        value.MultiplyAdd(scale, chunk);
        digits.remove_prefix(count);
    }
    return value;
}

} // namespace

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
    digits.erase(std::min(digits.find_last_not_of('0') + 1, digits.size()));
    if (digits.empty())
        return number;

    // value == digits * 10^(PointPosition - count): the first PointPosition
    // digits are whole, the others a fraction over 10^places.
    const auto count = static_cast<long long>(digits.size());
    const long long point = significand.PointPosition;
    const long long wholeCount = std::clamp(point, 0LL, count);
    const std::string_view allDigits = digits;
    number.Whole = DecimalDigitsValue(allDigits.substr(0, static_cast<std::size_t>(wholeCount)));
    number.Whole.MultiplyByPower(10, std::max(point - count, 0LL));
    const long long places = std::max(count - point, 0LL);

    TDecimalFraction fraction;
    fraction.Numerator = DecimalDigitsValue(allDigits.substr(static_cast<std::size_t>(wholeCount)));
    fraction.TwoPower = places;
    fraction.FivePower = places;
    ReduceFraction(fraction);
    number.FractionNumerator = fraction.Numerator;

    // Numerator = Whole * Denominator + FractionNumerator.
    number.Value = std::move(fraction);
    number.Value.Negative = parts.Negative;
    TNatural numerator = number.Whole;
    numerator.MultiplyByPower(5, number.Value.FivePower);
    numerator.ShiftLeft(static_cast<int>(number.Value.TwoPower));
    numerator.Add(number.FractionNumerator);
    number.Value.Numerator = std::move(numerator);
    return number;
}

} // namespace radix
