#pragma once

// A number in a base from 2 to 16 into decimal, by the sum of its place
// values, cut "до N знаков" where it does not end.

#include "exercises/exercises.h"

#include <string>
#include <string_view>
#include <vector>

namespace radix {

extern const conversions::TConversionDraw ToDecimalDraw;

// The solution of a ToDecimal exercise: each digit d times the base to the
// power k of its place, most significant first, zero digits included.
struct TPlaceValueTerm
{
    int Digit = 0;
    int Power = 0;
    // d·bᵏ in decimal: "32", "0,25", or the reduced fraction "2/9" when it
    // has no end in decimal.
    std::string ValueText;
};
struct TPlaceValueSum
{
    std::vector<TPlaceValueTerm> Terms;
    // The exact sum: "45,625", or "5 + 7/9" (whole part and reduced fraction)
    // when it has no end in decimal.
    std::string TotalText;
};
// Throws std::invalid_argument for another kind.
TPlaceValueSum SumOfPlaceValues(const TExercise& exercise, std::string_view separator);
// "101,1₂ = 1·2² + 0·2¹ + 1·2⁰ + 1·2⁻¹ = 4 + 0 + 1 + 0,5 = 5,5", ending in
// " = " and the cut answer with "…" when the sum does not end.
std::string PlaceValueSumLine(const TExercise& exercise, std::string_view separator);

} // namespace radix
