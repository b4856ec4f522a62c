#pragma once

// Exercises on the integer codes: a whole number into its прямой, обратный or
// дополнительный код in 8 or 16 bits, and a code back into the number, ten to
// a variant, the same on every machine.

#include "memory/integercodes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

enum class TCodeExerciseKind
{
    Codes,     // a decimal number into a code
    FromCodes, // a code into the decimal number
};

// The widths the code exercises use: the two levels.
inline constexpr int CodeExerciseWidths[] = {8, 16};

struct TCodeExercise
{
    TCodeExerciseKind Kind = TCodeExerciseKind::Codes;
    TCode Code = TCode::Twos;
    int Width = 8;
    std::int64_t Value = 0;
    std::string Bits; // the code of Value, without blanks

    bool operator==(const TCodeExercise&) const = default;
};

// The exercise on a value in a code and width; throws std::invalid_argument
// where the code cannot hold the value or the width is not one of CodeExerciseWidths.
TCodeExercise MakeCodeExercise(TCodeExerciseKind kind, TCode code, int width, std::int64_t value);

// The ten exercises of a variant (MinVariant..MaxVariant): every signed code
// at least three times, numbers of both signs. Throws std::out_of_range for a
// variant outside the range, std::invalid_argument for another width.
std::vector<TCodeExercise> VariantCodeExercises(int variant, TCodeExerciseKind kind, int width);

// "−5" with the minus sign, "5".
std::string SignedDecimalText(std::int64_t value);

// The exercise's line, numbered: "1. −5₁₀ → ? (дополнительный код, 8 бит)",
// "1. 1111 1011 (дополнительный код, 8 бит) → ?₁₀"; with the answer in place of "?".
std::string CodeExerciseLine(int number, const TCodeExercise& exercise, bool withAnswer);
// The answer as the line writes it: "1111 1011", "−5".
std::string CodeAnswerText(const TCodeExercise& exercise);

// "Вариант 17: в код, 8 бит", "Вариант 17: из кода, 16 бит".
std::string CodeWorksheetHeading(int variant, TCodeExerciseKind kind, int width);

// Whether a learner's answer is the exercise's: bits with or without blanks
// between them, or a whole number with "-" or "−" before it, blanks around
// either taken off.
bool CodeAnswerRight(const TCodeExercise& exercise, std::string_view answer);

// The solution: the number's codes in the width with their steps, as
// `radix --memory --steps --bits` prints them.
std::string CodeSolutionText(const TCodeExercise& exercise);

} // namespace radix
