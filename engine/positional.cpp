#include "positional.h"

#include "bignum.h"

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
struct BinaryValue
{
    std::uint64_t Mantissa;
    int Exponent;
};

BinaryValue Decompose(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t stored = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0)
        return {stored, -1074};
    return {stored | (std::uint64_t{1} << 52), biased - 1075};
}

// The largest power of Base that fits 32 bits, and its exponent: the whole
// part is divided by it, so each pass over the limbs yields many digits.
template <unsigned Base> struct Chunk
{
    static constexpr std::pair<std::uint32_t, int> Compute()
    {
        std::uint64_t power = Base;
        int digits = 1;
        while (power * Base <= 0xFFFFFFFFu) {
            power *= Base;
            ++digits;
        }
        return {static_cast<std::uint32_t>(power), digits};
    }
    static constexpr std::uint32_t Divisor = Compute().first;
    static constexpr int Digits = Compute().second;
};

constexpr char Symbols[] = "0123456789ABCDEF";

// Writes the digits of value in front of end, least significant first.
template <unsigned Base> char* PrependDigits(std::uint64_t value, char* end)
{
    while (value > 0) {
        *--end = Symbols[value % Base];
        value /= Base;
    }
    return end;
}

template <unsigned Base> void WriteWholeDigits(double whole, std::string& out)
{
    // 2^1024 has 1025 binary digits; the largest double has 1024.
    std::array<char, 1088> buffer; // filled from the end, only as far as needed
    char* const end = buffer.data() + buffer.size();
    char* begin = end;
    if (whole < 0x1p64) {
        begin = PrependDigits<Base>(static_cast<std::uint64_t>(whole), end);
    } else {
        const BinaryValue binary = Decompose(whole);
        detail::Limbs WorkingWhole = detail::ShiftedLeft(binary.Mantissa, binary.Exponent);
        while (!WorkingWhole.empty()) {
            const std::uint32_t chunk = detail::DivideInPlace(WorkingWhole, Chunk<Base>::Divisor);
            char* const chunkEnd = begin;
            begin = PrependDigits<Base>(chunk, begin);
            // Inner chunks keep their zeros; only the leading chunk is unpadded.
            if (!WorkingWhole.empty()) {
                while (begin > chunkEnd - Chunk<Base>::Digits)
                    *--begin = '0';
            }
        }
    }
    out.assign(begin, end);
}

// Multiplies the fraction WorkingFraction / 2^scale up by Base, one digit a
// pass; Word must hold WorkingFraction * Base, so below 2^(scale + 4).
template <unsigned Base, typename Word>
void WriteFractionDigits(Word WorkingFraction, int scale, Word mask, std::string& out)
{
    std::array<char, MaxFractionDigits> digits;
    int FractionCount = 0;
    for (; WorkingFraction && FractionCount < MaxFractionDigits; ++FractionCount) {
        const Word product = WorkingFraction * Base;
        digits[static_cast<std::size_t>(FractionCount)] = Symbols[product >> scale];
        WorkingFraction = product & mask;
    }
    out.assign(digits.data(), static_cast<std::size_t>(FractionCount));
}

// An unsigned 128-bit value in two words, portable to compilers without a
// 128-bit integer type; it holds a fraction scaled by up to 2^120, times a base.
struct Wide
{
    std::uint64_t High;
    std::uint64_t Low;

    friend Wide operator*(Wide value, unsigned factor)
    {
        const std::uint64_t lowLow = (value.Low & 0xFFFFFFFFu) * factor;
        const std::uint64_t lowHigh = (value.Low >> 32) * factor;
        const std::uint64_t low = lowLow + (lowHigh << 32);
        const std::uint64_t carry = (lowHigh >> 32) + (low < lowLow ? 1 : 0);
        return {value.High * factor + carry, low};
    }
    // Only for 0 < shift < 128, and a result that fits one word.
    friend std::uint64_t operator>>(Wide value, int shift)
    {
        if (shift >= 64)
            return value.High >> (shift - 64);
        return (value.High << (64 - shift)) | (value.Low >> shift);
    }
    friend Wide operator&(Wide value, Wide mask)
    {
        return {value.High & mask.High, value.Low & mask.Low};
    }
    explicit operator bool() const { return High != 0 || Low != 0; }
};

Wide LowBits(int count) // 0 < count < 128
{
    if (count >= 64)
        return {(std::uint64_t{1} << (count - 64)) - 1, ~std::uint64_t{0}};
    return {0, (std::uint64_t{1} << count) - 1};
}

std::uint64_t LowBits64(int count)
{
    return (std::uint64_t{1} << count) - 1;
} // 0 < count < 64

template <unsigned Base> void WriteFractionDigits(double fraction, std::string& out)
{
    if (fraction == 0.0) {
        out.clear();
        return;
    }
    BinaryValue binary = Decompose(fraction);
    const int trailingZeros = std::countr_zero(binary.Mantissa);
    binary.Mantissa >>= trailingZeros;
    // fraction == Mantissa / 2^scale exactly, with Mantissa < 2^scale.
    const int scale = -binary.Exponent - trailingZeros;
    if (scale <= 60) {
        WriteFractionDigits<Base>(binary.Mantissa, scale, LowBits64(scale), out);
    } else if (scale <= 120) {
        WriteFractionDigits<Base>(Wide{0, binary.Mantissa}, scale, LowBits(scale), out);
    } else {
        // Below 2^-67 every one of the ten digits is 0, since Base^10 <= 2^40.
        out.assign(MaxFractionDigits, '0');
    }
}

template <unsigned Base> void ConvertInBase(TConversionState& state)
{
    WriteWholeDigits<Base>(std::fabs(state.WholePart), state.WholeDigits);
    WriteFractionDigits<Base>(std::fabs(state.FractionPart), state.FractionDigits);
}

using Converter = void (*)(TConversionState&);

// One instance per base, so each division and multiplication is by a constant.
template <std::size_t... Offsets>
constexpr std::array<Converter, sizeof...(Offsets)> MakeConverters(std::index_sequence<Offsets...>)
{
    return {&ConvertInBase<MinBase + Offsets>...};
}

constexpr auto Converters = MakeConverters(std::make_index_sequence<MaxBase - MinBase + 1>{});

} // namespace

char DigitSymbol(int value)
{
    if (value < 0 || value >= MaxBase)
        throw std::out_of_range("digit value out of range");
    return Symbols[value];
}

void ConvertToBase(TConversionState& state, int base)
{
    if (base < MinBase || base > MaxBase)
        throw std::out_of_range("base out of range");
    if (!std::isfinite(state.WholePart) || !std::isfinite(state.FractionPart))
        throw std::invalid_argument("number not finite");
    Converters[static_cast<std::size_t>(base - MinBase)](state);
}

std::string ComposeResult(const TConversionState& state)
{
    const bool negative = state.WholePart < 0 || state.FractionPart < 0;
    const std::string& whole = state.WholeDigits;
    const std::string& fraction = state.FractionDigits;
    std::string result(static_cast<std::size_t>(negative) + whole.size() + 1 + fraction.size(),
                       '-');
    char* out = result.data() + static_cast<std::size_t>(negative);
    out = std::copy(whole.begin(), whole.end(), out);
    *out++ = '.';
    std::copy(fraction.begin(), fraction.end(), out);
    return result;
}

} // namespace radix
