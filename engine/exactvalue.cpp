/*
 * Writes an exact non-negative value as text, choosing plain decimal when the expansion ends and a
 * reduced fraction when it does not. The denominator is held as prime powers, so reducing the
 * fraction and telling whether it ends need only the exponents. FractionValueText feeds the same
 * path with a power of two alone, which always ends.
 */
#include "exactvalue.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace radix {
namespace {

struct PrimePower
{
    std::uint32_t Prime;
    int Count;
};

// The denominator 2^TwoPower * Base^BasePower, prime by prime.
std::vector<PrimePower> DenominatorPrimes(const TExactValue& value)
{
    std::vector<PrimePower> primes{{2, value.TwoPower}};
    int rest = value.Base;
    // These primes cover every base up to 16. Base 12 with BasePower 3 adds 6 to the count of 2
    // and gives 3 a count of 3.
    for (std::uint32_t prime : {2u, 3u, 5u, 7u, 11u, 13u}) {
        int count = 0;
        for (; rest % static_cast<int>(prime) == 0; rest /= static_cast<int>(prime))
            ++count;
        if (prime == 2)
            primes.front().Count += count * value.BasePower;
        else if (count > 0)
            primes.push_back({prime, count * value.BasePower});
    }
    return primes;
}

int CountOf(const std::vector<PrimePower>& primes, std::uint32_t prime)
{
    for (const PrimePower& power : primes) {
        if (power.Prime == prime)
            return power.Count;
    }
    return 0;
}

void MultiplyByPowerOfFive(TNatural& value, int exponent)
{
    constexpr std::uint32_t FiveToThe13 = 1220703125u; // the largest power of 5 below 2^32
    // Takes thirteen fives per step: an exponent of 30 needs two big steps and four small ones.
    for (; exponent >= 13; exponent -= 13)
        value.MultiplyAdd(FiveToThe13);
    for (; exponent > 0; --exponent)
        value.MultiplyAdd(5);
}

} // namespace

std::string ExactText(const TExactValue& value)
{
    TNatural numerator = value.Numerator;
    // Past this point the fraction is above 0 and below 1, so a decimal one has at least one
    // place.
    if (numerator.IsZero())
        return value.Whole.DecimalText();
    std::vector<PrimePower> primes = DenominatorPrimes(value);
    for (auto& [prime, count] : primes) {
        // Counts drop along with the numerator, so a prime that cancels fully no longer keeps the
        // expansion from ending: 3/6 becomes 1/2.
        for (; count > 0 && numerator.Remainder(prime) == 0; --count)
            numerator.Divide(prime);
    }
    const bool ends = std::all_of(primes.begin(), primes.end(), [](const PrimePower& power) {
        return power.Count == 0 || power.Prime == 2 || power.Prime == 5;
    });
    if (ends) {
        // numerator / (2^twos * 5^fives) == numerator * 2^(places - twos) * 5^(places - fives) /
        // 10^places
        const int twos = CountOf(primes, 2);
        const int fives = CountOf(primes, 5);
        const int places = std::max(twos, fives);
        numerator.ShiftLeft(places - twos);
        MultiplyByPowerOfFive(numerator, places - fives);
        std::string digits = numerator.DecimalText();
        // Restores the zeros after the point that a number loses: 1/16 has 4 places, 1 * 5^4 is
        // 625, and the text is ".0625". The numerator is below 10^places, so the subtraction
        // cannot go negative.
        digits.insert(0, static_cast<std::size_t>(places) - digits.size(), '0');
        return value.Whole.DecimalText() + "." + digits;
    }
    TNatural denominator(1);
    for (const auto& [prime, count] : primes) {
        for (int i = 0; i < count; ++i)
            denominator.MultiplyAdd(prime);
    }
    std::string fraction = numerator.DecimalText() + "/" + denominator.DecimalText();
    return value.Whole.IsZero() ? fraction : value.Whole.DecimalText() + " + " + fraction;
}

std::string FractionValueText(const TNatural& numerator, int scale)
{
    TExactValue value;
    value.Numerator = numerator;
    // SplitAt changes the numerator it is called on, which is why the caller's is copied first;
    // the copy keeps the part below 2^scale.
    value.Whole = TNatural(value.Numerator.SplitAt(scale));
    value.TwoPower = scale;
    return ExactText(value);
}

} // namespace radix
