#include "numbers/baseconversion.h"

#include "numbers/digits.h"
#include "numbers/limbs.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <utility>

namespace radix {
namespace {

// Up to this many limbs convert to another base by repeated division; longer
// values split in two around a power of their base that is this many limbs
// times a power of two.
constexpr std::size_t BasecaseLimbs = 16;
// Up to this many passes over a decimal fraction's limbs make its digits in
// a base pass by pass; more come from one product with a power of the base.
constexpr std::size_t LongestDigitPassLoop = 32;

// A value in limbs of base From re-written in the limbs of the arithmetic
// TTo, by repeated division by its base: quadratic, for short values. The
// constant divisor lets the compiler divide by multiplying.
template <std::uint64_t From, typename TTo> TLimbs LimbsByDivision(TLimbSpan source)
{
    TLimbs rest(source.begin(), source.end());
    TrimLimbs(rest);
    TLimbs converted;
    while (!rest.empty()) {
        std::uint64_t remainder = 0; // below TTo::Base, so the next step fits 64 bits
        for (std::size_t i = rest.size(); i-- > 0;) {
            const std::uint64_t current = remainder * From + rest[i];
            rest[i] = static_cast<std::uint32_t>(current / TTo::Base);
            remainder = current % TTo::Base;
        }
        converted.push_back(static_cast<std::uint32_t>(remainder));
        TrimLimbs(rest);
    }
    return converted;
}

// From^(BasecaseLimbs * 2^j) in TTo's limbs for j from 0 while the split
// stays below `limbs` limbs, each the square of the one before. They are
// kept for the next value (one list a thread and pair of bases, the engine
// keeps no other state).
template <std::uint64_t From, typename TTo>
const std::vector<TLimbs>& SplitPowers(std::size_t limbs)
{
    thread_local std::vector<TLimbs> powers;
    if (powers.empty()) {
        TLimbs first(BasecaseLimbs + 1, 0);
        first.back() = 1;
        powers.push_back(LimbsByDivision<From, TTo>(first));
    }
    while ((BasecaseLimbs << powers.size()) < limbs)
        powers.push_back(TTo::Multiply(powers.back(), powers.back()));
    return powers;
}

// Divide and conquer: high * From^split + low, each half converted on its
// own and joined in TTo's limbs.
template <std::uint64_t From, typename TTo>
TLimbs ConvertedByHalves(TLimbSpan source, const std::vector<TLimbs>& powers)
{
    source = Trimmed(source);
    if (source.size() <= BasecaseLimbs)
        return LimbsByDivision<From, TTo>(source);
    std::size_t level = 0;
    while (BasecaseLimbs << (level + 1) < source.size())
        ++level;
    const std::size_t split = BasecaseLimbs << level;
    TLimbs value =
        TTo::Multiply(ConvertedByHalves<From, TTo>(source.subspan(split), powers), powers[level]);
    TTo::AddAt(value, ConvertedByHalves<From, TTo>(source.first(split), powers), 0);
    TrimLimbs(value);
    return value;
}

// A value in limbs of base From in the limbs of the arithmetic TTo.
template <std::uint64_t From, typename TTo> TLimbs Converted(TLimbSpan source)
{
    source = Trimmed(source);
    return ConvertedByHalves<From, TTo>(source, SplitPowers<From, TTo>(source.size()));
}

// The largest power of a digit base up to 2^32, the base of the limbs that
// hold that base's digits, and how many digits a limb holds.
constexpr std::pair<std::uint64_t, int> DigitLimb(int base)
{
    std::uint64_t limb = static_cast<std::uint64_t>(base);
    int digits = 1;
    for (; limb * static_cast<std::uint64_t>(base) <= std::uint64_t{1} << 32; ++digits)
        limb *= static_cast<std::uint64_t>(base);
    return {limb, digits};
}

// The last `count` digits in Base of a value in decimal limbs, highest first,
// with leading zeros.
template <int Base> std::string DigitsOfDecimal(TLimbSpan decimal, std::size_t count)
{
    constexpr auto limbBase = DigitLimb(Base);
    std::string digits(count, '0');
    auto digit = digits.rbegin();
    for (std::uint32_t limb :
         Converted<DecimalLimbBase, TLimbArithmetic<limbBase.first>>(decimal)) {
        for (int i = 0; i < limbBase.second && digit != digits.rend(); ++i, ++digit) {
            *digit = DigitSymbol(static_cast<int>(limb % Base));
            limb /= Base;
        }
    }
    return digits;
}

template <int... Offsets> constexpr auto DigitWritersFor(std::integer_sequence<int, Offsets...>)
{
    return std::array{&DigitsOfDecimal<Offsets + 2>...};
}

// DigitsOfDecimal for the bases from 2 to 16, at base - 2.
constexpr auto DigitWriters = DigitWritersFor(std::make_integer_sequence<int, 15>{});

// Multiplies a decimal fraction of limbs.size() decimal limbs (little-endian,
// below 10^9 each) by a factor from 1 to 10^9, in place, and returns the
// whole part that carries out over the point, below the factor.
std::uint32_t MultiplyDecimalFraction(std::vector<std::uint32_t>& limbs, std::uint32_t factor)
{
    assert(factor > 0 && factor <= DecimalLimbBase);
    // Each limb's product splits at 10^9 on its own; only the high parts
    // carry from limb to limb, an addition and a comparison, so that the
    // products do not wait on each other. carry <= factor, low < 10^9.
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs) {
        assert(limb < DecimalLimbBase);
        const std::uint64_t product = std::uint64_t{limb} * factor;
        const auto high = static_cast<std::uint32_t>(product / DecimalLimbBase);
        const auto low = static_cast<std::uint32_t>(product % DecimalLimbBase);
        const std::uint32_t total = low + carry; // below 2 * 10^9
        const std::uint32_t over = total >= DecimalLimbBase ? 1 : 0;
        limb = total - over * DecimalLimbBase;
        carry = high + over;
    }
    return carry;
}

// The digits pass by pass: each multiplication by the largest power base^k
// up to 10^9 carries the next k digits out over the point.
std::string FractionDigitsByPasses(std::vector<std::uint32_t> fraction, int base, std::size_t count)
{
    const auto [chunk, chunkDigits] =
        LargestPowerUpTo(static_cast<std::uint32_t>(base), DecimalLimbBase);
    std::string digits;
    digits.reserve(count + static_cast<std::size_t>(chunkDigits));
    while (digits.size() < count) {
        std::uint32_t carried = MultiplyDecimalFraction(fraction, chunk);
        // The carry's chunkDigits digits, highest first.
        digits.resize(digits.size() + static_cast<std::size_t>(chunkDigits));
        for (auto digit = digits.rbegin(); digit != digits.rbegin() + chunkDigits; ++digit) {
            *digit = DigitSymbol(static_cast<int>(carried % static_cast<std::uint32_t>(base)));
            carried /= static_cast<std::uint32_t>(base);
        }
    }
    digits.resize(count);
    return digits;
}

} // namespace

std::vector<std::uint32_t> DecimalLimbsOfDigits(std::string_view digits)
{
    // Nine digits a limb, from the last.
    TLimbs limbs;
    limbs.reserve(digits.size() / 9 + 1);
    while (!digits.empty()) {
        const std::size_t count = std::min<std::size_t>(digits.size(), 9);
        std::uint32_t limb = 0;
        for (char digit : digits.substr(digits.size() - count))
            limb = limb * 10 + static_cast<std::uint32_t>(digit - '0');
        limbs.push_back(limb);
        digits.remove_suffix(count);
    }
    return limbs;
}

std::vector<std::uint32_t> DecimalLimbsOfBinary(std::span<const std::uint32_t> binary)
{
    return Converted<TBinaryArithmetic::Base, TDecimalArithmetic>(binary);
}

std::vector<std::uint32_t> BinaryLimbsOfDecimal(std::span<const std::uint32_t> decimal)
{
    return Converted<DecimalLimbBase, TBinaryArithmetic>(decimal);
}

std::string DecimalTextOfBinary(std::span<const std::uint32_t> binary)
{
    const TLimbs limbs = DecimalLimbsOfBinary(binary);
    if (limbs.empty())
        return "0";
    std::string text = std::to_string(limbs.back());
    const std::size_t highLength = text.size();
    text.resize(highLength + 9 * (limbs.size() - 1));
    char* digit = text.data() + text.size();
    for (std::size_t i = 0; i + 1 < limbs.size(); ++i) {
        std::uint32_t limb = limbs[i];
        for (int place = 0; place < 9; ++place) {
            *--digit = static_cast<char>('0' + limb % 10);
            limb /= 10;
        }
    }
    return text;
}

std::string FractionDigitsInBase(std::vector<std::uint32_t> fraction, int base, std::size_t count)
{
    assert(base >= 2 && base <= 16);
    const int chunkDigits =
        LargestPowerUpTo(static_cast<std::uint32_t>(base), DecimalLimbBase).second;
    if (count <= static_cast<std::size_t>(chunkDigits) * LongestDigitPassLoop)
        return FractionDigitsByPasses(std::move(fraction), base, count);
    // floor(fraction * base^count) is the digits' value: the product's limbs
    // past the fraction's own.
    const std::size_t places = fraction.size();
    const TLimbs product = TDecimalArithmetic::Multiply(
        fraction, TDecimalArithmetic::Power(static_cast<std::uint32_t>(base), count));
    const TLimbSpan whole = TLimbSpan(product).subspan(std::min(places, product.size()));
    return DigitWriters[static_cast<std::size_t>(base - 2)](whole, count);
}

} // namespace radix
