#pragma once

// Exact non-negative values of the working in decimal.

#include "bignum.h"

#include <string>

namespace radix {

// An exact non-negative number: Whole + Numerator / (2^TwoPower * Base^BasePower),
// with the fraction below 1.
struct TExactValue
{
    TNatural Whole;
    TNatural Numerator;
    int TwoPower = 0;
    int Base = 2;
    int BasePower = 0;
};

// The value in plain decimal when its expansion ends ("10.5", "0.000976",
// never an exponent), else the whole part and the reduced fraction
// ("10 + 29524/59049", "1/118098").
std::string ExactText(const TExactValue& value);

// A value of the fraction loop (below 2^32) in exact decimal.
std::string FractionValueText(const TNatural& numerator, int scale);

} // namespace radix
