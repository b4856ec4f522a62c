#pragma once

// The typed number exactly: the decimal text's value as a fraction in lowest
// terms, before it is rounded to the stored double.

#include "numbers/bignum.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

// A fraction in lowest terms whose denominator has no primes but 2 and 5, as
// every decimal number and every double has.
struct TDecimalFraction
{
    bool Negative = false; // never for zero
    TNatural Numerator;
    TNatural Denominator{1}; // 2^TwoPower * 5^FivePower
    std::int64_t TwoPower = 0;
    std::int64_t FivePower = 0;

    bool IsZero() const { return Numerator.IsZero(); }
};

// The fraction as "3/10", "-21/2", or the whole number alone ("7", "0").
std::string FractionText(const TDecimalFraction& fraction);

// Brings the fraction to lowest terms and sets its Denominator from the powers.
void ReduceFraction(TDecimalFraction& fraction);

// a - b, exact and in lowest terms.
TDecimalFraction FractionDifference(const TDecimalFraction& a, const TDecimalFraction& b);

// A typed number, exactly and as stored.
struct TExactNumber
{
    TDecimalFraction Value;
    // The magnitude split: Value = Whole + FractionNumerator / Value.Denominator,
    // the fraction below 1.
    TNatural Whole;
    TNatural FractionNumerator;
    // The same fraction in decimal limbs after the point, nine places a limb,
    // little-endian, as many limbs as its places need: as it was typed.
    std::vector<std::uint32_t> FractionLimbs;
    double Stored = 0.0; // the double the commands read from the same text
};

// Reads a number text exactly as LoadNumber does, with the same grammar,
// separator rule and errors (TConversionError), including the refusal of a
// value beyond the range of a double, and keeps its exact value. "-0" is
// zero without a sign.
TExactNumber ReadExactNumber(std::string_view text, std::string_view decimalSeparator);

} // namespace radix
