/*
 * Multiplies a factor up to the largest power within a limit; the 32-bit variant only supplies the
 * limit.
 */
#include "numbers/limbs.h"

#include <stdexcept>

namespace radix {

std::pair<std::uint32_t, int> LargestPowerUpTo(std::uint32_t factor, std::uint32_t limit)
{
    if (factor < 2)
        throw std::invalid_argument("power of a factor below 2");
    assert(limit >= factor);
    std::uint64_t power = factor;
    int exponent = 1;
    // Both operands stay below 2^32, so the 64-bit product cannot wrap before the comparison.
    while (power * factor <= limit) {
        power *= factor;
        ++exponent;
    }
    return {static_cast<std::uint32_t>(power), exponent};
}

std::pair<std::uint32_t, int> LargestPowerIn32Bits(std::uint32_t factor)
{
    return LargestPowerUpTo(factor, 0xFFFFFFFFu);
}

} // namespace radix
