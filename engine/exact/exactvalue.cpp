/*
 * Turns an exact number, a whole part plus a fraction, into decimal text, leading digits or a
 * power of two. Work on the fraction starts from its denominator split into primes, because a
 * decimal expansion ends exactly when lowest terms leave only twos and fives. ExactText,
 * EndsInDecimal and PowerOfTwo cancel common factors first, while CutDecimalText and LeadingDigits
 * share one integer division that needs no reduction. The functions rely on the fraction being
 * below 1 and do not check it.
 */
#include "exact/exactvalue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace radix {
namespace {

// The field order matters: brace lists and structured bindings in this file depend on it.
struct TPrimePower
{
    std::uint32_t Prime;
    int Count;
};

// The denominator 2^TwoPower * Base^BasePower, prime by prime.
std::vector<TPrimePower> DenominatorPrimes(const TExactValue& value)
{
    // The entry for 2 is always present and first, so the base's own twos can be added to it. Base
    // 12 with BasePower 3 and TwoPower 1 gives 2^7 * 3^3.
    std::vector<TPrimePower> primes{{2, value.TwoPower}};
    int rest = value.Base;
    // These primes factor every base up to 16 completely. The base must not be 0, or the division
    // loop would not end.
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

int CountOf(const std::vector<TPrimePower>& primes, std::uint32_t prime)
{
    for (const TPrimePower& power : primes) {
        if (power.Prime == prime)
            return power.Count;
    }
    // An absent prime has exponent 0, so callers can ask for 5 whatever the base is.
    return 0;
}

// The fraction of a value in lowest terms: its numerator and the primes of its denominator.
struct TReducedFraction
{
    TNatural Numerator;
    std::vector<TPrimePower> Primes;
};

TReducedFraction ReducedFraction(const TExactValue& value)
{
    TReducedFraction fraction{value.Numerator, DenominatorPrimes(value)};
    // The count limits how many factors are removed, so it stays at 0 or above. Primes that cancel
    // fully keep their entry with count 0.
    for (auto& [prime, count] : fraction.Primes)
        count -= static_cast<int>(fraction.Numerator.RemoveFactor(prime, count));
    return fraction;
}

bool EndsInDecimal(const std::vector<TPrimePower>& primes)
{
    return std::all_of(primes.begin(), primes.end(), [](const TPrimePower& power) {
        // A count of 0 means the prime has cancelled, so it must not make the expansion recur: 3/6
        // is 1/2 and ends.
        return power.Count == 0 || power.Prime == 2 || power.Prime == 5;
    });
}

// floor(fraction * 10^places) in decimal digits, without leading zeros. The
// denominator's twos become tens by multiplying the numerator by as many
// fives, so that they come off as the last decimal digits.
std::string ScaledFractionDigits(const TExactValue& value, int places)
{
    const std::vector<TPrimePower> primes = DenominatorPrimes(value);
    const int twos = CountOf(primes, 2);
    TNatural scaled = value.Numerator;
    // For 1/8 to two places this gives 5^5 * 2^2 = 12500; dropping three digits leaves 12, as in
    // 0.12.
    scaled.MultiplyByPower(5, twos + places);
    scaled.ShiftLeft(places);
    for (const auto& [prime, count] : primes) {
        // Rounding down here and again when digits are dropped gives the same result as a single
        // division rounded down.
        if (prime != 2)
            scaled.DivideByPower(prime, count);
    }
    std::string digits = scaled.DecimalText();
    const auto tens = static_cast<std::size_t>(twos);
    // With no digits left beyond those to drop, the scaled value is below 1.
    if (digits.size() <= tens)
        return "0";
    digits.resize(digits.size() - tens);
    return digits;
}

// Restores the zeros between the point and the first significant digit, which a whole number's
// text lacks: 12 to three places is 012.
std::string PaddedTo(std::string digits, int places)
{
    const auto width = static_cast<std::size_t>(places);
    if (digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return digits;
}

} // namespace

std::string ExactText(const TExactValue& value, std::string_view separator)
{
    if (value.Numerator.IsZero())
        return value.Whole.DecimalText();
    TReducedFraction fraction = ReducedFraction(value);
    TNatural& numerator = fraction.Numerator;
    if (EndsInDecimal(fraction.Primes)) {
        // numerator / (2^twos * 5^fives) == numerator * 2^(places - twos) * 5^(places - fives) /
        // 10^places
        const int twos = CountOf(fraction.Primes, 2);
        const int fives = CountOf(fraction.Primes, 5);
        // The larger power is the exact number of places: 1/16 needs four, and 5^4 = 625 is padded
        // to 0625.
        const int places = std::max(twos, fives);
        numerator.ShiftLeft(places - twos);
        numerator.MultiplyByPower(5, places - fives);
        return value.Whole.DecimalText() + std::string(separator) +
               PaddedTo(numerator.DecimalText(), places);
    }
    TNatural denominator(1);
    for (const auto& [prime, count] : fraction.Primes)
        denominator.MultiplyByPower(prime, count);
    std::string text = numerator.DecimalText() + "/" + denominator.DecimalText();
    return value.Whole.IsZero() ? text : value.Whole.DecimalText() + " + " + text;
}

std::string FractionValueText(const TNatural& numerator, int scale, std::string_view separator)
{
    TExactValue value;
    value.Numerator = numerator;
    // The split leaves the fraction in Numerator and yields the whole part: 21 at scale 1 becomes
    // 10 and 1/2, written 10.5.
    value.Whole = TNatural(value.Numerator.SplitAt(scale));
    value.TwoPower = scale;
    return ExactText(value, separator);
}

bool EndsInDecimal(const TExactValue& value)
{
    // Reduction has to come first, since a factor such as 3 may still cancel.
    return value.Numerator.IsZero() || EndsInDecimal(ReducedFraction(value).Primes);
}

std::string CutDecimalText(const TExactValue& value, int places, std::string_view separator)
{
    std::string text = value.Whole.DecimalText();
    if (places > 0)
        text += std::string(separator) + PaddedTo(ScaledFractionDigits(value, places), places);
    return text;
}

TLeadingDigits LeadingDigits(const TExactValue& value, int count)
{
    if (!value.Whole.IsZero()) {
        std::string digits = value.Whole.DecimalText();
        const auto exponent = static_cast<int>(digits.size()) - 1;
        // Only digits the whole part does not supply are taken from the fraction: 10.5 to ten
        // digits takes eight places and has exponent 1. A longer whole part is cut below.
        if (const int places = count - static_cast<int>(digits.size()); places > 0)
            digits += PaddedTo(ScaledFractionDigits(value, places), places);
        digits.resize(static_cast<std::size_t>(count));
        return {digits, exponent};
    }
    // Zero has no leading digit, so the text is empty and the exponent 0.
    if (value.Numerator.IsZero())
        return {};
    // Enough places for `count` digits after the zeros: the value is above
    // 2^(numerator bits - 1 - denominator bits), and 0.30103 is just above log10(2).
    const std::vector<TPrimePower> primes = DenominatorPrimes(value);
    TNatural oddPart(1);
    for (const auto& [prime, primeCount] : primes) {
        if (prime != 2)
            oddPart.MultiplyByPower(prime, primeCount);
    }
    const int denominatorBits = CountOf(primes, 2) + oddPart.BitLength();
    // For 1/8 and two digits the bits are 4 and 1, so places is 2 + 1 + 2 = 5.
    const int places =
        count + 1 +
        static_cast<int>(std::ceil((denominatorBits - value.Numerator.BitLength() + 1) * 0.30103));
    std::string digits = ScaledFractionDigits(value, places);
    // Taken before the cut, since it depends on the full length: 12500 at five places gives -1,
    // and the digits become 12.
    const auto exponent = static_cast<int>(digits.size()) - 1 - places;
    digits.resize(static_cast<std::size_t>(count));
    return {digits, exponent};
}

std::optional<int> PowerOfTwo(const TExactValue& value)
{
    if (value.Numerator.IsZero()) {
        const int bits = value.Whole.BitLength();
        if (bits == 0)
            return std::nullopt;
        // The only power of two with this bit length is 2^(bits - 1), so one comparison decides; 1
        // gives 0.
        TNatural power(1);
        power.ShiftLeft(bits - 1);
        return power == value.Whole ? std::optional(bits - 1) : std::nullopt;
    }
    if (!value.Whole.IsZero())
        return std::nullopt; // between two whole numbers
    const TReducedFraction fraction = ReducedFraction(value);
    const bool onlyTwos =
        std::all_of(fraction.Primes.begin(), fraction.Primes.end(),
                    [](const TPrimePower& power) { return power.Count == 0 || power.Prime == 2; });
    // Over base 12, 3/12 reduces to 1/2^2 and gives -2, while 3/8 fails on its numerator.
    if (!onlyTwos || !(fraction.Numerator == TNatural(1)))
        return std::nullopt;
    return -CountOf(fraction.Primes, 2);
}

} // namespace radix
