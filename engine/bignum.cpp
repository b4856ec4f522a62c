/*
 * Numbers are 32-bit limbs, lowest first, with zero limbs trimmed from the top, so zero is empty;
 * one function builds a shifted value, the other divides in place.
 */
#include "bignum.h"

namespace radix::detail {

Limbs ShiftedLeft(std::uint64_t value, int shift)
{
    Limbs limbs(static_cast<std::size_t>(shift / 32), 0);
    const int bitShift = shift % 32;
    // Up to 64 + 31 bits remain to be stored.
    const std::uint64_t low = value << bitShift;
    // Shifting 64 bits by 64 is undefined, hence the separate case for zero.
    const std::uint64_t high = bitShift == 0 ? 0 : value >> (64 - bitShift);
    for (std::uint64_t part : {low & 0xFFFFFFFFu, low >> 32, high})
        limbs.push_back(static_cast<std::uint32_t>(part));
    while (!limbs.empty() && limbs.back() == 0)
        limbs.pop_back();
    return limbs;
}

std::uint32_t DivideInPlace(Limbs& limbs, std::uint32_t divisor)
{
    std::uint64_t remainder = 0;
    for (auto it = limbs.rbegin(); it != limbs.rend(); ++it) {
        const std::uint64_t current = (remainder << 32) | *it;
        *it = static_cast<std::uint32_t>(current / divisor);
        // Being below divisor, it keeps the next quotient within 32 bits.
        remainder = current % divisor;
    }
    while (!limbs.empty() && limbs.back() == 0)
        limbs.pop_back();
    return static_cast<std::uint32_t>(remainder);
}

} // namespace radix::detail
