#pragma once

// Exact convolutions of long sequences of small pieces, by the number-theoretic
// transform: the products of long big integers in about n·log n steps.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace radix {

// Every piece is at most this, and the shorter sequence at most
// ConvolutionLengthLimit long, so that each sum stays below 2^63, under the
// transform's prime.
inline constexpr std::uint32_t ConvolutionPieceLimit = 1u << 20;
inline constexpr std::size_t ConvolutionLengthLimit = std::size_t{1} << 23;

// c[k] = sum over i of a[i] * b[k - i], a.size() + b.size() - 1 sums (none
// when either is empty). Squares with one transform when a and b are the same span.
std::vector<std::uint64_t> Convolution(std::span<const std::uint32_t> a,
                                       std::span<const std::uint32_t> b);

} // namespace radix
