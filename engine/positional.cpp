/*
 * Converts a double to digits exactly: its bits are taken apart into an integer mantissa and a
 * power of two, and the digit loops then run on TNatural, so no rounding enters. ConvertToBase
 * reads WholePart and FractionPart and leaves the digit strings in the shared state. ComposeResult
 * only joins those strings with a sign, so it must run after the conversion.
 */
#include "positional.h"

#include "bignum.h"
#include "working.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace radix {
namespace {

// A finite, non-negative double as Mantissa * 2^Exponent.
struct BinaryValue
{
    std::uint64_t Mantissa;
    int Exponent;
};

// Subnormals (biased exponent 0) have no implied top bit; other finite values get 2^52 added back.
// 1.0 gives 2^52 * 2^-52.
BinaryValue Decompose(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t stored = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0)
        return {stored, -1074};
    return {stored | (std::uint64_t{1} << 52), biased - 1075};
}

} // namespace

TNatural WholeMagnitude(double whole)
{
    const BinaryValue binary = Decompose(std::fabs(whole));
    if (binary.Exponent >= 0) {
        TNatural magnitude(binary.Mantissa);
        magnitude.ShiftLeft(binary.Exponent);
        return magnitude;
    }
    // Shifting by 64 or more is undefined, hence the limit; the mantissa is below 2^53, so 63
    // already yields 0. For 10.0 this is 5 * 2^50 >> 49 = 10.
    return TNatural(binary.Mantissa >> std::min(-binary.Exponent, 63));
}

TDyadic FractionMagnitude(double fraction)
{
    // Zero has no lowest set bit: the count below would be 64, an undefined shift.
    if (fraction == 0.0)
        return {TNatural(), 0};
    BinaryValue binary = Decompose(std::fabs(fraction));
    const int trailingZeros = std::countr_zero(binary.Mantissa);
    // Dropping trailing zeros keeps the numerator odd and the scale smallest: 0.625 gives 5 and 3,
    // that is 5/8.
    return {TNatural(binary.Mantissa >> trailingZeros), -binary.Exponent - trailingZeros};
}

char DigitSymbol(int value)
{
    constexpr char Symbols[] = "0123456789ABCDEF";
    if (value < 0 || value >= MaxBase)
        throw std::out_of_range("digit value out of range");
    return Symbols[value];
}

void ConvertToBase(TConversionState& state, int base, TDigitSteps* steps)
{
    if (base < MinBase || base > MaxBase)
        throw std::out_of_range("base out of range");
    // Both checks come before the clearing, so a rejected call leaves the previous digits in
    // place.
    if (!std::isfinite(state.WholePart) || !std::isfinite(state.FractionPart))
        throw std::invalid_argument("number not finite");
    const auto divisor = static_cast<std::uint32_t>(base);
    state.WholeDigits.clear();
    state.FractionDigits.clear();

    // Whole part, by repeated division until the quotient is 0. The remainders
    // are the digits, least significant first.
    TNatural WorkingWhole = WholeMagnitude(state.WholePart);
    while (!WorkingWhole.IsZero()) {
        // The dividend is copied first because Divide replaces WorkingWhole with the quotient.
        // Steps are appended, so the caller passes an empty record.
        if (steps)
            steps->Divisions.push_back({WorkingWhole, {}, 0});
        const auto remainder = static_cast<int>(WorkingWhole.Divide(divisor));
        state.WholeDigits.push_back(DigitSymbol(remainder));
        if (steps) {
            steps->Divisions.back().Quotient = WorkingWhole;
            steps->Divisions.back().Remainder = remainder;
        }
    }
    std::reverse(state.WholeDigits.begin(), state.WholeDigits.end());

    // Fraction, by repeated multiplication: the whole part of each product is
    // the next digit. The fraction is held exactly, as a numerator over 2^scale.
    auto [WorkingFraction, scale] = FractionMagnitude(state.FractionPart);
    if (steps)
        steps->FractionScale = scale;
    int FractionCount = 0;
    while (!WorkingFraction.IsZero() && FractionCount < MaxFractionDigits) {
        if (steps)
            steps->Multiplications.push_back({WorkingFraction, {}, 0, {}});
        WorkingFraction.MultiplyAdd(divisor);
        if (steps)
            steps->Multiplications.back().Product = WorkingFraction;
        // SplitAt takes off the part above 2^scale and leaves the rest; scale stays fixed. 5/8 in
        // base 2 goes 10/8, 4/8, 8/8, giving digits 1, 0, 1.
        const auto digit = static_cast<int>(WorkingFraction.SplitAt(scale));
        state.FractionDigits.push_back(DigitSymbol(digit));
        ++FractionCount;
        if (steps) {
            steps->Multiplications.back().Digit = digit;
            steps->Multiplications.back().Left = WorkingFraction;
        }
    }
    if (steps)
        steps->FractionCut = !WorkingFraction.IsZero();
}

std::string ComposeResult(const TConversionState& state)
{
    // Both parts are tested because -0.5 has a whole part of -0.0, which is not below zero.
    const bool negative = state.WholePart < 0 || state.FractionPart < 0;
    std::string result;
    result.reserve(state.WholeDigits.size() + state.FractionDigits.size() + 2);
    if (negative)
        result += '-';
    result += state.WholeDigits;
    result += '.';
    result += state.FractionDigits;
    return result;
}

} // namespace radix
