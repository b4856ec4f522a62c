#pragma once

// The arithmetic of big integers held as limbs, little-endian, in a base of at
// most 2^32, and the lengths at which a product goes from limb by limb to
// Karatsuba's halves and on to the transform. For the big integer and the
// conversions between bases only.

#include "numbers/convolution.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace radix {

// The base of the decimal limbs: nine decimal digits a limb.
inline constexpr std::uint32_t DecimalLimbBase = 1000000000u;

// The largest power of a factor from 2 to 2^32 - 1 that is at most a limit
// (not below the factor), and its exponent: {2^29, 29} for 2 up to 10^9.
std::pair<std::uint32_t, int> LargestPowerUpTo(std::uint32_t factor, std::uint32_t limit);

// The largest power of a factor from 2 to 2^32 - 1 that fits 32 bits, and its
// exponent: {2^31, 31}, {3^20, 20}.
std::pair<std::uint32_t, int> LargestPowerIn32Bits(std::uint32_t factor);

// Limbs, little-endian, in the base of the arithmetic that made them.
using TLimbs = std::vector<std::uint32_t>;
using TLimbSpan = std::span<const std::uint32_t>;

// Products of shorter factors are made limb by limb, longer ones by
// Karatsuba's three halves, and those whose shorter factor has at least
// TransformLimbs limbs by the number-theoretic transform.
inline constexpr std::size_t KaratsubaLimbs = 64;
inline constexpr std::size_t TransformLimbs = 128;

inline void TrimLimbs(TLimbs& limbs)
{
    while (!limbs.empty() && limbs.back() == 0)
        limbs.pop_back();
}

inline TLimbSpan Trimmed(TLimbSpan limbs)
{
    while (!limbs.empty() && limbs.back() == 0)
        limbs = limbs.first(limbs.size() - 1);
    return limbs;
}

// 128-bit sums for the columns of a product, as the transform's sums are.
using TColumnSum = TConvolutionSum;

// Limb arithmetic in a base of at most 2^32: 2^32 for the binary limbs,
// 10^9 for the decimal ones, a power of a digit base for the digits.
template <std::uint64_t LimbBase> struct TLimbArithmetic
{
    static constexpr std::uint64_t Base = LimbBase; // for the conversions between bases
    static_assert(Base <= std::uint64_t{1} << 32);

    // sum += addend * Base^offset.
    static void AddAt(TLimbs& sum, TLimbSpan addend, std::size_t offset)
    {
        if (sum.size() < offset + addend.size())
            sum.resize(offset + addend.size(), 0);
        std::uint64_t carry = 0;
        std::size_t i = offset;
        for (std::uint32_t limb : addend) {
            const std::uint64_t total = std::uint64_t{sum[i]} + limb + carry;
            carry = total >= Base ? 1 : 0;
            sum[i++] = static_cast<std::uint32_t>(total - carry * Base);
        }
        for (; carry > 0; ++i) {
            if (i == sum.size())
                sum.push_back(0);
            const std::uint64_t total = std::uint64_t{sum[i]} + 1;
            carry = total == Base ? 1 : 0;
            sum[i] = static_cast<std::uint32_t>(total - carry * Base);
        }
    }

    // difference -= subtrahend, for subtrahend <= difference.
    static void Subtract(TLimbs& difference, TLimbSpan subtrahend)
    {
        subtrahend = Trimmed(subtrahend);
        assert(subtrahend.size() <= difference.size());
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < difference.size() && (i < subtrahend.size() || borrow > 0);
             ++i) {
            const std::uint64_t taken =
                std::uint64_t{i < subtrahend.size() ? subtrahend[i] : 0} + borrow;
            borrow = difference[i] < taken ? 1 : 0;
            difference[i] = static_cast<std::uint32_t>(difference[i] + borrow * Base - taken);
        }
        assert(borrow == 0);
        TrimLimbs(difference);
    }

    static TLimbs Sum(TLimbSpan a, TLimbSpan b)
    {
        TLimbs sum(a.begin(), a.end());
        AddAt(sum, b, 0);
        return sum;
    }

    // Sets the limb to sum mod Base and returns sum / Base, for a sum below
    // 2^96. Below 2^32 the sum is divided in two 64-bit steps, 32 bits each,
    // as the compiler divides 64 bits by a constant quickly and 128 bits slowly.
    static TColumnSum SplitColumn(TColumnSum sum, std::uint32_t& limb)
    {
        if constexpr (Base == std::uint64_t{1} << 32) {
            limb = static_cast<std::uint32_t>(sum);
            return sum >> 32;
        } else {
            const auto high = static_cast<std::uint64_t>(sum >> 32);
            const std::uint64_t low = (high % Base) << 32 | static_cast<std::uint32_t>(sum);
            limb = static_cast<std::uint32_t>(low % Base);
            return TColumnSum{high / Base} << 32 | low / Base;
        }
    }

    // Column by column: each column's products add up in 128 bits, and only
    // the column's sum is split at the base, so the products do not wait on
    // each other's carries.
    static TLimbs MultiplyLimbByLimb(TLimbSpan a, TLimbSpan b)
    {
        if (a.empty() || b.empty())
            return {};
        TLimbs product(a.size() + b.size(), 0);
        TColumnSum carry = 0;
        for (std::size_t column = 0; column + 1 < product.size(); ++column) {
            const std::size_t first = column < b.size() ? 0 : column - b.size() + 1;
            const std::size_t last = std::min(column, a.size() - 1);
            TColumnSum sum = carry;
            for (std::size_t i = first; i <= last; ++i)
                sum += std::uint64_t{a[i]} * b[column - i];
            carry = SplitColumn(sum, product[column]);
        }
        product.back() = static_cast<std::uint32_t>(carry);
        TrimLimbs(product);
        return product;
    }

    // The convolution of the factors' limbs, carried column by column.
    static TLimbs MultiplyByTransform(TLimbSpan a, TLimbSpan b)
    {
        const bool squaring = a.data() == b.data() && a.size() == b.size();
        const std::vector<TConvolutionSum> sums = squaring ? Convolution(a, a) : Convolution(a, b);
        TLimbs product(a.size() + b.size(), 0);
        TColumnSum carry = 0; // each sum is below 2^89, so sum and carry stay below 2^96
        for (std::size_t column = 0; column < sums.size(); ++column)
            carry = SplitColumn(carry + sums[column], product[column]);
        product.back() = static_cast<std::uint32_t>(carry);
        TrimLimbs(product);
        return product;
    }

    // Karatsuba's (a0 + a1)(b0 + b1) - a0 b0 - a1 b1 for the middle, so that
    // long factors take three half-size products, not four.
    static TLimbs Multiply(TLimbSpan a, TLimbSpan b)
    {
        a = Trimmed(a);
        b = Trimmed(b);
        if (a.size() < b.size())
            std::swap(a, b);
        if (b.size() < KaratsubaLimbs)
            return MultiplyLimbByLimb(a, b);
        if (b.size() >= TransformLimbs)
            return MultiplyByTransform(a, b);
        const std::size_t half = (a.size() + 1) / 2;
        if (b.size() <= half) {
            // Far apart in length: a in pieces of b's length.
            TLimbs product;
            for (std::size_t at = 0; at < a.size(); at += b.size())
                AddAt(product, Multiply(a.subspan(at, std::min(b.size(), a.size() - at)), b), at);
            TrimLimbs(product);
            return product;
        }
        const bool squaring = a.data() == b.data() && a.size() == b.size();
        const TLimbSpan a0 = a.first(half), a1 = a.subspan(half);
        const TLimbSpan b0 = b.first(half), b1 = b.subspan(half);
        const TLimbs low = Multiply(a0, b0);
        const TLimbs high = Multiply(a1, b1);
        const TLimbs aSum = Sum(a0, a1);
        TLimbs middle = squaring ? Multiply(aSum, aSum) : Multiply(aSum, Sum(b0, b1));
        Subtract(middle, low);
        Subtract(middle, high);
        TLimbs product = low;
        AddAt(product, middle, half);
        AddAt(product, high, 2 * half);
        TrimLimbs(product);
        return product;
    }

    // factor^exponent, by squaring.
    static TLimbs Power(std::uint32_t factor, std::uint64_t exponent)
    {
        assert(factor > 0 && factor < Base);
        TLimbs power{1};
        TLimbs square{factor};
        for (; exponent > 0; exponent /= 2) {
            if (exponent % 2 == 1)
                power = Multiply(power, square);
            if (exponent > 1)
                square = Multiply(square, square);
        }
        return power;
    }
};

// The big integer's own limbs, and nine decimal digits a limb.
using TBinaryArithmetic = TLimbArithmetic<std::uint64_t{1} << 32>;
using TDecimalArithmetic = TLimbArithmetic<DecimalLimbBase>;

} // namespace radix
