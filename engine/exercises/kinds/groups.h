#pragma once

// Base 2 into 8 or 16 and back, by groups of three or four binary digits
// counted from the point both ways.

#include "exercises/answers.h"
#include "exercises/exercises.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

extern const conversions::TConversionDraw GroupsDraw;

// The solution of a Groups exercise: the base-2 digits in groups of three
// (base 8) or four (base 16), counted from the point both ways and filled
// out with zeros, each group with its digit.
struct TDigitGroup
{
    std::string Bits; // "011"
    char Digit = '0'; // '3'
};
struct TDigitGrouping
{
    int GroupSize = 3;
    std::size_t WholeGroups = 0; // the groups before the point; the rest come after it
    std::vector<TDigitGroup> Groups;
};
// Throws std::invalid_argument for another kind.
TDigitGrouping GroupDigits(const TExercise& exercise);
// Two lines, the number's above the answer's, each digit under (or above)
// its group:
//   "001 011,010₂\n  1   3,  2₈\n"
std::string GroupingLines(const TExercise& exercise, std::string_view separator);

// The slip a wrong answer (verdict, a number) to a Groups exercise from base
// 2 shows: the groups counted from the wrong end, the whole part's from its
// first digit (its last group filled out with zeros at the right, or left
// short) or the fraction's from its last (its first group filled at the
// left), the other part grouped either way.
std::optional<TNamedMistake> GroupsMistake(const TExercise& exercise, const TVerdict& verdict);

} // namespace radix
