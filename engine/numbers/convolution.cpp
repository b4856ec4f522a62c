#include "numbers/convolution.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>

namespace radix {
namespace {

// Arithmetic modulo the prime 2^64 - 2^32 + 1: 2^64 is 2^32 - 1 modulo it and
// 2^96 is -1, so a 128-bit product reduces with a few additions, and its
// multiplicative group holds roots of unity of every order up to 2^32.
constexpr std::uint64_t Prime = 0xFFFFFFFF00000001u;
constexpr std::uint64_t Epsilon = 0xFFFFFFFFu; // 2^64 modulo the prime
// 7 generates the whole multiplicative group.
constexpr std::uint64_t Generator = 7;
constexpr int LongestTransformLog = 32;

__extension__ using TWide = unsigned __int128;

// Every step below is written without branches: the transform's values are
// random, so that a branch on them would be mispredicted half the time.

// Epsilon when the condition holds, else 0: adding it to a value of 64 bits
// subtracts the prime modulo 2^64.
std::uint64_t EpsilonIf(bool condition)
{
    return -static_cast<std::uint64_t>(condition) & Epsilon;
}

std::uint64_t Canonical(std::uint64_t value)
{
    return value + EpsilonIf(value >= Prime);
}

std::uint64_t Add(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t sum = 0;
    const bool carry = __builtin_add_overflow(a, b, &sum);
    // With a carry the sum is sum + 2^64, less the prime sum + Epsilon, below the prime.
    return sum + EpsilonIf(carry || sum >= Prime);
}

std::uint64_t Subtract(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t difference = 0;
    const bool borrow = __builtin_sub_overflow(a, b, &difference);
    return difference - EpsilonIf(borrow); // difference - 2^64 + Prime
}

std::uint64_t Reduce(TWide value)
{
    const auto low = static_cast<std::uint64_t>(value);
    const auto high = static_cast<std::uint64_t>(value >> 64);
    const std::uint64_t highHigh = high >> 32;    // times 2^96, that is -1
    const std::uint64_t highLow = high & Epsilon; // times 2^64, that is 2^32 - 1
    std::uint64_t reduced = 0;
    // low < highHigh < 2^32 leaves reduced above Epsilon.
    const bool borrow = __builtin_sub_overflow(low, highHigh, &reduced);
    reduced -= EpsilonIf(borrow);
    std::uint64_t sum = 0;
    // A sum that carried is below 2^64 - 2^33, so adding Epsilon cannot carry again.
    const bool carry = __builtin_add_overflow(reduced, highLow * Epsilon, &sum);
    return Canonical(sum + EpsilonIf(carry));
}

std::uint64_t MultiplyMod(std::uint64_t a, std::uint64_t b)
{
    return Reduce(TWide{a} * b);
}

std::uint64_t PowerMod(std::uint64_t base, std::uint64_t exponent)
{
    std::uint64_t power = 1;
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1)
            power = MultiplyMod(power, base);
        base = MultiplyMod(base, base);
    }
    return power;
}

// The roots of unity of a transform of `size` points, a stage after another:
// at [half + j] the root of order 2 * half to the power j, for every half
// from 1 to size / 2, so that each stage reads its own roots in a row.
struct TRoots
{
    std::vector<std::uint64_t> Forward;
    std::vector<std::uint64_t> Inverse;
};

TRoots MakeRoots(std::size_t size)
{
    TRoots roots{std::vector<std::uint64_t>(size), std::vector<std::uint64_t>(size)};
    for (std::size_t half = 1; half < size; half *= 2) {
        const std::uint64_t root =
            PowerMod(Generator, (Prime - 1) >> std::countr_zero(2 * half));
        const std::uint64_t inverse = PowerMod(root, Prime - 2);
        std::uint64_t power = 1, inversePower = 1;
        for (std::size_t j = 0; j < half; ++j) {
            roots.Forward[half + j] = power;
            roots.Inverse[half + j] = inversePower;
            power = MultiplyMod(power, root);
            inversePower = MultiplyMod(inversePower, inverse);
        }
    }
    return roots;
}

// The roots for the longest transform so far serve every shorter one, whose
// stages are the same rows; they are kept for the next product (one table a
// thread, the engine keeps no other state).
const TRoots& RootsFor(std::size_t size)
{
    thread_local TRoots roots;
    if (roots.Forward.size() < size)
        roots = MakeRoots(size);
    return roots;
}

// Decimation in frequency: natural order in, bit-reversed order out.
void ForwardTransform(std::vector<std::uint64_t>& values, const std::vector<std::uint64_t>& roots)
{
    const std::size_t size = values.size();
    for (std::size_t half = size / 2; half >= 1; half /= 2) {
        const std::uint64_t* stageRoots = roots.data() + half;
        for (std::size_t start = 0; start < size; start += 2 * half) {
            std::uint64_t* low = values.data() + start;
            std::uint64_t* high = low + half;
            for (std::size_t j = 0; j < half; ++j) {
                const std::uint64_t u = low[j], v = high[j];
                low[j] = Add(u, v);
                high[j] = MultiplyMod(Subtract(u, v), stageRoots[j]);
            }
        }
    }
}

// Decimation in time with the inverse roots: bit-reversed order in, natural
// order out, each value `size` times the inverse transform's.
void InverseTransform(std::vector<std::uint64_t>& values, const std::vector<std::uint64_t>& roots)
{
    const std::size_t size = values.size();
    for (std::size_t half = 1; half < size; half *= 2) {
        const std::uint64_t* stageRoots = roots.data() + half;
        for (std::size_t start = 0; start < size; start += 2 * half) {
            std::uint64_t* low = values.data() + start;
            std::uint64_t* high = low + half;
            for (std::size_t j = 0; j < half; ++j) {
                const std::uint64_t u = low[j], v = MultiplyMod(high[j], stageRoots[j]);
                low[j] = Add(u, v);
                high[j] = Subtract(u, v);
            }
        }
    }
}

std::vector<std::uint64_t> Padded(std::span<const std::uint32_t> pieces, std::size_t size)
{
    std::vector<std::uint64_t> values(size, 0);
    std::copy(pieces.begin(), pieces.end(), values.begin());
    return values;
}

} // namespace

std::vector<std::uint64_t> Convolution(std::span<const std::uint32_t> a,
                                       std::span<const std::uint32_t> b)
{
    if (a.empty() || b.empty())
        return {};
    const std::size_t length = a.size() + b.size() - 1;
    const std::size_t size = std::bit_ceil(length);
    assert(std::countr_zero(size) <= LongestTransformLog &&
           std::min(a.size(), b.size()) <= ConvolutionLengthLimit);
    const TRoots& roots = RootsFor(size);

    std::vector<std::uint64_t> product = Padded(a, size);
    ForwardTransform(product, roots.Forward);
    const bool squaring = a.data() == b.data() && a.size() == b.size();
    std::vector<std::uint64_t> other = squaring ? std::vector<std::uint64_t>{} : Padded(b, size);
    if (!squaring)
        ForwardTransform(other, roots.Forward);
    // The division by the size goes with the pointwise products.
    const std::uint64_t inverseSize = PowerMod(size % Prime, Prime - 2);
    for (std::size_t i = 0; i < size; ++i)
        product[i] =
            MultiplyMod(MultiplyMod(product[i], squaring ? product[i] : other[i]), inverseSize);
    InverseTransform(product, roots.Inverse);
    product.resize(length);
    return product;
}

} // namespace radix
