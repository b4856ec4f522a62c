#pragma once

// Exact non-negative values of the working in decimal, and their leading
// digits for a reader who wants the size of a value at a glance.

#include "numbers/bignum.h"

#include <optional>
#include <string>
#include <string_view>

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
// ("10 + 29524/59049", "1/118098"). The decimal separator is given as UTF-8
// text.
std::string ExactText(const TExactValue& value, std::string_view separator = ".");

// A value of the fraction loop (below 2^32) in exact decimal.
std::string FractionValueText(const TNatural& numerator, int scale,
                              std::string_view separator = ".");

// Whether the decimal expansion of the value ends, so that ExactText writes
// it in plain decimal.
bool EndsInDecimal(const TExactValue& value);

// The value cut to a number of decimal places, never rounded: 656/6561 to ten
// places is "0.0999847584".
std::string CutDecimalText(const TExactValue& value, int places, std::string_view separator = ".");

// The first significant decimal digits of a value above zero, cut, never
// rounded, and the power of ten of the first of them: 2^-1074 to ten digits
// is {"4940656458", -324}.
struct TLeadingDigits
{
    std::string Digits;
    int Exponent = 0;
};
TLeadingDigits LeadingDigits(const TExactValue& value, int count);

// k when the value is 2^k (k below zero for a fraction), else nothing.
std::optional<int> PowerOfTwo(const TExactValue& value);

} // namespace radix
