/*
 * Exact arithmetic on unsigned integers of unbounded length, held as base 2^32 limbs with the
 * lowest first. Operations by one 32-bit word run in place, carrying through 64-bit intermediates;
 * whole products, long powers and decimal conversions are handed to the limb arithmetic and the
 * base conversions. Everything rests on the top limb being nonzero and zero being the empty
 * vector: the zero test, the bit length and the comparison read the vector's size directly. Steps
 * that can leave high zero limbs therefore end in a trim.
 */
#include "numbers/bignum.h"

#include "numbers/baseconversion.h"
#include "numbers/limbs.h"

#include <bit>
#include <cassert>
#include <cstddef>
#include <string>

namespace radix {
namespace {

// A power of more than this many 32-bit chunks is made by squaring rather
// than multiplied in chunk by chunk.
constexpr std::size_t LongestChunkLoop = 64;

} // namespace

TNatural::TNatural(std::uint64_t value)
{
    Limbs.reserve(4); // room to grow by a few multiplications without moving
    for (; value > 0; value >>= 32)
        Limbs.push_back(static_cast<std::uint32_t>(value));
}

// Only the top limb needs examining because it is never zero: limbs {0, 5} give 32 + 3 = 35 bits.
int TNatural::BitLength() const
{
    if (Limbs.empty())
        return 0;
    return static_cast<int>(Limbs.size() - 1) * 32 + std::bit_width(Limbs.back());
}

void TNatural::MultiplyAdd(std::uint32_t factor, std::uint32_t addend)
{
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : Limbs) {
        // Cannot overflow: (2^32 - 1)^2 plus a carry of at most 2^32 - 1 is still below 2^64. Zero
        // has no limbs, so the loop is skipped and the addend alone becomes the value.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry > 0)
        Limbs.push_back(static_cast<std::uint32_t>(carry));
    // Needed for a factor of 0, which leaves zero limbs behind.
    Trim();
}

std::uint32_t TNatural::Divide(std::uint32_t divisor)
{
    assert(divisor != 0);
    std::uint64_t remainder = 0;
    for (auto limb = Limbs.rbegin(); limb != Limbs.rend(); ++limb) {
        // The remainder stays below the divisor, so each quotient fits one limb.
        const std::uint64_t current = remainder << 32 | *limb;
        *limb = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(remainder);
}

std::uint32_t TNatural::Remainder(std::uint32_t divisor) const
{
    std::uint64_t remainder = 0;
    for (auto limb = Limbs.rbegin(); limb != Limbs.rend(); ++limb)
        remainder = (remainder << 32 | *limb) % divisor;
    return static_cast<std::uint32_t>(remainder);
}

void TNatural::ShiftLeft(int bits)
{
    // Zero must leave here, or the insertion below would give it high zero limbs.
    if (Limbs.empty() || bits <= 0)
        return;
    const int bitShift = bits % 32;
    // The part below a whole limb goes first, while there are fewer limbs to multiply: a shift by
    // 70 multiplies by 2^6, then inserts two zero limbs.
    if (bitShift > 0)
        MultiplyAdd(std::uint32_t{1} << bitShift);
    Limbs.insert(Limbs.begin(), static_cast<std::size_t>(bits / 32), 0u);
}

std::uint32_t TNatural::SplitAt(int bits)
{
    assert(bits >= 0 && BitLength() - bits <= 32);
    const auto limb = static_cast<std::size_t>(bits / 32);
    const int bitShift = bits % 32;
    std::uint64_t high = 0; // the bits from `bits` up, at most 32 of them
    // Gathers the limbs from the top down to the one holding the cut. With limbs {7, 0x312} and
    // bits = 40, the cut is at bit 8 of limb 1: 3 is returned and 0x12 stays there.
    for (std::size_t i = Limbs.size(); i-- > limb;) {
        high = high << 32 | Limbs[i];
        if (i > limb)
            Limbs[i] = 0;
    }
    if (limb < Limbs.size()) {
        Limbs[limb] &= (std::uint32_t{1} << bitShift) - 1;
        high >>= bitShift;
    }
    Trim();
    return static_cast<std::uint32_t>(high);
}

void TNatural::Add(const TNatural& other)
{
    if (Limbs.size() < other.Limbs.size())
        Limbs.resize(other.Limbs.size(), 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < Limbs.size(); ++i) {
        const std::uint64_t sum =
            std::uint64_t{Limbs[i]} + (i < other.Limbs.size() ? other.Limbs[i] : 0) + carry;
        Limbs[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    // No trim is needed, as a sum is never shorter than its longer operand.
    if (carry > 0)
        Limbs.push_back(static_cast<std::uint32_t>(carry));
}

void TNatural::Subtract(const TNatural& other)
{
    assert(Compare(other, *this) <= 0);
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < Limbs.size(); ++i) {
        std::int64_t difference = std::int64_t{Limbs[i]} - borrow -
                                  (i < other.Limbs.size() ? std::int64_t{other.Limbs[i]} : 0);
        borrow = difference < 0 ? 1 : 0;
        // A negative difference is at least -2^32, so adding 2^32 brings it back into a limb: 0 -
        // 1 becomes 0xFFFFFFFF with a borrow of 1.
        Limbs[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    Trim();
}

int TNatural::TrailingZeroBits() const
{
    int bits = 0;
    for (std::uint32_t limb : Limbs) {
        if (limb != 0)
            return bits + std::countr_zero(limb);
        bits += 32;
    }
    return 0;
}

void TNatural::ShiftRight(int bits)
{
    if (bits <= 0)
        return;
    const auto whole = static_cast<std::size_t>(bits / 32);
    if (whole >= Limbs.size()) {
        Limbs.clear();
        return;
    }
    Limbs.erase(Limbs.begin(), Limbs.begin() + static_cast<std::ptrdiff_t>(whole));
    const int bitShift = bits % 32;
    // A shift by whole limbs skips this loop, whose 32 - bitShift would otherwise be 32, undefined
    // for a 32-bit value.
    if (bitShift > 0) {
        for (std::size_t i = 0; i < Limbs.size(); ++i) {
            const std::uint32_t high = i + 1 < Limbs.size() ? Limbs[i + 1] : 0;
            Limbs[i] = Limbs[i] >> bitShift | high << (32 - bitShift);
        }
    }
    Trim();
}

void TNatural::Multiply(const TNatural& other)
{
    // Stored without a trim, so the product has to arrive without high zero limbs.
    Limbs = TBinaryArithmetic::Multiply(Limbs, other.Limbs);
}

void TNatural::MultiplyByPower(std::uint32_t factor, std::int64_t exponent)
{
    const auto [chunk, chunkExponent] = LargestPowerIn32Bits(factor);
    if (IsZero())
        return;
    // For a factor of 5, whose chunk is 5^13, exponents from 845 (65 chunks) take this way.
    if (exponent / chunkExponent > static_cast<std::int64_t>(LongestChunkLoop)) {
        // A long power is made by squaring, then multiplied in once.
        Limbs = TBinaryArithmetic::Multiply(
            Limbs, TBinaryArithmetic::Power(factor, static_cast<std::uint64_t>(exponent)));
        return;
    }
    for (; exponent >= chunkExponent; exponent -= chunkExponent)
        MultiplyAdd(chunk);
    for (; exponent > 0; --exponent)
        MultiplyAdd(factor);
}

void TNatural::DivideByPower(std::uint32_t factor, std::int64_t exponent)
{
    // floor(floor(n / a) / b) == floor(n / (a * b)), so the chunks may go one by one.
    const auto [chunk, chunkExponent] = LargestPowerIn32Bits(factor);
    // Stopping at zero keeps a huge exponent from looping on with nothing left to divide.
    for (; exponent >= chunkExponent && !IsZero(); exponent -= chunkExponent)
        Divide(chunk);
    for (; exponent > 0 && !IsZero(); --exponent)
        Divide(factor);
}

std::int64_t TNatural::RemoveFactor(std::uint32_t prime, std::int64_t limit)
{
    if (IsZero())
        return 0;
    const auto [chunk, chunkExponent] = LargestPowerIn32Bits(prime);
    std::int64_t count = 0;
    // Tests with Remainder before dividing, since Divide would already have changed the value. A
    // chunk that no longer divides may still leave single factors, which the next loop removes;
    // both loops keep count within the limit.
    while (limit - count >= chunkExponent && Remainder(chunk) == 0) {
        Divide(chunk);
        count += chunkExponent;
    }
    while (count < limit && Remainder(prime) == 0) {
        Divide(prime);
        ++count;
    }
    return count;
}

TNatural TNatural::FromDecimalDigits(std::string_view digits)
{
    TNatural value;
    // Leading zeros in the text become high zero limbs in the decimal form; the binary conversion
    // drops them.
    value.Limbs = BinaryLimbsOfDecimal(DecimalLimbsOfDigits(digits));
    return value;
}

std::vector<std::uint32_t> TNatural::DecimalLimbs() const
{
    return DecimalLimbsOfBinary(Limbs);
}

std::string TNatural::DecimalText() const
{
    return DecimalTextOfBinary(Limbs);
}

int Compare(const TNatural& a, const TNatural& b)
{
    // With no high zero limbs, the longer number is the larger; equal lengths are decided by the
    // highest limb that differs.
    if (a.Limbs.size() != b.Limbs.size())
        return a.Limbs.size() < b.Limbs.size() ? -1 : 1;
    for (std::size_t i = a.Limbs.size(); i-- > 0;) {
        if (a.Limbs[i] != b.Limbs[i])
            return a.Limbs[i] < b.Limbs[i] ? -1 : 1;
    }
    return 0;
}

void TNatural::Trim()
{
    TrimLimbs(Limbs);
}

} // namespace radix
