#pragma once

// Exercises that Radix sets a learner: the kinds and their levels, ten to a
// variant unless asked for more or fewer, each with one exact answer. A variant gives the same exercises on
// every machine and build, so a teacher can name it to a whole class.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace radix {

enum class TExerciseKind
{
    FromDecimal, // a decimal number into base 2..16
    ToDecimal,   // a number in base 2..16 into decimal
    Groups,      // base 2 into 8 or 16 and back, by groups of three or four digits
    // The tasks of exercises/tasks/task.h, each a question with one exact answer.
    Sum,          // a sum of numbers in 2, 8 and 16, in decimal
    Compare,      // the greatest of numbers in 2, 8 and 16, in decimal
    Arithmetic,   // +, − or · in base 2, 8 or 16, in columns
    Between,      // how many whole numbers lie between two in other bases
    AnyBase,      // a whole number from one base (not 10) into another
    CountDigits,  // how many of a digit the record of a huge expression has
    Endings,      // the bases in which a number's record ends in given digits
    UnknownDigit, // the least digit x that makes a sum of two records divisible
    // The integer codes of exercises/codeexercises.h, at the levels Bits8 and Bits16.
    Codes,     // a decimal number into its прямой, обратный or дополнительный код
    FromCodes, // a code into the decimal number
};

enum class TExerciseLevel
{
    Whole,    // whole numbers
    Fraction, // numbers with a fractional part
    // The cells of the code exercises.
    Bits8,
    Bits16,
};

inline constexpr int MinVariant = 1;
inline constexpr int MaxVariant = 9999;
inline constexpr int ExercisesPerVariant = 10;
// How many exercises a variant may be asked for.
inline constexpr int MinExercisesPerVariant = 5;
inline constexpr int MaxExercisesPerVariant = 30;
// No answer, and no number set, has more digits than this, "0" before the
// point counted.
inline constexpr int MaxExerciseDigits = 12;

// One exercise. Number and Answer are digit texts: the digits of their base,
// most significant first, "." before any fraction digits, "0" for a whole
// part below one ("45", "0.375", "1A.8"). An answer that ends has no trailing
// zero after the point; one that does not end is cut, never rounded.
struct TExercise
{
    TExerciseKind Kind = TExerciseKind::FromDecimal;
    TExerciseLevel Level = TExerciseLevel::Whole;
    int FromBase = 10;
    int ToBase = 2;
    std::string Number;
    std::string Answer;
    int CutDigits = 0; // digits after the point the answer is cut to; 0 when it ends

    bool IsCut() const { return CutDigits > 0; }
    bool operator==(const TExercise&) const = default;
};

// The exercise that converts number (a digit text of fromBase) into toBase,
// its answer worked out exactly. The level follows from the number. An answer
// that ends needs cutDigits 0; one that never ends needs cutDigits > 0 and is
// cut after that many digits. Throws std::invalid_argument for bases the kind
// does not use, a malformed number, an answer longer than MaxExerciseDigits,
// or a cut that does not fit the answer.
TExercise MakeExercise(TExerciseKind kind, int fromBase, int toBase, std::string_view number,
                       int cutDigits = 0);

// The exercises of a variant (MinVariant..MaxVariant) of a kind and level,
// count of them (MinExercisesPerVariant..MaxExercisesPerVariant). The first
// ten are the same whatever the count, so a longer set begins as the usual
// one. Throws std::out_of_range for a variant or count outside its range,
// and std::invalid_argument for a kind that is not a conversion or a level
// other than Whole and Fraction.
std::vector<TExercise> VariantExercises(int variant, TExerciseKind kind, TExerciseLevel level,
                                        int count = ExercisesPerVariant);

// The small exact arithmetic the exercises are built with: a non-negative
// number Whole + Numerator / Denominator, the fraction below one.
struct TSmallFraction
{
    std::uint64_t Whole = 0;
    std::uint64_t Numerator = 0;
    std::uint64_t Denominator = 1;
};

// Reads a digit text of base (2..16), at most MaxExerciseDigits digits.
// Throws std::invalid_argument when it is not one.
TSmallFraction ReadDigitText(std::string_view digits, int base);

// Whether the value's expansion in base ends after finitely many digits.
bool ExpansionEnds(const TSmallFraction& value, int base);

// The digits of the value in base: the whole part ("0" for none) and at most
// maxFractionDigits digits after the point, cut; Ends when nothing is left.
struct TBaseDigits
{
    std::string Whole;
    std::string Fraction;
    bool Ends = true;
};
TBaseDigits ExpandInBase(const TSmallFraction& value, int base, int maxFractionDigits);
// "101.01": the digits with a point before the fraction, none without one.
std::string DigitText(const TBaseDigits& digits);

// base^exponent for the small numbers of the exercises (no overflow check).
constexpr std::uint64_t SmallPower(std::uint64_t base, int exponent)
{
    std::uint64_t value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= base;
    return value;
}

} // namespace radix
