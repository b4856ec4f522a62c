#include "numbers/convolution.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>

namespace radix {
namespace {

// Each prime's transform works on 32-bit values below the prime. The primes
// are below 2^31, so that a sum of two values and a value plus the prime fit
// 32 bits. Every step is written without branches, in loops over plain
// arrays that the compiler vectorises: the transform's values are random, so
// that a branch on them would be mispredicted half the time.

constexpr std::uint32_t PowerMod(std::uint32_t base, std::uint64_t exponent, std::uint32_t modulus)
{
    std::uint64_t power = 1, square = base % modulus;
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1)
            power = power * square % modulus;
        square = square * square % modulus;
    }
    return static_cast<std::uint32_t>(power);
}

constexpr std::uint32_t InverseMod(std::uint64_t value, std::uint32_t modulus)
{
    return PowerMod(static_cast<std::uint32_t>(value % modulus), modulus - 2, modulus);
}

// -1 / modulus modulo 2^32, for an odd modulus: Newton's steps each double
// the bits that are right, from the 3 that modulus itself has right.
constexpr std::uint32_t NegativeInverseModulo2To32(std::uint32_t modulus)
{
    std::uint32_t inverse = modulus;
    for (int i = 0; i < 4; ++i)
        inverse *= 2 - modulus * inverse;
    return -inverse;
}

static_assert(std::ranges::all_of(ConvolutionPrimes, [](const TConvolutionPrime& prime) {
    return prime.Modulus < (1u << 31) && prime.Modulus == (prime.Factor << prime.TwoPower) + 1 &&
           NegativeInverseModulo2To32(prime.Modulus) * prime.Modulus == 0xFFFFFFFFu &&
           ConvolutionLengthLimit <= std::size_t{1} << prime.TwoPower;
}));

// A value below 2 * modulus brought below modulus: below modulus the
// difference wraps around to above the value, and the smaller one is kept.
inline std::uint32_t ReducedOnce(std::uint32_t value, std::uint32_t modulus)
{
    return std::min(value, value - modulus);
}

// Shoup's quotient of a factor below the modulus, floor(factor * 2^32 /
// modulus): with it, value * factor modulo the modulus takes two products
// and a high half, no division.
std::uint32_t ShoupQuotient(std::uint32_t factor, std::uint32_t modulus)
{
    return static_cast<std::uint32_t>((std::uint64_t{factor} << 32) / modulus);
}

// value * factor modulo the modulus, for any 32-bit value: the quotient's
// estimate is short by at most one, so the difference is below 2 * modulus.
inline std::uint32_t MultiplyShoup(std::uint32_t value, std::uint32_t factor,
                                   std::uint32_t quotient, std::uint32_t modulus)
{
    const auto estimate = static_cast<std::uint32_t>((std::uint64_t{value} * quotient) >> 32);
    return ReducedOnce(value * factor - estimate * modulus, modulus);
}

// Montgomery's reduction: value / 2^32 modulo the modulus, for a value below
// modulus * 2^32, so that a product of two values needs no division.
inline std::uint32_t MontgomeryReduced(std::uint64_t value, std::uint32_t modulus,
                                       std::uint32_t negativeInverse)
{
    const std::uint32_t multiple = static_cast<std::uint32_t>(value) * negativeInverse;
    return ReducedOnce(
        static_cast<std::uint32_t>((value + std::uint64_t{multiple} * modulus) >> 32), modulus);
}

// A prime's roots of unity for transforms of up to Forward.size() points, a
// stage after another: at [half + j] the root of order 2 * half to the power
// j, for every half from 1 to size / 2, so that each stage reads its own
// roots in a row; each with its Shoup quotient.
struct TPrimeRoots
{
    std::uint32_t Modulus = 0;
    std::vector<std::uint32_t> Forward, ForwardQuotients;
    std::vector<std::uint32_t> Inverse, InverseQuotients;
};

TPrimeRoots MakeRoots(const TConvolutionPrime& prime, std::size_t size)
{
    const std::uint32_t modulus = prime.Modulus;
    TPrimeRoots roots{modulus, std::vector<std::uint32_t>(size), std::vector<std::uint32_t>(size),
                      std::vector<std::uint32_t>(size), std::vector<std::uint32_t>(size)};
    for (std::size_t half = 1; half < size; half *= 2) {
        const std::uint32_t root =
            PowerMod(prime.Generator, (modulus - 1) >> std::countr_zero(2 * half), modulus);
        const std::uint32_t inverse = InverseMod(root, modulus);
        std::uint64_t power = 1, inversePower = 1;
        for (std::size_t j = 0; j < half; ++j) {
            roots.Forward[half + j] = static_cast<std::uint32_t>(power);
            roots.Inverse[half + j] = static_cast<std::uint32_t>(inversePower);
            power = power * root % modulus;
            inversePower = inversePower * inverse % modulus;
        }
    }
    for (std::size_t i = 1; i < size; ++i) {
        roots.ForwardQuotients[i] = ShoupQuotient(roots.Forward[i], modulus);
        roots.InverseQuotients[i] = ShoupQuotient(roots.Inverse[i], modulus);
    }
    return roots;
}

// The roots for the longest transform so far serve every shorter one, whose
// stages are the same rows; they are kept for the next product (one table a
// prime and thread, the engine keeps no other state).
const TPrimeRoots& RootsFor(std::size_t primeIndex, std::size_t size)
{
    thread_local std::array<TPrimeRoots, ConvolutionPrimes.size()> roots;
    if (roots[primeIndex].Forward.size() < size)
        roots[primeIndex] = MakeRoots(ConvolutionPrimes[primeIndex], size);
    return roots[primeIndex];
}

// A transform of 3 * third points, `third` a power of two, begins with a
// stage of three-point butterflies that leaves three transforms of `third`
// points, and the inverse ends with one: sizes of 3 * 2^k halve the padding
// between powers of two. Its roots: a cube root of unity, and the twiddles
// w^j and w^(2j) for j below `third`, w of order 3 * third, with their inverses.
struct TThirdsRoots
{
    std::uint32_t Cube = 0, CubeQuotient = 0;
    std::array<std::vector<std::uint32_t>, 2> Forward, ForwardQuotients;
    std::array<std::vector<std::uint32_t>, 2> Inverse, InverseQuotients;
};

TThirdsRoots MakeThirdsRoots(const TConvolutionPrime& prime, std::size_t third)
{
    const std::uint32_t modulus = prime.Modulus;
    const std::uint32_t root = PowerMod(prime.Generator, (modulus - 1) / (3 * third), modulus);
    TThirdsRoots roots;
    roots.Cube = PowerMod(root, third, modulus);
    roots.CubeQuotient = ShoupQuotient(roots.Cube, modulus);
    for (std::size_t twice = 0; twice < 2; ++twice) {
        const std::uint32_t step = PowerMod(root, twice + 1, modulus);
        const std::uint32_t inverseStep = InverseMod(step, modulus);
        std::uint64_t power = 1, inversePower = 1;
        for (std::size_t j = 0; j < third; ++j) {
            roots.Forward[twice].push_back(static_cast<std::uint32_t>(power));
            roots.ForwardQuotients[twice].push_back(
                ShoupQuotient(static_cast<std::uint32_t>(power), modulus));
            roots.Inverse[twice].push_back(static_cast<std::uint32_t>(inversePower));
            roots.InverseQuotients[twice].push_back(
                ShoupQuotient(static_cast<std::uint32_t>(inversePower), modulus));
            power = power * step % modulus;
            inversePower = inversePower * inverseStep % modulus;
        }
    }
    return roots;
}

// Kept for the next product like the powers of two's, one table a prime,
// thread and size.
const TThirdsRoots& ThirdsRootsFor(std::size_t primeIndex, std::size_t third)
{
    thread_local std::array<std::vector<TThirdsRoots>, ConvolutionPrimes.size()> roots;
    std::vector<TThirdsRoots>& bySize = roots[primeIndex];
    const auto log = static_cast<std::size_t>(std::countr_zero(third));
    if (bySize.size() <= log)
        bySize.resize(log + 1);
    if (bySize[log].Forward[0].size() != third)
        bySize[log] = MakeThirdsRoots(ConvolutionPrimes[primeIndex], third);
    return bySize[log];
}

// The butterflies of the transforms, the forward one on values in natural
// order and the inverse one back.
inline void ForwardButterfly(std::uint32_t& low, std::uint32_t& high, std::uint32_t root,
                             std::uint32_t quotient, std::uint32_t modulus)
{
    const std::uint32_t u = low, v = high;
    low = ReducedOnce(u + v, modulus);
    high = MultiplyShoup(u - v + modulus, root, quotient, modulus);
}

inline void InverseButterfly(std::uint32_t& low, std::uint32_t& high, std::uint32_t root,
                             std::uint32_t quotient, std::uint32_t modulus)
{
    const std::uint32_t u = low, v = MultiplyShoup(high, root, quotient, modulus);
    low = ReducedOnce(u + v, modulus);
    high = ReducedOnce(u - v + modulus, modulus);
}

// The loops go in rows of Lanes values, as many as an AVX2 vector holds, so
// that the compiler vectorises each row whole. A stage whose halves are
// shorter than a row works on squares of Lanes rows transposed: the values
// `half` apart in a row are then rows `half` apart, each row with one root.
constexpr std::size_t Lanes = 8;
constexpr std::size_t SquareSize = Lanes * Lanes;
static_assert(Lanes == 8); // the short stages have halves 4, 2 and 1

// The butterflies of a row of a stage, each value with its own root...
template <void Butterfly(std::uint32_t&, std::uint32_t&, std::uint32_t, std::uint32_t,
                         std::uint32_t)>
inline void ButterflyRow(std::uint32_t* __restrict low, std::uint32_t* __restrict high,
                         const std::uint32_t* __restrict roots,
                         const std::uint32_t* __restrict quotients, std::uint32_t modulus)
{
    // Not unrolled before the vectoriser sees it, which would then vectorise
    // the loop around it instead, across rows.
#pragma GCC unroll 1
    for (std::size_t lane = 0; lane < Lanes; ++lane)
        Butterfly(low[lane], high[lane], roots[lane], quotients[lane], modulus);
}

// ...and of two rows of a transposed square, all with the same root.
template <void Butterfly(std::uint32_t&, std::uint32_t&, std::uint32_t, std::uint32_t,
                         std::uint32_t)>
inline void ButterflyRowOneRoot(std::uint32_t* __restrict low, std::uint32_t* __restrict high,
                                std::uint32_t root, std::uint32_t quotient, std::uint32_t modulus)
{
    // Not unrolled before the vectoriser sees it, which would then vectorise
    // the loop around it instead, across rows.
#pragma GCC unroll 1
    for (std::size_t lane = 0; lane < Lanes; ++lane)
        Butterfly(low[lane], high[lane], root, quotient, modulus);
}

// A stage of `half` >= Lanes over the whole transform.
template <void Butterfly(std::uint32_t&, std::uint32_t&, std::uint32_t, std::uint32_t,
                         std::uint32_t)>
inline void LongStage(std::uint32_t* values, std::size_t size, std::size_t half,
                      const std::uint32_t* roots, const std::uint32_t* quotients,
                      std::uint32_t modulus)
{
    for (std::size_t start = 0; start < size; start += 2 * half)
        for (std::size_t j = 0; j < half; j += Lanes)
            ButterflyRow<Butterfly>(values + start + j, values + start + half + j, roots + half + j,
                                    quotients + half + j, modulus);
}

// The stages of `half` below Lanes in each transposed square, in the order
// `halves` gives them.
template <void Butterfly(std::uint32_t&, std::uint32_t&, std::uint32_t, std::uint32_t,
                         std::uint32_t)>
inline void ShortStages(std::uint32_t* values, std::size_t size,
                        const std::array<std::size_t, 3>& halves, const std::uint32_t* roots,
                        const std::uint32_t* quotients, std::uint32_t modulus)
{
    for (std::size_t square = 0; square < size; square += SquareSize)
        for (const std::size_t half : halves)
            for (std::size_t start = 0; start < Lanes; start += 2 * half)
                for (std::size_t j = 0; j < half; ++j) {
                    std::uint32_t* low = values + square + (start + j) * Lanes;
                    ButterflyRowOneRoot<Butterfly>(low, low + half * Lanes, roots[half + j],
                                                   quotients[half + j], modulus);
                }
}

// Transposes each square of Lanes by Lanes values.
void TransposeSquares(std::uint32_t* values, std::size_t size)
{
    for (std::size_t square = 0; square < size; square += SquareSize)
        for (std::size_t row = 0; row < Lanes; ++row)
            for (std::size_t column = row + 1; column < Lanes; ++column)
                std::swap(values[square + row * Lanes + column],
                          values[square + column * Lanes + row]);
}

inline std::uint32_t AddMod(std::uint32_t a, std::uint32_t b, std::uint32_t modulus)
{
    return ReducedOnce(a + b, modulus);
}

inline std::uint32_t SubtractMod(std::uint32_t a, std::uint32_t b, std::uint32_t modulus)
{
    return ReducedOnce(a - b + modulus, modulus);
}

// A row of the three-point butterflies: with c the cube root, c^2 = -1 - c, so
// x0 + c x1 + c^2 x2 = x0 - x2 + c (x1 - x2) and x0 + c^2 x1 + c x2 = x0 - x1 - c (x1 - x2),
// then the twiddles.
inline void ForwardThirdsRow(std::uint32_t* __restrict x0, std::uint32_t* __restrict x1,
                             std::uint32_t* __restrict x2, const TThirdsRoots& roots, std::size_t j,
                             std::uint32_t modulus)
{
    const std::uint32_t* __restrict r1 = roots.Forward[0].data() + j;
    const std::uint32_t* __restrict q1 = roots.ForwardQuotients[0].data() + j;
    const std::uint32_t* __restrict r2 = roots.Forward[1].data() + j;
    const std::uint32_t* __restrict q2 = roots.ForwardQuotients[1].data() + j;
#pragma GCC unroll 1
    for (std::size_t lane = 0; lane < Lanes; ++lane) {
        const std::uint32_t a = x0[lane], b = x1[lane], c = x2[lane];
        const std::uint32_t e =
            MultiplyShoup(SubtractMod(b, c, modulus), roots.Cube, roots.CubeQuotient, modulus);
        x0[lane] = AddMod(AddMod(a, b, modulus), c, modulus);
        x1[lane] = MultiplyShoup(AddMod(SubtractMod(a, c, modulus), e, modulus), r1[lane], q1[lane],
                                 modulus);
        x2[lane] = MultiplyShoup(SubtractMod(SubtractMod(a, b, modulus), e, modulus), r2[lane],
                                 q2[lane], modulus);
    }
}

// Its inverse with the inverse twiddles first; c^-1 = c^2, so z0 + c^2 z1 + c z2 =
// z0 - z1 + c (z2 - z1) and z0 + c z1 + c^2 z2 = z0 - z2 - c (z2 - z1).
inline void InverseThirdsRow(std::uint32_t* __restrict x0, std::uint32_t* __restrict x1,
                             std::uint32_t* __restrict x2, const TThirdsRoots& roots, std::size_t j,
                             std::uint32_t modulus)
{
    const std::uint32_t* __restrict r1 = roots.Inverse[0].data() + j;
    const std::uint32_t* __restrict q1 = roots.InverseQuotients[0].data() + j;
    const std::uint32_t* __restrict r2 = roots.Inverse[1].data() + j;
    const std::uint32_t* __restrict q2 = roots.InverseQuotients[1].data() + j;
#pragma GCC unroll 1
    for (std::size_t lane = 0; lane < Lanes; ++lane) {
        const std::uint32_t a = x0[lane];
        const std::uint32_t b = MultiplyShoup(x1[lane], r1[lane], q1[lane], modulus);
        const std::uint32_t c = MultiplyShoup(x2[lane], r2[lane], q2[lane], modulus);
        const std::uint32_t e =
            MultiplyShoup(SubtractMod(c, b, modulus), roots.Cube, roots.CubeQuotient, modulus);
        x0[lane] = AddMod(AddMod(a, b, modulus), c, modulus);
        x1[lane] = AddMod(SubtractMod(a, b, modulus), e, modulus);
        x2[lane] = SubtractMod(SubtractMod(a, c, modulus), e, modulus);
    }
}

// The hot loops are built for AVX2 as well as for the baseline, the one the
// processor runs chosen when the program starts.
#define RADIX_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))

// The three-point stage of a transform of 3 * third points, forward and inverse.
RADIX_VECTOR_CLONES
void ForwardThirds(std::uint32_t* values, std::size_t third, const TThirdsRoots& roots,
                   std::uint32_t modulus)
{
    for (std::size_t j = 0; j < third; j += Lanes)
        ForwardThirdsRow(values + j, values + third + j, values + 2 * third + j, roots, j, modulus);
}

RADIX_VECTOR_CLONES
void InverseThirds(std::uint32_t* values, std::size_t third, const TThirdsRoots& roots,
                   std::uint32_t modulus)
{
    for (std::size_t j = 0; j < third; j += Lanes)
        InverseThirdsRow(values + j, values + third + j, values + 2 * third + j, roots, j, modulus);
}

// Decimation in frequency, for a size of at least a square: natural order
// in, bit-reversed order out with each square transposed.
RADIX_VECTOR_CLONES
void ForwardTransform(std::uint32_t* values, std::size_t size, const TPrimeRoots& roots)
{
    assert(size >= SquareSize);
    for (std::size_t half = size / 2; half >= Lanes; half /= 2)
        LongStage<ForwardButterfly>(values, size, half, roots.Forward.data(),
                                    roots.ForwardQuotients.data(), roots.Modulus);
    TransposeSquares(values, size);
    ShortStages<ForwardButterfly>(values, size, {4, 2, 1}, roots.Forward.data(),
                                  roots.ForwardQuotients.data(), roots.Modulus);
}

// Decimation in time with the inverse roots: the forward transform's order
// in, natural order out, each value `size` times the inverse transform's.
RADIX_VECTOR_CLONES
void InverseTransform(std::uint32_t* values, std::size_t size, const TPrimeRoots& roots)
{
    assert(size >= SquareSize);
    ShortStages<InverseButterfly>(values, size, {1, 2, 4}, roots.Inverse.data(),
                                  roots.InverseQuotients.data(), roots.Modulus);
    TransposeSquares(values, size);
    for (std::size_t half = Lanes; half < size; half *= 2)
        LongStage<InverseButterfly>(values, size, half, roots.Inverse.data(),
                                    roots.InverseQuotients.data(), roots.Modulus);
}

// product[i] = product[i] * other[i] / size modulo the prime: the Montgomery
// reduction's 2^-32 is undone by the factor 2^32 / size.
RADIX_VECTOR_CLONES
void MultiplyPointwise(std::uint32_t* product, const std::uint32_t* other, std::size_t size,
                       std::uint32_t modulus)
{
    const std::uint32_t negativeInverse = NegativeInverseModulo2To32(modulus);
    const std::uint32_t scale = static_cast<std::uint32_t>((std::uint64_t{1} << 32) % modulus *
                                                           InverseMod(size, modulus) % modulus);
    const std::uint32_t scaleQuotient = ShoupQuotient(scale, modulus);
    for (std::size_t i = 0; i < size; ++i)
        product[i] = MultiplyShoup(
            MontgomeryReduced(std::uint64_t{product[i]} * other[i], modulus, negativeInverse),
            scale, scaleQuotient, modulus);
}

// The pieces modulo the prime, zeros after them up to `size`: a piece below
// 2^32 is below 3 times any of the primes.
std::vector<std::uint32_t> Residues(std::span<const std::uint32_t> pieces, std::size_t size,
                                    std::uint32_t modulus)
{
    std::vector<std::uint32_t> values(size, 0);
    std::transform(pieces.begin(), pieces.end(), values.begin(), [modulus](std::uint32_t piece) {
        return ReducedOnce(ReducedOnce(piece, modulus), modulus);
    });
    return values;
}

// The transforms of one prime, forward and inverse, of a power of two or three
// times a power of two points.
void Transform(std::size_t primeIndex, std::uint32_t* values, std::size_t size)
{
    if (std::has_single_bit(size)) {
        ForwardTransform(values, size, RootsFor(primeIndex, size));
        return;
    }
    const std::size_t third = size / 3;
    ForwardThirds(values, third, ThirdsRootsFor(primeIndex, third),
                  ConvolutionPrimes[primeIndex].Modulus);
    for (std::size_t part = 0; part < 3; ++part)
        ForwardTransform(values + part * third, third, RootsFor(primeIndex, third));
}

void InverseOf(std::size_t primeIndex, std::uint32_t* values, std::size_t size)
{
    if (std::has_single_bit(size)) {
        InverseTransform(values, size, RootsFor(primeIndex, size));
        return;
    }
    const std::size_t third = size / 3;
    for (std::size_t part = 0; part < 3; ++part)
        InverseTransform(values + part * third, third, RootsFor(primeIndex, third));
    InverseThirds(values, third, ThirdsRootsFor(primeIndex, third),
                  ConvolutionPrimes[primeIndex].Modulus);
}

// The convolution modulo one prime.
std::vector<std::uint32_t> ConvolutionModulo(std::size_t primeIndex,
                                             std::span<const std::uint32_t> a,
                                             std::span<const std::uint32_t> b, std::size_t size)
{
    const std::uint32_t modulus = ConvolutionPrimes[primeIndex].Modulus;
    std::vector<std::uint32_t> product = Residues(a, size, modulus);
    Transform(primeIndex, product.data(), size);
    const bool squaring = a.data() == b.data() && a.size() == b.size();
    std::vector<std::uint32_t> other;
    if (!squaring) {
        other = Residues(b, size, modulus);
        Transform(primeIndex, other.data(), size);
    }
    MultiplyPointwise(product.data(), squaring ? product.data() : other.data(), size, modulus);
    InverseOf(primeIndex, product.data(), size);
    return product;
}

// The shortest transform for `length` sums: a power of two or three times
// one, at least a square (or three).
std::size_t TransformSize(std::size_t length)
{
    const std::size_t power = std::max(std::bit_ceil(length), SquareSize);
    const std::size_t threeQuarters = power / 4 * 3;
    return threeQuarters >= length && threeQuarters / 3 >= SquareSize ? threeQuarters : power;
}

// The sum below the primes' product from its three residues, by Garner's
// steps: the residue modulo the first prime, then the multiple of the first
// prime that the second needs, then the multiple of the first two that the
// third needs.
TConvolutionSum Joined(std::uint32_t first, std::uint32_t second, std::uint32_t third)
{
    constexpr std::uint64_t p0 = ConvolutionPrimes[0].Modulus;
    constexpr std::uint64_t p1 = ConvolutionPrimes[1].Modulus;
    constexpr std::uint64_t p2 = ConvolutionPrimes[2].Modulus;
    constexpr std::uint64_t inverseP0 = InverseMod(p0, ConvolutionPrimes[1].Modulus);
    constexpr std::uint64_t inverseP0P1 = InverseMod(p0 * p1, ConvolutionPrimes[2].Modulus);
    const std::uint64_t t1 = (second + p1 - first % p1) % p1 * inverseP0 % p1;
    const std::uint64_t low = first + p0 * t1; // the sum modulo p0 * p1, below 2^62
    const std::uint64_t t2 = (third + p2 - low % p2) % p2 * inverseP0P1 % p2;
    return low + TConvolutionSum{p0 * p1} * t2;
}

} // namespace

std::vector<TConvolutionSum> Convolution(std::span<const std::uint32_t> a,
                                         std::span<const std::uint32_t> b)
{
    if (a.empty() || b.empty())
        return {};
    const std::size_t length = a.size() + b.size() - 1;
    assert(length <= ConvolutionLengthLimit);
    const std::size_t size = TransformSize(length);
    std::array<std::vector<std::uint32_t>, ConvolutionPrimes.size()> residues;
    for (std::size_t prime = 0; prime < residues.size(); ++prime)
        residues[prime] = ConvolutionModulo(prime, a, b, size);
    std::vector<TConvolutionSum> sums(length);
    for (std::size_t i = 0; i < length; ++i)
        sums[i] = Joined(residues[0][i], residues[1][i], residues[2][i]);
    return sums;
}

} // namespace radix
