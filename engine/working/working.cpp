#include "working/working.h"

#include "numbers/commands.h"
#include "numbers/digits.h"
#include "numbers/readers.h"

#include <stdexcept>

namespace radix {
namespace {

// The value of digits in a base, read as one integer.
TNatural DigitsValue(std::string_view digits, int base)
{
    TNatural value;
    for (char symbol : digits)
        value.MultiplyAdd(static_cast<std::uint32_t>(base),
                          static_cast<std::uint32_t>(DigitValue(symbol)));
    return value;
}

} // namespace

TWorking WorkOut(std::string_view numberText, std::string_view decimalSeparator, int base)
{
    TConversionState state;
    LoadNumber(state, numberText, decimalSeparator);
    TWorking working;
    working.NumberText = numberText;
    working.DecimalSeparator = SeparatorOrPoint(decimalSeparator);
    working.Base = base;
    working.Negative = state.Number < 0;
    ConvertToBase(state, base, &working.Steps);
    working.WholeDigits = state.WholeDigits;
    working.FractionDigits = state.FractionDigits;
    working.Result = ComposeResult(state);

    const TDyadic fraction = FractionMagnitude(state.FractionPart);
    TExactValue stored;
    stored.Whole = WholeMagnitude(state.WholePart);
    stored.Numerator = fraction.Numerator;
    stored.TwoPower = fraction.Scale;
    working.StoredMagnitude = stored;
    const std::string magnitude = ExactText(stored);
    working.StoredText = (working.Negative ? "-" : "") + magnitude;
    working.StoredExactly = magnitude == TypedMagnitudeText(numberText, decimalSeparator);

    // The check reads the digits back in the base, apart from the loops.
    const auto fractionDigits = static_cast<int>(working.FractionDigits.size());
    working.CheckValue.Whole = DigitsValue(working.WholeDigits, base);
    working.CheckValue.Numerator = DigitsValue(working.FractionDigits, base);
    working.CheckValue.Base = base;
    working.CheckValue.BasePower = fractionDigits;

    // stored fraction - shown fraction == (F * base^k - D * 2^s) / (2^s * base^k)
    TNatural difference = fraction.Numerator;
    for (int i = 0; i < fractionDigits; ++i)
        difference.MultiplyAdd(static_cast<std::uint32_t>(base));
    TNatural shown = working.CheckValue.Numerator;
    shown.ShiftLeft(fraction.Scale);
    if (shown > difference)
        throw std::logic_error("fraction digits above the stored fraction");
    difference.Subtract(shown);
    working.Shortfall.Numerator = std::move(difference);
    working.Shortfall.TwoPower = fraction.Scale;
    working.Shortfall.Base = base;
    working.Shortfall.BasePower = fractionDigits;
    return working;
}

} // namespace radix
