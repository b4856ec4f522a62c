#pragma once

// Minimal unsigned big integer arithmetic for the engine's exact conversions.

#include <cstdint>
#include <vector>

namespace radix::detail {

// Little-endian 32-bit limbs; no high zero limbs.
using Limbs = std::vector<std::uint32_t>;

// value << shift, for value < 2^64.
Limbs ShiftedLeft(std::uint64_t value, int shift);

// Divides in place by a divisor below 2^32 and returns the remainder; drops
// limbs that became zero at the top.
std::uint32_t DivideInPlace(Limbs& limbs, std::uint32_t divisor);

} // namespace radix::detail
