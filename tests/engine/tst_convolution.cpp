// The transforms' convolution against a plain quadratic loop, on random and
// on the largest pieces, at lengths around the transform's size steps; its
// primes and their roots checked by GMP.

#include "numbers/convolution.h"

#include <cstddef>
#include <cstdint>
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <vector>

using radix::Convolution;
using radix::TConvolutionSum;

namespace {

constexpr std::uint32_t LargestPiece = 0xFFFFFFFFu;

std::vector<TConvolutionSum> QuadraticConvolution(std::span<const std::uint32_t> a,
                                                  std::span<const std::uint32_t> b)
{
    if (a.empty() || b.empty())
        return {};
    std::vector<TConvolutionSum> sums(a.size() + b.size() - 1, 0);
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            sums[i + j] += TConvolutionSum{std::uint64_t{a[i]} * b[j]};
    return sums;
}

std::string Text(TConvolutionSum sum)
{
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(sum % 10)));
        sum /= 10;
    } while (sum > 0);
    return text;
}

// The first sum that differs, as text (GoogleTest prints no 128-bit values),
// or "" when all agree.
std::string FirstDifference(const std::vector<TConvolutionSum>& sums,
                            const std::vector<TConvolutionSum>& expected)
{
    if (sums.size() != expected.size())
        return std::to_string(sums.size()) + " sums, not " + std::to_string(expected.size());
    for (std::size_t i = 0; i < sums.size(); ++i)
        if (sums[i] != expected[i])
            return "sum " + std::to_string(i) + ": " + Text(sums[i]) + ", not " + Text(expected[i]);
    return "";
}

enum class TPieces
{
    Random,
    Largest
};

std::vector<std::uint32_t> Pieces(std::size_t length, TPieces kind, std::mt19937& random)
{
    std::vector<std::uint32_t> pieces(length, LargestPiece);
    if (kind == TPieces::Random)
        for (std::uint32_t& piece : pieces)
            piece = static_cast<std::uint32_t>(random());
    return pieces;
}

struct TLengths
{
    std::size_t A;
    std::size_t B;

    friend void PrintTo(const TLengths& lengths, std::ostream* out)
    {
        *out << lengths.A << " by " << lengths.B;
    }
};

class ConvolutionLengths : public ::testing::TestWithParam<TLengths>
{
};

// The product and the square of random and of the largest pieces: a sum of
// the largest ones is as high as these lengths make it, above 2^64 and above
// the first two primes' product.
TEST_P(ConvolutionLengths, AreTheQuadraticLoops)
{
    std::mt19937 random(static_cast<std::uint32_t>(GetParam().A * 7919 + GetParam().B));
    for (const TPieces kind : {TPieces::Random, TPieces::Largest}) {
        SCOPED_TRACE(kind == TPieces::Random ? "random pieces" : "largest pieces");
        const std::vector<std::uint32_t> a = Pieces(GetParam().A, kind, random);
        const std::vector<std::uint32_t> b = Pieces(GetParam().B, kind, random);
        EXPECT_EQ(FirstDifference(Convolution(a, b), QuadraticConvolution(a, b)), "");
        EXPECT_EQ(FirstDifference(Convolution(b, a), QuadraticConvolution(a, b)), "");
        EXPECT_EQ(FirstDifference(Convolution(a, a), QuadraticConvolution(a, a)), "") << "square";
    }
}

// Sum counts a + b - 1 at the shortest transform (64), at powers of two and
// three times powers of two and one either side, and far unequal lengths.
INSTANTIATE_TEST_SUITE_P(SizeSteps, ConvolutionLengths,
                         ::testing::Values(TLengths{1, 1}, TLengths{1, 2}, TLengths{2, 3},
                                           TLengths{32, 32}, TLengths{32, 33}, TLengths{33, 33},
                                           TLengths{64, 64}, TLengths{64, 65}, TLengths{128, 128},
                                           TLengths{128, 129}, TLengths{191, 192},
                                           TLengths{192, 193}, TLengths{384, 385},
                                           TLengths{512, 512}, TLengths{512, 513},
                                           TLengths{1023, 1025}, TLengths{1, 1000},
                                           TLengths{7, 3000}, TLengths{1500, 2597}));

TEST(Convolution, OfAnEmptySequenceHasNoSums)
{
    const std::vector<std::uint32_t> pieces{1, 2, 3};
    EXPECT_TRUE(Convolution({}, pieces).empty());
    EXPECT_TRUE(Convolution(pieces, {}).empty());
    EXPECT_TRUE(Convolution({}, {}).empty());
}

// Long runs of the largest pieces: sum k is the count of pairs i + j = k
// times the largest square, up to 2^17 of them, above 2^81.
TEST(Convolution, OfLongRunsOfTheLargestPiecesCountsTheirPairs)
{
    const std::size_t aLength = std::size_t{1} << 17, bLength = aLength + 3;
    const std::vector<std::uint32_t> a(aLength, LargestPiece), b(bLength, LargestPiece);
    const std::vector<TConvolutionSum> sums = Convolution(a, b);
    ASSERT_EQ(sums.size(), aLength + bLength - 1);
    const TConvolutionSum square = TConvolutionSum{std::uint64_t{LargestPiece} * LargestPiece};
    std::string difference;
    for (std::size_t k = 0; k < sums.size() && difference.empty(); ++k) {
        const std::size_t first = k < bLength ? 0 : k - bLength + 1;
        const std::size_t last = std::min(k, aLength - 1);
        if (sums[k] != square * (last - first + 1))
            difference = "sum " + std::to_string(k) + ": " + Text(sums[k]);
    }
    EXPECT_EQ(difference, "");
}

// Each prime is Factor * 2^TwoPower + 1 and prime, its generator's order is
// the whole group (no (p - 1) / q-th power of it is 1 for a prime q dividing
// p - 1), and the primes' product is above the largest sum the contract allows.
TEST(Convolution, PrimesAndGeneratorsHoldTheirBounds)
{
    mpz_class product = 1;
    for (const radix::TConvolutionPrime& prime : radix::ConvolutionPrimes) {
        SCOPED_TRACE(prime.Modulus);
        const mpz_class modulus = prime.Modulus;
        EXPECT_EQ(modulus, mpz_class(prime.Factor) * (mpz_class(1) << prime.TwoPower) + 1);
        EXPECT_NE(mpz_probab_prime_p(modulus.get_mpz_t(), 50), 0);
        EXPECT_LT(prime.Modulus, 1u << 31);
        EXPECT_GE(std::size_t{1} << prime.TwoPower, radix::ConvolutionLengthLimit);
        mpz_class rest = modulus - 1;
        for (unsigned long divisor = 2; rest > 1; ++divisor) {
            if (rest % divisor != 0)
                continue;
            while (rest % divisor == 0)
                rest /= divisor;
            mpz_class power;
            const mpz_class exponent = (modulus - 1) / divisor;
            mpz_powm(power.get_mpz_t(), mpz_class(prime.Generator).get_mpz_t(),
                     exponent.get_mpz_t(), modulus.get_mpz_t());
            EXPECT_NE(power, 1) << "order divides (p - 1) / " << divisor;
        }
        product *= modulus;
    }
    const mpz_class largestSum = mpz_class(radix::ConvolutionLengthLimit) *
                                 mpz_class(LargestPiece) * mpz_class(LargestPiece);
    EXPECT_GT(product, largestSum);
}

} // namespace
