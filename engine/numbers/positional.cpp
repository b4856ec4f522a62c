#include "numbers/positional.h"

#include <algorithm>
#include <array>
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

// The fast path: the same digits by the same loops, in machine words, for a
// whole part below 2^64 and a fraction whose bits all lie within 2^-60. The
// fraction is held as a numerator over 2^60, so its product with a base of at
// most 16 = 2^4 fits 64 bits exactly, the bits from 60 up being the digit.
constexpr double WordLimit = 0x1p64;
constexpr int FractionWordBits = 60;
constexpr std::uint64_t FractionWordMask = (std::uint64_t{1} << FractionWordBits) - 1;
static_assert(MaxBase <= 16, "a product of the fraction word and the base must fit 64 bits");

bool FitsWords(const TConversionState& state)
{
    if (!(std::fabs(state.WholePart) < WordLimit))
        return false;
    if (state.FractionPart == 0.0)
        return true;
    const TBinaryValue binary = Decompose(std::fabs(state.FractionPart));
    return binary.Exponent >= -FractionWordBits ||
           std::countr_zero(binary.Mantissa) >= -FractionWordBits - binary.Exponent;
}

// The magnitude of the fraction as a numerator over 2^60, for a fraction that
// FitsWords (below 1, so the numerator stays below 2^60).
std::uint64_t FractionWord(double fraction)
{
    if (fraction == 0.0)
        return 0;
    const TBinaryValue binary = Decompose(std::fabs(fraction));
    const int shift = binary.Exponent + FractionWordBits;
    return shift >= 0 ? binary.Mantissa << shift : binary.Mantissa >> -shift;
}

// The loops in machine words, the base a constant so that each division is
// a multiplication; the digits go into a buffer and from there into the
// state's strings, which keep their storage from one number to the next.
template <std::uint32_t Base> bool RunWordLoops(TConversionState& state)
{
    std::array<char, 64> digits; // 2^64 - 1 has 64 binary digits
    auto first = digits.end();
    for (auto whole = static_cast<std::uint64_t>(std::fabs(state.WholePart)); whole != 0;
         whole /= Base)
        *--first = DigitSymbol(static_cast<int>(whole % Base));
    state.WholeDigits.assign(first, digits.end());

    std::uint64_t left = FractionWord(state.FractionPart);
    std::size_t count = 0;
    for (; left != 0 && count < MaxFractionDigits; ++count) {
        const std::uint64_t product = left * Base;
        digits[count] = DigitSymbol(static_cast<int>(product >> FractionWordBits));
        left = product & FractionWordMask;
    }
    state.FractionDigits.assign(digits.begin(), digits.begin() + count);
    return left != 0;
}

// RunWordLoops for each base, at base - MinBase.
template <std::uint32_t... Offsets>
constexpr auto WordLoopsOfBases(std::integer_sequence<std::uint32_t, Offsets...> /*offsets*/)
{
    return std::array<bool (*)(TConversionState&), sizeof...(Offsets)>{
        &RunWordLoops<MinBase + Offsets>...};
}
constexpr auto WordLoops =
    WordLoopsOfBases(std::make_integer_sequence<std::uint32_t, MaxBase - MinBase + 1>());

void CheckConversionArguments(const TConversionState& state, int base)
{
    if (base < MinBase || base > MaxBase)
        throw std::out_of_range("base out of range");
    if (!std::isfinite(state.WholePart) || !std::isfinite(state.FractionPart))
        throw std::invalid_argument("number not finite");
}

} // namespace

bool ConvertToBaseByLoops(TConversionState& state, int base)
{
    CheckConversionArguments(state, base);
    TNoSteps none;
    return RunDigitLoops(state, WholeMagnitude(state.WholePart),
                         FractionMagnitude(state.FractionPart), static_cast<std::uint32_t>(base),
                         none);
}

bool ConvertToBase(TConversionState& state, int base, TDigitSteps* steps)
{
    CheckConversionArguments(state, base);
    if (!steps) {
        if (FitsWords(state))
            return WordLoops[static_cast<std::size_t>(base - MinBase)](state);
        return ConvertToBaseByLoops(state, base);
    }
    const auto divisor = static_cast<std::uint32_t>(base);
    TNatural whole = WholeMagnitude(state.WholePart);
    TDyadic fraction = FractionMagnitude(state.FractionPart);
    *steps = {};
    TStepRecorder recorder(*steps, whole, fraction);
    steps->FractionCut =
        RunDigitLoops(state, std::move(whole), std::move(fraction), divisor, recorder);
    return steps->FractionCut;
}

std::string ComposeResult(const TConversionState& state)
{
    std::string result;
    ComposeResultInto(state, result);
    return result;
}

void ComposeResultInto(const TConversionState& state, std::string& result)
{
    const bool negative = state.WholePart < 0 || state.FractionPart < 0;
    result.clear();
    if (negative)
        result += '-';
    result += state.WholeDigits;
    result += '.';
    result += state.FractionDigits;
}

} // namespace radix
