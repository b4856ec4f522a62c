#pragma once

// The two kinds on the integer codes, mirror images sharing one type and one
// draw: a whole number into its прямой, обратный or дополнительный код in 8
// or 16 bits (the levels Bits8 and Bits16), and a code back into the number,
// ten to a variant unless asked for more or fewer, the same on every machine.

#include "exercises/answers.h"
#include "exercises/kind.h"
#include "memory/integercodes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

// Whether the kind is Codes or FromCodes.
bool IsCodeKind(TExerciseKind kind);
// The width of a level of the code exercises, 8 or 16 bits; throws
// std::invalid_argument for a level without one.
int CodeWidth(TExerciseLevel level);
// The level of a width of 8 or 16 bits; throws std::invalid_argument for another.
TExerciseLevel CodeLevel(int width);

struct TCodeExercise
{
    TExerciseKind Kind = TExerciseKind::Codes;
    TCode Code = TCode::Twos;
    int Width = 8;
    std::int64_t Value = 0;
    std::string Bits; // the code of Value, without blanks

    bool operator==(const TCodeExercise&) const = default;
};

// The exercise on a value in a code and width; throws std::invalid_argument
// for a kind that is not a code kind, where the code cannot hold the value or
// the width is neither 8 nor 16.
TCodeExercise MakeCodeExercise(TExerciseKind kind, TCode code, int width, std::int64_t value);

// The exercises of a variant (MinVariant..MaxVariant) from the kind's
// stream (0 for Codes, 1 for FromCodes), count of them
// (MinExercisesPerVariant..MaxExercisesPerVariant): in every ten, every signed
// code at least three times and numbers of both signs, no number twice. The
// first ten are the same whatever the count. Throws std::out_of_range for a
// variant or count outside its range, std::invalid_argument for a kind or
// level that is not a code exercise's.
std::vector<TCodeExercise> DrawCodeExercises(std::uint32_t stream, int variant, TExerciseKind kind,
                                             TExerciseLevel level, int count);

// "−5" with the minus sign, "5".
std::string SignedDecimalText(std::int64_t value);

// The exercise's text: "−5₁₀ → ? (дополнительный код, 8 бит)",
// "1111 1011 (дополнительный код, 8 бит) → ?₁₀"; with the answer in place of "?".
std::string CodeExerciseText(const TCodeExercise& exercise, bool withAnswer);
// The question without its number and code: "−5₁₀ → ?", "1111 1011 → ?₁₀".
std::string CodeQuestionText(const TCodeExercise& exercise);
// The code and the width the line names: "дополнительный код, 8 бит".
std::string CodeNoteText(const TCodeExercise& exercise);
// The answer as the line writes it: "1111 1011", "−5".
std::string CodeAnswerText(const TCodeExercise& exercise);

// A learner's answer against the exercise's: the code's bits (CompareBits) or
// the whole decimal number (CompareWholeNumber).
TVerdict CheckCodeAnswer(std::string_view text, const TCodeExercise& exercise);

// The slip a wrong answer (verdict, a number) shows: the number written in
// another of the three codes (WrongCode), or the code read as another of
// them or as a number without a sign (CodeMisread).
std::optional<TNamedMistake> CodeMistake(const TCodeExercise& exercise, const TVerdict& verdict);

// The exercise as a screen reader says it: "записать число −5 в коде:
// дополнительный код, 8 бит".
std::string SpokenCodeExercise(const TCodeExercise& exercise);
// What the answer box is to hold, said when it is checked empty.
std::string AskedCodeAnswer(const TCodeExercise& exercise);

// The solution: the number's codes in the width with their steps, as
// `radix --memory --steps --bits` prints them.
std::string CodeSolutionText(const TCodeExercise& exercise);

} // namespace radix
