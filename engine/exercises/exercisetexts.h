#pragma once

// The texts of the exercises, shared by the practice window, the worksheet
// and its printed pages: the exercise and its answer as a textbook writes
// them, the worksheet, what a printed page says around it, and the solution
// of the kinds that have no working window.
// All in Russian, UTF-8. A separator parameter is the decimal separator that
// fractions are written with; an empty one stands for ".".

#include "exercises/exercises.h"
#include "numbers/digits.h"
#include "working/working.h"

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

// "из десятичной", "в десятичную", "между 2, 8 и 16".
std::string KindName(TExerciseKind kind);
// "целые числа", "с дробной частью", "8 бит".
std::string LevelName(TExerciseLevel level);

// "Вариант 17".
std::string VariantTitle(int variant);
// "верно с первой попытки 7 из 10; с решением 1": how many exercises of a
// variant were answered right at the first check, and how many had their
// solution shown instead.
std::string TallyText(int rightFirst, int withSolution, int exercises);
// What the learner reads to the teacher: "Вариант 17, из десятичной: верно с
// первой попытки 7 из 10; с решением 1", the level named after the kind
// but for whole numbers ("Вариант 17, из десятичной, с дробной частью: …",
// "Вариант 17, в код, 16 бит: …").
std::string ResultText(int variant, TExerciseKind kind, TExerciseLevel level,
                       const std::string& tally);

// "Вариант 17: из десятичной, целые числа".
std::string WorksheetHeading(int variant, TExerciseKind kind, TExerciseLevel level);
// "1. 45₁₀ → ?₂", or with the answer "1. 45₁₀ → 101101₂".
std::string ExerciseLine(int number, const TExercise& exercise, std::string_view separator,
                         bool withAnswer);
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

// The solution of a ToDecimal or Groups exercise as plain text lines, each
// ending in "\n"; a FromDecimal exercise has the working of the conversion
// instead. Throws std::invalid_argument for that kind.
std::string SolutionText(const TExercise& exercise, std::string_view separator);

// The solution of a FromDecimal exercise: the working of the typed number
// exactly, its number written with the separator, cut after the digits the
// exercise asks for or else to the end, so that its digits are the answer's.
// It has no "Почему так", which tells of the double the converter stores.
// Throws std::invalid_argument for another kind.
TWorking ExerciseWorking(const TExercise& exercise, std::string_view separator);

// The solution of any exercise as the worksheet prints it, lines ending in
// "\n": the text of its working (WorkingText of ExerciseWorking) for a
// FromDecimal one, else SolutionText.
std::string ExerciseWorkingText(const TExercise& exercise, std::string_view separator);

} // namespace radix
