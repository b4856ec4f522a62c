#pragma once

// Big integers from one base of limbs into another, by halves when long: the
// big integer's binary limbs in decimal and back. And a decimal fraction's
// digits in a base.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

// Decimal digits ('0' to '9') as decimal limbs: nine digits a limb from the
// last, little-endian, high zero limbs kept.
std::vector<std::uint32_t> DecimalLimbsOfDigits(std::string_view digits);

// Binary limbs (base 2^32) as decimal limbs (below 10^9), and back; both
// little-endian, the result without high zero limbs (none for zero).
std::vector<std::uint32_t> DecimalLimbsOfBinary(std::span<const std::uint32_t> binary);
std::vector<std::uint32_t> BinaryLimbsOfDecimal(std::span<const std::uint32_t> decimal);

// The decimal digits of binary limbs, without leading zeros ("0" for zero).
std::string DecimalTextOfBinary(std::span<const std::uint32_t> binary);

// The first `count` digits in a base from 2 to 16 of a decimal fraction of
// fraction.size() decimal limbs after the point (little-endian, below 10^9
// each): the digits of floor(fraction * base^count), leading zeros kept.
std::string FractionDigitsInBase(std::vector<std::uint32_t> fraction, int base, std::size_t count);

} // namespace radix
