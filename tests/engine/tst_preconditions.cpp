// A caller that breaks a stated precondition of the big integer stops at an
// assert in the builds that keep asserts (the sanitizer and fuzz builds),
// instead of going on with a wrapped or cut value.

#include "numbers/bignum.h"

#include <cstdint>
#include <gtest/gtest.h>

using namespace radix;

namespace {

class NaturalDeathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
#ifdef NDEBUG
        GTEST_SKIP() << "assert is off in this build (NDEBUG)";
#endif
    }
};

TEST_F(NaturalDeathTest, SubtractingALargerNumberStops)
{
    TNatural small(5);
    const TNatural large(std::uint64_t{1} << 40);
    EXPECT_DEATH(small.Subtract(large), "Compare\\(other, \\*this\\) <= 0");
    // Equal limb counts, the other larger only in its low limb.
    TNatural seven(7);
    EXPECT_DEATH(seven.Subtract(TNatural(8)), "Compare\\(other, \\*this\\) <= 0");
}

TEST_F(NaturalDeathTest, SplittingOffMoreThan32BitsStops)
{
    TNatural value(~std::uint64_t{0}); // 64 bits
    EXPECT_DEATH(value.SplitAt(31), "BitLength\\(\\) - bits <= 32");
    EXPECT_DEATH(value.SplitAt(-1), "bits >= 0");
}

TEST_F(NaturalDeathTest, DividingByZeroStops)
{
    TNatural value(12);
    EXPECT_DEATH(value.Divide(0), "divisor != 0");
}

} // namespace
