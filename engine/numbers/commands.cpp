/*
 * Runs the two conversion commands on a state the caller owns. LoadNumber puts the number into the
 * state, ConvertToBase then works on it for one base, and the result text is composed from that
 * state, so each text must be composed before the next base is converted. Empty input and a base
 * out of range are told by return values, while an unreadable number throws.
 */
#include "numbers/commands.h"

#include "numbers/readers.h"

#include <cmath>

namespace radix {

void LoadNumber(TConversionState& state, std::string_view numberText,
                std::string_view decimalSeparator)
{
    const double number = ReadNumberText(numberText, decimalSeparator);
    state.Number = number;
    state.WholePart = std::trunc(number);
    // Both parts keep the number's sign: -2.75 splits into -2 and -0.75.
    state.FractionPart = number - state.WholePart; // exact for every finite double
}

std::optional<std::array<std::string, 3>> ConvertStandard(TConversionState& state,
                                                          std::string_view numberText,
                                                          std::string_view decimalSeparator,
                                                          std::array<bool, 3>* fractionCut)
{
    std::optional<std::array<std::string, 3>> results(std::in_place);
    if (!ConvertStandardInto(state, numberText, decimalSeparator, *results, fractionCut))
        return std::nullopt;
    return results;
}

bool ConvertStandardInto(TConversionState& state, std::string_view numberText,
                         std::string_view decimalSeparator, std::array<std::string, 3>& results,
                         std::array<bool, 3>* fractionCut)
{
    // Tested before anything is written, so the state and the results both stay as they were.
    if (numberText.empty())
        return false;
    LoadNumber(state, numberText, decimalSeparator);
    for (std::size_t i = 0; i < StandardBases.size(); ++i) {
        const bool cut = ConvertToBase(state, StandardBases[i]);
        if (fractionCut)
            (*fractionCut)[i] = cut;
        ComposeResultInto(state, results[i]);
    }
    return true;
}

bool PassesBaseGate(std::string_view baseText)
{
    // "16" passes because '1' sorts after '0', and "00" because it is longer than its equal
    // prefix, while '-' sorts before the digits.
    return baseText > std::string_view("0"); // char_traits<char> compares as unsigned char
}

TCustomResult ConvertCustom(TConversionState& state, std::string_view numberText,
                            std::string_view baseText, std::string_view decimalSeparator)
{
    if (!PassesBaseGate(baseText) || numberText.empty())
        return {};
    LoadNumber(state, numberText, decimalSeparator);
    const int base = ReadBaseText(baseText);
    // A refused base still leaves the new number in the state, since it was loaded first. The gate
    // compares only text, so the value needs both range checks here.
    if (base > MaxCustomBase)
        return {TCustomOutcome::BaseAboveLimit, std::string(BaseLimitMessage), base};
    if (base < MinBase)
        return {TCustomOutcome::BaseBelowTwo, std::string(BaseBelowTwoMessage), base};
    const bool cut = ConvertToBase(state, base);
    return {TCustomOutcome::Converted, ComposeResult(state), base, cut};
}

} // namespace radix
