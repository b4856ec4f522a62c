#pragma once

// Exact convolutions of long sequences of 32-bit pieces, by number-theoretic
// transforms modulo three primes below 2^31 joined by the Chinese remainder
// theorem: the products of long big integers in about n·log n steps.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace radix {

// A sum of the convolution: below 2^89 (a compiler extension of GCC and Clang).
__extension__ using TConvolutionSum = unsigned __int128;

// A prime of the transforms, Factor * 2^TwoPower + 1, and a generator of its
// multiplicative group, whose powers give roots of unity of order up to 2^TwoPower.
struct TConvolutionPrime
{
    std::uint32_t Modulus;
    std::uint32_t Factor;
    int TwoPower;
    std::uint32_t Generator;
};

inline constexpr std::array<TConvolutionPrime, 3> ConvolutionPrimes{{
    {2013265921u, 15, 27, 31},
    {1811939329u, 27, 26, 13},
    {2113929217u, 63, 25, 5},
}};

// The convolution has at most this many sums, the longest transform of the
// primes. A sum then adds fewer than 2^25 products of pieces below 2^32, so it
// is below 2^89, under the primes' product (above 2^92), and comes back exactly.
inline constexpr std::size_t ConvolutionLengthLimit = std::size_t{1} << 25;

// c[k] = sum over i of a[i] * b[k - i], a.size() + b.size() - 1 sums (none
// when either is empty), for a.size() + b.size() - 1 <= ConvolutionLengthLimit.
// Squares with one transform a prime when a and b are the same span.
std::vector<TConvolutionSum> Convolution(std::span<const std::uint32_t> a,
                                         std::span<const std::uint32_t> b);

} // namespace radix
