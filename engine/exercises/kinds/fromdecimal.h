#pragma once

// A decimal number into a base from 2 to 16: by division of the whole part
// and multiplication of the fraction, cut "до N знаков" where it does not end.

#include "exercises/exercises.h"
#include "working/working.h"

#include <string_view>

namespace radix {

extern const conversions::TConversionDraw FromDecimalDraw;

// The solution of a FromDecimal exercise: the working of the typed number
// exactly, its number written with the separator, cut after the digits the
// exercise asks for or else to the end, so that its digits are the answer's.
// It has no "Почему так", which tells of the double the converter stores.
// Throws std::invalid_argument for another kind.
TWorking ExerciseWorking(const TExercise& exercise, std::string_view separator);

} // namespace radix
