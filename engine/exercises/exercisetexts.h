#pragma once

// The texts of the conversions, shared by the practice window, the worksheet
// and its printed pages: the exercise and its answer as a textbook writes
// them, as a screen reader says it, and the words of several kinds.
// All in Russian, UTF-8. A separator parameter is the decimal separator that
// fractions are written with; an empty one stands for ".".

#include "exercises/exercises.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

// A digit text with its point written as separator: "0,375".
std::string DigitTextWith(std::string_view digitText, std::string_view separator);

// "6 знаков", "1 знака": a count of digits after "до" or "достаточно".
std::string DigitsPhrase(int count);

// " (до 6 знаков)" for an answer cut after six digits; empty for one that ends.
std::string CutNote(const TExercise& exercise);

// "45₁₀ → ?₂", "0,3₁₀ → ?₂ (до 6 знаков)".
std::string ExerciseText(const TExercise& exercise, std::string_view separator);
// "45₁₀ → 101101₂", "0,3₁₀ → 0,010011₂ (до 6 знаков)".
std::string AnswerText(const TExercise& exercise, std::string_view separator);

// "Вариант 17".
std::string VariantTitle(int variant);
// "верно с первой попытки 7 из 10; с решением 1": how many exercises of a
// variant were answered right at the first check, and how many had their
// solution shown instead.
std::string TallyText(int rightFirst, int withSolution, int exercises);
// "1. 45₁₀ → ?₂", or with the answer "1. 45₁₀ → 101101₂".
std::string ExerciseLine(int number, const TExercise& exercise, std::string_view separator,
                         bool withAnswer);
// The exercise as a screen reader says it, without subscript digits:
// "перевести 45 из системы с основанием 10 в систему с основанием 2".
std::string SpokenExercise(const TExercise& exercise, std::string_view separator);

// What the answer box is to hold when it is checked empty:
// "Введите ответ: число в системе с основанием 2.".
std::string AskedNumber(int base);

} // namespace radix
