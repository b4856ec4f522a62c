#pragma once

// A decimal number into a base from 2 to 16: by division of the whole part
// and multiplication of the fraction, cut "до N знаков" where it does not end.

#include "exercises/answers.h"
#include "exercises/exercises.h"
#include "working/working.h"

#include <optional>
#include <string_view>

namespace radix {

extern const conversions::TConversionDraw FromDecimalDraw;

// The solution of a FromDecimal exercise: the working of the typed number
// exactly, its number written with the separator, cut after the digits the
// exercise asks for or else to the end, so that its digits are the answer's.
// It has no "Почему так", which tells of the double the converter stores.
// Throws std::invalid_argument for another kind.
TWorking ExerciseWorking(const TExercise& exercise, std::string_view separator);

// The slip a wrong answer (verdict, a number) to a FromDecimal exercise shows:
// the whole digits reversed, the remainders read from the first division
// down, with the fraction right; or the fraction digits reversed, the whole
// parts of the products read from the last up as the remainders are, with
// the whole part right.
std::optional<TNamedMistake> FromDecimalMistake(const TExercise& exercise, const TVerdict& verdict);

} // namespace radix
