#pragma once

// The draws of the exercises: whole numbers from std::mt19937, whose output
// the standard fixes, so that a variant is the same with every standard
// library and on every machine.

#include "numbers/digits.h"

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace radix {

// Whole numbers drawn from std::mt19937, whose output the standard fixes; the
// mapping to a range is this file's own, so a variant is the same with every
// standard library.
class TDraw
{
public:
    explicit TDraw(std::uint32_t seed) : Generator(seed) {}

    // A whole number from low to high (at most 2^32 values), each equally
    // likely: outputs at or above the largest multiple of the range's size
    // are drawn again.
    std::uint64_t Between(std::uint64_t low, std::uint64_t high)
    {
        const std::uint64_t size = high - low + 1;
        const std::uint64_t accepted = (std::uint64_t{1} << 32) / size * size;
        for (;;) {
            const std::uint64_t value = Generator() & 0xFFFFFFFFu;
            if (value < accepted)
                return low + value % size;
        }
    }

    int Between(int low, int high)
    {
        return static_cast<int>(
            Between(static_cast<std::uint64_t>(low), static_cast<std::uint64_t>(high)));
    }

    // True in `times` cases out of `outOf`.
    bool Chance(int times, int outOf) { return Between(1, outOf) <= times; }

    // Fisher-Yates, with the mapping above.
    template <typename T> void Shuffle(std::vector<T>& items)
    {
        for (std::size_t i = items.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(Between(std::uint64_t{0}, i - 1));
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    std::mt19937 Generator;
};

// Random digits of base; the first (or the last) one not zero when asked.
inline std::string RandomDigits(TDraw& draw, int base, int count, bool nonZeroFirst,
                                bool nonZeroLast)
{
    std::string digits;
    for (int i = 0; i < count; ++i) {
        const bool nonZero = (i == 0 && nonZeroFirst) || (i == count - 1 && nonZeroLast);
        digits.push_back(DigitSymbol(draw.Between(nonZero ? 1 : 0, base - 1)));
    }
    return digits;
}

} // namespace radix
