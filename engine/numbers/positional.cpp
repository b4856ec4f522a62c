#include "numbers/positional.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace radix {
namespace {

// A finite, non-negative double as Mantissa * 2^Exponent.
struct TBinaryValue
{
    std::uint64_t Mantissa;
    int Exponent;
};

TBinaryValue Decompose(double value)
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
    const TBinaryValue binary = Decompose(std::fabs(whole));
    if (binary.Exponent >= 0) {
        TNatural magnitude(binary.Mantissa);
        magnitude.ShiftLeft(binary.Exponent);
        return magnitude;
    }
    return TNatural(binary.Mantissa >> std::min(-binary.Exponent, 63));
}

TDyadic FractionMagnitude(double fraction)
{
    if (fraction == 0.0)
        return {TNatural(), 0};
    TBinaryValue binary = Decompose(std::fabs(fraction));
    const int trailingZeros = std::countr_zero(binary.Mantissa);
    return {TNatural(binary.Mantissa >> trailingZeros), -binary.Exponent - trailingZeros};
}

namespace {

// Takes no steps down: the conversion alone.
struct TNoSteps
{
    void Division(const TNatural& /*quotient*/, int /*remainder*/) {}
    void Multiplication(int /*digit*/, const TNatural& /*left*/) {}
};

// Writes each step down. Each dividend is the quotient before it, each
// fraction the one left before it, and each product its digit and what is
// left, so the loops hand over only what they compute.
class TStepRecorder
{
public:
    TStepRecorder(TDigitSteps& steps, TNatural whole, TDyadic fraction)
        : Steps(steps), Dividend(std::move(whole)), Fraction(std::move(fraction.Numerator))
    {
        Steps.FractionScale = fraction.Scale;
    }

    void Division(const TNatural& quotient, int remainder)
    {
        Steps.Divisions.push_back({Dividend, quotient, remainder});
        Dividend = quotient;
    }

    void Multiplication(int digit, const TNatural& left)
    {
        TNatural product(static_cast<std::uint64_t>(digit));
        product.ShiftLeft(Steps.FractionScale);
        product.Add(left);
        Steps.Multiplications.push_back({Fraction, std::move(product), digit, left});
        Fraction = left;
    }

private:
    TDigitSteps& Steps;
    TNatural Dividend;
    TNatural Fraction;
};

// The textbook loops over the exact magnitudes; returns whether the fraction was cut.
template <typename TSteps>
bool RunDigitLoops(TConversionState& state, TNatural whole, TDyadic fraction, std::uint32_t base,
                   TSteps& steps)
{
    state.WholeDigits.clear();
    state.FractionDigits.clear();

    // Whole part, by repeated division until the quotient is 0. The remainders
    // are the digits, least significant first.
    while (!whole.IsZero()) {
        const auto remainder = static_cast<int>(whole.Divide(base));
        steps.Division(whole, remainder);
        state.WholeDigits.push_back(DigitSymbol(remainder));
    }
    std::reverse(state.WholeDigits.begin(), state.WholeDigits.end());

    // Fraction, by repeated multiplication: the whole part of each product is
    // the next digit. The fraction is held exactly, as a numerator over 2^Scale.
    auto& [left, scale] = fraction;
    while (!left.IsZero() && state.FractionDigits.size() < MaxFractionDigits) {
        left.MultiplyAdd(base);
        const auto digit = static_cast<int>(left.SplitAt(scale));
        steps.Multiplication(digit, left);
        state.FractionDigits.push_back(DigitSymbol(digit));
    }
    return !left.IsZero();
}

} // namespace

bool ConvertToBase(TConversionState& state, int base, TDigitSteps* steps)
{
    if (base < MinBase || base > MaxBase)
        throw std::out_of_range("base out of range");
    if (!std::isfinite(state.WholePart) || !std::isfinite(state.FractionPart))
        throw std::invalid_argument("number not finite");
    const auto divisor = static_cast<std::uint32_t>(base);
    TNatural whole = WholeMagnitude(state.WholePart);
    TDyadic fraction = FractionMagnitude(state.FractionPart);
    if (!steps) {
        TNoSteps none;
        return RunDigitLoops(state, std::move(whole), std::move(fraction), divisor, none);
    }
    *steps = {};
    TStepRecorder recorder(*steps, whole, fraction);
    steps->FractionCut =
        RunDigitLoops(state, std::move(whole), std::move(fraction), divisor, recorder);
    return steps->FractionCut;
}

std::string ComposeResult(const TConversionState& state)
{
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
