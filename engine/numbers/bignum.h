#pragma once

// A small unsigned big integer for the engine's exact arithmetic: the digits
// of any double and the exact values of the working. Its products are the
// limb arithmetic's (limbs.h), its decimal digits the conversions'
// (baseconversion.h).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

class TNatural
{
public:
    TNatural() = default;
    explicit TNatural(std::uint64_t value);
    // The integer that decimal digits ('0' to '9', leading zeros allowed) spell.
    static TNatural FromDecimalDigits(std::string_view digits);

    bool IsZero() const { return Limbs.empty(); }

    // *this = *this * factor + addend.
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend = 0);
    // Divides by a divisor from 1 to 2^32 - 1 and returns the remainder.
    std::uint32_t Divide(std::uint32_t divisor);
    // The remainder of a division by divisor, leaving the value as it is.
    std::uint32_t Remainder(std::uint32_t divisor) const;
    void ShiftLeft(int bits);
    // Removes and returns the bits from position `bits` up, which must fit 32
    // bits; the value keeps its low `bits` bits.
    std::uint32_t SplitAt(int bits);
    void Add(const TNatural& other);
    // *this = *this * other.
    void Multiply(const TNatural& other);
    // *this = *this - other, for other <= *this.
    void Subtract(const TNatural& other);

    // The number of bits up to the highest one (0 for zero).
    int BitLength() const;
    // The number of zero bits below the lowest one (0 for zero).
    int TrailingZeroBits() const;
    // Drops the low `bits` bits: *this = floor(*this / 2^bits).
    void ShiftRight(int bits);
    // *this = *this * factor^exponent, for a factor from 2 to 2^32 - 1.
    void MultiplyByPower(std::uint32_t factor, std::int64_t exponent);
    // *this = floor(*this / factor^exponent), for a factor from 2 to 2^32 - 1.
    void DivideByPower(std::uint32_t factor, std::int64_t exponent);
    // How many times the prime divides the value, counting at most `limit`
    // times, and divides them out (nothing for zero).
    std::int64_t RemoveFactor(std::uint32_t prime, std::int64_t limit);

    // The value's decimal digits nine at a time: limbs below 10^9,
    // little-endian, no high zero limbs (none for zero).
    std::vector<std::uint32_t> DecimalLimbs() const;
    std::string DecimalText() const;

    // -1, 0 or 1 as a is below, equal to or above b.
    friend int Compare(const TNatural& a, const TNatural& b);
    friend bool operator==(const TNatural& a, const TNatural& b) { return a.Limbs == b.Limbs; }
    friend bool operator>(const TNatural& a, const TNatural& b) { return Compare(a, b) > 0; }

private:
    void Trim();

    std::vector<std::uint32_t> Limbs; // little-endian, no high zero limbs
};

} // namespace radix
